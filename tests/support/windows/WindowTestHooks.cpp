// Around every test of the windows (the window kit and every layer above it): the data
// layer speaks through message boxes, as in the program, so a test answers them as a user
// does; afterwards the main window's link is dropped and the data layer back to its default.
// Every message box, input box, file dialog and modal window a test meets in the Turkish
// program is checked for English: a title or text the text tables have in Turkish fails the
// test. Every message box a test meets, in either language, is shown as the user would see it
// and fails the test when it is taller than the screen (its buttons out of reach).

#include "data/DataFeedback.h"
#include "lang/ProgramLanguage.h"
#include "platform/print/ImageSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "support/TestEnvironment.h"
#include "support/windows/ShownLanguage.h"
#include "support/windows/WindowLooks.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/MessageBoxFeedback.h"
#include "windowkit/TypedEntryMessages.h"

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

void checkShownMessageBox(QWidget& box)
{
    for (const QString& fault : windowtest::messageBoxBeyondScreen(box))
        ui::testing::recordFailure(fault);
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
