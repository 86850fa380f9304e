// The system's end asks no one: every message box asked after the request, or open when it
// comes, takes the answer that changes nothing (never its default button), the log naming the
// question and the answer; then one save step runs each window's query-unload, and every window
// unloads, the windows shown over others first and the main window last, one whose query-unload
// refuses all the same.

#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/WindowEvents.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList endLog;

void keepEndLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    endLog << message;
}

// The log of the end while a test runs.
class EndLog {
public:
    EndLog() : previous_(qInstallMessageHandler(keepEndLog)) { endLog.clear(); }
    ~EndLog() { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_;
};

struct BoxCase {
    int buttons;
    int unchanging; // the answer that changes nothing: the close box's
};

const BoxCase boxCases[] = {
    {ui::vbOKOnly, ui::vbOK},          {ui::vbOKCancel, ui::vbCancel}, {ui::vbAbortRetryIgnore, ui::vbAbort},
    {ui::vbYesNoCancel, ui::vbCancel}, {ui::vbYesNo, ui::vbNo},        {ui::vbRetryCancel, ui::vbCancel},
};

const int defaultButtons[] = {ui::vbDefaultButton1, ui::vbDefaultButton2, ui::vbDefaultButton3};

} // namespace

TEST(SystemEndQuestions, EveryBoxAskedAfterTheRequestTakesTheAnswerThatChangesNothingAndTheLogSaysIt)
{
    const EndLog log;
    ui::requestUnattendedEnd();
    for (const BoxCase& box : boxCases)
        for (const int defaultButton : defaultButtons) {
            const QString question = QStringLiteral("Question %1 %2?").arg(box.buttons).arg(defaultButton);
            endLog.clear();
            EXPECT_EQ(ui::MsgBox(question, box.buttons | ui::vbQuestion | defaultButton), box.unchanging)
                << question.toStdString();
            // Esc meaning Yes changes nothing here: no one pressed it.
            EXPECT_EQ(ui::MsgBox(question, box.buttons | defaultButton, QString(), ui::vbYes),
                      box.unchanging);
            ASSERT_FALSE(endLog.isEmpty());
            EXPECT_TRUE(endLog.first().contains(question)) << endLog.first().toStdString();
            EXPECT_TRUE(endLog.first().contains(QStringLiteral("changes nothing")))
                << endLog.first().toStdString();
        }
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
}

TEST(SystemEndQuestions, ABoxOpenWhenTheRequestComesTakesTheAnswerThatChangesNothingWhateverWasPressed)
{
    for (const BoxCase& box : boxCases)
        for (const int defaultButton : defaultButtons) {
            ui::testing::resetForTest();
            // The request comes while the box waits; what the box's buttons would have given is moot.
            ui::testing::answerMessageBox([](const ui::MessageBoxRequest& request) {
                ui::requestUnattendedEnd();
                return request.buttons() == ui::vbOKOnly ? int(ui::vbOK) : int(ui::vbYes);
            });
            EXPECT_EQ(ui::MsgBox(QStringLiteral("Replace the file?"), box.buttons | defaultButton),
                      box.unchanging);
            EXPECT_TRUE(ui::endingUnattended());
        }
}

// The box as the program shows it, waiting for a person, and the signal's request arriving.
TEST(SystemEndQuestions, AShownBoxLeftByTheRequestReturnsTheAnswerThatChangesNothing)
{
    ui::testing::setAnswering(false);
    QString waiting;
    QTimer::singleShot(200, qApp, [&waiting] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            waiting = box->text();
        ui::requestUnattendedEnd();
    });
    const int answer = ui::MsgBox(QStringLiteral("Restore?"), ui::vbYesNo | ui::vbDefaultButton1);
    EXPECT_EQ(waiting, QStringLiteral("Restore?")) << "the box waited for a person when the request came";
    EXPECT_EQ(answer, ui::vbNo);
    EXPECT_TRUE(ui::lastBoxAnsweredByNobody());
    // And the next box is not shown at all.
    EXPECT_EQ(ui::MsgBox(QStringLiteral("And the next?"), ui::vbOKCancel), ui::vbCancel);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The person presses a button just as the request comes: the answer is the person's, and says so.
