// The examination window's warning and reminder items: the warning note of its person, shown
// by itself when the person has one; a new reminder and the person's reminders.

#include "ExamFixture.h"
#include "appointments/ReminderBook.h"
#include "appointments/frmRemFind.h"
#include "appointments/frmremplus.h"
#include "appointments/frmwarn.h"
#include "exam/FrmExam.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

} // namespace

// The note opens by itself inside openExam(), so its answer is prepared before that call. The text
// seen is copied out and compared afterwards; had no note opened, it would still be empty and the
// comparison would fail.
TEST(ExamReminders, APersonWithAWarningSeesItWhenTakenUp)
{
    setToday(QDate(2024, 6, 15));
    loadMain(person, QStringLiteral("12.03.1985"));
    saveWarningNote(person, QStringLiteral("penisilin alerjisi"));
    QString shown;
    ui::testing::answerModal<frmwarn>([&shown](frmwarn& note) {
        shown = note.windowTitle() + QStringLiteral(": ") + note.txtUyari->toPlainText();
        note.Command2->click();
    });
    FrmExam& exam = openExam(person);
    EXPECT_EQ(shown, person + QStringLiteral(": penisilin alerjisi"));
    ui::unload(&exam);
}

// Works through the three items in one window, preparing each modal answer before its trigger. The
// reminder entered by the second item is what the third has to find.
TEST(ExamReminders, TheItemsOpenTheirWindowsForThePerson)
{
    setToday(QDate(2024, 6, 15));
    loadMain(person, QStringLiteral("12.03.1985"));
    FrmExam& exam = openExam(person);
    QAction* warn = exam.menuItem(QStringLiteral("mnuwarn"));
    ASSERT_TRUE(warn && warn->isEnabled());
    ui::testing::answerModal<frmwarn>([](frmwarn& note) {
        EXPECT_EQ(note.windowTitle(), person) << "opened without a note as well";
        note.txtUyari->setPlainText(QStringLiteral("diyabet"));
        // The same button that closes the note also stores its text, which the check after the
        // trigger reads back.
        note.Command2->click();
    });
    warn->trigger();
    EXPECT_EQ(warningNote(person), QStringLiteral("diyabet"));

    QAction* add = exam.menuItem(QStringLiteral("mnuekle"));
    ASSERT_TRUE(add && add->isEnabled());
    ui::testing::answerModal<frmremplus>([add](frmremplus& entry) {
        EXPECT_EQ(entry.lblName->text(), person);
        // The title of the entry window must equal the item's text without its first character.
        EXPECT_EQ(entry.windowTitle(), add->text().mid(1));
        entry.txtSubject->setText(QStringLiteral("tahlil sonucu"));
        entry.btnOK->click();
    });
    add->trigger();
    // Stops here if the reminder was not stored, since the search below is about this one.
    ASSERT_EQ(personReminders(person).size(), 1);

    QAction* find = exam.menuItem(QStringLiteral("mnufind"));
    ASSERT_TRUE(find && find->isEnabled());
    ui::testing::answerModal<frmRemFind>([](frmRemFind& found) {
        EXPECT_EQ(found.lblName->text(), person);
        found.btnOK->click();
    });
    find->trigger();
    ui::unload(&exam);
}
