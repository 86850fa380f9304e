// The examination record at work: a person with visits in two specialities is taken up, a
// new examination carries the history over, is saved and deleted, and what was typed is never
// dropped without a question, nor written over another workstation's row.

#include "ExamFixture.h"
#include "core/ProgramVariables.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "recordkit/MainWindowParts.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Label.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestToday.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

const QString ayla = QStringLiteral("Ayla Demir");
using testclock::today;

// A person examined twice in general medicine (the later visit stored first, under the lower
// number) and once in cardiology.
class ExamRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The day is fixed before anything is opened, because taking a person up depends on it: a
        // visit dated today is opened, otherwise a new examination dated today is started.
        setToday(today);
        loadMain(ayla, QStringLiteral("10.05.1980"));
        // May holds every carried-over field these tests look at, while March holds a different
        // past illness and height and no weight. A box showing "none" or 161 therefore proves that
        // its history came from March.
        may = addExamination(ayla, QDate(2024, 5, 10), 20,
                             {{"Complain", dao::Value(QStringLiteral("headache"))},
                              {"Past Illness", dao::Value(QStringLiteral("asthma"))},
                              {"Family History", dao::Value(QStringLiteral("diabetes"))},
                              {"Height", dao::Value(QStringLiteral("162"))},
                              {"Weight", dao::Value(QStringLiteral("60"))},
                              {"Marital status", dao::Value::integer(2)},
                              {"P", dao::Value(QStringLiteral("1"))},
                              {"Therapy", dao::Value(QStringLiteral("rest"))}});
        march = addExamination(ayla, QDate(2024, 3, 3), 20,
                               {{"Complain", dao::Value(QStringLiteral("cough"))},
                                {"Past Illness", dao::Value(QStringLiteral("none"))},
                                {"Height", dao::Value(QStringLiteral("161"))}});
        // Stored last, so it has the highest number of the three, and the tests expect the next
        // saved examination under cardiology + 1. The last argument names the index row the visit
        // is entered in; the two visits above go without it and stand under GenMed.
        cardiology = addExamination(ayla, QDate(2024, 4, 1), 10,
                                    {{"Complain", dao::Value(QStringLiteral("palpitation"))}},
                                    QStringLiteral("Cardiology"));
    }

    // The name is read as UTF-8 because some items, such as mnumuayenedökümü, have letters outside
    // ASCII. The item has to exist, since the result is used unchecked. The state matters beyond
    // its look: a disabled QAction ignores trigger(), so a test must change something before it
    // can save through the menu.
    static bool enabled(FrmExam& exam, const char* item)
    {
        return exam.menuItem(QString::fromUtf8(item))->isEnabled();
    }

    // The user clicks the visit of a record number in the list.
    static void pick(FrmExam& exam, qint64 count)
    {
        // Rows stand in date order, so the record number kept under Qt::UserRole is compared and
        // not the row. Making the row current sets off the window's own reaction, including its
        // save question. A number that is not listed picks nothing, and picking the row that is
        // already current changes nothing.
        for (int row = 0; row < exam.Lstmuayeneler->count(); ++row)
            if (exam.Lstmuayeneler->item(row)->data(Qt::UserRole).toLongLong() == count)
                exam.Lstmuayeneler->setCurrentRow(row);
    }

    // Record numbers as handed out by addExamination in SetUp. Each test gets a fresh fixture
    // object, so a number changed or deleted in one test does not reach the next.
    qint64 may = 0;
    qint64 march = 0;
    qint64 cardiology = 0;
};

