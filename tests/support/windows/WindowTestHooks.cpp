// Around every test of the windows (the window kit and every layer above it): the data
// layer speaks through message boxes, as in the program, so a test answers them as a user
// does; afterwards the main window's link is dropped and the data layer back to its default.
// Every message box, input box, file dialog and modal window a test meets in the Turkish
// program is checked for English: a title or text the text tables have in Turkish fails the
// test. Every message box a test meets, in either language, is shown as the user would see it
// and fails the test when it is taller than the screen (its buttons out of reach) or a button of
// it answers no access key of its own.

#include "data/DataFeedback.h"
#include "lang/ProgramLanguage.h"
#include "platform/print/ImageSurface.h"
#include "platform/ui/AccessKeys.h"
#include "platform/ui/DialogAnswers.h"
#include "support/TestEnvironment.h"
#include "support/windows/ShownLanguage.h"
#include "support/windows/WindowLooks.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/MessageBoxFeedback.h"
#include "windowkit/TypedEntryMessages.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

void checkShownTexts(const QString& title, const QString& text)
{
    if (programLanguage() != QLatin1String("tr"))
        return;
    for (const QString& fault : windowtest::englishTextsOfMessage(title, text))
        ui::testing::recordFailure(QStringLiteral("the Turkish program shows %1 in English, in \"%2\" \"%3\"")
                                       .arg(fault, title, text));
}

void checkShownWindow(const QWidget& window)
{
    if (programLanguage() != QLatin1String("tr"))
        return;
    for (const QString& fault : windowtest::englishTextsShown(window))
        ui::testing::recordFailure(QStringLiteral("the Turkish program shows English in the window %1: %2")
                                       .arg(window.objectName(), fault));
}

// Every button of the box answers an access key of its own, under the Turkish case rules (the
// watcher of access keys presses it, on a Turkish keyboard too).
void checkAccessKeys(QWidget& shown)
{
    const auto* box = qobject_cast<const QMessageBox*>(&shown);
    if (box == nullptr)
        return;
    const QList<QAbstractButton*> buttons = box->buttons();
    for (const QAbstractButton* button : buttons) {
        const QChar letter = ui::AccessKeys::accessLetter(button->text());
        if (letter.isNull()) {
            ui::testing::recordFailure(
                QStringLiteral("the button \"%1\" of the message box \"%2\" has no access key")
                    .arg(button->text(), box->text()));
            continue;
        }
        for (const QAbstractButton* other : buttons)
            if (other != button &&
                ui::AccessKeys::answers(letter, ui::AccessKeys::accessLetter(other->text())))
                ui::testing::recordFailure(
                    QStringLiteral("the buttons \"%1\" and \"%2\" of the message box \"%3\" share "
                                   "an access key")
                        .arg(button->text(), other->text(), box->text()));
    }
}

void checkShownMessageBox(QWidget& box)
{
    for (const QString& fault : windowtest::messageBoxBeyondScreen(box))
        ui::testing::recordFailure(fault);
    checkAccessKeys(box);
}

const testsupport::PerTestHooks windowHooks(
    [] {
        useMessageBoxFeedback();
        useTypedEntryMessages();
        printing::testing::keepDrawnTexts(true);
        ui::testing::watchShownTexts(checkShownTexts);
        ui::testing::watchShownWindows(checkShownWindow);
        ui::testing::watchShownMessageBoxes(checkShownMessageBox);
    },
    [] {
        ui::testing::watchShownTexts({});
        ui::testing::watchShownWindows({});
        ui::testing::watchShownMessageBoxes({});
        printing::testing::keepDrawnTexts(false);
        connectMainWindow(nullptr);
        setDataFeedback(nullptr);
    });

} // namespace
