// The exercise-ECG window's record cycle as the user works it: the findings' check boxes, the
// tests of a day and the index row, and the fee typed in the fee window, which belongs to the
// test it was typed for.

#include "EforFixture.h"
#include "core/ProgramVariables.h"
#include "core/SettingRecords.h"
#include "data/SettingFile.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/FeeEntry.h"
#include "support/TestEnvironment.h"
#include "support/windows/EditorAnswers.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString first = u"Selin Aydın"_s;
const QString second = u"Murat Koç"_s;
using testclock::today;

class EforWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(first, u"1970"_s);
    }
    // The opener installed by `FeeWindowStandIn` points to an object local to the test body.
    // Clearing it here keeps a later test from calling into an object that no longer exists.
    void TearDown() override { recordkit::setFeeWindowOpener({}); }
};

TEST_F(EforWindow, UntickingAFindingEmptiesItsBoxesAndLoadingTicksThoseThatHoldText)
{
    // Only the time of the depression is stored and not its type, so one filled box out of the two
    // has to be enough to tick the finding.
    const qint64 stored =
        efortest::addTest(first, QDate(2024, 5, 2), {{"ST depression time", dao::Value(u"4th minute"_s)}});
    frmefor& window = efortest::openEfor(first);
    // `isHidden` is asked and not `isVisible`: the window is loaded but not shown, and Qt reports
    // no child of an unshown window as visible.
    EXPECT_TRUE(window.txtAritmitipi->isHidden());
    window.LAritmi->setChecked(true);
    EXPECT_FALSE(window.txtAritmitipi->isHidden());
    examtest::typeInto(window.txtAritmitipi, u"VES"_s);
    examtest::typeInto(window.txtaritmizamanı, u"recovery"_s);
    // Unticking throws the typed text away and does not merely hide it, so no invisible value can
    // be saved with the record.
    window.LAritmi->setChecked(false);
    EXPECT_TRUE(window.txtAritmitipi->text().isEmpty());
    EXPECT_TRUE(window.txtaritmizamanı->text().isEmpty());
    EXPECT_TRUE(window.txtaritmizamanı->isHidden());

    // Loading sets the ticks from the stored text. The finding with a value opens its boxes, and
    // the two without one stay unticked.
    ASSERT_TRUE(window.selectVisit(stored));
    EXPECT_TRUE(window.L1mmçökme->isChecked());
    EXPECT_FALSE(window.txtçökmezamanı->isHidden());
    EXPECT_EQ(window.txtçökmezamanı->text(), u"4th minute"_s);
    EXPECT_FALSE(window.LAritmi->isChecked());
    EXPECT_FALSE(window.LGöğüsAğrısı->isChecked());
    // A new test unticks them all.
    window.newCommand();
    EXPECT_FALSE(window.L1mmçökme->isChecked());
    EXPECT_TRUE(window.txtçökmezamanı->isHidden());
}

