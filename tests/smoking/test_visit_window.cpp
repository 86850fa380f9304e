// The visit window for a person: opening with and without an attempt, the visit of today, the
// change timer and Save, a height alone, New and Delete, the predicted values and lamps, a new
// attempt after a failed one, the earlier attempts, and typing through key events: F3 straight
// after typing stores the visit, and closing asks about unsaved entries.

#include "SmokingFixture.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/frmsmokestakip.h"
#include "support/TestToday.h"
#include "support/services/Typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace smokingtest;

namespace {

using testclock::today;

// The tests open the visit window for a person already loaded in the main window, change its boxes
// and compare menu states, box contents and stored rows. Some set values directly and call
// Timer1_Timer themselves, so the comparison that enables Save and New runs without waiting;
// others show the window and type through key events, where no tick is called. Answers to message
// boxes are prepared before the step that raises them, since the box is answered while that step
// is still running. A window left with unsaved entries needs one more answer before it is
// unloaded.
class VisitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        // The main window must be loaded before a visit window is opened. The birth year given
        // here and the sex chosen next are behind the predicted values checked further down.
        FrmMain& main = loadMain(person, u"1979"_s);
        main.ComCinsiyet->setCurrentIndex(1);
    }
};

bool enabled(const frmsmokcontrol& window, const char* item)
{
    // The item is used without a null check, so the name must be that of an existing menu item.
    return window.menuItem(QString::fromUtf8(item))->isEnabled();
}

QStringList listed(const frmsmokcontrol& window)
{
    // Texts are collected from the top row down, so the result also shows the order; a list
    // without rows gives an empty result.
    QStringList dates;
    for (int row = 0; row < window.lstdate->count(); ++row)
        dates.append(window.lstdate->item(row)->text());
    return dates;
}

TEST_F(VisitWindow, APersonWithoutAnAttemptGetsAnEmptyVisitOfToday)
{
    frmsmokcontrol& window = openVisitWindow(person);
    EXPECT_EQ(window.lstdate->count(), 0);
    EXPECT_FALSE(enabled(window, "mnudokum"));
    EXPECT_FALSE(enabled(window, "mnusil"));
    // The window has not been shown in this test. isHidden tells whether the button itself was
    // hidden, whereas isVisible would be false for every child widget of an unshown window.
    EXPECT_TRUE(window.butsonuc->isHidden());
    EXPECT_TRUE(window.butdeneme->isHidden());
    EXPECT_FALSE(window.menuItem(u"mnuestakip"_s)->isVisible());
    EXPECT_EQ(window.txttarih->date(), today);
    EXPECT_TRUE(window.txtsm_num->text().isEmpty());
    EXPECT_TRUE(window.alanlar().isEmpty());
    // Even after the comparison has run, an untouched visit must offer neither Save nor New.
    window.Timer1_Timer();
    EXPECT_FALSE(enabled(window, "mnukaydet"));
    EXPECT_FALSE(enabled(window, "mnuyeni"));
    ui::unload(&window);
}

TEST_F(VisitWindow, TypingAComplaintAndSavingCreatesTheAttemptAndTheVisit)
{
    frmsmokcontrol& window = openVisitWindow(person);
    window.txtcomplain->setPlainText(u"cough"_s);
    window.Timer1_Timer();
    EXPECT_EQ(window.kcont->text(), u"1"_s);
    // Triggering a disabled action does nothing, so without this check a failure would only
    // surface later as missing rows.
    ASSERT_TRUE(enabled(window, "mnukaydet"));
    window.menuItem(u"mnukaydet"_s)->trigger();

    EXPECT_FALSE(window.txtsm_num->text().isEmpty());
    EXPECT_FALSE(window.txtsmc_num->text().isEmpty());
    EXPECT_TRUE(enabled(window, "mnusil"));
    // Save must be off straight after the save, before a tick. The tick that follows must then
    // find no difference between the boxes and the stored values, or the flags would return to 1.
    EXPECT_FALSE(enabled(window, "mnukaydet"));
    window.Timer1_Timer();
    for (const controls::Label* flag : {window.ksmok, window.kcont, window.ktest, window.kdrug, window.kse})
        EXPECT_EQ(flag->text(), u"0"_s);
    EXPECT_EQ(countRows(u"Smoke"_s, u"name = ?"_s, person), 1);
    EXPECT_EQ(countRows(u"Smoke_Control"_s), 1);
    EXPECT_EQ(listed(window).size(), 1);
    ui::unload(&window);
}

