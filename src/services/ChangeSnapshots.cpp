#include "app/DegisiklikIzleri.h"

#include "app/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QString datePickerName = QStringLiteral("txttarih");

// The text a control contributes to a join; false for a control that has no text (and whose
// inner widgets are its own parts, not further controls).
bool controlText(const QWidget& control, QString& text)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) {
        text = box->text();
        return true;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        text = combo->currentText();
        return true;
    }
    if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        const QListWidgetItem* line = list->currentItem();
        text = line && list->currentRow() >= 0 ? line->text() : QString();
        return true;
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(&control)) {
        text = rich->toPlainText();
        return true;
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control)) {
        text = plain->toPlainText();
        return true;
    }
    if (const auto* grid = qobject_cast<const controls::Grid*>(&control)) {
        try {
            text = grid->Text();
        } catch (...) {
            text.clear(); // a grid without cells has no current cell
        }
        return true;
    }
    return false;
}

// Controls made of inner widgets: they are walked as one control.
bool isCompound(const QWidget& control)
{
    return qobject_cast<const QAbstractSpinBox*>(&control) ||
           qobject_cast<const QAbstractScrollArea*>(&control) ||
           qobject_cast<const QCalendarWidget*>(&control) || qobject_cast<const QComboBox*>(&control);
}

void appendControls(const QObject& container, QString& join)
{
    for (const QObject* child : container.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        QString text;
        if (controlText(*control, text)) {
            join += text;
            continue;
        }
        if (!isCompound(*control))
            appendControls(*control, join);
    }
}

void disableSave(QWidget& window)
{
    if (auto* main = qobject_cast<FrmMain*>(&window)) {
        main->setItemEnabled(QStringLiteral("mnukaydet"), false);
        main->setToolbarButtonEnabled(QStringLiteral("Save"), false);
        return;
    }
    if (auto* item = window.findChild<QAction*>(QStringLiteral("mnukaydet")))
        item->setEnabled(false);
    if (auto* toolbar = window.findChild<controls::Toolbar*>(QStringLiteral("tbToolBar")))
        toolbar->setButtonEnabled(QStringLiteral("Save"), false);
}

} // namespace

QString kartbirlesimi(const FrmMain& main)
{
    const QString parts[] = {
        main.Txtİsim->text(),
        main.TxtDTarihi->text(),
        main.ComCinsiyet->currentText(),
        main.ComKanGrubu->currentText(),
        main.comdogumyeri->currentText(),
        main.ComMeslek->currentText(),
        main.TxtAnaAdı->text(),
        main.TxtBabaAdı->text(),
        main.TxtKimlikNo->text(),
        main.TxtAdres1->text(),
        main.TxtAdres2->text(),
        main.TxtAdres3->text(),
        main.TxtAdres4->text(),
        main.TxtMail->text(),
        main.TxtTelefon1->text(),
        main.TxtTelefon2->text(),
        main.TxtMobil->text(),
        main.TxtFax->text(),
        main.ComKurum->currentText(),
        main.TxtÇalışan->text(),
        main.TxtSicil->text(),
        main.comgorev->currentText(),
        main.comyakinlik->currentText(),
        main.txtnot->toPlainText(),
        main.ComHitap->currentText(),
        main.ComRefere->currentText(),
        main.txtfoto->text(),
        main.txtkey->text(),
        main.txtdosyano->text(),
        main.txtfinno->text(),
    };
    QString join;
    for (const QString& part : parts)
        join += part;
    return join;
}

void kayitizisakla()
{
    kayitizisakla(ui::Windows::get<FrmMain>());
}

void kayitizisakla(FrmMain& main)
{
    kartizi = kartbirlesimi(main);
    disableSave(main);
}

bool kartdegisti(const FrmMain& main)
{
    return kartbirlesimi(main) != kartizi;
}

QString formbirlesimi(const QWidget& window)
{
    QString join;
    appendControls(window, join);
    if (const auto* picker = window.findChild<const QDateTimeEdit*>(datePickerName))
        join += basic::shortDateText(picker->date());
    return join;
}

void formizisakla(QWidget& window)
{
    formizi.clear();
    try {
        formizi = formbirlesimi(window);
    } catch (...) {
        // The snapshot is always left set, with what could be read.
    }
    try {
        disableSave(window);
    } catch (...) {
    }
}

bool formdegisti(const QWidget& window)
{
    return formbirlesimi(window) != formizi;
}