// The cardiology visit of 1 April lies between the two listed dates and must be missing from the
// list. May has the lower number but stands second, which shows that the order follows the date.
TEST_F(ExamRecords, TakingUpListsTheSpecialitysVisitsOldestFirstAndCarriesTheNewestHistoryOver)
{
    FrmExam& exam = openExam(ayla);

    EXPECT_EQ(listedDates(exam), (QStringList{QStringLiteral("03.03.2024"), QStringLiteral("10.05.2024")}));
    // An empty number box is how the window shows that the examination has no stored row yet.
    EXPECT_TRUE(exam.txtnumara->text().isEmpty());
    EXPECT_EQ(exam.txttarih->date(), today);
    // The history comes from 10 May, whatever the record numbers.
    EXPECT_EQ(exam.txtözgeçmiş->toPlainText(), QStringLiteral("asthma"));
    EXPECT_EQ(exam.txtsoygeçmiş->toPlainText(), QStringLiteral("diabetes"));
    EXPECT_EQ(exam.txtboy->text(), QStringLiteral("162"));
    EXPECT_EQ(exam.txtkilo->text(), QStringLiteral("60"));
    // The stored integer is the index in the combo box; the report tests show that index 2 reads
    // "Evli".
    EXPECT_EQ(exam.ComMedeniDurum->currentIndex(), 2);
    EXPECT_EQ(exam.txtp->text(), QStringLiteral("1"));
    // What is not history starts empty.
    EXPECT_TRUE(exam.txtşikayet->toPlainText().isEmpty());
    EXPECT_TRUE(exam.txttedavi->toPlainText().isEmpty());
    // A new examination holding only what was carried over has nothing to save.
    EXPECT_FALSE(enabled(exam, "mnukaydet"));
    // There is no stored row to delete yet, but the dump works on the listed visits, and two are
    // listed.
    EXPECT_FALSE(enabled(exam, "mnusil"));
    EXPECT_TRUE(enabled(exam, "mnumuayenedökümü"));
    // isHidden() tells the label's own state and does not depend on its window being on screen, as
    // isVisible() would.
    EXPECT_TRUE(exam.LKontrol->isHidden());
}

// The visit three days ahead makes today's visit the last but one in the list. Opening the newest
// visit would pass without it, so it shows that the date is compared with today.
TEST_F(ExamRecords, TodaysVisitOpensInsteadOfANewOneEvenWithALaterVisitListed)
{
    const qint64 todays =
        addExamination(ayla, today, 20, {{"Complain", dao::Value(QStringLiteral("fever"))}});
    addExamination(ayla, today.addDays(3), 20);
    FrmExam& exam = openExam(ayla);

    EXPECT_EQ(exam.txtnumara->text(), QString::number(todays));
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("fever"));
    EXPECT_EQ(exam.lblnumara->text(), QStringLiteral("Numara : ") + QString::number(todays));
    EXPECT_FALSE(exam.lblnumara->isHidden());
    EXPECT_FALSE(exam.LKontrol->isHidden());
    EXPECT_TRUE(enabled(exam, "mnusil"));
}

// Follows one save through everything it touches: the examination row, the index of visit numbers,
// the list and menu of the window, the picture on the main window's button and the table of
// doctors.
TEST_F(ExamRecords, SavingANewExaminationStoresItUnderTheNextNumberAndIndexesIt)
{
    FrmExam& exam = openExam(ayla);
    // The blanks at both ends are there to be cut off: the row must hold "sore throat".
    typeInto(exam.txtşikayet, QStringLiteral("  sore throat  "));
    typeInto(exam.comdoktor, QStringLiteral("Dr. Kaya"));
    ASSERT_TRUE(enabled(exam, "mnukaydet"));

    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();

    const qint64 saved = cardiology + 1;
    const auto row = storedRow(saved);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value(QStringLiteral("Complain")).toString(), QStringLiteral("sore throat"));
    EXPECT_EQ(row.value(QStringLiteral("Name")).toString(), ayla);
    EXPECT_EQ(row.value(QStringLiteral("Date")).toDate(), today);
    EXPECT_EQ(row.value(QStringLiteral("Speciality")).toInt(), 20);
    EXPECT_EQ(row.value(QStringLiteral("Doctor")).toString(), QStringLiteral("Dr. Kaya"));
    // Nobody typed this value. It was carried over from May and has to be stored with the new
    // visit, so that this one can be the source of the history next time.
    EXPECT_EQ(row.value(QStringLiteral("Past Illness")).toString(), QStringLiteral("asthma"));
    // The index keeps the numbers in date order, each followed by a semicolon. If May, March and
    // cardiology were numbered 1, 2 and 3, the new visit would be 4 and the text "2;1;4;".
    EXPECT_EQ(visitNumbers(QStringLiteral("GenMed\\") + ayla),
              QString::number(march) + u';' + QString::number(may) + u';' + QString::number(saved) + u';');
    // The cardiology row is another row of the index.
    EXPECT_EQ(visitNumbers(QStringLiteral("Cardiology\\") + ayla), QString::number(cardiology) + u';');

    EXPECT_EQ(exam.txtnumara->text(), QString::number(saved));
    EXPECT_EQ(listedDates(exam).size(), 3);
    // The saved visit is the newest of three and becomes the current row, so the window now shows
    // a stored visit: deleting is possible and there is nothing left to save.
    EXPECT_EQ(exam.Lstmuayeneler->currentRow(), 2);
    EXPECT_FALSE(enabled(exam, "mnukaydet"));
    EXPECT_TRUE(enabled(exam, "mnusil"));
    // The other picture, "muayene", appears once the last visit of the speciality is deleted, as a
    // later test shows.
    EXPECT_EQ(mainwindowparts::examButtonPicture(), QStringLiteral("muayenev"));
    // Saving also enters the typed doctor in the table of doctors; NoMatch() is false when the
    // Seek found the name.
    rsDoctors.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Dr. Kaya")));
    EXPECT_FALSE(rsDoctors.NoMatch());
}

