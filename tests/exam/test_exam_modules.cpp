// What the windows opened from the examination hand back, and where it goes; the module
// buttons' pictures; the doctor, fee and film fields.

#include "ExamFixture.h"
#include "core/ProgramVariables.h"
#include "core/DatabaseHandles.h"
#include "exam/ExamTables.h"
#include "exam/FrmExam.h"
#include "platform/controls/Toolbar.h"
#include "laboratory/frmtest.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/Typing.h"
#include "support/windows/KeyboardWalk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

// Checks the way results return to the examination through global variables. The fixture tests
// fill those globals as a module window would, call the matching take method without opening that
// window, and then look at the fields, the selected tab, the toolbar picture and the save command.
// The globals outlive a window, so they are set before the call, and several must be empty again
// after it. The remaining tests open their own examination and drive it through the laboratory
// window, index rows, the keyboard or stored visits.
class HandBacks : public ::testing::Test {
protected:
    // The date is set before the window opens, since a new examination starts on today's date.
    // Type 5 is used because its layout has the tab strip, so a change of page can be seen.
    void SetUp() override
    {
        setToday(QDate(2024, 6, 15));
        loadMain(person, QStringLiteral("12.03.1985"), 5, QStringLiteral("Ophthalmology"));
        exam = &openExam(person, 5);
    }

    // The save item is enabled while the examination holds a change not yet stored, so the tests
    // read it as the sign of a change.
    bool saveOn() const { return exam->menuItem(QStringLiteral("mnukaydet"))->isEnabled(); }

    FrmExam* exam = nullptr;
};

TEST_F(HandBacks, ACancelledPrescriptionAddsNothingToTheTherapy)
{
    typeInto(exam->txttedavi, QStringLiteral("rest"));
    // Eskialan comes after the typing, so that "rest" no longer counts as a change. The save check
    // at the end then speaks for takePrescription alone.
    exam->Eskialan();
    // An empty text is how a cancelled prescription looks to the examination; there is no separate
    // flag.
    donenmetin.clear();
    exam->takePrescription();
    EXPECT_EQ(exam->txttedavi->toPlainText(), QStringLiteral("rest"));
    EXPECT_FALSE(saveOn());
}

TEST_F(HandBacks, APrescriptionGoesUnderTheTherapyOnTheGeneralPage)
{
    typeInto(exam->txttedavi, QStringLiteral("rest"));
    // The speciality page is chosen first, so that ending on TSGenel proves takePrescription
    // itself brought the therapy into view.
    exam->selectTab(QStringLiteral("TSÖzel"));
    donenmetin = QStringLiteral("Aspirin 100 mg 1x1");
    exam->takePrescription();
    EXPECT_EQ(exam->txttedavi->toPlainText(), QStringLiteral("rest\nAspirin 100 mg 1x1"));
    EXPECT_EQ(exam->selectedTab(), QStringLiteral("TSGenel"));
    EXPECT_TRUE(saveOn());
}

TEST_F(HandBacks, ATestRequestGoesIntoTheTestsAndTheSpecialityPageStays)
{
    exam->selectTab(QStringLiteral("TSÖzel"));
    donenmetin = QStringLiteral("Hemogram=?  ; ");
    exam->takeTestRequest();
    // The text arrives unaltered, trailing blank included. The "=?" is the placeholder that a
    // laboratory result later replaces.
    EXPECT_EQ(exam->txttahlil->toPlainText(), QStringLiteral("Hemogram=?  ; "));
    EXPECT_EQ(exam->selectedTab(), QStringLiteral("TSÖzel"));
}

TEST_F(HandBacks, GlassesWithTheRightEyeOnlyEmptyTheLeftOnTheSpecialityPage)
{
    typeInto(exam->txtgözlüksol, QStringLiteral("-1.00"));
    // With no therapy line, takeGlasses leaves the therapy empty and ends on the speciality page.
    // The next test gives a line and ends on the general page.
    gozlukmetni.clear();
    gozluksag = QStringLiteral("+0.50");
    // Both eyes are taken together: an empty left value replaces "-1.00" instead of leaving an old
    // lens beside the new right one.
    gozluksol.clear();
    exam->takeGlasses();
    EXPECT_EQ(exam->txtgözlüksağ->text(), QStringLiteral("+0.50"));
    EXPECT_TRUE(exam->txtgözlüksol->text().isEmpty());
    EXPECT_EQ(exam->selectedTab(), QStringLiteral("TSÖzel"));
    EXPECT_TRUE(exam->txttedavi->toPlainText().isEmpty());
}