// A fee or a measurement that fits no number form is refused with the number reader's message
// and nothing is stored; Save stays offered. In the regional form with its grouping the fee is
// stored.
TEST_F(VisitWindow, AFeeOrAMeasurementThatIsNoNumberIsRefusedWithTheNumberReadersMessage)
{
    frmsmokcontrol& window = openVisitWindow(person);
    window.txtcomplain->setPlainText(u"cough"_s);
    // The complaint typed above stays through all three passes because a refused save keeps the
    // entries. Each pass clears its own box at the end, so the next refusal can only come from the
    // next box.
    for (QLineEdit* box : {window.txtücret, window.txtkilo, window.txtCO}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        // The comma comes before the dot with a single digit between them, so the text reads
        // neither like 1.250,75 nor like 1,250.75.
        QTest::keyClicks(box, u"12,5.3"_s);
        window.Timer1_Timer();
        ASSERT_TRUE(enabled(window, "mnukaydet"));
        // Declared inside the loop, so that a pass in which no box appears cannot succeed on the
        // text left by the pass before.
        QString shown;
        ui::testing::answerMessageBox([&shown](const ui::MessageBoxRequest& request) {
            shown = request.text;
            return ui::vbOK;
        });
        window.menuItem(u"mnukaydet"_s)->trigger();
        EXPECT_EQ(shown, dilmetni(u"msgsayikutusu"_s));
        EXPECT_EQ(countRows(u"Smoke_Control"_s), 0) << "nothing stored";
        EXPECT_TRUE(enabled(window, "mnukaydet")) << "the entries stay unsaved";
        box->clear();
    }
    QTest::keyClicks(window.txtücret, u"1.250,75"_s);
    window.Timer1_Timer();
    window.menuItem(u"mnukaydet"_s)->trigger();
    EXPECT_EQ(countRows(u"Smoke_Control"_s), 1);

    // The stored visit given a fee of no form: New asks to save it, and the refusal keeps the
    // visit shown with what was typed.
    window.txtücret->clear();
    // The box was cleared first because it still held the stored fee; the keys would otherwise add
    // to it.
    QTest::keyClicks(window.txtücret, u"12,5.3"_s);
    window.Timer1_Timer();
    // The answers are prepared in the order the boxes appear: the save question first, then the
    // refusal that this Yes leads to.
    ui::testing::answerMessageBox(ui::vbYes); // save the changes?
    ui::testing::answerMessageBox(ui::vbOK);  // the number reader's message
    window.menuItem(u"mnuyeni"_s)->trigger();
    EXPECT_EQ(window.txtücret->text(), u"12,5.3"_s);
    // A visit number still present shows that New did not go ahead after the refused save.
    EXPECT_FALSE(window.txtsmc_num->text().isEmpty());
    ui::testing::answerMessageBox(ui::vbNo); // closing drops the unsaved entries
    ui::unload(&window);
}

TEST_F(VisitWindow, AHeightAloneWritesTheAttemptAndNoVisit)
{
    frmsmokcontrol& window = openVisitWindow(person);
    window.txtboy->setText(u"172"_s);
    window.Timer1_Timer();
    ASSERT_TRUE(enabled(window, "mnukaydet"));
    window.mnukaydet_Click();
    EXPECT_EQ(countRows(u"Smoke"_s), 1);
    EXPECT_EQ(countRows(u"Smoke_Control"_s), 0);
    // With only the height entered no visit row is written, so the window must not show a visit
    // number either.
    EXPECT_TRUE(window.txtsmc_num->text().isEmpty());
    ui::unload(&window);
}

