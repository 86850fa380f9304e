// The cardiology windows' records as the user keeps them: saving under the next number with
// the person's visit row and the examination window's button, opening on today's record,
// deleting the last one, what enables Save and New, the fields that are shown but not stored,
// the old fee, a record deleted at another workstation, and the listing of every record.

#include "CardiologyFixture.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "core/SettingRecords.h"
#include "data/SettingFile.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/VisitIndexRows.h"
#include "support/windows/EditorAnswers.h"
#include "support/TestToday.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace cardiologytest;
using examtest::typeInto;

namespace {

using cardiologytest::person;
using testclock::today;

// The tests load the main window for one person on a fixed day, open an echocardiography or
// angiography window, type into its boxes and run its commands. The outcome is then read back from
// the stored row, the person's visit index and the examination window's toolbar, not only from the
// window itself. Answers to message boxes and modal windows are queued before the call that raises
// them, because that call does not return until it has been answered. Changes made at another
// workstation are played by SQL run directly on the shared database handle.
class CardiologyRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The day is set before the main window loads, so that the date of a new record and the
        // search for today's record both work with `today`.
        examtest::setToday(today);
        examtest::loadMain(person, QStringLiteral("1970"), 10, QStringLiteral("Cardiology"));
    }

    // Takes the base class, so one helper serves both windows. Menu names can hold Turkish
    // letters, hence the reading of the literal as UTF-8.
    static bool enabled(RecordWindow& window, const char* item)
    {
        return window.commandEnabled(QString::fromUtf8(item));
    }
};

// Follows one save through all the places it must reach: the table row, the visit index, the
// toolbar picture of the open examination window and the echo window's own commands.
TEST_F(CardiologyRecords, ANewEchoGetsTheNextNumberItsVisitRowAndMarksTheExamButton)
{
    addRecord(QStringLiteral("Echo"), QStringLiteral("Other Person"), QDate(2024, 1, 2));
    // The rows of another person put numbers into the table, so the expected `highest + 1` shows
    // that numbering runs over the whole table and not per person.
    const qint64 highest = addRecord(QStringLiteral("Echo"), QStringLiteral("Other Person"), QDate(2024, 2, 2));
    FrmExam& exam = examtest::openExam(person, 10);
    ASSERT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("echo")), QStringLiteral("echo"));
    // The height has to stand in the examination window before the echo window opens, since a new
    // record takes it from there on opening.
    typeInto(exam.txtboy, QStringLiteral("168"));

    frmecho& echo = openEcho(person);
    EXPECT_EQ(echo.txtboy->text(), QStringLiteral("168")) << "the examination's height";
    typeInto(echo.txtaortkökü, QStringLiteral("3,2"));
    typeInto(echo.txtGönDr, QStringLiteral("Dr. Referring"));
    // An assertion, not an expectation: without a successful save the checks below would have no
    // record to read.
    ASSERT_TRUE(echo.saveCommand());

    EXPECT_EQ(echo.recordNumber(), highest + 1);
    const auto row = storedRecord(QStringLiteral("Echo"), highest + 1);
    EXPECT_EQ(row.value(QStringLiteral("Aorta")).toString(), QStringLiteral("3,2"));
    EXPECT_EQ(row.value(QStringLiteral("Name")).toString(), person);
    EXPECT_EQ(row.value(QStringLiteral("Speciality")).toInt(), 10);
    // The index key is the speciality's name, the table's name, a backslash and the person. Its
    // value lists the record numbers, each closed by a semicolon, so a first record numbered 3
    // gives `3;`.
    EXPECT_EQ(examtest::visitNumbers(QStringLiteral("CardiologyEcho\\") + person),
              QString::number(highest + 1) + u';');
    // The picture name gains a `v` once the person has a record. The examination window was open
    // before the save, so the save itself has to update the button.
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("echo")), QStringLiteral("echov"));
    // After saving, the boxes equal the stored row and there is nothing left to save, while a
    // record now exists that can be deleted.
    EXPECT_FALSE(enabled(echo, "mnukaydet"));
    EXPECT_TRUE(enabled(echo, "mnusil"));

    // The referring doctor is printed but has no field: loaded again, it is empty.
    echo.newCommand();
    // The window was emptied by the New command first, so what the boxes show now comes from the
    // stored row and not from the earlier typing.
    ASSERT_TRUE(echo.selectVisit(highest + 1));
    EXPECT_TRUE(echo.txtGönDr->text().isEmpty());
    EXPECT_EQ(echo.txtaortkökü->text(), QStringLiteral("3,2"));
}