TEST_F(HandBacks, AGlassesTherapyLineFollowsATab)
{
    exam->selectTab(QStringLiteral("TSÖzel"));
    typeInto(exam->txttedavi, QStringLiteral("drops"));
    gozlukmetni = QStringLiteral("Gözlük reçetesi verildi");
    gozluksag.clear();
    gozluksol.clear();
    exam->takeGlasses();
    // The glasses line is joined by a tab, where a prescription starts a new line.
    EXPECT_EQ(exam->txttedavi->toPlainText(), QStringLiteral("drops\tGözlük reçetesi verildi"));
    EXPECT_EQ(exam->selectedTab(), QStringLiteral("TSGenel"));
}

TEST_F(HandBacks, ConfirmedPicturesTakeEverySlotAnEmptiedOneIncluded)
{
    typeInto(exam->txtp1, QStringLiteral("/images/a.jpg"));
    typeInto(exam->txtp2, QStringLiteral("/images/b.jpg"));
    // The picture window was confirmed after slot 1 was emptied and slot 3 filled.
    secilenresim1.clear();
    secilenresim2 = QStringLiteral("/images/b.jpg");
    secilenresim3 = QStringLiteral("/images/c.jpg");
    // The flag is what tells an emptied slot from a cancelled window, as both leave empty texts.
    // When it is set, every slot is copied, so the empty first one clears txtp1.
    picturesConfirmed = true;
    exam->takePictures();
    EXPECT_TRUE(exam->txtp1->text().isEmpty());
    EXPECT_EQ(exam->txtp2->text(), QStringLiteral("/images/b.jpg"));
    EXPECT_EQ(exam->txtp3->text(), QStringLiteral("/images/c.jpg"));
    EXPECT_EQ(exam->tbToolBar->ButtonImage(QStringLiteral("resim")), QStringLiteral("picturev"));
    // The globals are used up by the call. Left filled, they could be handed to the next record.
    EXPECT_TRUE(secilenresim2.isEmpty());
    EXPECT_FALSE(picturesConfirmed);
}

TEST_F(HandBacks, CancelledPicturesChangeNoPath)
{
    typeInto(exam->txtp1, QStringLiteral("/images/a.jpg"));
    picturesConfirmed = false;
    exam->takePictures();
    EXPECT_EQ(exam->txtp1->text(), QStringLiteral("/images/a.jpg"));
    // Emptying the last path by hand is enough to turn the button back, with no call of
    // takePictures.
    typeInto(exam->txtp1, QString());
    EXPECT_EQ(exam->tbToolBar->ButtonImage(QStringLiteral("resim")), QStringLiteral("picture"));
}

TEST_F(HandBacks, AFilmPathIsTakenAnEmptyOneIsNot)
{
    typeInto(exam->txtmov, QStringLiteral("/films/old.avi"));
    // For the film an empty path itself means that nothing was chosen, so unlike a picture slot it
    // cannot clear the field.
    filmyolu.clear();
    exam->takeFilm();
    EXPECT_EQ(exam->txtmov->text(), QStringLiteral("/films/old.avi"));
    filmyolu = QStringLiteral("/films/new.avi");
    exam->takeFilm();
    EXPECT_EQ(exam->txtmov->text(), QStringLiteral("/films/new.avi"));
    EXPECT_TRUE(filmyolu.isEmpty());
    EXPECT_EQ(exam->tbToolBar->ButtonImage(QStringLiteral("film")), QStringLiteral("filmv"));
    // The film path is stored with the examination: a change to save by itself.
    EXPECT_TRUE(saveOn());
}

TEST_F(HandBacks, TheFeeComesBackOnlyFromAConfirmedEntry)
{
    typeInto(exam->txtücret, QStringLiteral("100,00"));
    girilenucret = QStringLiteral("250,00");
    feeConfirmed = false;
    exam->takeFee();
    EXPECT_EQ(exam->txtücret->text(), QStringLiteral("100,00"));
    // An unconfirmed fee is forgotten, so it can never reach a later record.
    EXPECT_TRUE(girilenucret.isEmpty());
    // The fee has to be set again, because the refused call above emptied it. This time the flag
    // is set, and both the fee and the flag are reset once taken.
    girilenucret = QStringLiteral("250,00");
    feeConfirmed = true;
    exam->takeFee();
    EXPECT_EQ(exam->txtücret->text(), QStringLiteral("250,00"));
    EXPECT_TRUE(girilenucret.isEmpty());
    EXPECT_FALSE(feeConfirmed);
}