TEST_F(VisitWindow, OnlyTheDateOfAnEmptyVisitEnablesNewButNotSave)
{
    frmsmokcontrol& window = openVisitWindow(person);
    // The date counts as a change for New but gives Save nothing to store; the one letter typed
    // below is enough to enable Save.
    window.txttarih->setDate(today.addDays(-3));
    window.Timer1_Timer();
    EXPECT_TRUE(enabled(window, "mnuyeni"));
    EXPECT_FALSE(enabled(window, "mnukaydet"));
    window.txtcomplain->setPlainText(u"x"_s);
    window.Timer1_Timer();
    EXPECT_TRUE(enabled(window, "mnukaydet"));
    ui::testing::answerMessageBox(ui::vbNo); // closing drops the unsaved entries
    ui::unload(&window);
}

TEST_F(VisitWindow, OpensOnTheVisitOfTodayAndListsTheOthersInDateOrder)
{
    // The height is stored with blanks around it and must appear trimmed as 175.
    const qint64 attempt = addAttempt(person, 1, QString(), u" 175 "_s);
    addVisit(attempt, today.addDays(-30), u"first"_s);
    const qint64 todays = addVisit(attempt, today, u"today"_s);
    // Added last but dated earliest, so the list cannot follow the order of adding: the rows are
    // 60 days ago, 30 days ago and today, which puts today in row 2.
    addVisit(attempt, today.addDays(-60), u"earliest"_s);
    frmsmokcontrol& window = openVisitWindow(person);
    ASSERT_EQ(window.lstdate->count(), 3);
    EXPECT_EQ(window.lstdate->currentRow(), 2);
    EXPECT_EQ(window.txtsmc_num->text(), QString::number(todays));
    EXPECT_EQ(window.txtcomplain->toPlainText(), u"today"_s);
    EXPECT_EQ(window.txtboy->text(), u"175"_s);
    EXPECT_TRUE(enabled(window, "mnudokum"));
    EXPECT_FALSE(window.butsonuc->isHidden());
    // A man born in 1979 is 45 in 2024; the stored height gives the predictions.
    EXPECT_EQ(window.lblFVC->text(), u"4,55"_s);
    EXPECT_EQ(window.lblFEV1->text(), u"3,72"_s);
    EXPECT_EQ(window.lblPEF->text(), u"537,00"_s);
    EXPECT_EQ(window.lblFER->text(), u"79,4"_s);
    window.Timer1_Timer();
    // A visit just loaded must count as unchanged, and that includes the height, whose stored text
    // still has the blanks that the box does not show.
    EXPECT_FALSE(enabled(window, "mnukaydet"));
    ui::unload(&window);
}

// While the window is open the file stays open between a click on a visit and a save, and
// still shows what another workstation wrote meanwhile; it is closed with the window.
TEST_F(VisitWindow, KeepsTheFileOpenWhileOpenAndShowsAnotherWorkstationsVisit)
{
    const qint64 attempt = addAttempt(person, 1);
    const qint64 first = addVisit(attempt, today.addDays(-30), u"first"_s);
    addVisit(attempt, today, u"today"_s);
    // The file has to be closed at this point, otherwise finding it open below would not show that
    // the window opened it.
    ASSERT_FALSE(dbSmoke.isOpen());
    frmsmokcontrol& window = openVisitWindow(person);
    ui::show(&window);
    ASSERT_EQ(window.lstdate->count(), 2);
    EXPECT_TRUE(dbSmoke.isOpen());
    window.Timer1_Timer(); // the change timer's turn: nothing changed yet
    EXPECT_FALSE(enabled(window, "mnukaydet"));
    {
        // A second connection plays the other workstation. Its scope ends before the click, so the
        // change is complete when the visit is loaded.
        dao::Database other = dao::OpenDatabase(dataPath(u"Smoke.mdb"_s));
        other.Execute(u"UPDATE \"Smoke_Control\" SET \"complain\" = ? WHERE \"smc_num\" = ?"_s,
                      {dao::Value(u"changed elsewhere"_s), dao::Value(first)});
    }
    QTest::mouseClick(window.lstdate->viewport(), Qt::LeftButton, {},
                      window.lstdate->visualItemRect(window.lstdate->item(0)).center());
    EXPECT_EQ(window.txtsmc_num->text(), QString::number(first));
    // The new text can only come from reading the row at the click; a copy kept from the opening
    // of the window would still say "first".
    EXPECT_EQ(window.txtcomplain->toPlainText(), u"changed elsewhere"_s);
    EXPECT_TRUE(dbSmoke.isOpen());

    window.txtcomplain->setFocus();
    // Ctrl+End puts the cursor behind the loaded text, so the typed words are appended to it.
    QTest::keyClick(window.txtcomplain, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window.txtcomplain, u" and here"_s);
    window.Timer1_Timer();
    ASSERT_TRUE(enabled(window, "mnukaydet"));
    window.menuItem(u"mnukaydet"_s)->trigger();
    EXPECT_TRUE(dbSmoke.isOpen());
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, first, u"complain"_s).toString(),
              u"changed elsewhere and here"_s);
    ui::unload(&window);
    EXPECT_FALSE(dbSmoke.isOpen()) << "the file is closed with the window";
}

