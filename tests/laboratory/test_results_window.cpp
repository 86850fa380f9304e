// The results window as a person uses it: results listed oldest first with their marks,
// entered, changed and deleted with the person's laboratory row of the visit index following
// the results stored, and the results of an opening written into the examination's tests.

#include "LaboratoryFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "laboratory/LaboratoryExamination.h"
#include "laboratory/frmtest.h"
#include "laboratory/frmtestedit.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Database.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/LeavingAnEntry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace labtest;

namespace {

using labtest::person;
const QString key = QStringLiteral("GenMed") + QStringLiteral("Test\\") + person;

class ResultsWindow : public LaboratoryTest {
protected:
    void SetUp() override
    {
        LaboratoryTest::SetUp();
        putOnCard(person);
    }

    // The user types a result into the entry fields and saves it.
    static void enter(frmtest& window, QDate day, const QString& test, const QString& result,
                      const QString& unit = QString(), const QString& min = QString(),
                      const QString& max = QString())
    {
        window.txttarih->setDate(day);
        window.comtest->setEditText(test);
        window.txtsonuç->setText(result);
        window.txtbirim->setText(unit);
        window.txtmin->setText(min);
        window.txtmax->setText(max);
        ASSERT_TRUE(window.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
        window.menuItem(QStringLiteral("mnukaydet"))->trigger();
    }

    // The user clicks the grid's row showing a result of this test.
    static void choose(frmtest& window, const QString& test)
    {
        for (int row = 1; row < window.MSGrid1->Rows(); ++row)
            if (window.MSGrid1->TextMatrix(row, 1) == test) {
                window.MSGrid1->setRow(row);
                return;
            }
        ADD_FAILURE() << "no row of " << test.toStdString();
    }
};

TEST_F(ResultsWindow, ListsThePersonsResultsOldestFirstWithTheirMarks)
{
    addResult({person, QDate(2024, 3, 2), QStringLiteral("Glucose"), QStringLiteral("130"),
               QStringLiteral("mg/dl"), QStringLiteral("70"), QStringLiteral("110")});
    addResult({person, QDate(2024, 1, 5), QStringLiteral("Hb"), QStringLiteral("negative"), QString(),
               QStringLiteral("0,5"), QString()});
    // Another speciality's results and another person's stay out.
    addResult({person, QDate(2024, 2, 1), QStringLiteral("TSH"), QStringLiteral("3"), QString(), QString(),
               QString(), 4},
              QStringLiteral("Gynecology"));
    addResult({QStringLiteral("Ali Er"), QDate(2024, 2, 1), QStringLiteral("TSH"), QStringLiteral("3"),
               QString(), QString(), QString()});

    frmtest& window = openResults();
    EXPECT_EQ(gridRows(window), (QStringList{QStringLiteral("05.01.2024|Hb|negative||0,5|"),
                                             QStringLiteral("02.03.2024|Glucose|130 H|mg/dl|70|110")}));
    EXPECT_TRUE(window.menuItem(QStringLiteral("mnuyazdır"))->isEnabled());
    // The high result in bold red; the text result, flagged neither, as its neighbours.
    window.MSGrid1->setRow(2);
    window.MSGrid1->setCol(2);
    EXPECT_TRUE(window.MSGrid1->CellFontBold());
    EXPECT_EQ(window.MSGrid1->CellForeColor(), 0x0000FF);
    window.MSGrid1->setRow(1);
    EXPECT_FALSE(window.MSGrid1->CellFontBold());
}

TEST_F(ResultsWindow, APersonWithoutResultsShowsTheHeaderAloneAndCannotPrint)
{
    frmtest& window = openResults();
    EXPECT_EQ(window.MSGrid1->Rows(), 1);
    EXPECT_FALSE(window.menuItem(QStringLiteral("mnuonizleme"))->isEnabled());
    EXPECT_FALSE(window.menuItem(QStringLiteral("mnuyazdır"))->isEnabled());
}

TEST_F(ResultsWindow, EnteringChangingAndDeletingKeepTheIndexRowOnTheStoredResults)
{
    frmtest& window = openResults();
    // The first result creates the row.
    enter(window, QDate(2024, 6, 10), QStringLiteral("Glucose"), QStringLiteral("95"),
          QStringLiteral("mg/dl"));
    EXPECT_EQ(visitNumbers(key), QStringLiteral("1;"));
    enter(window, QDate(2024, 6, 12), QStringLiteral("Urea"), QStringLiteral("30"));
    EXPECT_EQ(visitNumbers(key), QStringLiteral("1;2;"));
    EXPECT_EQ(gridRows(window).size(), 2);

    // Changing a result keeps its number and the row.
    choose(window, QStringLiteral("Glucose"));
    EXPECT_EQ(window.txtsonuç->text(), QStringLiteral("95"));
    EXPECT_TRUE(window.menuItem(QStringLiteral("mnusil"))->isEnabled());
    window.txtsonuç->setText(QStringLiteral("99"));
    window.menuItem(QStringLiteral("mnukaydet"))->trigger();
    EXPECT_EQ(storedResult(1), QStringLiteral("99"));
    EXPECT_EQ(visitNumbers(key), QStringLiteral("1;2;"));

    // Deleting one result takes its number out; the last one takes the row away.
    choose(window, QStringLiteral("Glucose"));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("10.06.2024 Glucose")));
        return ui::vbYes;
    });
    window.menuItem(QStringLiteral("mnusil"))->trigger();
    EXPECT_FALSE(storedResult(1).has_value());
    EXPECT_EQ(visitNumbers(key), QStringLiteral("2;"));
    choose(window, QStringLiteral("Urea"));
    ui::testing::answerMessageBox(ui::vbYes);
    window.menuItem(QStringLiteral("mnusil"))->trigger();
    EXPECT_FALSE(visitNumbers(key).has_value());
    EXPECT_EQ(window.MSGrid1->Rows(), 1);
    EXPECT_TRUE(window.txtcount->text().isEmpty());
}

