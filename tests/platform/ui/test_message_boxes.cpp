/*
 * Runs message boxes, input boxes and beeps without a user: a test queues answers, makes the call
 * and compares the result. Answers of both kinds form one queue, taken in call order, so they must
 * be queued before the box that uses them. A box without a fitting answer gives its closing result
 * and leaves a failure text. Tests that provoke this on purpose collect the texts with
 * takeUnansweredFailures, or let reportDialogFailures raise them.
 */
#include "UiTestHooks.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QGuiApplication>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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

    // Takes the plain vbNo, so the callback queued second runs only for the next box.
    EXPECT_EQ(MsgBox(u"First?"_s, vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox(u"Do you want to save?"_s, vbYesNoCancel + vbExclamation + vbDefaultButton3, u"Clinic"_s),
              vbCancel);

    EXPECT_EQ(seen.text, u"Do you want to save?"_s);
    EXPECT_EQ(seen.title, u"Clinic"_s);
    // The style was passed as one sum; these accessors must split it back into button set, icon
    // and default button.
    EXPECT_EQ(seen.buttons(), vbYesNoCancel);
    EXPECT_EQ(seen.icon(), vbExclamation);
    EXPECT_EQ(seen.defaultButton(), vbDefaultButton3);
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
}

// A box without a title of its own carries the application's title.
TEST(MessageBoxes, WithoutTitleShowTheApplicationTitle)
{
    QGuiApplication::setApplicationDisplayName(u"Corvane Test"_s);
    QString title;
    // The callback already sees the application's name, so an omitted title is filled in before
    // the answer is asked for.
    ui::testing::answerMessageBox([&](const MessageBoxRequest& box) {
        title = box.title;
        return vbOK;
    });
    MsgBox(u"Hello"_s);
    EXPECT_EQ(title, u"Corvane Test"_s);
}

// Nobody answered: the test is told with the box's text, and the box gives what closing it
// would give, never a choice the user did not make.
TEST(MessageBoxes, UnansweredBoxIsAFailureWithItsTextAndGivesTheClosingResult)
{
    struct Case {
        int style;
        int closing;
    };
    // Only the button set decides the closing result: vbYesNoCancel with its first button as
    // default still gives vbCancel, and vbYesNo, which has no Cancel, gives vbNo.
    for (const Case& c : {Case{vbOKOnly, vbOK}, Case{vbOKCancel, vbCancel}, Case{vbAbortRetryIgnore, vbAbort},
                          Case{vbYesNoCancel + vbDefaultButton1, vbCancel}, Case{vbYesNo + vbQuestion, vbNo},
                          Case{vbRetryCancel + vbCritical, vbCancel}}) {
        EXPECT_EQ(MsgBox(u"Delete the record?"_s, c.style), c.closing) << "style " << c.style;
        // Taking the failures empties the list, so each pass finds exactly its own one.
        const QStringList failures = ui::testing::takeUnansweredFailures();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(u"Delete the record?"_s)) << failures[0].toStdString();
    }
}

TEST(MessageBoxes, AnswerWithAButtonTheBoxDoesNotHaveIsAFailure)
{
    ui::testing::answerMessageBox(vbYes);
    // The unfitting vbYes is used up as well; left in the queue, it would add a second failure
    // below.
    EXPECT_EQ(MsgBox(u"Saved."_s, vbOKOnly), vbOK);
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"Saved."_s)) << failures[0].toStdString();
}

TEST(MessageBoxes, AnswerThatNoBoxTookIsReportedAfterTheTest)
{
    ui::testing::answerMessageBox(vbYes);
    ui::testing::answerInputBox(u"x"_s);
    // No box was shown: this call itself turns leftover answers into failures, in queue order, and
    // clears them.
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(u"message box"_s));
    EXPECT_TRUE(failures[1].contains(u"input box"_s));
    EXPECT_TRUE(ui::testing::takeUnansweredFailures().isEmpty());
}

// Answers are taken in order: an input-box answer met by a message box is a failure.
TEST(MessageBoxes, AnswerOfAnotherKindIsAFailureNamingBoth)
{
    ui::testing::answerInputBox(u"text"_s);
    EXPECT_EQ(MsgBox(u"Continue?"_s, vbYesNo), vbNo);
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"Continue?"_s) && failures[0].contains(u"input box"_s))
        << failures[0].toStdString();
}

TEST(InputBoxes, ReturnTheTypedTextOrEmptyOnCancelAndShowPromptTitleDefaultAndMask)
{
    InputBoxRequest seen;
    ui::testing::answerInputBox([&](const InputBoxRequest& box) {
        seen = box;
        return std::optional<QString>(u"secret"_s);
    });
    ui::testing::cancelInputBox();
    ui::testing::answerInputBox(u"Ankara"_s);

    EXPECT_EQ(InputBox(u"Old password"_s, u"Change"_s, u""_s, true), u"secret"_s);
    EXPECT_EQ(seen.prompt, u"Old password"_s);
    EXPECT_EQ(seen.title, u"Change"_s);
    EXPECT_TRUE(seen.masked);

    // Cancel gives empty text, not the default "me", so a caller cannot tell it from an empty
    // entry.
    EXPECT_EQ(InputBox(u"Sender"_s, u"From"_s, u"me"_s), u""_s);
    EXPECT_EQ(InputBox(u"City"_s, u""_s, u"İzmir"_s), u"Ankara"_s);
}

TEST(InputBoxes, UnansweredInputBoxIsAFailureAndGivesEmptyText)
{
    EXPECT_EQ(InputBox(u"Word to find"_s, u""_s, u"default"_s), u""_s);
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"Word to find"_s));
}

TEST(Beep, IsCountedInTests)
{
    // A beep carried over from an earlier test would show here, not in the count of 2.
    EXPECT_EQ(ui::testing::beepCount(), 0);
    Beep();
    Beep();
    EXPECT_EQ(ui::testing::beepCount(), 2);
}

// What the per-test hook does after every test: the unanswered box fails the test, by its text.
TEST(MessageBoxes, UnansweredBoxFailsTheTestThroughTheHook)
{
    // The macro passes only if its block raises exactly one non-fatal failure containing this
    // text, so the reporting call must stay inside the block.
    EXPECT_NONFATAL_FAILURE(
        {
            MsgBox(u"Nobody answers this box"_s, vbOKCancel);
            reportDialogFailures();
        },
        "Nobody answers this box");
}