TEST_F(VisitWindow, MeasuredValuesTurnRedBelowThePredictionAndCoLightsOneLamp)
{
    // The height is the 175 for which the predictions are 4,55 and 3,72, so both values entered
    // below are under them.
    addAttempt(person, 1, QString(), u"175"_s);
    frmsmokcontrol& window = openVisitWindow(person);
    window.TxtFVC->setText(u"3,5"_s);
    window.txtFEV1->setText(u"3,25"_s);
    window.txtCO->setText(u"21"_s);
    window.SFTyorum();
    EXPECT_EQ(window.TxtFVC->palette().color(QPalette::Text), QColor(255, 0, 0));
    // 3,25 divided by 3,5 is 92,86 percent; the expected 92 shows that the decimals are cut off,
    // not rounded.
    EXPECT_EQ(window.txtFER->text(), u"92"_s);
    // A lamp without a frame is the lit one and a boxed one is off: 21 lights renkkirmizi and
    // leaves renkyesil off.
    EXPECT_EQ(window.renkkirmizi->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(window.renkyesil->frameShape(), QFrame::Box);
    // SFTyorum is not called again after this, so the lamp has to go out from the change of the
    // text itself.
    window.txtCO->setText(QString());
    EXPECT_EQ(window.renkkirmizi->frameShape(), QFrame::Box);
    ui::testing::answerMessageBox(ui::vbNo); // closing drops the unsaved entries
    ui::unload(&window);
}

TEST_F(VisitWindow, DeletingAVisitAsksWithItsDateAndLeavesANewVisit)
{
    const qint64 attempt = addAttempt(person, 1);
    addVisit(attempt, today, u"today"_s);
    frmsmokcontrol& window = openVisitWindow(person);
    ASSERT_TRUE(enabled(window, "mnusil"));
    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return ui::vbYes;
    });
    window.mnusil_Click();
    // The question must end with the visit's date, day first, so that the user can tell which
    // visit is about to go.
    EXPECT_TRUE(asked.endsWith(u"15.06.2024"_s)) << asked.toStdString();
    EXPECT_EQ(countRows(u"Smoke_Control"_s), 0);
    EXPECT_EQ(countRows(u"Smoke"_s), 1);
    EXPECT_EQ(window.lstdate->count(), 0);
    EXPECT_TRUE(window.txtsmc_num->text().isEmpty());
    EXPECT_TRUE(window.alanlar().isEmpty());
    // No answer is prepared for closing: after the delete the window holds an empty visit with
    // nothing to ask about.
    ui::unload(&window);
}

TEST_F(VisitWindow, ANewAttemptAfterAFailedOneStartsEmptyAndListsTheEarlierOne)
{
    const qint64 failed = addAttempt(person, 1, u"-"_s);
    addVisit(failed, today, u"visit of the failed attempt"_s);
    frmsmokcontrol& window = openVisitWindow(person);
    ASSERT_FALSE(window.butdeneme->isHidden());
    // The button names the attempt it would start: the failed one is number 1, so the text begins
    // with "2.".
    EXPECT_TRUE(window.butdeneme->text().startsWith(u"2."_s));
    window.butdeneme_Click();
    EXPECT_TRUE(window.butdeneme->isHidden());
    EXPECT_EQ(window.lblrelapse->text(), u"2"_s);
    EXPECT_NE(window.txtsm_num->text(), QString::number(failed));
    EXPECT_EQ(window.lstdate->count(), 0);
    // The visit of the closed attempt is no longer on screen, so no save can move it.
    EXPECT_TRUE(window.txtsmc_num->text().isEmpty());
    EXPECT_TRUE(window.menuItem(u"mnuestakip"_s)->isVisible());

    // The handler has to be in place before the click, because a modal window holds up its caller
    // until it is closed. The handler checks the grid and then unloads the window, which lets
    // mnuestakip_Click return.
    ui::testing::answerModal<frmsmokestakip>([](frmsmokestakip& earlier) {
        // Two rows are the heading row 0 and one earlier attempt in row 1, whose first column
        // holds its number.
        ASSERT_EQ(earlier.MSGrid1->Rows(), 2);
        EXPECT_EQ(earlier.MSGrid1->TextMatrix(1, 0), u"1"_s);
        ui::unload(&earlier);
    });
    window.mnuestakip_Click();
    ui::unload(&window);
}