TEST_F(HandBacks, CommandsOfWindowsNotYetBuiltAreOff)
{
    const ExamModuleWindow* waiting = nullptr;
    for (const ExamModuleWindow& module : examModuleWindows()) {
        // A null open marks a command whose window does not exist yet. The first such entry is
        // kept for the direct call below.
        if (module.open)
            continue;
        if (waiting == nullptr)
            waiting = &module;
        // Not every command needs a menu item, so a null result is passed over.
        if (QAction* item = exam->menuItem(QString::fromUtf8(module.command))) {
            EXPECT_FALSE(item->isEnabled()) << module.command;
        }
    }
    if (waiting == nullptr)
        GTEST_SKIP() << "every module window is built";
    // Triggering one anyway opens nothing.
    exam->moduleCommand(QString::fromUtf8(waiting->command));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The laboratory window opened from the examination on screen: the result entered there fills
// the request's placeholder in the tests when it closes, and the button shows the person has
// laboratory results.
TEST(LaboratoryResults, AResultEnteredFillsTheRequestedTestAndMarksTheButton)
{
    setToday(QDate(2024, 6, 15));
    loadMain(person, QStringLiteral("1985"));
    FrmExam& exam = openExam(person);
    exam.show();
    exam.txttahlil->setPlainText(QStringLiteral("Glucose=?  ;  Urea=?  ; "));
    // Triggering a disabled action does nothing, so without this check the test would go on with
    // the results window never opened.
    ASSERT_TRUE(exam.menuItem(QStringLiteral("mnutest"))->isEnabled());
    // The answer is queued before the trigger, which does not return until the results window is
    // closed.
    ui::testing::answerModal<frmtest>([](frmtest& results) {
        // The user enters a glucose result and closes the window.
        results.comtest->setEditText(QStringLiteral("Glucose"));
        results.txtsonuç->setText(QStringLiteral("95"));
        results.txtbirim->setText(QStringLiteral("mg/dl"));
        results.menuItem(QStringLiteral("mnukaydet"))->trigger();
        results.close();
    });
    exam.menuItem(QStringLiteral("mnutest"))->trigger();
    // The name matched "Glucose=?", which becomes "Glucose : 95mg/dl" with value and unit joined
    // directly. The separators stay, and Urea keeps its placeholder because no result was entered
    // for it.
    EXPECT_EQ(exam.txttahlil->toPlainText(), QStringLiteral("Glucose : 95mg/dl  ;  Urea=?  ; "));
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("test")), QStringLiteral("testv"));
    EXPECT_TRUE(exam.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    exam.hide();
}

// The module buttons show whether the person has records of the module under the current
// speciality's key.
TEST(ModulePictures, FollowThePersonsIndexRowsOfTheCurrentSpeciality)
{
    loadMain(person, QStringLiteral("1985"), 10, QStringLiteral("Cardiology"));
    // The key joins the speciality's section, the kind's prefix and the name.
    for (const QString& key :
         {QStringLiteral("CardiologyEcho\\"), QStringLiteral("Internal MedicineAngio\\")}) {
        // The index rows are written before the window opens, as it picks the button pictures from
        // them while opening.
        rsVisit.AddNew();
        rsVisit.SetField(QStringLiteral("spname"), dao::Value(key + person));
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(1));
        rsVisit.Update();
    }
    FrmExam& exam = openExam(person, 10);
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("echo")), QStringLiteral("echov"));
    // The person does have an angio row, but under Internal Medicine, so in cardiology the button
    // stays plain. For efor there is no row at all.
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("angio")), QStringLiteral("angio"));
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("efor")), QStringLiteral("efor"));
}

// --- The doctor, fee and film fields ----------------------------------------------------------