// The record is the person's only one, so deleting it must remove the index row altogether and
// take the mark off the button.
TEST_F(CardiologyRecords, DeletingTheOnlyRecordDropsTheVisitRowAndTheButtonMark)
{
    const qint64 only = addRecord(QStringLiteral("Angio"), person, QDate(2024, 3, 1),
                                  {{"Indication", dao::Value(QStringLiteral("pain"))}});
    FrmExam& exam = examtest::openExam(person, 10);
    ASSERT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("angio")), QStringLiteral("angiov"));
    frmangio& angio = openAngio(person);
    // The record is from March and not from today, so opening the window does not show it and it
    // has to be chosen from the visits.
    ASSERT_TRUE(angio.selectVisit(only));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        // The question runs straight into the date.
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgsilinecekkayit")) + QStringLiteral("01.03.2024"));
        return ui::vbYes;
    });
    angio.deleteCommand();
    EXPECT_TRUE(storedRecord(QStringLiteral("Angio"), only).isEmpty());
    EXPECT_EQ(angio.Lsttarihler->count(), 0);
    // The row itself must be gone; one that stayed with an empty list would still have a value
    // here.
    EXPECT_FALSE(examtest::visitNumbers(QStringLiteral("CardiologyAngio\\") + person).has_value());
    EXPECT_EQ(exam.tbToolBar->ButtonImage(QStringLiteral("angio")), QStringLiteral("angio"));
    // The window falls back to a new record: number 0 stands for a record not yet stored, and the
    // date returns to today instead of staying on 1 March.
    EXPECT_EQ(angio.recordNumber(), 0);
    EXPECT_EQ(angio.txttarih->date(), today);
}

// With one visit in May and one today, the window opens on today's, while the list still offers
// both.
TEST_F(CardiologyRecords, OpeningShowsTodaysRecordOrANewOne)
{
    addRecord(QStringLiteral("Angio"), person, QDate(2024, 5, 1));
    const qint64 todays = addRecord(QStringLiteral("Angio"), person, today);
    frmangio& angio = openAngio(person);
    EXPECT_EQ(angio.recordNumber(), todays);
    EXPECT_EQ(angio.Lsttarihler->count(), 2);
}

TEST_F(CardiologyRecords, TwoRecordsOfOneDayAreBothKept)
{
    const qint64 morning = addRecord(QStringLiteral("Echo"), person, QDate(2024, 6, 1),
                                     {{"Aorta", dao::Value(QStringLiteral("3"))}});
    frmecho& echo = openEcho(person);
    // The new record is given the day of the existing one, so the date cannot tell the two apart.
    echo.txttarih->setDate(QDate(2024, 6, 1));
    typeInto(echo.txtyorum, QStringLiteral("second study"));
    echo.txttarih->setDate(QDate(2024, 6, 1));
    ASSERT_TRUE(echo.saveCommand());
    // Saving must take a new number although a record of that day exists; matching by date would
    // overwrite the morning's study and leave one entry in the list.
    EXPECT_NE(echo.recordNumber(), morning);
    EXPECT_EQ(echo.Lsttarihler->count(), 2);
}