// The visit window shown and active, as its opener leaves it for the keyboard, with the focus in
// a box.
frmsmokcontrol& shownVisitWindow(QWidget* (*box)(frmsmokcontrol&))
{
    frmsmokcontrol& window = openVisitWindow(person);
    ui::show(&window);
    // The application reports a focus widget only for its active window. The events are processed
    // here and again after setFocus, so that the focus has settled before a test sends keys to it.
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    box(window)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return window;
}

// The box is handed over as a function because the widget exists only once shownVisitWindow has
// opened the window.
QWidget* complaintBox(frmsmokcontrol& window)
{
    return window.txtcomplain;
}

// Typed and saved through the keys straight away, no event loop between: nothing waits for a
// timer's tick.
TEST_F(VisitWindow, AValueTypedAndF3AtOnceIsStored)
{
    frmsmokcontrol& window = shownVisitWindow(&complaintBox);
    ASSERT_EQ(QApplication::focusWidget(), window.txtcomplain);
    servicestest::typeText(QApplication::focusWidget(), u"öksürük"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.txtexam);
    servicestest::typeText(QApplication::focusWidget(), u"ral"_s);
    // The focus is still in the examination box, so the save must take a text whose box has not
    // been left yet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);

    // An empty number box converts to 0, so the check for a number above 0 also catches a save
    // that did not happen.
    const qint64 visit = window.txtsmc_num->text().toLongLong();
    ASSERT_GT(visit, 0) << "F3 saved the visit";
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, visit, u"complain"_s).toString(), u"öksürük"_s);
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, visit, u"exam"_s).toString(), u"ral"_s);
    EXPECT_FALSE(enabled(window, "mnukaydet"));

    // The stored visit changed by one key is offered for saving at once, and Ctrl+S saves it.
    window.txtCO->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    servicestest::typeText(QApplication::focusWidget(), u"9"_s);
    // Timer1_Timer is not called before this check; the key alone must have enabled Save.
    EXPECT_TRUE(enabled(window, "mnukaydet"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, visit, u"CO"_s).toString(), u"9"_s);
    // Still one row: the second save updated the stored visit and added none.
    EXPECT_EQ(countRows(u"Smoke_Control"_s), 1);
    ui::unload(&window);
}

// Shown and saved or reloaded, the window has nothing unsaved: closing it asks nothing.
TEST_F(VisitWindow, ClosingAVisitJustShownAsksNothing)
{
    const qint64 attempt = addAttempt(person, 1);
    addVisit(attempt, today, u"today"_s);
    frmsmokcontrol& window = shownVisitWindow(&complaintBox);
    EXPECT_EQ(window.txtcomplain->toPlainText(), u"today"_s);
    EXPECT_FALSE(enabled(window, "mnukaydet"));
    // No answer is prepared, so a question raised here would go unanswered instead of being passed
    // over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    // Only the address is used from here on; the window's widgets are not read after it has been
    // closed.
    EXPECT_FALSE(ui::Windows::instance().isLoaded(&window));
}

// One answer with its two effects: stored tells whether the typed complaint reaches the table,
// stillOpen whether the window survives. Yes stores and closes, No closes without storing, Cancel
// does neither.
struct ClosingAnswer {
    const char* name;
    int answer;
    bool stored;
    bool stillOpen;
};

// The parameter comes through WithParamInterface because VisitWindow already derives from Test;
// TestWithParam would bring in a second Test base. SetUp is inherited, so the person is loaded
// here too.
class VisitWindowClosing : public VisitWindow, public ::testing::WithParamInterface<ClosingAnswer> {};

