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

// Gives the text of every control of `container` that has one to `take`, in the window's
// control order, until `take` answers false; answers whether the walk went to the end.
template <typename Take> bool walkControlTexts(const QObject& container, const Take& take)
{
    for (const QObject* child : container.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        // A control with a text gives it; one without (and whose inner widgets are its own
        // parts, not further controls) is walked.
        if (const std::optional<QString> text = controls::controlText(*control)) {
            if (!take(*text))
                return false;
            continue;
        }
        if (!isCompound(*control) && !walkControlTexts(*control, take))
            return false;
    }
    return true;
}

QString controlsText(const QWidget& window)
{
    QString join;
    walkControlTexts(window, [&join](const QString& text) {
        join += text;
        return true;
    });
    return join;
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

bool anyControlText(const QWidget& window)
{
    return !walkControlTexts(window, [](const QString& text) { return text.isEmpty(); });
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
