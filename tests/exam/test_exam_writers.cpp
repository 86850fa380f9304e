// The prescription, test-request and glasses writers opened from the examination window's
// menus: each shows over the examination for the person on screen, and what the user confirms
// there reaches the therapy, the tests or the glasses.

#include "ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/ui/DialogAnswers.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmdemand.h"
#include "prescriptions/frmdrug.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

// Each test registers its answer to the writer's dialog first and then triggers the menu command,
// because the handler has to be in place when the modal window appears. The handler plays the
// user, and the examination's own boxes are checked once trigger() has returned.
class ExamWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The day and the main window's person are set before the examination opens; the 5 given
        // to loadMain is the same number openExam gets.
        setToday(QDate(2024, 6, 15));
        loadMain(person, QStringLiteral("12.03.1985"), 5, QStringLiteral("Ophthalmology"));
        exam = &openExam(person, 5);
    }

    // Points at the window openExam returns by reference; the fixture never deletes it. Null until
    // SetUp has run.
    FrmExam* exam = nullptr;
};

TEST_F(ExamWriters, ThePrescriptionWrittenGoesUnderTheTherapy)
{
    // The drug has to be stored before the menu opens the writer, since the handler picks it from
    // the writer's list.
    rsDrug.AddNew();
    rsDrug.SetField(QStringLiteral("Drog"), dao::Value(QStringLiteral("Aspirin")));
    rsDrug.SetField(QStringLiteral("number"), dao::Value(QStringLiteral("2")));
    rsDrug.SetField(QStringLiteral("Dosage"), dao::Value(QStringLiteral("1x1")));
    rsDrug.Update();
    typeInto(exam->txttedavi, QStringLiteral("rest"));
    QString shownName;
    ui::testing::answerModal<frmdrug>([&shownName](frmdrug& writer) {
        shownName = writer.lblisim->text();
        // The user picks Aspirin, adds it and confirms.
        writer.Lstilaç->setSelectedItem(writer.Lstilaç->ListItems(1));
        // No mouse is involved here, so the click signal is emitted by hand after the selection is
        // set.
        emit writer.Lstilaç->ItemClick(writer.Lstilaç->ListItems(1));
        writer.buttasi->click();
        writer.buttamam->click();
    });
    exam->menuItem(QStringLiteral("mnureçete"))->trigger();
    EXPECT_EQ(shownName, person);
    // The typed "rest" stays first; the drug follows on its own numbered line with number 2 and
    // dosage 1x1 from the stored row.
    EXPECT_EQ(exam->txttedavi->toPlainText(), QStringLiteral("rest\n1 - Aspirin   2  S: 1x1"));
}

TEST_F(ExamWriters, TheTestRequestGoesIntoTheTestsWithItsPlaceholders)
{
    ui::testing::answerModal<frmdemand>([](frmdemand& writer) {
        writer.txttest->setText(QStringLiteral("Hemogram"));
        writer.buttasi->click();
        writer.ButTamam->click();
    });
    exam->menuItem(QStringLiteral("mnuistem"))->trigger();
    // The whole text is compared, so the two spaces before the semicolon and the one after it
    // count.
    EXPECT_EQ(exam->txttahlil->toPlainText(), QStringLiteral("Hemogram=?  ; "));
}

TEST_F(ExamWriters, TheGlassesGoIntoBothEyesAndTheNearLineAfterTheTherapy)
{
    // Set before the writer opens, because the handler reads the doctor's name from the writer's
    // own label.
    exam->comdoktor->setEditText(QStringLiteral("Dr. Demir"));
    QString doctor;
    ui::testing::answerModal<Frmglas>([&doctor](Frmglas& glasses) {
        doctor = glasses.lbldoctor->text();
        glasses.box(1)->setText(QStringLiteral("-1.25"));
        glasses.box(4)->setText(QStringLiteral("-1.00"));
        glasses.box(15)->setText(QStringLiteral("+2.00"));
        glasses.ButTamam->click();
    });
    exam->menuItem(QStringLiteral("mnugözlükreçetesi"))->trigger();
    EXPECT_EQ(doctor, QStringLiteral("Dr. Demir"));
    EXPECT_EQ(exam->txtgözlüksağ->text(), QStringLiteral("-1.25"));
    EXPECT_EQ(exam->txtgözlüksol->text(), QStringLiteral("-1.00"));
    // The therapy was empty, so the text begins with the tab. Box 15 gives +2.00; the second half
    // has no value because no other box was filled for it.
    EXPECT_EQ(exam->txttedavi->toPlainText(), QStringLiteral("\t  : +2.00,*    : ,*"));
}

} // namespace