// Save and New follow different rules. Save compares the boxes with the state the record started
// in, while New and Print ignore height and weight standing alone.
TEST_F(CardiologyRecords, AngioSaveFollowsEveryTypedValueAndNewWhatDiffersFromANewRecord)
{
    frmangio& angio = openAngio(person);
    EXPECT_FALSE(enabled(angio, "mnukaydet"));
    EXPECT_FALSE(enabled(angio, "mnuyeni"));
    // Height and weight alone are nothing new to print, but typed values to save.
    typeInto(angio.txtboy, QStringLiteral("170"));
    typeInto(angio.txtkilo, QStringLiteral("70"));
    EXPECT_FALSE(enabled(angio, "mnuyeni"));
    EXPECT_FALSE(enabled(angio, "mnuyazdir"));
    EXPECT_TRUE(enabled(angio, "mnukaydet"));
    typeInto(angio.txtboy, QString());
    typeInto(angio.txtkilo, QString());
    // Enabling is worked out from the present contents and not from a flag set by the first
    // keystroke, so emptying both boxes disables Save again.
    EXPECT_FALSE(enabled(angio, "mnukaydet")) << "back as the new record was";
    // A test number is something to print and to save.
    typeInto(angio.txtlabno, QStringLiteral("L-7"));
    EXPECT_TRUE(enabled(angio, "mnuyeni"));
    EXPECT_TRUE(enabled(angio, "mnuyazdir"));
    EXPECT_TRUE(enabled(angio, "mnukaydet"));
    // The test number is emptied before the indication is typed, so that Save is enabled by the
    // indication alone.
    typeInto(angio.txtlabno, QString());
    typeInto(angio.txtendikasyon, QStringLiteral("pain"));
    EXPECT_TRUE(enabled(angio, "mnukaydet"));
    typeInto(angio.txtendikasyon, QString());
    EXPECT_FALSE(enabled(angio, "mnukaydet"));
}

// Here the height does count towards New, unlike in the angiography window, as soon as it differs
// from the one the record started with.
TEST_F(CardiologyRecords, EchoHeightOtherThanTheExaminationsOffersNew)
{
    frmecho& echo = openEcho(person);
    EXPECT_FALSE(enabled(echo, "mnuyeni"));
    typeInto(echo.txtboy, QStringLiteral("180"));
    EXPECT_TRUE(enabled(echo, "mnuyeni"));
    EXPECT_TRUE(enabled(echo, "mnukaydet"));
    // Only the doctor or the fee changed: nothing new, but typed values to save.
    typeInto(echo.txtboy, QString());
    // The examination window is not open in this test, so the new record started with an empty
    // height and emptying the box restores that state.
    EXPECT_FALSE(enabled(echo, "mnukaydet"));
    echo.comdoktor->setEditText(QStringLiteral("Dr. Ak"));
    EXPECT_TRUE(enabled(echo, "mnukaydet"));
    // The doctor is emptied before the fee is typed, so each of the two is shown to enable Save by
    // itself.
    echo.comdoktor->setEditText(QString());
    typeInto(echo.txtücret, QStringLiteral("150"));
    EXPECT_FALSE(enabled(echo, "mnuyeni"));
    EXPECT_TRUE(enabled(echo, "mnukaydet"));
}

TEST_F(CardiologyRecords, AHospitalAndADoctorTypedJoinTheirListsOnSave)
{
    frmangio& angio = openAngio(person);
    // The text goes into the edit part of the combo box, as a name typed by the user and not
    // chosen from the list.
    angio.ComHastane->setEditText(QStringLiteral("City Hospital"));
    angio.comdoktor->setEditText(QStringLiteral("Dr. Yıldız"));
    typeInto(angio.txtkarar, QStringLiteral("medical therapy"));
    ASSERT_TRUE(angio.saveCommand());
    // `NoMatch` reports on the latest `Seek` of that recordset, so it is read directly after the
    // search; false means the name was found.
    rsHospitals.Seek(QStringLiteral("="), dao::Value(QStringLiteral("City Hospital")));
    EXPECT_FALSE(rsHospitals.NoMatch());
    rsDoctors.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Dr. Yıldız")));
    EXPECT_FALSE(rsDoctors.NoMatch());
    const auto row = storedRecord(QStringLiteral("Angio"), angio.recordNumber());
    EXPECT_EQ(row.value(QStringLiteral("Hospital")).toString(), QStringLiteral("City Hospital"));
}