// Esc in the doctor box closes the examination, its open list first; a doctor typed there is
// offered for saving as the close box offers it (answered No here).
TEST(DoctorBox, EscClosesTheExaminationAfterItsOpenListFromTheDoctorBox)
{
    loadMain(person, QStringLiteral("1985"));
    // The list needs at least one doctor, because a combo box without items opens no popup and the
    // first Esc would have nothing to close.
    rsDoctors.AddNew();
    rsDoctors.SetField(QStringLiteral("Doctor"), dao::Value(QStringLiteral("Dr. Kaya")));
    rsDoctors.Update();
    // The guarded pointer becomes null when the window is deleted, so it can still be tested after
    // the closing Esc.
    QPointer<FrmExam> exam = &openExam(person);
    windowtest::showActive(*exam);
    QTest::mouseClick(exam->comdoktor->lineEdit(), Qt::LeftButton);
    exam->comdoktor->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(windowtest::focusedControlName(*exam), QStringLiteral("comdoktor"));
    windowtest::pressKey(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The first Esc belongs to the open list. The window has to be alive and loaded afterwards.
    windowtest::pressKey(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_FALSE(exam.isNull());
    EXPECT_TRUE(ui::Windows::instance().isLoaded(exam));

    servicestest::typeText(QApplication::focusWidget(), QStringLiteral("Dr. K"));
    ui::testing::answerMessageBox(ui::vbNo);
    windowtest::pressKey(Qt::Key_Escape);
    // A window deleted later goes only when its deferred delete event is handled. No event loop
    // runs here, so the event is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either outcome counts as closed: the window is deleted, or it still exists but is no longer
    // loaded.
    EXPECT_TRUE(exam.isNull() || !ui::Windows::instance().isLoaded(exam));
    // Whether the typed doctor was offered for saving is the change rule's; an answer left is none.
    for (const QString& failure : ui::testing::takeUnansweredFailures())
        if (!failure.startsWith(QStringLiteral("an answer for a message box was queued")))
            ADD_FAILURE() << failure.toStdString();
}

TEST(DoctorBox, ATypedBeginningCompletesFromTheListAndANewNameJoinsIt)
{
    loadMain(person, QStringLiteral("1985"));
    for (const char* doctor : {"Abcd Efg", "Dr. Kaya"}) {
        rsDoctors.AddNew();
        rsDoctors.SetField(QStringLiteral("Doctor"), dao::Value(QString::fromUtf8(doctor)));
        rsDoctors.Update();
    }
    FrmExam& exam = openExam(person);
    ASSERT_EQ(exam.comdoktor->count(), 2);
    exam.comdoktor->setFocus();
    // The match ignores case but keeps what was typed: "ab" finds "Abcd Efg" and gives "abcd Efg".
    // The added "cd Efg" is selected, so the next key replaces it.
    QTest::keyClicks(exam.comdoktor, QStringLiteral("ab"));
    EXPECT_EQ(exam.comdoktor->currentText(), QStringLiteral("abcd Efg"));
    EXPECT_EQ(exam.comdoktor->lineEdit()->selectedText(), QStringLiteral("cd Efg"));

    typeInto(exam.comdoktor, QStringLiteral("Dr. Aydın"));
    // The new name enters the list on leaving the box. It lands at index 1, since "Dr. Aydın"
    // sorts between "Abcd Efg" and "Dr. Kaya".
    leave(exam.comdoktor);
    EXPECT_EQ(exam.comdoktor->count(), 3);
    EXPECT_EQ(exam.comdoktor->itemText(1), QStringLiteral("Dr. Aydın"));
    EXPECT_EQ(exam.comdoktor->currentText(), QStringLiteral("Dr. Aydın"));
}

TEST(FilmBox, ALoadedFilmShowsOnTheButtonAndANewExaminationClearsIt)
{
    setToday(QDate(2024, 6, 15));
    loadMain(person, QStringLiteral("1985"));
    addExamination(person, QDate(2024, 2, 2), 20, {{"Mov", dao::Value(QStringLiteral("/films/x.avi"))}});
    FrmExam& exam = openExam(person);
    // The window opens on a new examination, so the stored film does not show until the visit is
    // selected in the list.
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("film")), QStringLiteral("film"));
    exam.Lstmuayeneler->setCurrentRow(0);
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("film")), QStringLiteral("filmv"));
    exam.newCommand();
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("film")), QStringLiteral("film"));
}

} // namespace
