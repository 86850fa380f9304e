// The standard schedule editor: the default schedule, the stored one, adding and removing
// vaccines and doses, the entry panel, and what OK and Cancel store.

#include "PaediatricsFixture.h"
#include "data/MotorRows.h"
#include "paediatrics/ScheduleGrid.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmvacstan.h"
#include "platform/controls/ElidedButton.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"
#include "support/windows/CaptionCoverage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vaccination;

namespace {

class ScheduleEditor : public paediatricstest::DatabaseTest {
protected:
    frmvacstan& open() { return ui::Windows::get<frmvacstan>(); }
    // The size is stored as columns, then X, then rows, both counting the headings: "5X12" is the
    // name column with four doses, and the heading row with eleven vaccines.
    static QString storedSize() { return paediatricstest::storedMotorText(motorrows::scheduleSizeName()); }
};

TEST_F(ScheduleEditor, OpensOnTheDefaultScheduleAndCancelStoresItWhenNoneIsStored)
{
    frmvacstan& editor = open();
    EXPECT_EQ(editor.windowTitle(), u"Standart Aşı Takvimi"_s);
    EXPECT_EQ(gridRows(*editor.msgrid1), defaultSchedule());
    // Edit and remove vaccine start disabled. QPushButton::click() does nothing on a disabled
    // button, so other tests enable the button first or call its handler directly.
    EXPECT_FALSE(editor.butaşıdüzenle->isEnabled());
    EXPECT_FALSE(editor.butaşıçıkar->isEnabled());
    EXPECT_EQ(editor.comtarbirim->count(), 2);
    EXPECT_EQ(windowtest::uncaptionedControls(editor, {u"fraşı"_s, u"buttamam1"_s, u"butiptal1"_s}), QStringList());
    // With nothing stored yet, Cancel still writes the default schedule, so a schedule exists
    // after the editor has been closed once.
    editor.Butİptal->click();
    EXPECT_FALSE(ui::Windows::isLoaded<frmvacstan>());
    EXPECT_EQ(storedSize(), u"5X12"_s);
    EXPECT_EQ(storedSchedule(), defaultSchedule());
}

TEST_F(ScheduleEditor, WithAScheduleStoredCancelDiscardsAndOkStoresTheGridAsShown)
{
    // A stored schedule is what makes Cancel discard: the dose added below must leave the size at
    // "5X12".
    storeSchedule(defaultSchedule());
    frmvacstan& editor = open();
    editor.butdozekle->click();
    editor.Butİptal->click();
    EXPECT_EQ(storedSize(), u"5X12"_s);

    frmvacstan& again = open();
    again.butdozekle->click();
    EXPECT_EQ(again.msgrid1->Cols(), 6);
    // Column 0 holds the names, so the sixth column has index 5 and is headed as dose 5.
    EXPECT_EQ(again.msgrid1->TextMatrix(0, 5), u"5"_s);
    again.Buttamam->click();
    EXPECT_EQ(storedSize(), u"6X12"_s);
    EXPECT_EQ((*storedSchedule())[0][5], u"5"_s);
}

TEST_F(ScheduleEditor, AStoredScheduleOpensInItsSizeWithTheNewColumnsUnformatted)
{
    // The size is given as columns, then rows: seven columns and three rows, the heading among
    // them. The headings of the two added columns are filled in by hand.
    GridRows wide = resizedGrid(defaultSchedule(), {7, 3});
    wide[0][5] = u"5"_s;
    wide[0][6] = u"6"_s;
    storeSchedule(wide);
    frmvacstan& editor = open();
    EXPECT_EQ(editor.msgrid1->Cols(), 7);
    EXPECT_EQ(editor.msgrid1->Rows(), 3);
    EXPECT_EQ(gridRows(*editor.msgrid1), wide);
    EXPECT_EQ(editor.msgrid1->ColWidth(4), 600);
    // Width and bold heading are set for the five columns of the default schedule only. Column 4
    // is the last of them; column 6 lies beyond and keeps the grid's own look.
    EXPECT_NE(editor.msgrid1->ColWidth(6), 600);
    EXPECT_EQ(editor.msgrid1->gridModel()->cell(0, 4).bold, true);
    EXPECT_NE(editor.msgrid1->gridModel()->cell(0, 6).bold, true);
}

TEST_F(ScheduleEditor, LimitsOfAddingAndRemoving)
{
    frmvacstan& editor = open();
    editor.msgrid1->setRows(300);
    editor.butaşıekle->click();
    EXPECT_EQ(editor.msgrid1->Rows(), 300);
    // The test asks isHidden() because the editor is never shown here: isVisible() would be false
    // for the panel in either case. At 300 rows neither a row is added nor the entry panel opened.
    EXPECT_TRUE(editor.Pano2->isHidden());
    editor.msgrid1->setCols(300);
    editor.butdozekle->click();
    EXPECT_EQ(editor.msgrid1->Cols(), 300);

    editor.msgrid1->setRows(2);
    editor.msgrid1->setCols(4);
    editor.msgrid1->setRow(1);
    editor.msgrid1->setCol(1);
    // With two rows left, the heading and one vaccine, the last vaccine stays although its row is
    // current.
    editor.butaşıçıkar_Click();
    EXPECT_EQ(editor.msgrid1->Rows(), 2);
    // Three clicks from four columns give 3, 2 and again 2: the names and one dose remain.
    editor.butdozçıkar->click();
    editor.butdozçıkar->click();
    editor.butdozçıkar->click();
    EXPECT_EQ(editor.msgrid1->Cols(), 2);
}

TEST_F(ScheduleEditor, RemovingADoseTakesTheLastColumnAndRemovingAVaccineTheCurrentRow)
{
    frmvacstan& editor = open();
    editor.msgrid1->setRow(3);
    editor.msgrid1->setCol(1);
    editor.butdozçıkar->click();
    EXPECT_EQ(editor.msgrid1->Cols(), 4);
    // Column 3 is now the last one and still has its own age, so the column taken was 4 although
    // column 1 was current.
    EXPECT_EQ(editor.msgrid1->TextMatrix(7, 3), u"5 m"_s);
    editor.butaşıçıkar_Click();
    EXPECT_EQ(editor.msgrid1->Rows(), 11);
    // HIB stood in row 4 and has moved up into the place of the removed row.
    EXPECT_EQ(editor.msgrid1->TextMatrix(3, 0), u"HIB"_s);
    // Right after Add dose the heading row is current: nothing is removed.
    editor.butdozekle->click();
    editor.butaşıçıkar_Click();
    EXPECT_EQ(editor.msgrid1->Rows(), 11);
}

TEST_F(ScheduleEditor, TheEntryPanelWritesTheAgeAsTypedWithItsUnitAndTheName)
{
    frmvacstan& editor = open();
    editor.msgrid1->setRow(2);
    editor.msgrid1->setCol(3);
    // The button is enabled by hand because click() would otherwise have no effect.
    editor.butaşıdüzenle->setEnabled(true);
    editor.butaşıdüzenle->click();
    EXPECT_FALSE(editor.Pano2->isHidden());
    // The dose number is the current column. The cell "15 m" is split into the number 15 and the
    // unit, where index 0 is months and index 1 is years.
    EXPECT_EQ(editor.fraşı->title(), u"Doz 3"_s);
    EXPECT_EQ(editor.txtaşı->text(), u"DBT"_s);
    EXPECT_EQ(editor.Txtyaş->text(), u"15"_s);
    EXPECT_EQ(editor.comtarbirim->currentIndex(), 0);
    editor.Txtyaş->setText(u"1,5"_s);
    editor.comtarbirim->setCurrentIndex(1);
    editor.txtaşı->setText(u"DaBT"_s);
    editor.buttamam1->click();
    EXPECT_TRUE(editor.Pano2->isHidden());
    // The age is written as typed, comma included, followed by a space and the letter of the unit.
    EXPECT_EQ(editor.msgrid1->TextMatrix(2, 3), u"1,5 y"_s);
    EXPECT_EQ(editor.msgrid1->TextMatrix(2, 0), u"DaBT"_s);
    // The panel is emptied on closing, its title too, so nothing of this cell is left for the next
    // one.
    EXPECT_TRUE(editor.Txtyaş->text().isEmpty());
    EXPECT_TRUE(editor.fraşı->title().isEmpty());

    // Edit right after: the name column is current, so dose 1 of the row opens.
    editor.butaşıdüzenle->click();
    EXPECT_EQ(editor.fraşı->title(), u"Doz 1"_s);
    EXPECT_EQ(editor.Txtyaş->text(), u"3"_s);
    editor.butiptal1->click();
    editor.msgrid1->setCol(3);
    editor.butaşıdüzenle->click();
    // Reading a cell back stops at the comma: "1,5 y" opens as 1 with the unit years, though the
    // cell itself still holds the full text.
    EXPECT_EQ(editor.Txtyaş->text(), u"1"_s) << "the number before the comma";
    EXPECT_EQ(editor.comtarbirim->currentIndex(), 1);
    editor.Txtyaş->clear();
    editor.txtaşı->clear();
    editor.buttamam1->click();
    // An empty age must leave the cell quite empty, without a lone unit letter in it. An empty
    // name is accepted as well.
    EXPECT_TRUE(editor.msgrid1->TextMatrix(2, 3).isEmpty());
    EXPECT_TRUE(editor.msgrid1->TextMatrix(2, 0).isEmpty());
}

TEST_F(ScheduleEditor, AnEmptyCellOpensWithAnEmptyAgeInMonths)
{
    frmvacstan& editor = open();
    // Years are chosen beforehand so that the check below proves a reset to months; otherwise
    // index 0 could simply be the value left from the start.
    editor.comtarbirim->setCurrentIndex(1);
    editor.msgrid1->setRow(1);
    editor.msgrid1->setCol(4);
    editor.editCell(true);
    EXPECT_TRUE(editor.Txtyaş->text().isEmpty());
    EXPECT_EQ(editor.comtarbirim->currentIndex(), 0);
}

TEST_F(ScheduleEditor, AVaccineAddedAndCancelledStaysAsAnEmptyRowThatOkStores)
{
    storeSchedule(defaultSchedule());
    frmvacstan& editor = open();
    editor.butaşıekle->click();
    EXPECT_EQ(editor.fraşı->title(), u"Doz 1"_s);
    EXPECT_EQ(editor.msgrid1->Rows(), 13);
    // The new row is the last one and becomes current, so the entry panel writes into it. Rows
    // count from 0, so the thirteenth has index 12.
    EXPECT_EQ(editor.msgrid1->Row(), 12);
    editor.butiptal1->click();
    editor.Buttamam->click();
    EXPECT_EQ(storedSize(), u"5X13"_s);
    // Cancelling the panel drops the entry but not the row, which is stored as five empty cells.
    EXPECT_EQ((*storedSchedule())[12], QStringList(5));
}

TEST_F(ScheduleEditor, ANameWithATabPastedInCannotShiftTheStoredCells)
{
    frmvacstan& editor = open();
    editor.msgrid1->setRow(1);
    editor.msgrid1->setCol(1);
    editor.editCell(true);
    // The tab would act as a cell separator in the stored text and push the ages of this row one
    // column on. It comes back as a space, so "0 m" stays in column 1 and row 2 is untouched.
    editor.txtaşı->setText(u"BCG\tyeni"_s);
    editor.buttamam1->click();
    editor.Buttamam->click();
    const GridRows stored = *storedSchedule();
    EXPECT_EQ(stored[1][0], u"BCG yeni"_s);
    EXPECT_EQ(stored[1][1], u"0 m"_s);
    EXPECT_EQ(stored[2], defaultSchedule()[2]);
}

// The column of commands beside the grid in each language: the design's where the captions fit
// it, else as wide as the widest caption, the grid beside it keeping its right edge and still
// showing every dose column of the default schedule.
struct ButtonColumnCase {
    const char* language;
    bool designWidth;
};

// The base class is already a GoogleTest fixture, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second testing::Test.
class ScheduleEditorButtons : public ScheduleEditor, public testing::WithParamInterface<ButtonColumnCase> {};

TEST_P(ScheduleEditorButtons, ShowTheirWholeCaptionsBesideTheWholeGrid)
{
    servicestest::useLanguage(QString::fromLatin1(GetParam().language));
    frmvacstan& editor = open();
    const std::initializer_list<QPushButton*> column = {editor.butaşıdüzenle, editor.butaşıekle, editor.butdozekle,
                                                        editor.butaşıçıkar, editor.butdozçıkar};
    const int designed = controls::twipsToPixels(1215);
    for (const QPushButton* button : column) {
        SCOPED_TRACE(button->text().toStdString());
        // The button must be at least as wide as its full caption, and all five share one width
        // and one left edge.
        EXPECT_LE(controls::wholeCaptionWidth(*button), button->width());
        EXPECT_EQ(button->width(), column.begin()[0]->width());
        EXPECT_EQ(button->x(), controls::twipsToPixels(120));
        if (const auto* elided = qobject_cast<const controls::ElidedButton*>(button)) {
            EXPECT_FALSE(elided->elides());
        }
    }
    const QRect grid = editor.msgrid1->geometry();
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge. That
    // edge stays at 1440 + 5235 = 6675 twips, which means a wider button column makes the grid
    // narrower.
    EXPECT_EQ(grid.right() + 1, controls::twipsToPixels(1440 + 5235));
    EXPECT_EQ(grid.top(), controls::twipsToPixels(120));
    if (GetParam().designWidth) {
        EXPECT_EQ(column.begin()[0]->width(), designed);
        EXPECT_EQ(grid.left(), controls::twipsToPixels(1440));
    } else {
        EXPECT_GT(column.begin()[0]->width(), designed);
        // The design's gap between the buttons and the grid stays.
        EXPECT_EQ(grid.left() - (column.begin()[0]->geometry().right() + 1),
                  controls::twipsToPixels(1440) - controls::twipsToPixels(120 + 1215));
    }
    // The window is shown first so that the grid is laid out and its viewport and scroll bar have
    // their real sizes. All columns must then fit without scrolling.
    editor.show();
    EXPECT_GE(editor.msgrid1->viewport()->width(), editor.msgrid1->horizontalHeader()->length());
    EXPECT_EQ(editor.msgrid1->horizontalScrollBar()->maximum(), 0);
}

// The Turkish captions fit the designed width; the English ones need a wider column, so both
// branches of the test are run.
const ButtonColumnCase buttonColumnCases[] = {{"tr", true}, {"en", false}};

INSTANTIATE_TEST_SUITE_P(InEachLanguage, ScheduleEditorButtons, testing::ValuesIn(buttonColumnCases),
                         [](const testing::TestParamInfo<ButtonColumnCase>& info) {
                             // The language code becomes the end of the test's name, so it must be
                             // unique among the cases and hold only letters, digits or
                             // underscores.
                             return std::string(info.param.language);
                         });

} // namespace