TEST_F(ResultsWindow, AnsweringNoToTheDeleteQuestionChangesNothing)
{
    const qint64 stored = addResult({person, QDate(2024, 6, 1), QStringLiteral("Hb"), QStringLiteral("13"),
                                     QString(), QString(), QString()});
    frmtest& window = openResults();
    choose(window, QStringLiteral("Hb"));
    ui::testing::answerMessageBox(ui::vbNo);
    window.menuItem(QStringLiteral("mnusil"))->trigger();
    EXPECT_EQ(storedResult(stored), QStringLiteral("13"));
    EXPECT_EQ(visitNumbers(key), QString::number(stored) + u';');
}

TEST_F(ResultsWindow, AnotherWorkstationsResultStaysInTheIndexWhenThisOneSaves)
{
    frmtest& window = openResults();
    // Meanwhile another workstation stores a result of the same person.
    const qint64 elsewhere = addResult({person, QDate(2024, 6, 3), QStringLiteral("TSH"), QStringLiteral("2"),
                                        QString(), QString(), QString()});
    enter(window, QDate(2024, 6, 14), QStringLiteral("Glucose"), QStringLiteral("90"));
    EXPECT_EQ(visitNumbers(key), QString::number(elsewhere) + QStringLiteral(";") +
                                     QString::number(elsewhere + 1) + QStringLiteral(";"));
    EXPECT_EQ(gridRows(window).size(), 2);
}

TEST_F(ResultsWindow, AResultDeletedElsewhereIsStoredAnewOnlyAsTheUserAnswersAndNoOtherRowIsTouched)
{
    const qint64 shown = addResult({person, QDate(2024, 6, 1), QStringLiteral("Hb"), QStringLiteral("13"),
                                    QString(), QString(), QString()});
    const qint64 other = addResult({person, QDate(2024, 6, 2), QStringLiteral("Urea"), QStringLiteral("30"),
                                    QString(), QString(), QString()});
    frmtest& window = openResults();
    choose(window, QStringLiteral("Hb"));
    deleteStored(shown);

    // The change saved: the user is asked whether to store it as a new result. No keeps it in
    // the fields and stores nothing.
    window.txtsonuç->setText(QStringLiteral("14"));
    QStringList asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked << box.text;
        return int(ui::vbNo);
    });
    window.menuItem(QStringLiteral("mnukaydet"))->trigger();
    EXPECT_EQ(asked, QStringList{dilmetni(QStringLiteral("msgkayitbaskayerde"))});
    EXPECT_EQ(window.txtsonuç->text(), QStringLiteral("14"));
    EXPECT_EQ(window.comtest->currentText(), QStringLiteral("Hb"));
    EXPECT_FALSE(storedResult(shown).has_value());
    EXPECT_FALSE(storedResult(other + 1).has_value());

    // Yes stores what is typed as a new result of the person, listed beside the other one.
    ui::testing::answerMessageBox(ui::vbYes);
    window.menuItem(QStringLiteral("mnukaydet"))->trigger();
    EXPECT_EQ(storedResult(other + 1), QStringLiteral("14"));
    EXPECT_EQ(storedResult(other), QStringLiteral("30"));
    EXPECT_EQ(gridRows(window).size(), 2);
    EXPECT_TRUE(window.txtsonuç->text().isEmpty());

    // Deleting a result that is gone is refused with a message.
    window.txtcount->setText(QString::number(shown));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgsonucyok")));
        return int(ui::vbOK);
    });
    window.Sil();
    EXPECT_EQ(storedResult(other), QStringLiteral("30"));
    EXPECT_EQ(storedResult(other + 1), QStringLiteral("14"));
}