TEST(SystemEndQuestions, AButtonPressedAsTheRequestComesIsThePersonsAnswer)
{
    for (const QMessageBox::StandardButton pressed : {QMessageBox::No, QMessageBox::Yes}) {
        ui::testing::resetForTest();
        ui::detail::forgetEndRequest();
        ui::testing::setAnswering(false);
        QTimer::singleShot(100, qApp, [pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTimer::singleShot(0, qApp, [] { ui::requestUnattendedEnd(); });
            box->button(pressed)->click();
        });
        const int answer = ui::MsgBox(QStringLiteral("Save the changes?"), ui::vbYesNoCancel);
        EXPECT_EQ(answer, pressed == QMessageBox::No ? ui::vbNo : ui::vbYes);
        EXPECT_FALSE(ui::lastBoxAnsweredByNobody());
        QApplication::processEvents();
        EXPECT_TRUE(ui::endingUnattended());
        // The next box is the end's.
        EXPECT_EQ(ui::MsgBox(QStringLiteral("And the next?"), ui::vbYesNo), ui::vbNo);
        EXPECT_TRUE(ui::lastBoxAnsweredByNobody());
    }
}

TEST(SystemEndQuestions, EscGivesTheAnswerTheCallerNamesAndTheCloseBoxsOtherwise)
{
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& request) {
        EXPECT_EQ(request.escape, ui::vbYes);
        return ui::testing::escapeKey;
    });
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Save?"), ui::vbYesNo, QString(), ui::vbYes), ui::vbYes);
    ui::testing::answerMessageBox(ui::testing::escapeKey);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Save?"), ui::vbYesNo), ui::vbNo);
    ui::testing::answerMessageBox(ui::testing::escapeKey);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Save?"), ui::vbYesNoCancel, QString(), ui::vbCancel), ui::vbCancel);
    // An Esc answer the box has no button for is the close box's.
    ui::testing::answerMessageBox(ui::testing::escapeKey);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Delete?"), ui::vbOKCancel, QString(), ui::vbYes), ui::vbCancel);
}

// --- The unload at the end ---------------------------------------------------------------------

namespace {

QStringList unloadEvents;

// A window that says when its query-unload and unload run, and whether the save step runs.
class EndingWindow : public QWidget, public ui::WindowEvents {
public:
    QString name;
    bool refuses = false;
    bool onQueryUnload() override
    {
        unloadEvents << name +
                            (ui::savingTypedEntries() ? QStringLiteral(" saves") : QStringLiteral(" asked"));
        return !refuses;
    }
    void onUnload() override { unloadEvents << name + QStringLiteral(" unloads"); }
};

class MainOfTheEnd : public EndingWindow {};
class FirstOpened : public EndingWindow {};
class OpenedOverIt : public EndingWindow {};

} // namespace

TEST(SystemEndUnload, SavesInOneStepThenUnloadsTheWindowsShownOverOthersFirstAndTheMainWindowLast)
{
    unloadEvents.clear();
    auto& main = ui::Windows::get<MainOfTheEnd>();
    main.name = QStringLiteral("main");
    ui::Windows::instance().setMainWindow(&main);
    auto& first = ui::Windows::get<FirstOpened>();
    first.name = QStringLiteral("first");
    auto& over = ui::Windows::get<OpenedOverIt>();
    over.name = QStringLiteral("over");
    // This window's entry cannot be saved: its query-unload refuses, and it closes all the same.
    first.refuses = true;

    ui::unloadAllUnattended();

    EXPECT_EQ(unloadEvents, (QStringList{QStringLiteral("over saves"), QStringLiteral("first saves"),
                                         QStringLiteral("main saves"), QStringLiteral("over unloads"),
                                         QStringLiteral("first unloads"), QStringLiteral("main unloads")}));
    EXPECT_FALSE(ui::Windows::isLoaded<FirstOpened>()) << "a refusing window is not left loaded";
    EXPECT_FALSE(ui::Windows::isLoaded<OpenedOverIt>());
    EXPECT_FALSE(ui::Windows::isLoaded<MainOfTheEnd>());
    EXPECT_FALSE(ui::savingTypedEntries());
}
