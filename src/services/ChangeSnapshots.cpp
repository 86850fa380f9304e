#include "services/ChangeSnapshots.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "platform/controls/ControlText.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "services/CardFields.h"
#include "services/PatientCard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString datePickerName = QStringLiteral("txttarih");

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
        // A control with a text adds it; one without (and whose inner widgets are its own
        // parts, not further controls) is walked.
        if (const std::optional<QString> text = controls::controlText(*control)) {
            join += *text;
            continue;
        }
        if (!isCompound(*control))
            appendControls(*control, join);
    }
}

void disableSave(QWidget& window)
{
    // The window that shows the patient card keeps its own Save command.
    if (auto* card = dynamic_cast<PatientCard*>(&window)) {
        card->disableSave();
        return;
    }
    if (auto* item = window.findChild<QAction*>(QStringLiteral("mnukaydet")))
        item->setEnabled(false);
    if (auto* toolbar = window.findChild<controls::Toolbar*>(QStringLiteral("tbToolBar")))
        toolbar->setButtonEnabled(QStringLiteral("Save"), false);
}

} // namespace

QString cardSnapshotText(const PatientCard& card)
{
    const PatientCardControls& shown = card.cardControls();
    QString join = shown.Txtİsim->text() + shown.TxtDTarihi->text() + shown.ComCinsiyet->currentText();
    for (const CardField& field : cardFields())
        join += cardFieldText(shown, field);
    return join;
}

void kayitizisakla()
{
    if (PatientCard* card = mainPatientCard())
        kayitizisakla(*card);
}

void kayitizisakla(PatientCard& card)
{
    kartizi = cardSnapshotText(card);
    card.disableSave();
}

bool cardChanged(const PatientCard& card)
{
    return cardSnapshotText(card) != kartizi;
}

QString controlsText(const QWidget& window)
{
    QString join;
    appendControls(window, join);
    return join;
}

QString formSnapshotText(const QWidget& window)
{
    QString join = controlsText(window);
    if (const auto* picker = window.findChild<const QDateTimeEdit*>(datePickerName))
        join += basic::shortDateText(picker->date());
    return join;
}

void formizisakla(QWidget& window)
{
    formizi.clear();
    // The snapshot is always left set, with what could be read.
    ignoringFailure([&] { formizi = formSnapshotText(window); });
    ignoringFailure([&] { disableSave(window); });
}

bool formChanged(const QWidget& window)
{
    return formSnapshotText(window) != formizi;
}