// The row holds the position in the combo box as text, here `1` for the second entry, so changing
// the order of the entries would change what stored records mean.
TEST_F(CardiologyRecords, TheSexIsStoredAsItsPosition)
{
    frmangio& angio = openAngio(person);
    angio.ComCinsiyet->setCurrentIndex(1);
    typeInto(angio.txtendikasyon, QStringLiteral("pain"));
    ASSERT_TRUE(angio.saveCommand());
    EXPECT_EQ(storedRecord(QStringLiteral("Angio"), angio.recordNumber()).value(QStringLiteral("Sex")).toString(),
              QStringLiteral("1"));
}

TEST_F(CardiologyRecords, AnOldFeeIsOfferedForConversionWhenLoaded)
{
    // The old amount is divided by a million and written with a comma and two decimals: 15000000
    // becomes 15,00.
    const qint64 old = addRecord(QStringLiteral("Echo"), person, QDate(2004, 3, 1),
                                 {{"Fee", dao::Value(QStringLiteral("15000000"))}});
    frmecho& echo = openEcho(person);
    // The answer is queued after the window has opened, because the question is raised when the
    // old record is loaded by `selectVisit`.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Eski Kayıtlarınız"))) << box.text.toStdString();
        return ui::vbYes;
    });
    ASSERT_TRUE(echo.selectVisit(old));
    EXPECT_EQ(echo.txtücret->text(), QStringLiteral("15,00"));
    // Accepting the conversion also rewrites the stored row at once, without a Save, so the
    // question need not come up again for this fee.
    EXPECT_EQ(storedRecord(QStringLiteral("Echo"), old).value(QStringLiteral("Fee")).toString(),
              QStringLiteral("15,00"));
}

TEST_F(CardiologyRecords, ARecordDeletedElsewhereIsOfferedAsNewNeverWrittenOverAnother)
{
    const qint64 shown = addRecord(QStringLiteral("Echo"), person, QDate(2024, 6, 1),
                                   {{"Aorta", dao::Value(QStringLiteral("3"))}});
    frmecho& echo = openEcho(person);
    ASSERT_TRUE(echo.selectVisit(shown));
    typeInto(echo.txtyorum, QStringLiteral("edited"));
    // The row is deleted behind the window's back: the window still shows it and still holds its
    // number.
    dbCorvane.Execute(QStringLiteral("DELETE FROM \"Echo\" WHERE \"Count\" = ?"), {dao::Value(shown)});
    // Whatever number this row is given, even the one just freed, Save must not take it for the
    // record on show.
    const qint64 other = addRecord(QStringLiteral("Echo"), QStringLiteral("Someone Else"), QDate(2024, 6, 2));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgkayitbaskayerde")));
        return ui::vbYes;
    });
    ASSERT_TRUE(echo.saveCommand());
    // The typed record goes in as a new one, numbered above the row that was added meanwhile.
    EXPECT_GT(echo.recordNumber(), other);
    EXPECT_EQ(storedRecord(QStringLiteral("Echo"), echo.recordNumber()).value(QStringLiteral("Explanation")).toString(),
              QStringLiteral("edited"));
    EXPECT_TRUE(storedRecord(QStringLiteral("Echo"), other).value(QStringLiteral("Explanation")).toString().isEmpty());
}

// A record given to another speciality at another workstation while it was shown is no longer
// this window's: Save does not write over it but offers to keep the typed record as a new one.
TEST_F(CardiologyRecords, ARecordMovedToAnotherSpecialityIsNotSavedOver)
{
    const qint64 shown = addRecord(QStringLiteral("Echo"), person, QDate(2024, 6, 1),
                                   {{"Aorta", dao::Value(QStringLiteral("3"))}});
    frmecho& echo = openEcho(person);
    ASSERT_TRUE(echo.selectVisit(shown));
    typeInto(echo.txtyorum, QStringLiteral("edited"));
    // The row keeps its number and only its speciality changes, so a check that the number still
    // exists would not notice the move.
    dbCorvane.Execute(QStringLiteral("UPDATE \"Echo\" SET \"Speciality\" = ? WHERE \"Count\" = ?"),
                      {dao::Value::integer(bransturu + 1), dao::Value(shown)});
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgkayitbaskayerde")));
        return ui::vbYes;
    });
    ASSERT_TRUE(echo.saveCommand());
    EXPECT_NE(echo.recordNumber(), shown);
    // The old row is read again under its own number: the typed explanation must not have reached
    // it, and its new speciality must have survived.
    const auto moved = storedRecord(QStringLiteral("Echo"), shown);
    EXPECT_TRUE(moved.value(QStringLiteral("Explanation")).toString().isEmpty()) << "the moved record is untouched";
    EXPECT_EQ(moved.value(QStringLiteral("Speciality")).toInt(), bransturu + 1);
    EXPECT_EQ(storedRecord(QStringLiteral("Echo"), echo.recordNumber()).value(QStringLiteral("Explanation")).toString(),
              QStringLiteral("edited"));
}