TEST_F(ExamRecords, ADoctorIsListedOnceAndCutToItsFortyCharacters)
{
    FrmExam& exam = openExam(ayla);
    // The name has 45 characters, so the cut at 40 drops "moğlu" and leaves a name ending in
    // "Yıldırı".
    const QString longName = QStringLiteral("Prof. Dr. Abdurrahman Kemalettin Yıldırımoğlu");
    typeInto(exam.comdoktor, longName);
    typeInto(exam.txtşikayet, QStringLiteral("check-up"));
    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();
    // A second change is needed to enable the save again. This save has to recognise the doctor by
    // the shortened name; comparing the full name with the table would find nothing and add a
    // second row.
    typeInto(exam.txtşikayet, QStringLiteral("check-up again"));
    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();

    dao::Recordset doctors = dbCorvane.OpenRecordset(QStringLiteral("SELECT \"Doctor\" FROM \"Doctors\""));
    ASSERT_EQ(doctors.RecordCount(), 1);
    EXPECT_EQ(doctors.Fields(0).toString(), longName.left(40));
    EXPECT_EQ(storedRow(exam.recordNumber()).value(QStringLiteral("Doctor")).toString(), longName.left(40));
}

// May is the newest visit and the source of the history. Once it is gone, the window falls back to
// a new examination, which must take its history from March and not keep what May left in the
// boxes.
TEST_F(ExamRecords, DeletingTheNewestMakesTheNextNewestTheSourceOfTheHistory)
{
    FrmExam& exam = openExam(ayla);
    pick(exam, may);
    ASSERT_EQ(exam.txtnumara->text(), QString::number(may));
    // The answer has to be prepared before trigger(), because the question opens and is answered
    // inside that call. The date in its text is that of the visit picked.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : 10.05.2024"));
        return ui::vbYes;
    });

    exam.menuItem(QStringLiteral("mnusil"))->trigger();

    EXPECT_TRUE(storedRow(may).isEmpty());
    EXPECT_EQ(listedDates(exam), QStringList{QStringLiteral("03.03.2024")});
    EXPECT_EQ(visitNumbers(QStringLiteral("GenMed\\") + ayla), QString::number(march) + u';');
    EXPECT_TRUE(exam.txtnumara->text().isEmpty());
    EXPECT_EQ(exam.txtözgeçmiş->toPlainText(), QStringLiteral("none"));
    EXPECT_EQ(exam.txtboy->text(), QStringLiteral("161"));
    // A new examination belongs to no listed visit, so no row may stay current.
    EXPECT_EQ(exam.Lstmuayeneler->currentRow(), -1);
    EXPECT_FALSE(enabled(exam, "mnusil"));
}

TEST_F(ExamRecords, DeletingTheLastVisitRemovesTheIndexRowAndTheButtonsMark)
{
    FrmExam& exam = openExam(ayla);
    // One answer for each pass is enough. After March is deleted the window holds a new
    // examination with nothing but carried-over history, which has nothing to save, so picking May
    // raises no question of its own.
    for (const qint64 visit : {march, may}) {
        pick(exam, visit);
        ui::testing::answerMessageBox(ui::vbYes);
        exam.menuItem(QStringLiteral("mnusil"))->trigger();
    }
    EXPECT_TRUE(listedDates(exam).isEmpty());
    // The index row itself must be gone; a row left with an empty text would still have a value
    // here.
    EXPECT_FALSE(visitNumbers(QStringLiteral("GenMed\\") + ayla).has_value());
    EXPECT_EQ(mainwindowparts::examButtonPicture(), QStringLiteral("muayene"));
    EXPECT_TRUE(exam.txtözgeçmiş->toPlainText().isEmpty());
    // With no visit listed there is nothing to dump, although the person still has one in
    // cardiology.
    EXPECT_FALSE(enabled(exam, "mnumuayenedökümü"));
    // The cardiology visit stays.
    EXPECT_FALSE(storedRow(cardiology).isEmpty());
}

