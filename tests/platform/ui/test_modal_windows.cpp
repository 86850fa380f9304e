#include "TestWindows.h"
#include "platform/ui/DialogAnswers.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace ui;

namespace {

QString notePath()
{
    return QDir(testsupport::programFolder()).filePath(u"note.txt"_s);
}

QString readNote()
{
    QFile file(notePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString(u"<none>"_s);
}

} // namespace

// The user opens the note editor, types, closes it and answers Yes to the save question.
TEST(ModalWindows, TestDrivesTheWindowAndAnswersItsQuestion)
{
    FrmOwner& owner = Windows::get<FrmOwner>();
    QString asked;
    ui::testing::answerModal<FrmNote>([](FrmNote& note) {
        EXPECT_TRUE(note.isVisible());
        EXPECT_EQ(note.parentWidget(), &Windows::get<FrmOwner>());
        QTest::keyClicks(note.txtNot, u"blood pressure 120/80"_s);
        note.close();
    });
    ui::testing::answerMessageBox([&](const MessageBoxRequest& box) {
        asked = box.text;
        return vbYes;
    });

    owner.openNote(notePath());

    EXPECT_EQ(asked, u"Do you want to save?"_s);
    EXPECT_EQ(readNote(), u"blood pressure 120/80"_s);
    EXPECT_FALSE(Windows::isLoaded<FrmNote>());
    // Closing the editor activated its owner again.
    EXPECT_EQ(owner.activations, 1);
}

// Cancel keeps the editor open; the user then closes it again and drops the note.
TEST(ModalWindows, CancelKeepsTheWindowOpenUntilClosedAgain)
{
    FrmOwner& owner = Windows::get<FrmOwner>();
    ui::testing::answerModal<FrmNote>([](FrmNote& note) {
        QTest::keyClicks(note.txtNot, u"draft"_s);
        EXPECT_FALSE(note.close());
        EXPECT_TRUE(note.isVisible());
        EXPECT_TRUE(Windows::isLoaded<FrmNote>());
        EXPECT_TRUE(note.close());
    });
    ui::testing::answerMessageBox(vbCancel);
    ui::testing::answerMessageBox(vbNo);

    owner.openNote(notePath());

    EXPECT_EQ(readNote(), u"<none>"_s);
    EXPECT_FALSE(Windows::isLoaded<FrmNote>());
}

// The Save button saves; an unchanged note closes without a question.
TEST(ModalWindows, SavedNoteClosesWithoutAQuestion)
{
    ui::testing::answerModal<FrmNote>([](FrmNote& note) {
        QTest::keyClicks(note.txtNot, u"ok"_s);
        QTest::mouseClick(note.butKaydet, Qt::LeftButton);
        note.close();
    });
    Windows::get<FrmOwner>().openNote(notePath());
    EXPECT_EQ(readNote(), u"ok"_s);
}

// A window that hides itself returns control and stays loaded with its state.
TEST(ModalWindows, HiddenWindowReturnsAndStaysLoaded)
{
    ui::testing::answerModal<FrmNote>([](FrmNote& note) {
        note.txtNot->setText(u"kept"_s);
        note.snapshot = u"kept"_s;
        note.hide();
    });
    Windows::get<FrmOwner>().openNote(notePath());
    ASSERT_TRUE(Windows::isLoaded<FrmNote>());
    EXPECT_EQ(Windows::get<FrmNote>().txtNot->text(), u"kept"_s);
}

// A QDialog's own accept ends the modal show, as it would for a person pressing OK.
TEST(ModalWindows, DialogAnsweredThroughTheHookEndsWithItsResult)
{
    QDialog& dialog = Windows::get<FrmNote>();
    ui::testing::answerModal([](QWidget& shown) { static_cast<QDialog&>(shown).accept(); });
    showModal(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalWindows, UnansweredModalWindowIsAFailureAndDoesNotBlock)
{
    FrmNote& note = Windows::get<FrmNote>();
    note.setWindowTitle(u"Note"_s);
    showModal(&note);
    EXPECT_FALSE(note.isVisible());
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"FrmNote"_s) && failures[0].contains(u"Note"_s)) << failures[0].toStdString();
}

TEST(ModalWindows, WindowLeftOpenByTheTestIsAFailure)
{
    ui::testing::answerModal([](QWidget&) {});
    showModal(&Windows::get<FrmNote>());
    EXPECT_FALSE(Windows::get<FrmNote>().isVisible());
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"left open"_s));
}

TEST(ModalWindows, WindowOfAnotherClassThanAnsweredForIsAFailure)
{
    ui::testing::answerModal<FrmOwner>([](FrmOwner&) { ADD_FAILURE() << "must not be called"; });
    FrmNote& note = Windows::get<FrmNote>();
    showModal(&note);
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_GE(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(u"FrmNote"_s));
}

// A window shown modally once and hidden stays loaded; shown again without waiting, it is
// an ordinary window that leaves the others usable.
TEST(ModalWindows, AWindowShownModallyOnceIsModelessWhenShownWithoutWaiting)
{
    FrmNote& note = Windows::get<FrmNote>();
    ui::testing::answerModal<FrmNote>([](FrmNote& shown) {
        EXPECT_TRUE(shown.isModal());
        shown.hide();
    });
    showModal(&note, &Windows::get<FrmOwner>());
    ASSERT_TRUE(Windows::isLoaded<FrmNote>());

    ui::show(&note);
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.windowModality(), Qt::NonModal);
}