TEST_F(ResultsWindow, ClosingWritesTheResultsOfThisOpeningIntoTheShownExamination)
{
    QString tests = QStringLiteral("Glucose=?  ;  T4=?  ;  FT4=?  ; ");
    QString picture;
    LaboratoryExamination examination;
    examination.shown = [] { return true; };
    examination.laboratoryText = [&tests] { return tests; };
    examination.setLaboratoryText = [&tests](const QString& text) { tests = text; };
    examination.setButtonPicture = [&picture](const QString& key) { picture = key; };

    // A result entered before this opening is not carried.
    addResult({person, QDate(2024, 6, 1), QStringLiteral("Urea"), QStringLiteral("30"), QString(), QString(),
               QString()});
    frmtest& window = openResults();
    window.setExamination(examination);
    enter(window, QDate(2024, 6, 15), QStringLiteral("FT4"), QStringLiteral("1,2"), QStringLiteral("ng/dl"));
    EXPECT_EQ(picture, QStringLiteral("testv"));
    enter(window, QDate(2024, 6, 15), QStringLiteral("Glucose"), QStringLiteral("95"),
          QStringLiteral("mg/dl"));
    enter(window, QDate(2024, 6, 15), QStringLiteral("Glucose"), QStringLiteral("97"),
          QStringLiteral("mg/dl"));
    ui::unload(&window);
    EXPECT_EQ(tests,
              QStringLiteral("Glucose : 95mg/dl  ;  T4=?  ;  FT4 : 1,2ng/dl  ;   ; Glucose : 97mg/dl   "));
}

TEST_F(ResultsWindow, ClosingWithoutAShownExaminationWritesNothing)
{
    QString tests = QStringLiteral("Glucose=?  ; ");
    LaboratoryExamination examination;
    examination.shown = [] { return false; };
    examination.laboratoryText = [&tests] { return tests; };
    examination.setLaboratoryText = [&tests](const QString& text) { tests = text; };
    frmtest& window = openResults();
    window.setExamination(examination);
    enter(window, QDate(2024, 6, 15), QStringLiteral("Glucose"), QStringLiteral("95"));
    ui::unload(&window);
    EXPECT_EQ(tests, QStringLiteral("Glucose=?  ; "));
}