TEST_F(ExamRecords, AnsweringNoToTheDeleteQuestionKeepsTheVisit)
{
    FrmExam& exam = openExam(ayla);
    pick(exam, march);
    ui::testing::answerMessageBox(ui::vbNo);
    exam.menuItem(QStringLiteral("mnusil"))->trigger();
    EXPECT_FALSE(storedRow(march).isEmpty());
    EXPECT_EQ(exam.txtnumara->text(), QString::number(march));
    // March is the oldest visit and so stands in row 0; refusing leaves both the record and the
    // selection as they were.
    EXPECT_EQ(exam.Lstmuayeneler->currentRow(), 0);
}

// Picking another visit while the shown one is changed asks first; the visit picked is then
// shown, found by its number even when the save moved the changed visit in the list.
TEST_F(ExamRecords, PickingAnotherVisitSavesTheChangedOneOnYesThenShowsThePickedOne)
{
    FrmExam& exam = openExam(ayla);
    pick(exam, march);
    typeInto(exam.txtşikayet, QStringLiteral("cough, better"));
    // The March visit moves after the May one.
    exam.txttarih->setDate(QDate(2024, 5, 20));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Değişiklikler kaydedilsin mi?"));
        return ui::vbYes;
    });

    // May stands in row 1 when it is clicked. The save dates March 20 May and so puts it behind
    // May, which moves to row 0. Going by the clicked row after the save would show March again.
    pick(exam, may);

    EXPECT_EQ(storedRow(march).value(QStringLiteral("Complain")).toString(), QStringLiteral("cough, better"));
    EXPECT_EQ(storedRow(march).value(QStringLiteral("Date")).toDate(), QDate(2024, 5, 20));
    EXPECT_EQ(exam.txtnumara->text(), QString::number(may));
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("headache"));
    EXPECT_EQ(listedDates(exam), (QStringList{QStringLiteral("10.05.2024"), QStringLiteral("20.05.2024")}));
    EXPECT_EQ(exam.Lstmuayeneler->currentRow(), 0);
    EXPECT_FALSE(enabled(exam, "mnukaydet"));
}

// A box that the picked visit fills with the text it already shows is left as it is (not
// laid out again), and looks as setting it would leave it; the boxes that differ are filled.
TEST_F(ExamRecords, PickingAVisitThatRepeatsABoxLeavesThatBoxAsItIs)
{
    // June repeats the past illness and height of May but differs in the complaint and has no
    // family history, so one pick covers a box left alone, a box refilled and a box emptied.
    const qint64 june = addExamination(ayla, QDate(2024, 6, 1), 20,
                                       {{"Complain", dao::Value(QStringLiteral("fever"))},
                                        {"Past Illness", dao::Value(QStringLiteral("asthma"))},
                                        {"Height", dao::Value(QStringLiteral("162"))}});
    FrmExam& exam = openExam(ayla);
    pick(exam, may);
    int historyChanges = 0, complaintChanges = 0;
    // Connected after May is shown, so the counters start at zero and see nothing but what picking
    // June does.
    QObject::connect(exam.txtözgeçmiş, &QPlainTextEdit::textChanged, [&] { ++historyChanges; });
    QObject::connect(exam.txtşikayet, &QPlainTextEdit::textChanged, [&] { ++complaintChanges; });
    int heightChanges = 0;
    QObject::connect(exam.txtboy, &QLineEdit::textChanged, [&] { ++heightChanges; });

    pick(exam, june);

    EXPECT_EQ(exam.txtnumara->text(), QString::number(june));
    EXPECT_EQ(exam.txtözgeçmiş->toPlainText(), QStringLiteral("asthma"));
    EXPECT_EQ(historyChanges, 0);
    // Setting the text of a QPlainTextEdit puts the cursor at the start and clears the undo
    // history. A box that is skipped because its text is the same must end in that state too.
    EXPECT_EQ(exam.txtözgeçmiş->textCursor().position(), 0);
    EXPECT_FALSE(exam.txtözgeçmiş->document()->isUndoAvailable());
    EXPECT_EQ(exam.txtboy->text(), QStringLiteral("162"));
    EXPECT_EQ(heightChanges, 0);
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("fever"));
    // At least one, because filling a box may signal more than one change; only the untouched
    // boxes have an exact count.
    EXPECT_GE(complaintChanges, 1);
    // June is a stored visit and shows its own empty field. Carrying history over is for new
    // examinations, so May's "diabetes" must not stay.
    EXPECT_EQ(exam.txtsoygeçmiş->toPlainText(), QString());
    EXPECT_FALSE(enabled(exam, "mnukaydet"));
}

