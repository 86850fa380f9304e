#include "UiTestHooks.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QGuiApplication>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ui;

// The answer queued for a box is what MsgBox returns, and the callback sees the box as shown.
TEST(MessageBoxes, ReturnTheQueuedAnswersInOrderAndShowTheBoxToTheCallback)
{
    MessageBoxRequest seen;
    ui::testing::answerMessageBox(vbNo);
    ui::testing::answerMessageBox([&](const MessageBoxRequest& box) {
        seen = box;
        return vbCancel;
    });

    EXPECT_EQ(MsgBox("First?", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox("Do you want to save?", vbYesNoCancel + vbExclamation + vbDefaultButton3, "Clinic"),
              vbCancel);

    EXPECT_EQ(seen.text, "Do you want to save?");
    EXPECT_EQ(seen.title, "Clinic");
    EXPECT_EQ(seen.buttons(), vbYesNoCancel);
    EXPECT_EQ(seen.icon(), vbExclamation);
    EXPECT_EQ(seen.defaultButton(), vbDefaultButton3);
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
}

// A box without a title of its own carries the application's title.
TEST(MessageBoxes, WithoutTitleShowTheApplicationTitle)
{
    QGuiApplication::setApplicationDisplayName("Corvane Test");
    QString title;
    ui::testing::answerMessageBox([&](const MessageBoxRequest& box) {
        title = box.title;
        return vbOK;
    });
    MsgBox("Hello");
    EXPECT_EQ(title, "Corvane Test");
}

// Nobody answered: the test is told with the box's text, and the box gives what closing it
// would give, never a choice the user did not make.
TEST(MessageBoxes, UnansweredBoxIsAFailureWithItsTextAndGivesTheClosingResult)
{
    struct Case {
        int style;
        int closing;
    };
    for (const Case& c : {Case{vbOKOnly, vbOK}, Case{vbOKCancel, vbCancel}, Case{vbAbortRetryIgnore, vbAbort},
                          Case{vbYesNoCancel + vbDefaultButton1, vbCancel}, Case{vbYesNo + vbQuestion, vbNo},
                          Case{vbRetryCancel + vbCritical, vbCancel}}) {
        EXPECT_EQ(MsgBox("Delete the record?", c.style), c.closing) << "style " << c.style;
        const QStringList failures = ui::testing::takeUnansweredFailures();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains("Delete the record?")) << failures[0].toStdString();
    }
}

TEST(MessageBoxes, AnswerWithAButtonTheBoxDoesNotHaveIsAFailure)
{
    ui::testing::answerMessageBox(vbYes);
    EXPECT_EQ(MsgBox("Saved.", vbOKOnly), vbOK);
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("Saved.")) << failures[0].toStdString();
}

TEST(MessageBoxes, AnswerThatNoBoxTookIsReportedAfterTheTest)
{
    ui::testing::answerMessageBox(vbYes);
    ui::testing::answerInputBox("x");
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains("message box"));
    EXPECT_TRUE(failures[1].contains("input box"));
    EXPECT_TRUE(ui::testing::takeUnansweredFailures().isEmpty());
}

// Answers are taken in order: an input-box answer met by a message box is a failure.
TEST(MessageBoxes, AnswerOfAnotherKindIsAFailureNamingBoth)
{
    ui::testing::answerInputBox("text");
    EXPECT_EQ(MsgBox("Continue?", vbYesNo), vbNo);
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("Continue?") && failures[0].contains("input box"))
        << failures[0].toStdString();
}

TEST(InputBoxes, ReturnTheTypedTextOrEmptyOnCancelAndShowPromptTitleDefaultAndMask)
{
    InputBoxRequest seen;
    ui::testing::answerInputBox([&](const InputBoxRequest& box) {
        seen = box;
        return std::optional<QString>("secret");
    });
    ui::testing::cancelInputBox();
    ui::testing::answerInputBox("Ankara");

    EXPECT_EQ(InputBox("Old password", "Change", "", true), "secret");
    EXPECT_EQ(seen.prompt, "Old password");
    EXPECT_EQ(seen.title, "Change");
    EXPECT_TRUE(seen.masked);

    EXPECT_EQ(InputBox("Sender", "From", "me"), "");
    EXPECT_EQ(InputBox("City", "", "İzmir"), "Ankara");
}

TEST(InputBoxes, UnansweredInputBoxIsAFailureAndGivesEmptyText)
{
    EXPECT_EQ(InputBox("Word to find", "", "default"), "");
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("Word to find"));
}

TEST(Beep, IsCountedInTests)
{
    EXPECT_EQ(ui::testing::beepCount(), 0);
    Beep();
    Beep();
    EXPECT_EQ(ui::testing::beepCount(), 2);
}

// What the per-test hook does after every test: the unanswered box fails the test, by its text.
TEST(MessageBoxes, UnansweredBoxFailsTheTestThroughTheHook)
{
    EXPECT_NONFATAL_FAILURE(
        {
            MsgBox("Nobody answers this box", vbOKCancel);
            reportDialogFailures();
        },
        "Nobody answers this box");
}