TEST_F(EforWindow, TwoTestsOfOneDayAreTwoEntriesAndTheIndexRowListsBoth)
{
    frmefor& window = efortest::openEfor(first);
    examtest::typeInto(window.txtkulilaç, u"aspirin"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 morning = window.recordNumber();
    // Without a new test in between, the second save would go to the record already shown. The
    // differing numbers below prove that there are two.
    window.newCommand();
    examtest::typeInto(window.txtUlaşılanMet, u"10"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 evening = window.recordNumber();
    ASSERT_NE(morning, evening);
    ASSERT_EQ(window.Lsttarihler->count(), 2);
    // Both entries show the same day and so the same text. Code that has to tell them apart needs
    // the record number, not the text of the list.
    EXPECT_EQ(window.Lsttarihler->item(0)->text(), window.Lsttarihler->item(1)->text());
    // The index row keeps the record numbers in the order of saving, each closed by a semicolon,
    // the last one too: records 5 and 6 would read "5;6;".
    EXPECT_EQ(examtest::visitNumbers(aktifbrans + u"Efor\\"_s + first),
              QString::number(morning) + u';' + QString::number(evening) + u';');
}

// What the user typed is offered for saving whichever box it went into: the doctor alone, or
// the fee alone, is saved as typed.
TEST_F(EforWindow, OnlyTheDoctorOrTheFeeIsSomethingToSave)
{
    frmefor& window = efortest::openEfor(first);
    examtest::typeInto(window.txtücret, u"100"_s);
    EXPECT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    // Clearing the fee turns Save off again, so the command follows what the boxes hold and not
    // whether they were once touched.
    examtest::typeInto(window.txtücret, QString());
    EXPECT_FALSE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    examtest::typeInto(window.comdoktor, u"Dr. Kaya"_s);
    EXPECT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    EXPECT_TRUE(window.menuItem(u"mnuyeni"_s)->isEnabled());
    ASSERT_TRUE(window.saveCommand());
    EXPECT_GT(window.recordNumber(), 0);
    EXPECT_FALSE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    EXPECT_EQ(window.comdoktor->currentText(), u"Dr. Kaya"_s);
}

// The fee window as the user works it: confirms a fee, or cancels.
struct FeeWindowStandIn {
    // A value means the user confirms that fee; no value means the window is cancelled.
    std::optional<QString> confirms;
    std::vector<recordkit::FeeRequest> requests;

    void install()
    {
        recordkit::setFeeWindowOpener([this](QWidget&, const recordkit::FeeRequest& request) {
            // A copy of the request is kept, so that a test can look at it after the double click
            // has returned.
            requests.push_back(request);
            if (confirms) {
                // The fee comes back through two globals, the text and the flag that it was
                // confirmed. A cancel leaves both as they are, so whatever an earlier window left
                // there is still present afterwards.
                girilenucret = *confirms;
                feeConfirmed = true;
            }
        });
    }
};

TEST_F(EforWindow, TheFeeWindowOpensForTheTestShownAndItsConfirmedFeeComesBack)
{
    FeeWindowStandIn feeWindow{u"150,00"_s, {}};
    feeWindow.install();
    frmefor& window = efortest::openEfor(first);
    window.setWindowTitle(u"Efor (Kardiyoloji)"_s);
    examtest::typeInto(window.comdoktor, u"Dr. Kaya"_s);
    examtest::typeInto(window.txtücret, u"90,00"_s);
    QTest::mouseDClick(window.txtücret, Qt::LeftButton);
    ASSERT_EQ(feeWindow.requests.size(), 1U);
    const recordkit::FeeRequest& request = feeWindow.requests.front();
    // The description is the window title up to the parenthesis, with the space before it kept.
    EXPECT_EQ(request.description, u"Efor "_s);
    EXPECT_EQ(request.date, today);
    EXPECT_EQ(request.receiver, u"Dr. Kaya"_s);
    EXPECT_EQ(request.person, first);
    EXPECT_EQ(request.fee, u"90,00"_s);
    EXPECT_EQ(window.txtücret->text(), u"150,00"_s);
}

TEST_F(EforWindow, AFeeCancelAfterSwitchingPatientsNeverWritesTheEarlierPatientsFee)
{
    FeeWindowStandIn feeWindow{u"150,00"_s, {}};
    feeWindow.install();
    frmefor& window = efortest::openEfor(first);
    QTest::mouseDClick(window.txtücret, Qt::LeftButton);
    ASSERT_EQ(window.txtücret->text(), u"150,00"_s);
    // The fee is left confirmed, as a window that never took it would leave it.
    girilenucret = u"150,00"_s;
    // Both globals are set by hand, as if the fee were still waiting to be taken when the patient
    // changes.
    feeConfirmed = true;

    // The next patient: the fee window is cancelled there.
    examtest::loadMain(second, u"1980"_s);
    frmefor& next = efortest::openEfor(second);
    // Opening the window for the second person has dropped the waiting fee. Otherwise the cancel
    // below would put the first person's 150,00 into this box.
    EXPECT_TRUE(girilenucret.isEmpty());
    EXPECT_FALSE(feeConfirmed);
    feeWindow.confirms.reset();
    QTest::mouseDClick(next.txtücret, Qt::LeftButton);
    ASSERT_EQ(feeWindow.requests.size(), 2U);
    EXPECT_TRUE(next.txtücret->text().isEmpty());

    // A fee confirmed and cancelled again on the same record keeps what the box holds.
    examtest::typeInto(next.txtücret, u"80,00"_s);
    // Only the text is set, while `feeConfirmed` is still false. A fee without the flag must be
    // ignored, so the box keeps its 80,00.
    girilenucret = u"150,00"_s;
    QTest::mouseDClick(next.txtücret, Qt::LeftButton);
    EXPECT_EQ(next.txtücret->text(), u"80,00"_s);
}

TEST_F(EforWindow, ANewTestForgetsAFeeConfirmedForTheTestBefore)
{
    frmefor& window = efortest::openEfor(first);
    examtest::typeInto(window.txtkulilaç, u"aspirin"_s);
    ASSERT_TRUE(window.saveCommand());
    girilenucret = u"150,00"_s;
    feeConfirmed = true;
    // Starting a new test has to clear both globals, just as changing the patient does, or the
    // next test could take over the fee of the one just saved.
    window.newCommand();
    EXPECT_TRUE(girilenucret.isEmpty());
    EXPECT_FALSE(feeConfirmed);
}

TEST_F(EforWindow, TheExaminationWindowOpensItForItsPerson)
{
    FrmExam& exam = examtest::openExam(first, 10);
    QString shown;
    // The answer is registered before the command, which does not return until the modal window
    // closes. Title and name are copied out while the window is still open, and closing it lets
    // the command go on.
    ui::testing::answerModal<frmefor>([&shown](frmefor& window) {
        shown = window.windowTitle() + u'/' + window.lblisim->text();
        window.close();
    });
    exam.moduleCommand(u"mnuefor"_s);
    EXPECT_EQ(shown, dilmetni(u"Efor"_s) + u'/' + first);
}

TEST_F(EforWindow, SavingAndDeletingTheOnlyTestKeepTheIndexRowAndTheExaminationButton)
{
    // The examination window is opened first because its module button is checked too: it shows
    // "eforv" while a test is stored and "efor" once none is left.
    examtest::openExam(first, 10);
    frmefor& window = efortest::openEfor(first);
    examtest::typeInto(window.txtYorum, u"normal"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 saved = window.recordNumber();
    const QString key = aktifbrans + u"Efor\\"_s + first;
    EXPECT_EQ(examtest::visitNumbers(key), QString::number(saved) + u';');
    EXPECT_EQ(examwindowparts::moduleButtonPicture(u"efor"_s), u"eforv"_s);

    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        // Only the start of the question is compared, so that whatever follows the fixed words
        // does not matter.
        EXPECT_TRUE(box.text.startsWith(dilmetni(u"msgsilinecekkayit"_s)));
        return ui::vbYes;
    });
    window.tbToolBar_ButtonClick(u"Delete"_s);
    // No value at all is expected, not an empty list: the index entry goes with its last test.
    EXPECT_EQ(examtest::visitNumbers(key), std::nullopt);
    EXPECT_EQ(examwindowparts::moduleButtonPicture(u"efor"_s), u"efor"_s);
    EXPECT_EQ(window.recordNumber(), 0);
    EXPECT_EQ(window.Lsttarihler->count(), 0);
    EXPECT_FALSE(window.menuItem(u"mnudöküm"_s)->isEnabled());
}

TEST_F(EforWindow, TheDumpWritesEveryTestOldestFirstAndReturnsToTheTestShown)
{
    // The two tests have different dates and comments, so the order of the dump can be read from
    // where the comments stand in the text.
    efortest::addTest(first, QDate(2023, 3, 1), {{"Explaination", dao::Value(u"older test"_s)}});
    const qint64 newer =
        efortest::addTest(first, QDate(2024, 2, 1), {{"Explaination", dao::Value(u"newer test"_s)}});
    frmefor& window = efortest::openEfor(first);
    ASSERT_TRUE(window.selectVisit(newer));
    const QString file = QDir(testsupport::programFolder()).filePath(u"Documents/Diseases/efor.rtf"_s);
    // The saving of the file is arranged before the button is clicked, since the dump runs to its
    // end within the click.
    windowtest::saveFromEditor(file);
    window.tbToolBar_ButtonClick(u"dokum"_s);
    const QString text = window.Yazı->Text();
    EXPECT_TRUE(text.contains(first));
    EXPECT_LT(text.indexOf(u"older test"_s), text.indexOf(u"newer test"_s));
    // One separator is written per test, so two tests give two.
    EXPECT_EQ(text.count(u"    ------------------   "_s), 2);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(window.recordNumber(), newer);
}

TEST_F(EforWindow, ClosingKeepsItsSettingsInRecord17AndUnderItsOwnKeys)
{
    frmefor& window = efortest::openEfor(first);
    window.lblsablonno->setText(u"4"_s);
    ui::unload(&window);
    // The record is read into the shared buffer first; the two checks below depend on it.
    readSettingRecord(17);
    EXPECT_TRUE(isOwnSettingRecord(u"frmefor"_s));
    EXPECT_EQ(ayartamponu.i14, 4);
    // "none" is the default for a missing key, which tells a key never written from a stored
    // value. For the width it is enough that something was stored.
    EXPECT_EQ(registry::GetSetting(u"Corvane"_s, aktifbrans, aktifbrans + u"Efor WindowState"_s, u"none"_s), u"0"_s);
    EXPECT_NE(registry::GetSetting(u"Corvane"_s, aktifbrans, aktifbrans + u"Efor Width"_s, u"none"_s), u"none"_s);
}

} // namespace