// A new examination is asked about in other words than a changed stored one, which the test of
// saving on Yes shows. Cancel has to undo the click as well: the selection returns to no row, in
// step with the unsaved examination on screen.
TEST_F(ExamRecords, PickingAnotherVisitAndCancellingKeepsWhatWasTyped)
{
    FrmExam& exam = openExam(ayla);
    typeInto(exam.txtşikayet, QStringLiteral("new complaint"));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Kayıt yapılsın mı?"));
        return ui::vbCancel;
    });
    pick(exam, march);
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("new complaint"));
    EXPECT_TRUE(exam.txtnumara->text().isEmpty());
    EXPECT_EQ(exam.Lstmuayeneler->currentRow(), -1);
    EXPECT_EQ(storedNumbers(ayla).size(), 3u);
}

// unload() returns true when the window was closed. The checks after it read the database and no
// longer use the window. Four rows are the three of SetUp, with cardiology among them, and the new
// one.
TEST_F(ExamRecords, ClosingWithUnsavedEntriesAsksAndSaves)
{
    FrmExam& exam = openExam(ayla);
    typeInto(exam.txtşikayet, QStringLiteral("dizziness"));
    ui::testing::answerMessageBox(ui::vbYes);
    EXPECT_TRUE(ui::unload(&exam));
    EXPECT_EQ(storedNumbers(ayla).size(), 4u);
    EXPECT_EQ(storedRow(cardiology + 1).value(QStringLiteral("Complain")).toString(),
              QStringLiteral("dizziness"));
}

TEST_F(ExamRecords, ClosingWhenTheSaveFailsKeepsTheWindowOpen)
{
    FrmExam& exam = openExam(ayla);
    typeInto(exam.txtşikayet, QStringLiteral("dizziness"));
    // Dated on a day that already has a visit in this speciality.
    exam.txttarih->setDate(QDate(2024, 3, 3));
    // Two boxes open one after the other within unload(), and the answers are used in the order
    // given: first Yes to the save question, then OK to the message that refuses the date.
    ui::testing::answerMessageBox(ui::vbYes);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text,
                  QStringLiteral("Hastanın bu tarihte bu branşta bir kaydı var. Başka bir tarih seçiniz ya "
                                 "da o kaydı açınız."));
        return ui::vbOK;
    });
    // A refused save must stop the closing, or the typed complaint would be lost with the window.
    EXPECT_FALSE(ui::unload(&exam));
    EXPECT_TRUE(ui::Windows::isLoaded<FrmExam>());
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("dizziness"));
    EXPECT_EQ(storedNumbers(ayla).size(), 3u);
}

// Another workstation deleted the visit shown here; saving it reports that and offers it as
// a new examination instead of writing into whatever row stands under its number.
class TwoWorkstations : public ExamRecords {
protected:
    // Opens a second connection to the same database, so that a change made through it reaches the
    // rows without the window hearing of it.
    dao::Database other() { return dao::OpenDatabase(dbCorvane.Name()); }
};

TEST_F(TwoWorkstations, AVisitDeletedElsewhereIsSavedAsANewOneOnYes)
{
    FrmExam& exam = openExam(ayla);
    pick(exam, march);
    // Only the examination row is deleted, so the window still lists and shows March and finds out
    // when it saves.
    other().Execute(QStringLiteral("DELETE FROM \"Physical Exam\" WHERE \"Count\" = ?"), {dao::Value(march)});
    typeInto(exam.txtşikayet, QStringLiteral("cough, worse"));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text,
                  QStringLiteral("Bu kayıt bu arada başka bir bilgisayarda silinmiş ya da başka bir "
                                 "hastaya verilmiş. Ekrandaki bilgiler yeni kayıt olarak kaydedilsin mi?"));
        return ui::vbYes;
    });

    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();

    const qint64 saved = cardiology + 1;
    EXPECT_EQ(exam.txtnumara->text(), QString::number(saved));
    EXPECT_EQ(storedRow(saved).value(QStringLiteral("Complain")).toString(), QStringLiteral("cough, worse"));
    // The visit keeps the date shown on screen and does not become one of today. The list still
    // has two entries, since the new number takes the place of the lost one.
    EXPECT_EQ(storedRow(saved).value(QStringLiteral("Date")).toDate(), QDate(2024, 3, 3));
    EXPECT_EQ(listedDates(exam), (QStringList{QStringLiteral("03.03.2024"), QStringLiteral("10.05.2024")}));
}