// The visit list and the person's index row take the person's own records only, not those of a
// name that differs in letter case alone (as merged or older data holds side by side).
TEST_F(CardiologyRecords, TheVisitListTakesOnlyThePersonsOwnSpelling)
{
    const qint64 own = addRecord(QStringLiteral("Echo"), person, QDate(2024, 5, 1));
    // Dated between the person's own two records, so a comparison that ignores letter case would
    // put it in the middle of the list.
    const qint64 upper = addRecord(QStringLiteral("Echo"), person.toUpper(), QDate(2024, 5, 2));
    frmecho& echo = openEcho(person);
    typeInto(echo.txtyorum, QStringLiteral("new finding"));
    ASSERT_TRUE(echo.saveCommand());
    const qint64 saved = echo.recordNumber();
    // The index compares its keys without letter case: the two spellings share one row, which
    // now lists the person's own records alone.
    EXPECT_EQ(servicestest::visitNumbers(aktifbrans + QStringLiteral("Echo\\") + person),
              QString::number(own) + u';' + QString::number(saved) + u';')
        << "not " << upper;
    EXPECT_EQ(echo.Lsttarihler->count(), 2);
}

TEST_F(CardiologyRecords, TheListingAsksToSaveFirstAndWritesEveryRecord)
{
    addRecord(QStringLiteral("Angio"), person, QDate(2024, 1, 5), {{"Indication", dao::Value(QStringLiteral("first"))}});
    frmangio& angio = openAngio(person);
    typeInto(angio.txtendikasyon, QStringLiteral("typed today"));
    // The typed record is not stored yet. Answering yes saves it first, which is why the listing
    // holds two records and not one.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgkayityapilsinmi")));
        return ui::vbYes;
    });
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("Documents/Diseases/angio.rtf"));
    // The listing opens in the document editor, where the user saves it.
    windowtest::saveFromEditor(file);
    angio.tbToolBar_ButtonClick(QStringLiteral("dokum"));
    EXPECT_EQ(angio.Lsttarihler->count(), 2) << "the typed record was saved first";
    const QString text = angio.Yazı->Text();
    // The January record stands before today's in the listing.
    EXPECT_LT(text.indexOf(QStringLiteral("first")), text.indexOf(QStringLiteral("typed today")));
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace

namespace {

// Closing a window keeps its report settings in its own record of `setting.dat` and its size
// and state under its own keys of the speciality's section.
TEST_F(CardiologyRecords, ClosingKeepsTheSettingsUnderTheWindowsOwnRecordAndKeys)
{
    // `open` returns the base class, so both windows run through the same steps; the other fields
    // say where each must leave its settings.
    struct Case {
        std::function<RecordWindow&()> open;
        int record;
        const char* form;
        const char* key;
    };
    const Case cases[] = {
        {[]() -> RecordWindow& { return openAngio(person); }, 15, "frmangio", "CardiologyAngio WindowState"},
        {[]() -> RecordWindow& { return openEcho(person); }, 16, "frmecho", "CardiologyEcho WindowState"},
    };
    for (const Case& c : cases) {
        RecordWindow& window = c.open();
        // Only the label on the window is changed here; the 3 reaches the settings file through
        // the closing of the window.
        window.templateLabel().setText(QStringLiteral("3"));
        ui::unload(&window);
        // Reads the record into the shared buffer `ayartamponu`, which the next two checks look
        // at, so no other record may be read in between.
        readSettingRecord(c.record);
        EXPECT_TRUE(isOwnSettingRecord(QString::fromUtf8(c.form))) << c.form;
        EXPECT_EQ(ayartamponu.i14, 3) << c.form;
        // The fallback `none` makes a missing key fail the comparison instead of passing for a
        // stored state.
        EXPECT_EQ(registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Cardiology"),
                                       QString::fromUtf8(c.key), QStringLiteral("none")),
                  QStringLiteral("0"))
            << c.key;
    }
}

} // namespace