// Typed, then Esc at once: the question is asked, and the answer decides.
TEST_P(VisitWindowClosing, EscOnATypedVisitAsksAndTheAnswerDecides)
{
    const ClosingAnswer& c = GetParam();
    frmsmokcontrol& window = shownVisitWindow(&complaintBox);
    servicestest::typeText(QApplication::focusWidget(), u"baş ağrısı"_s);
    int asked = 0;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        ++asked;
        EXPECT_EQ(box.text, dilmetni(u"msgkayityapilsinmi"_s));
        EXPECT_EQ(box.buttons(), ui::vbYesNoCancel);
        return c.answer;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    // The count is checked as well as the text, since closing must ask exactly once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(countRows(u"Smoke_Control"_s, u"complain = ?"_s, u"baş ağrısı"_s), c.stored ? 1 : 0);
    EXPECT_EQ(ui::Windows::instance().isLoaded(&window), c.stillOpen);
    // After Yes and No the window is gone and its boxes must not be read; only the Cancel case
    // goes on.
    if (!c.stillOpen)
        return;
    EXPECT_EQ(window.txtcomplain->toPlainText(), u"baş ağrısı"_s) << "Cancel keeps what was typed";
    // The text kept by Cancel is still unsaved, so unloading asks again and needs its own answer.
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

// The names become part of the test names, where GoogleTest allows letters, digits and underscores
// but no spaces.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, VisitWindowClosing,
                         ::testing::Values(ClosingAnswer{"Yes", ui::vbYes, true, false},
                                           ClosingAnswer{"No", ui::vbNo, false, false},
                                           ClosingAnswer{"Cancel", ui::vbCancel, false, true}),
                         [](const ::testing::TestParamInfo<ClosingAnswer>& info) { return info.param.name; });

// A stored visit changed and closed by File > Exit asks whether to save the changes; Yes stores
// them.
TEST_F(VisitWindow, ExitOnAChangedStoredVisitAsksAboutTheChanges)
{
    const qint64 attempt = addAttempt(person, 1);
    const qint64 visit = addVisit(attempt, today, u"today"_s);
    frmsmokcontrol& window = shownVisitWindow(&complaintBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    servicestest::typeText(QApplication::focusWidget(), u" again"_s);
    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return ui::vbYes;
    });
    window.menuItem(u"mnucik"_s)->trigger();
    QApplication::processEvents();
    // A stored visit is asked about with a different message from the one for a visit never
    // stored, which the Esc test above expects.
    EXPECT_EQ(asked, dilmetni(u"msgdegisiklikyapilsinmi"_s));
    EXPECT_FALSE(ui::Windows::instance().isLoaded(&window));
    EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, visit, u"complain"_s).toString(), u"today again"_s);
}

TEST(AttemptDurations, CountLikeTheAgeText)
{
    // From 10 March to 5 May is one month up to 10 April and then 25 days. At 24 months the text
    // still gives months and days; at 25 it changes to years and months and drops the days. From
    // 31 January 2020 to 1 March 2022 counts as 2 years 2 months, although the 31st is not reached
    // in March. From 12 full years on, only the number of years is left.
    const struct {
        QDate quit;
        QDate result;
        const char* text;
    } cases[] = {
        {QDate(2024, 3, 10), QDate(2024, 5, 5), "1 Ay 25 Gün"},
        {QDate(2020, 1, 15), QDate(2022, 1, 20), "24 Ay 5 Gün"},
        {QDate(2020, 1, 15), QDate(2022, 2, 20), "2 Yıl 1 Ay"},
        {QDate(2020, 1, 31), QDate(2022, 3, 1), "2 Yıl 2 Ay"},
        {QDate(2000, 1, 1), QDate(2011, 12, 1), "11 Yıl 11 Ay"},
        {QDate(2000, 1, 1), QDate(2012, 1, 1), "12"},
    };
    // The expected texts contain letters outside ASCII, so they are decoded as UTF-8 for the
    // comparison; the text is also printed to tell which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(yhsure(c.quit, c.result), QString::fromUtf8(c.text)) << c.text;
}

} // namespace