TEST_F(ResultsWindow, SaveWaitsForATestAndAResult)
{
    frmtest& window = openResults();
    window.comtest->setEditText(QStringLiteral("Glucose"));
    EXPECT_FALSE(window.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    EXPECT_TRUE(window.menuItem(QStringLiteral("mnuyeni"))->isEnabled());
    window.txtsonuç->setText(QStringLiteral("95"));
    EXPECT_TRUE(window.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
}

TEST_F(ResultsWindow, TheCatalogueEditorLeavesTheResultsChangeStateAsItWas)
{
    addCatalogueTest(QStringLiteral("Glucose"), QStringLiteral("mg/dl"), QStringLiteral("70"),
                     QStringLiteral("110"));
    frmtest& window = openResults();
    QAction* save = window.menuItem(QStringLiteral("mnukaydet"));
    const auto editCatalogue = [&window] {
        // The editor takes its own change snapshot when it shows an entry.
        ui::testing::answerModal<frmtestedit>([](frmtestedit& editor) {
            editor.alanlaritasi(QStringLiteral("Glucose"));
            editor.close();
        });
        window.menuItem(QStringLiteral("mnutestdüzenle"))->trigger();
    };
    // A stored result shown as it was read: nothing to save after the editor closes.
    laboratory::LabResult stored;
    stored.date = QDate(2024, 3, 1);
    stored.test = QStringLiteral("Glucose");
    stored.result = QStringLiteral("95");
    window.alanlaritasi(stored);
    window.tuskontrol();
    ASSERT_FALSE(save->isEnabled());
    editCatalogue();
    EXPECT_FALSE(save->isEnabled());
    // A changed result stays a change to save.
    window.txtsonuç->setText(QStringLiteral("96"));
    ASSERT_TRUE(save->isEnabled());
    editCatalogue();
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(ResultsWindow, PickingACatalogueTestTakesItsUnitAndLimits)
{
    addCatalogueTest(QStringLiteral("Glucose"), QStringLiteral("mg/dl"), QStringLiteral("70"),
                     QStringLiteral("110"));
    frmtest& window = openResults();
    ASSERT_EQ(window.comtest->count(), 1);
    window.comtest->setEditText(QStringLiteral("Glucose"));
    window.takeCatalogueTest();
    EXPECT_EQ(window.txtbirim->text(), QStringLiteral("mg/dl"));
    EXPECT_EQ(window.txtmin->text(), QStringLiteral("70"));
    EXPECT_EQ(window.txtmax->text(), QStringLiteral("110"));
}

TEST_F(ResultsWindow, ADateAfterTodayOrBeforeTheBirthIsRefused)
{
    putOnCard(person, QStringLiteral("2020"));
    frmtest& window = openResults();
    eskitarih = QStringLiteral("10.06.2024");
    window.txttarih->setDate(QDate(2024, 6, 16));
    ui::testing::answerMessageBox(ui::vbOK);
    window.hatalitarih();
    EXPECT_EQ(window.txttarih->date(), QDate(2024, 6, 10));

    window.txttarih->setDate(QDate(2019, 12, 31));
    ui::testing::answerMessageBox(ui::vbOK);
    window.hatalitarih();
    EXPECT_EQ(window.txttarih->date(), QDate(2024, 6, 10));

    window.txttarih->setDate(QDate(2020, 1, 1)); // the year of birth passes, without a message
    window.hatalitarih();
    EXPECT_EQ(window.txttarih->date(), QDate(2020, 1, 1));
}

// A result dated today is no date after today: it is taken without a word, also for a person
// born this year.
TEST_F(ResultsWindow, AResultDatedTodayIsAccepted)
{
    for (const QString& birth : {QStringLiteral("2020"), QStringLiteral("2024")}) {
        putOnCard(person, birth);
        frmtest& window = openResults();
        eskitarih = QStringLiteral("10.06.2024");
        window.txttarih->setDate(basic::Date());
        window.hatalitarih();
        EXPECT_EQ(window.txttarih->date(), basic::Date()) << birth.toStdString();
        ui::unload(&window);
    }
}

using windowtest::isOpen;
using windowtest::leave;
using windowtest::Leaving;
using windowtest::LeavingCase;

// The results window worked with the keys and the toolbar.
class ResultsWindowKeys : public ResultsWindow {
protected:
    // The user clicks into the test box and types a test and its result, Tab between them.
    static void typeResult(frmtest& window)
    {
        windowtest::showActive(window);
        QTest::mouseClick(window.comtest->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Glucose"));
        windowtest::pressKey(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("95"));
    }
};

class ResultsWindowLeaving : public ResultsWindowKeys, public ::testing::WithParamInterface<LeavingCase> {};

// A complete result typed with the keys is saved (Yes), given up (No) or kept in front of the
// user (Cancel) as the user answers, whether the window is closed or a new result begun.
TEST_P(ResultsWindowLeaving, ACompleteResultIsSavedGivenUpOrKeptAsTheUserAnswers)
{
    const LeavingCase& given = GetParam();
    QPointer<frmtest> window = &openResults();
    typeResult(*window);
    ASSERT_TRUE(window->menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given](const ui::MessageBoxRequest& box) {
        asked << box.text;
        EXPECT_EQ(box.buttons(), ui::vbYesNoCancel);
        return given.answer;
    });
    leave(*window, given.leaving);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Kayıt yapılsın mı?")});
    EXPECT_EQ(storedResult(1),
              given.answer == ui::vbYes ? std::optional(QStringLiteral("95")) : std::nullopt);
    const bool kept = given.answer == ui::vbCancel;
    EXPECT_EQ(isOpen(window), kept || given.leaving == Leaving::New);
    if (isOpen(window)) {
        EXPECT_EQ(window->comtest->currentText(), kept ? QStringLiteral("Glucose") : QString());
        EXPECT_EQ(window->txtsonuç->text(), kept ? QStringLiteral("95") : QString());
        EXPECT_EQ(gridRows(*window).size(), given.answer == ui::vbYes ? 1 : 0);
        if (kept)
            ui::testing::answerMessageBox(ui::vbNo);
        ui::unload(window.data());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, ResultsWindowLeaving, windowtest::everyLeavingAnswer(),
                         windowtest::leavingCaseName);

// What the user has in the fields when picking another row: a new result typed, the stored
// result of the row picked before with its value typed over, or a value typed without its test
// (which Save cannot take).
enum class Entry { NewResult, ChangedResult, ValueWithoutTest };
// How the user picks the row: a click on it, or Down with the focus (by Tab) in the grid.
enum class Picking { Click, DownKey };

struct PickingCase {
    const char* name;
    Entry entry;
    Picking picking;
    int answer; // to the save question, or to the question before a value without its test is cleared
};

class ResultsWindowPicking : public ResultsWindowKeys, public ::testing::WithParamInterface<PickingCase> {
protected:
    static void clickRow(controls::Grid& grid, int row)
    {
        const QRect cell = grid.visualRect(grid.model()->index(row, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    static void tabIntoGrid(frmtest& window)
    {
        for (int tab = 0; tab < 12 && QApplication::focusWidget() != window.MSGrid1; ++tab)
            windowtest::pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window.MSGrid1);
    }
};

// A result in the fields not yet saved is saved (Yes), given up (No) or kept with the grid back
// on its row (Cancel) before the row the user picks is loaded, by the mouse or the keys.
TEST_P(ResultsWindowPicking, AnotherRowLoadsOnlyOnceTheEntryIsSettled)
{
    const PickingCase& given = GetParam();
    const QString unit = QStringLiteral("mg/dl");
    const qint64 urea = addResult({person, QDate(2024, 6, 10), QStringLiteral("Urea"), QStringLiteral("30"),
                                   unit, QStringLiteral("10"), QStringLiteral("50")});
    const qint64 creatinine =
        addResult({person, QDate(2024, 6, 12), QStringLiteral("Creatinine"), QStringLiteral("1.1"), unit,
                   QStringLiteral("0.6"), QStringLiteral("1.3")});
    QPointer<frmtest> window = &openResults();
    windowtest::showActive(*window);
    ASSERT_EQ(gridRows(*window).size(), 2);
    controls::Grid& grid = *window->MSGrid1;
    // Row 1 is picked first, asking nothing: nothing was typed.
    clickRow(grid, 1);
    ASSERT_EQ(window->txtsonuç->text(), QStringLiteral("30"));
    QString typed;
    if (given.entry == Entry::NewResult) {
        QTest::mouseClick(window->tbToolBar->ButtonWidget(QStringLiteral("New")), Qt::LeftButton);
        typeResult(*window);
        typed = QStringLiteral("95");
    } else if (given.entry == Entry::ValueWithoutTest) {
        QTest::mouseClick(window->tbToolBar->ButtonWidget(QStringLiteral("New")), Qt::LeftButton);
        QTest::mouseClick(window->txtsonuç, Qt::LeftButton);
        QTest::keyClicks(window->txtsonuç, QStringLiteral("7"));
        typed = QStringLiteral("7");
    } else {
        QTest::mouseClick(window->txtsonuç, Qt::LeftButton);
        window->txtsonuç->selectAll();
        QTest::keyClicks(window->txtsonuç, QStringLiteral("31"));
        typed = QStringLiteral("31");
    }
    const bool savable = given.entry != Entry::ValueWithoutTest;
    ASSERT_EQ(window->txtsonuç->text(), typed);
    ASSERT_EQ(window->menuItem(QStringLiteral("mnukaydet"))->isEnabled(), savable);
    ASSERT_EQ(grid.Row(), 1);

    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given, savable](const ui::MessageBoxRequest& box) {
        asked << box.text;
        EXPECT_EQ(box.buttons(), savable ? ui::vbYesNoCancel : ui::vbYesNo);
        return given.answer;
    });
    if (given.picking == Picking::Click) {
        clickRow(grid, 2);
    } else {
        tabIntoGrid(*window);
        windowtest::pressKey(Qt::Key_Down);
    }
    const QString question =
        dilmetni(given.entry == Entry::NewResult       ? QStringLiteral("msgkayityapilsinmi")
                 : given.entry == Entry::ChangedResult ? QStringLiteral("msgdegisiklikyapilsinmi")
                                                       : QStringLiteral("msgyazilanlarsilinsinmi"));
    EXPECT_EQ(asked, QStringList{question});

    const bool saved = savable && given.answer == ui::vbYes;
    const bool kept = given.answer == ui::vbCancel || (!savable && given.answer == ui::vbNo);
    const qint64 newCount = creatinine + 1;
    if (given.entry != Entry::ChangedResult) {
        EXPECT_EQ(storedResult(newCount), saved ? std::optional(typed) : std::nullopt);
        EXPECT_EQ(storedResult(urea), QStringLiteral("30"));
    } else {
        EXPECT_EQ(storedResult(urea), saved ? typed : QStringLiteral("30"));
        EXPECT_FALSE(storedResult(newCount).has_value());
    }
    EXPECT_EQ(storedResult(creatinine), QStringLiteral("1.1"));
    if (kept) {
        // The entry stays, and the grid stays on the row it was on.
        EXPECT_EQ(window->txtsonuç->text(), typed);
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(window->menuItem(QStringLiteral("mnukaydet"))->isEnabled(), savable);
        // Closing gives it up.
        ui::testing::answerMessageBox(savable ? ui::vbNo : ui::vbYes);
    } else {
        // The row picked is the one loaded, and the current row of the grid as listed now.
        EXPECT_EQ(window->comtest->currentText(), QStringLiteral("Creatinine"));
        EXPECT_EQ(window->txtsonuç->text(), QStringLiteral("1.1"));
        EXPECT_EQ(window->txtcount->text(), QString::number(creatinine));
        EXPECT_EQ(grid.RowData(grid.Row()), creatinine);
        EXPECT_EQ(QApplication::focusWidget(), &grid);
        EXPECT_EQ(gridRows(*window).size(), saved && given.entry == Entry::NewResult ? 3 : 2);
        EXPECT_FALSE(window->menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    }
    ui::unload(window.data());
    EXPECT_FALSE(isOpen(window));
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, ResultsWindowPicking,
    ::testing::Values(
        PickingCase{"NewClickYes", Entry::NewResult, Picking::Click, ui::vbYes},
        PickingCase{"NewClickNo", Entry::NewResult, Picking::Click, ui::vbNo},
        PickingCase{"NewClickCancel", Entry::NewResult, Picking::Click, ui::vbCancel},
        PickingCase{"NewDownYes", Entry::NewResult, Picking::DownKey, ui::vbYes},
        PickingCase{"NewDownCancel", Entry::NewResult, Picking::DownKey, ui::vbCancel},
        PickingCase{"ChangedClickYes", Entry::ChangedResult, Picking::Click, ui::vbYes},
        PickingCase{"ChangedClickNo", Entry::ChangedResult, Picking::Click, ui::vbNo},
        PickingCase{"ChangedClickCancel", Entry::ChangedResult, Picking::Click, ui::vbCancel},
        PickingCase{"ChangedDownNo", Entry::ChangedResult, Picking::DownKey, ui::vbNo},
        PickingCase{"ChangedDownCancel", Entry::ChangedResult, Picking::DownKey, ui::vbCancel},
        PickingCase{"ValueWithoutTestClickYes", Entry::ValueWithoutTest, Picking::Click, ui::vbYes},
        PickingCase{"ValueWithoutTestClickNo", Entry::ValueWithoutTest, Picking::Click, ui::vbNo},
        PickingCase{"ValueWithoutTestDownNo", Entry::ValueWithoutTest, Picking::DownKey, ui::vbNo}),
    [](const ::testing::TestParamInfo<PickingCase>& info) { return std::string(info.param.name); });

// Yes to saving, and the save refused (the card deleted at another workstation, and the user
// keeps the entry): Esc and New leave the window open with the result typed.
TEST_F(ResultsWindowKeys, ARefusedSaveKeepsTheWindowWithTheResult)
{
    for (const Leaving leaving : {Leaving::Esc, Leaving::New}) {
        QPointer<frmtest> window = &openResults();
        typeResult(*window);
        dbPersonal.Execute(QStringLiteral("DELETE FROM IDCard WHERE Name = ?"), {dao::Value(person)});
        ui::testing::answerMessageBox(ui::vbYes);
        QString refusal;
        ui::testing::answerMessageBox([&refusal](const ui::MessageBoxRequest& box) {
            refusal = box.text;
            return int(ui::vbNo);
        });
        leave(*window, leaving);
        EXPECT_EQ(refusal, dilmetni(QStringLiteral("msgkartartikyok")));
        EXPECT_FALSE(storedResult(1).has_value());
        ASSERT_TRUE(isOpen(window));
        EXPECT_EQ(window->comtest->currentText(), QStringLiteral("Glucose"));
        EXPECT_EQ(window->txtsonuç->text(), QStringLiteral("95"));
        ui::testing::answerMessageBox(ui::vbNo);
        ui::unload(window.data());
        servicestest::ensureCard(person);
    }
}

} // namespace

// Up moves the result's date to tomorrow, then Esc: the window's questions come one at a time
// (the close question, then the date refused on leaving the box), never one opened over another.
TEST_F(ResultsWindow, EscAfterUpMovedTheDateToTomorrowOpensOneBoxAtATime)
{
    frmtest& window = openResults();
    ui::show(&window);
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    window.comtest->setEditText(QStringLiteral("Glucose"));
    window.txtsonuç->setText(QStringLiteral("95"));
    window.txttarih->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_EQ(window.txttarih->date(), QDate(2024, 6, 16));
    int open = 0;
    int mostOpen = 0;
    QStringList asked;
    for (int box = 0; box < 4; ++box)
        ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
            asked << request.text;
            mostOpen = std::max(mostOpen, ++open);
            // While the box is up, the focus is the box's: the window's controls lose it, as
            // to a message box shown on the desktop.
            {
                QWidget shownBox(nullptr, Qt::Dialog);
                shownBox.setFocusPolicy(Qt::StrongFocus);
                shownBox.show();
                QApplication::setActiveWindow(&shownBox);
                shownBox.setFocus(Qt::ActiveWindowFocusReason);
                QApplication::processEvents();
            }
            QApplication::setActiveWindow(&window);
            QApplication::processEvents();
            --open;
            return request.buttons() == ui::vbYesNoCancel ? int(ui::vbCancel) : int(ui::vbOK);
        });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    for (const QString& failure : ui::testing::takeUnansweredFailures())
        if (!failure.startsWith(QStringLiteral("an answer for a message box was queued")))
            ui::testing::recordFailure(failure);
    EXPECT_EQ(mostOpen, 1) << asked.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(asked.isEmpty());
}

namespace {

// The window opens with the focus in its date, today's. A turn of the mouse wheel over the date
// box (meant for the grid or the window) steps no day: the first click elsewhere asks nothing,
// and the result typed then is stored under today's date. Before, the wheel moved the date to
// tomorrow unseen and the first click refused it as a date after today.
TEST_F(ResultsWindow, AWheelTurnedOverTheDateLeavesItAndTheFirstClickAsksNothing)
{
    for (const int turn : {120, -120}) {
        frmtest& window = openResults();
        ui::show(&window);
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        ASSERT_EQ(windowtest::focusedControl(window), window.txttarih);
        const QPointF at(window.txttarih->width() / 4.0, window.txttarih->height() / 2.0);
        QWheelEvent wheel(at, window.txttarih->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.txttarih, &wheel);
        EXPECT_EQ(window.txttarih->date(), basic::Date()) << "turned " << turn;
        QTest::mouseClick(window.txtsonuç, Qt::LeftButton);
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        for (const QString& failure : ui::testing::takeUnansweredFailures())
            ADD_FAILURE() << "turned " << turn << ": " << failure.toStdString();
        EXPECT_TRUE(window.txtsonuç->hasFocus());
        window.comtest->setEditText(QStringLiteral("Glucose"));
        QTest::keyClicks(window.txtsonuç, QStringLiteral("95"));
        window.menuItem(QStringLiteral("mnukaydet"))->trigger();
        ui::unload(&window);
    }
    dao::Recordset rows =
        dbCorvane.OpenRecordset(QStringLiteral("SELECT \"Date\", \"result\" FROM \"Analyze\""));
    int stored = 0;
    for (; !rows.AtEOF(); rows.MoveNext(), ++stored) {
        EXPECT_EQ(rows.Fields(0).toDate(), basic::Date());
        EXPECT_EQ(rows.Fields(1).toString(), QStringLiteral("95"));
    }
    EXPECT_EQ(stored, 2);
}

} // namespace