namespace {

// The examination window's Window menu opens the cardiology windows for its person.
TEST_F(CardiologyRecords, TheExaminationWindowOpensThemForItsPerson)
{
    FrmExam& exam = examtest::openExam(person, 10);
    QStringList shown;
    // Both handlers are queued before the menu commands run. Each must close its window, since the
    // command returns only after that.
    ui::testing::answerModal<frmecho>([&shown](frmecho& echo) {
        shown << echo.windowTitle() + u'/' + echo.lblisim->text();
        echo.close();
    });
    ui::testing::answerModal<frmangio>([&shown](frmangio& angio) {
        shown << angio.windowTitle() + u'/' + angio.lblisim->text();
        angio.close();
    });
    exam.moduleCommand(QStringLiteral("mnueko"));
    exam.moduleCommand(QStringLiteral("mnuanjiyo"));
    // Comparing the whole list also checks that each window opened exactly once and in the order
    // of the commands.
    EXPECT_EQ(shown, (QStringList{dilmetni(QStringLiteral("Eko")) + u'/' + person,
                                  dilmetni(QStringLiteral("Anjiyo")) + u'/' + person}));
    EXPECT_TRUE(exam.moduleAvailable(QStringLiteral("mnueko")));
}

// A new angiography or echocardiography record starts with the height and the weight the
// examination window shows for the person.
TEST_F(CardiologyRecords, ANewRecordTakesTheExaminationsHeightAndWeight)
{
    FrmExam& exam = examtest::openExam(person, 10);
    auto* height = exam.findChild<QLineEdit*>(QStringLiteral("txtboy"));
    auto* weight = exam.findChild<QLineEdit*>(QStringLiteral("txtkilo"));
    // `findChild` gives null when no box has that name, so the test stops here before using the
    // pointers.
    ASSERT_TRUE(height && weight);
    // Both values are set before the windows open, since a new record takes them at that moment.
    height->setText(QStringLiteral("172"));
    weight->setText(QStringLiteral("81"));
    QStringList taken;
    ui::testing::answerModal<frmecho>([&taken](frmecho& echo) {
        taken << echo.txtboy->text() + u'/' + echo.txtkilo->text();
        echo.close();
    });
    ui::testing::answerModal<frmangio>([&taken](frmangio& angio) {
        taken << angio.txtboy->text() + u'/' + angio.txtkilo->text();
        angio.close();
    });
    exam.moduleCommand(QStringLiteral("mnueko"));
    exam.moduleCommand(QStringLiteral("mnuanjiyo"));
    EXPECT_EQ(taken, (QStringList{QStringLiteral("172/81"), QStringLiteral("172/81")}));
}

// Entering a box of the angiography window selects its text, so typing replaces it.
TEST_F(CardiologyRecords, AnAngiographyBoxSelectsItsTextOnEntering)
{
    frmangio& angio = openAngio(person);
    // The window must really be shown and the box's tab be in front, because Qt gives no focus to
    // a hidden widget.
    angio.show();
    angio.TabStrip1->setCurrentIndex(1); // the technique tab
    typeInto(angio.txtendikasyon, QStringLiteral("stable angina"));
    // The selection is cleared so that the one found at the end can only come from entering the
    // box.
    angio.txtendikasyon->deselect();
    // The focus comes from another box, so the indication box is entered anew.
    angio.txttarih->setFocus();
    // Lets the pending window and focus events be handled before the focus moves on to the
    // indication box.
    QApplication::processEvents();
    angio.txtendikasyon->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(angio.txtendikasyon->selectedText(), QStringLiteral("stable angina"));
    angio.hide();
}

} // namespace