TEST_F(TwoWorkstations, ANumberGivenToAnotherPersonMeanwhileIsNeverWrittenOver)
{
    FrmExam& exam = openExam(ayla);
    pick(exam, march);
    const qint64 shown = exam.recordNumber();
    // The other workstation deletes the visit and its number goes to another person.
    dao::Database station = other();
    // The row keeps its number but now carries another name. Finding a row under the number is
    // therefore not enough; the save has to see that it still belongs to the person shown.
    station.Execute(
        QStringLiteral("UPDATE \"Physical Exam\" SET \"Name\" = ?, \"Complain\" = ? WHERE \"Count\" = ?"),
        {dao::Value(QStringLiteral("Bora Eren")), dao::Value(QStringLiteral("his own")), dao::Value(shown)});
    typeInto(exam.txtşikayet, QStringLiteral("mine"));
    ui::testing::answerMessageBox(ui::vbNo);

    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();

    EXPECT_EQ(storedRow(shown).value(QStringLiteral("Complain")).toString(), QStringLiteral("his own"));
    EXPECT_EQ(storedRow(shown).value(QStringLiteral("Name")).toString(), QStringLiteral("Bora Eren"));
    // Nothing was saved; what was typed stays and can be saved again.
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("mine"));
    EXPECT_TRUE(enabled(exam, "mnukaydet"));
}

// The row still exists under the same person, so the save goes through without a question and no
// answer is prepared. The later save wins, and no second visit is added.
TEST_F(TwoWorkstations, BothSavingTheSameVisitLeavesTheLastSave)
{
    FrmExam& exam = openExam(ayla);
    pick(exam, march);
    other().Execute(QStringLiteral("UPDATE \"Physical Exam\" SET \"Therapy\" = ? WHERE \"Count\" = ?"),
                    {dao::Value(QStringLiteral("theirs")), dao::Value(march)});
    typeInto(exam.txttedavi, QStringLiteral("ours"));
    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();
    EXPECT_EQ(storedRow(march).value(QStringLiteral("Therapy")).toString(), QStringLiteral("ours"));
    EXPECT_EQ(storedNumbers(ayla).size(), 3u);
}

// The toolbar reaches the save by another way than the menu item and must refuse a second visit on
// 10 May as well. The OK answers that message, and the examination stays new and unsaved.
TEST_F(ExamRecords, TheToolbarsSaveKeepsOneExaminationPerDay)
{
    FrmExam& exam = openExam(ayla);
    typeInto(exam.txtşikayet, QStringLiteral("second on a day"));
    exam.txttarih->setDate(QDate(2024, 5, 10));
    ui::testing::answerMessageBox(ui::vbOK);
    exam.tbToolBar_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(storedNumbers(ayla).size(), 3u);
    EXPECT_TRUE(exam.txtnumara->text().isEmpty());
    EXPECT_TRUE(enabled(exam, "mnukaydet"));
}

} // namespace

namespace {

// The window's captioning writes the text of "isim" into the person's label; a person of that
// name is still taken up when the opener writes the name.
TEST(ExamTakeUp, APersonNamedAsTheLabelsCaptionIsTakenUp)
{
    setToday(today);
    const QString named = QStringLiteral("İsim");
    loadMain(named, QStringLiteral("1990"));
    // A visit dated today makes the take-up visible: if the name were passed over, neither its
    // number nor its complaint would appear.
    const qint64 todays =
        addExamination(named, today, 20, {{"Complain", dao::Value(QStringLiteral("sneezing"))}});
    FrmExam& exam = openExam(named);
    EXPECT_EQ(exam.recordNumber(), todays);
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("sneezing"));
}

} // namespace
