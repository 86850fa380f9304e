#include "platform/controls/ColorValue.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridCellPainter.h"
#include "platform/controls/Twips.h"
#include "platform/print/ProgramFonts.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestEnvironment.h"
#include "platform/print/WinColor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using controls::Grid;
using controls::GridSort;

namespace {

// A test that chooses regional settings leaves the system's to the next.
const testsupport::PerTestHooks systemRegionalSettings(nullptr, [] { basic::resetRegionalSettings(); });

// A grid with one heading row and no fixed column, as the record windows list their rows.
struct RecordGrid {
    QWidget window;
    Grid* grid = new Grid(&window);

    RecordGrid()
    {
        grid->setGeometry(0, 0, 400, 300);
        grid->setCols(3);
        grid->setFixedCols(0);
        grid->setRows(1);
        for (int column = 0; column < 3; ++column)
            grid->setColWidth(column, 1200);
        grid->setTextMatrix(0, 0, QStringLiteral("Tarih"));
        grid->setTextMatrix(0, 1, QStringLiteral("Test"));
        grid->setTextMatrix(0, 2, QStringLiteral("Sonuç"));
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void addRow(const QString& cells, std::int32_t data)
    {
        grid->AddItem(cells);
        grid->setRowData(grid->Rows() - 1, data);
    }

    QPoint centreOf(int row, int column) const
    {
        return grid->visualRect(grid->gridModel()->index(row, column)).center();
    }

    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
            texts << grid->TextMatrix(row, column);
        return texts;
    }

    QList<std::int32_t> rowData() const
    {
        QList<std::int32_t> data;
        for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
            data << grid->RowData(row);
        return data;
    }
};

} // namespace

TEST(Grid, StartsWithTheFlexGridDefaults)
{
    Grid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(Grid, ClipReadsAndFillsTheSelectedRange)
{
    // A schedule of 3 columns and 3 rows stored as one text, pasted over the whole grid.
    Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setRow(0);
    grid.setCol(0);
    grid.setRowSel(2);
    grid.setColSel(2);
    grid.setClip(QStringLiteral("Doz\t1\t2\rBCG\t0 m\t\rHepatit B\t0 m\t1 m"));
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Doz"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QString());
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("Hepatit B"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("1 m"));
    EXPECT_EQ(grid.Clip(), QStringLiteral("Doz\t1\t2\rBCG\t0 m\t\rHepatit B\t0 m\t1 m"));

    // A range chosen from its bottom-right corner reads the same cells in order.
    grid.setRow(2);
    grid.setCol(2);
    grid.setRowSel(1);
    grid.setColSel(1);
    EXPECT_EQ(grid.Clip(), QStringLiteral("0 m\t\r0 m\t1 m"));

    // Texts beyond the range are dropped; cells beyond the texts keep theirs.
    grid.setClip(QStringLiteral("a\tb\tc\rd"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("b"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("d"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("1 m"));
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Doz"));
}

TEST(Grid, RowDataAndFormatsTravelWithTheirRowsWhenSorted)
{
    RecordGrid records;
    records.addRow(QStringLiteral("10\tHb\t12"), 110);
    records.addRow(QStringLiteral("9\tGlukoz\t90"), 109);
    records.addRow(QStringLiteral("100\tÜre\t30"), 200);
    records.addRow(QStringLiteral("abc\tKreatinin\t1"), 300);
    records.grid->setRow(2);
    records.grid->setCol(1);
    records.grid->setCellBackColor(12632319);

    const struct {
        GridSort mode;
        QStringList dates;
        QList<std::int32_t> data;
    } cases[] = {
        {GridSort::GenericAscending,
         {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("abc")},
         {109, 110, 200, 300}},
        {GridSort::GenericDescending,
         {QStringLiteral("abc"), QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("9")},
         {300, 200, 110, 109}},
        {GridSort::StringAscending,
         {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("9"), QStringLiteral("abc")},
         {110, 200, 109, 300}},
        {GridSort::NumericAscending, // a text that is no number counts as 0
         {QStringLiteral("abc"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")},
         {300, 109, 110, 200}},
    };
    for (const auto& c : cases) {
        records.grid->Sort(0, c.mode);
        EXPECT_EQ(records.column(0), c.dates) << static_cast<int>(c.mode);
        EXPECT_EQ(records.rowData(), c.data) << static_cast<int>(c.mode);
        EXPECT_EQ(records.grid->TextMatrix(0, 0), QStringLiteral("Tarih")); // the heading stays
        // The marked cell is the Glukoz row's test cell wherever that row went.
        for (int row = 1; row < records.grid->Rows(); ++row) {
            const bool glukoz = records.grid->TextMatrix(row, 1) == QStringLiteral("Glukoz");
            records.grid->setRow(row);
            EXPECT_EQ(records.grid->CellBackColor(), glukoz ? 12632319 : 0) << row;
        }
    }
}

// Rows added at once join after those there, with their texts (cut to the grid's columns, the
// missing ones empty) and row data, in one insertion the view is told of.
TEST(Grid, RowsAddedAtOnceJoinAfterThoseThereWithTheirData)
{
    RecordGrid records;
    records.addRow(QStringLiteral("1\tHb\t12"), 7);
    QSignalSpy inserted(records.grid->gridModel(), &QAbstractItemModel::rowsInserted);
    std::vector<controls::GridRowTexts> rows;
    rows.push_back({{QStringLiteral("2"), QStringLiteral("Glukoz"), QStringLiteral("90"), QStringLiteral("cut")}, 8});
    rows.push_back({{QStringLiteral("3")}, -9});
    records.grid->AddRows(std::move(rows));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(records.grid->Rows(), 4);
    EXPECT_EQ(records.column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(records.column(1), (QStringList{QStringLiteral("Hb"), QStringLiteral("Glukoz"), QString()}));
    EXPECT_EQ(records.column(2), (QStringList{QStringLiteral("12"), QStringLiteral("90"), QString()}));
    EXPECT_EQ(records.rowData(), (QList<std::int32_t>{7, 8, -9}));
    records.grid->AddRows({});
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(records.grid->Rows(), 4);
}

// Texts sort in the alphabet of the regional language, Turkish letters in their places.
TEST(Grid, TextsSortInTheAlphabetOfTheRegionalLanguage)
{
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    RecordGrid records;
    int data = 0;
    for (const char* test : {"Üre", "Şeker", "Çinko", "Demir", "İnsülin", "Işık testi", "Sodyum", "Zn"})
        records.addRow(QStringLiteral("x\t") + QString::fromUtf8(test), ++data);
    const QStringList alphabetical = {u"Çinko"_s,  u"Demir"_s, u"Işık testi"_s, u"İnsülin"_s,
                                      u"Sodyum"_s, u"Şeker"_s, u"Üre"_s,        u"Zn"_s};
    for (const GridSort mode :
         {GridSort::GenericAscending, GridSort::StringNoCaseAscending, GridSort::StringAscending}) {
        records.grid->Sort(1, mode);
        EXPECT_EQ(records.column(1), alphabetical) << static_cast<int>(mode);
    }
}

TEST(Grid, SettingRowFromCodeRaisesSelChangeAndEnterCell)
{
    // The window loads the dose of the chosen row in its SelChange handler, also when its
    // own code sets Row.
    RecordGrid records;
    records.addRow(QStringLiteral("01.01.2026\tHb\t12"), 11);
    records.addRow(QStringLiteral("02.01.2026\tGlukoz\t90"), 12);
    records.grid->setRow(0);
    std::int32_t loaded = -1;
    QObject::connect(records.grid, &Grid::SelChange,
                     [&] { loaded = records.grid->RowData(records.grid->Row()); });
    QSignalSpy selChanges(records.grid, &Grid::SelChange);
    QSignalSpy enterCells(records.grid, &Grid::EnterCell);

    records.grid->setRow(2);
    EXPECT_EQ(loaded, 12);
    EXPECT_EQ(selChanges.count(), 1);
    EXPECT_EQ(enterCells.count(), 1);

    records.grid->setRow(2); // no change, no event
    EXPECT_EQ(selChanges.count(), 1);
    EXPECT_EQ(enterCells.count(), 1);

    records.grid->setRow(0); // the heading row, allowed from code
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(selChanges.count(), 2);

    records.grid->setRowSel(2); // widening the range changes the selection, not the cell
    EXPECT_EQ(selChanges.count(), 3);
    EXPECT_EQ(enterCells.count(), 2);
}

TEST(Grid, TheUserClicksAndMovesWithTheKeys)
{
    RecordGrid records;
    records.addRow(QStringLiteral("01.01.2026\tHb\t12"), 11);
    records.addRow(QStringLiteral("02.01.2026\tGlukoz\t90"), 12);
    records.addRow(QStringLiteral("03.01.2026\tÜre\t30"), 13);
    QSignalSpy clicks(records.grid, &Grid::Click);
    QSignalSpy doubleClicks(records.grid, &Grid::DblClick);
    QSignalSpy selChanges(records.grid, &Grid::SelChange);
    QSignalSpy mouseDowns(records.grid, &Grid::MouseDown);
    auto* other = new QLineEdit(&records.window);
    other->show();
    other->setFocus();
    QSignalSpy focus(records.grid, &Grid::GotFocus);

    // The user clicks the second data row's result.
    QTest::mouseClick(records.grid->viewport(), Qt::LeftButton, Qt::NoModifier, records.centreOf(2, 2));
    EXPECT_EQ(records.grid->Row(), 2);
    EXPECT_EQ(records.grid->Col(), 2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(selChanges.count(), 1);
    ASSERT_EQ(mouseDowns.count(), 1);
    EXPECT_EQ(mouseDowns.at(0).at(0).toInt(), 1);           // left button
    EXPECT_GT(mouseDowns.at(0).at(2).toDouble(), 2 * 1200); // x in twips, in the third column
    EXPECT_EQ(focus.count(), 1);

    // A click on the heading row is a click, but the current cell stays.
    QTest::mouseClick(records.grid->viewport(), Qt::LeftButton, Qt::NoModifier, records.centreOf(0, 0));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(records.grid->Row(), 2);
    EXPECT_EQ(records.grid->Col(), 2);

    // A double click: a click, then the second press arrives as the double click.
    QTest::mouseClick(records.grid->viewport(), Qt::LeftButton, Qt::NoModifier, records.centreOf(1, 0));
    QTest::mouseDClick(records.grid->viewport(), Qt::LeftButton, Qt::NoModifier, records.centreOf(1, 0));
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(records.grid->Row(), 1);
    EXPECT_EQ(records.grid->Col(), 0);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(mouseDowns.count(), 3);

    // Down arrow moves one row; it stops at the last row; Up never enters the heading.
    QTest::keyClick(records.grid, Qt::Key_Down);
    EXPECT_EQ(records.grid->Row(), 2);
    QTest::keyClick(records.grid, Qt::Key_Down);
    QTest::keyClick(records.grid, Qt::Key_Down);
    EXPECT_EQ(records.grid->Row(), 3);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(records.grid, Qt::Key_Up);
    EXPECT_EQ(records.grid->Row(), 1);

    // Shift+Down widens the range.
    QTest::keyClick(records.grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(records.grid->Row(), 1);
    EXPECT_EQ(records.grid->RowSel(), 2);
    EXPECT_EQ(records.grid->Clip(), QStringLiteral("01.01.2026\r02.01.2026"));
}

TEST(Grid, KeyPressGivesTheCharacterCodeAndNothingIsEdited)
{
    RecordGrid records;
    records.addRow(QStringLiteral("01.01.2026\tHb\t12"), 11);
    records.grid->setRow(1);
    QSignalSpy keys(records.grid, &Grid::KeyPress);
    QTest::keyClick(records.grid, Qt::Key_Return);
    QTest::keyClick(records.grid, Qt::Key_A);
    QTest::keyClick(records.grid, Qt::Key_Backspace);
    QTest::keyClick(records.grid, Qt::Key_Shift);
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 13);
    EXPECT_EQ(keys.at(1).at(0).toInt(), 'a');
    EXPECT_EQ(keys.at(2).at(0).toInt(), 8);
    EXPECT_EQ(records.grid->TextMatrix(1, 0), QStringLiteral("01.01.2026"));
}

TEST(Grid, CellFormatsReadBackAsWritten)
{
    RecordGrid records;
    records.addRow(QStringLiteral("01.01.2026\tHb\t7"), 11);
    Grid* grid = records.grid;
    grid->setRow(1);
    grid->setCol(2);
    EXPECT_EQ(grid->CellBackColor(), 0);
    EXPECT_EQ(grid->CellForeColor(), 0);

    grid->setCellBackColor(12632319);
    grid->setCellForeColor(controls::SystemColor::Highlight);
    grid->setCellFontBold(true);
    grid->setCellFontUnderline(true);
    grid->setCellFontName(QStringLiteral("Liberation Serif"));
    grid->setCellFontSize(14);
    grid->setCellAlignment(controls::GridAlignment::CenterCenter);
    EXPECT_EQ(grid->CellBackColor(), 12632319);
    EXPECT_EQ(grid->CellForeColor(), controls::SystemColor::Highlight);
    EXPECT_TRUE(grid->CellFontBold());
    EXPECT_TRUE(grid->CellFontUnderline());
    EXPECT_EQ(grid->CellFontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(grid->CellFontSize(), 14);
    EXPECT_EQ(grid->CellAlignment(), controls::GridAlignment::CenterCenter);

    // What the cell shows.
    const QModelIndex cell = grid->gridModel()->index(1, 2);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 192));
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(),
              QGuiApplication::palette().color(QPalette::Highlight));
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignHCenter | Qt::AlignVCenter);

    // Other cells keep their own formats; writing 0 restores the grid's colour.
    grid->setCol(1);
    EXPECT_EQ(grid->CellBackColor(), 0);
    EXPECT_FALSE(grid->CellFontBold());
    grid->setCol(2);
    grid->setCellBackColor(0);
    EXPECT_FALSE(cell.data(Qt::BackgroundRole).isValid());

    // Clear empties texts and formats, sizes stay.
    grid->Clear();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());
    EXPECT_EQ(grid->CellForeColor(), 0);
    EXPECT_FALSE(grid->CellFontBold());
}

TEST(Grid, GeneralAlignmentPutsNumbersRightAndTextsLeft)
{
    // Numbers are read in the user's regional format.
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    RecordGrid records;
    records.addRow(QStringLiteral("7 L\tHb\t12,5"), 0);
    const auto alignmentOf = [&](int column) {
        return records.grid->gridModel()->index(1, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    EXPECT_EQ(alignmentOf(1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(alignmentOf(2), Qt::AlignRight | Qt::AlignVCenter);
    records.grid->setColAlignment(2, controls::GridAlignment::CenterCenter);
    EXPECT_EQ(alignmentOf(2), Qt::AlignHCenter | Qt::AlignVCenter);
    records.grid->setFixedAlignment(0, controls::GridAlignment::RightCenter);
    EXPECT_EQ(records.grid->gridModel()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(alignmentOf(0), Qt::AlignLeft | Qt::AlignVCenter); // data cells of that column keep theirs
}

TEST(Grid, AddItemAndRemoveItem)
{
    RecordGrid records;
    Grid* grid = records.grid;
    grid->AddItem(QStringLiteral("a\tb\tc\textra")); // texts beyond the last column are dropped
    grid->AddItem(QStringLiteral("d"));
    grid->AddItem(QStringLiteral("x\ty"), 1); // before row 1
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(records.column(0), QStringList({u"x"_s, u"a"_s, u"d"_s}));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("y"));
    EXPECT_EQ(grid->TextMatrix(3, 1), QString());
    EXPECT_EQ(grid->RowData(1), 0);

    grid->setRowData(2, 42);
    grid->setRow(3);
    QSignalSpy selChanges(grid, &Grid::SelChange);
    grid->RemoveItem(1);
    EXPECT_EQ(records.column(0), QStringList({u"a"_s, u"d"_s}));
    EXPECT_EQ(grid->RowData(1), 42);
    EXPECT_EQ(grid->Row(), 2); // the current row moved in from beyond the end
    EXPECT_EQ(selChanges.count(), 1);

    grid->RemoveItem(1);
    grid->RemoveItem(1);
    EXPECT_EQ(grid->Rows(), 1); // only the heading row is left
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->RowData(grid->Row()), 0);
}

TEST(Grid, RowsKeepTheirCellsWhenColumnsComeAndGo)
{
    // Each row keeps its first cells, formats and data; a column added is empty in every row.
    RecordGrid records;
    Grid* grid = records.grid;
    records.addRow(u"a\tb\tc"_s, 7);
    records.addRow(u"d\te\tf"_s, 8);
    grid->gridModel()->changeCell(2, 1, [](controls::GridCell& cell) { cell.foreColor = 255; });
    grid->setCols(2);
    grid->setCols(4);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(0, 1), u"Test"_s);
    EXPECT_EQ(grid->TextMatrix(1, 0), u"a"_s);
    EXPECT_EQ(grid->TextMatrix(1, 1), u"b"_s);
    EXPECT_EQ(grid->TextMatrix(1, 2), QString());
    EXPECT_EQ(grid->TextMatrix(2, 0), u"d"_s);
    EXPECT_EQ(grid->TextMatrix(2, 3), QString());
    EXPECT_EQ(grid->gridModel()->cell(2, 1).foreColor, 255);
    EXPECT_EQ(grid->RowData(1), 7);
    EXPECT_EQ(grid->RowData(2), 8);

    // A row put in between moves the later ones down whole.
    grid->AddItem(u"x\ty\tz\tw"_s, 2);
    EXPECT_EQ(grid->TextMatrix(2, 3), u"w"_s);
    EXPECT_EQ(grid->TextMatrix(3, 1), u"e"_s);
    EXPECT_EQ(grid->gridModel()->cell(3, 1).foreColor, 255);
    EXPECT_EQ(grid->gridModel()->cell(2, 1).foreColor, 0);
    EXPECT_EQ(grid->RowData(3), 8);
}

TEST(Grid, RowsAndColumnsOutsideTheGridAreAnError)
{
    RecordGrid records;
    Grid* grid = records.grid;
    const auto errorNumber = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const basic::RuntimeError& error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(errorNumber([&] { grid->RemoveItem(1); }), 381); // only the heading row is there
    EXPECT_EQ(errorNumber([&] { grid->TextMatrix(0, 3); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->setTextMatrix(-1, 0, QStringLiteral("x")); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->setRow(1); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->RowData(2); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->setColWidth(3, 100); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->Sort(7, GridSort::GenericAscending); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->AddItem(QStringLiteral("x"), 2); }), 381);
    EXPECT_EQ(grid->Rows(), 1);

    grid->setRows(0); // no cell at all: the current cell's formats have no cell to act on
    EXPECT_EQ(errorNumber([&] { grid->setCellBackColor(255); }), 381);
    EXPECT_EQ(errorNumber([&] { grid->Text(); }), 381);
}

TEST(Grid, ColumnWidthsAndCellPlacesInTwips)
{
    RecordGrid records;
    records.addRow(QStringLiteral("a\tb\tc"), 0);
    Grid* grid = records.grid;
    grid->setColWidth(0, 1400);
    grid->setColWidth(1, 900);
    EXPECT_EQ(grid->ColWidth(0), 1400); // as written, though 1400 twips is 93.3 pixels
    EXPECT_EQ(grid->columnWidth(0), 93);
    grid->setRow(1);
    grid->setCol(1);
    EXPECT_EQ(grid->CellLeft(), static_cast<int>(controls::pixelsToTwips(grid->viewport()->x() + 93)));
    EXPECT_EQ(grid->CellWidth(), 900);
    EXPECT_EQ(grid->CellTop(),
              static_cast<int>(controls::pixelsToTwips(grid->viewport()->y() + grid->rowHeight(0))));
}

TEST(Grid, PictureShowsEveryCellWhateverIsScrolledIntoView)
{
    RecordGrid records;
    for (int i = 0; i < 60; ++i)
        records.addRow(QStringLiteral("%1\tx\ty").arg(i), i);
    Grid* grid = records.grid;
    grid->setRow(60);
    grid->setCol(2);
    grid->setCellBackColor(controls::colorValue(0, 0, 255)); // a cell far below the visible rows

    const QImage picture = grid->Picture();
    int height = 0;
    for (int row = 0; row < grid->Rows(); ++row)
        height += grid->rowHeight(row);
    EXPECT_EQ(picture.width(), 3 * 80);
    EXPECT_EQ(picture.height(), height);
    EXPECT_GT(picture.height(), grid->viewport()->height());
    const int lastRowMiddle = height - grid->rowHeight(60) / 2;
    EXPECT_EQ(picture.pixelColor(2 * 80 + 40, lastRowMiddle), QColor(0, 0, 255));
    EXPECT_NE(picture.pixelColor(80 + 40, lastRowMiddle), QColor(0, 0, 255));
    // The heading row is drawn in the button face colour as it prints.
    EXPECT_EQ(picture.pixelColor(78, 2), printing::paperPalette().color(QPalette::Button));
}

// The picture goes onto paper: on a dark desktop its cells are white and their texts dark, the
// heading row in the light button face, as on any other desktop.
TEST(Grid, PictureShowsThePapersColoursOnADarkDesktop)
{
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark(QColor(235, 235, 235), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    RecordGrid records;
    records.addRow(QStringLiteral("WWWW\tWWWW\tWWWW"), 1);
    Grid* grid = records.grid;
    grid->setRow(1);
    grid->setCol(1);
    grid->setCellForeColor(controls::SystemColor::WindowText);
    const QImage picture = grid->Picture();
    QApplication::setPalette(desktop);
    const int heading = grid->rowHeight(0);
    const QRect cell(80, heading, 79, grid->rowHeight(1) - 1);
    int dark_ = 0;
    int light = 0;
    for (int y = cell.top(); y < cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.right(); ++x)
            (picture.pixelColor(x, y).lightness() < 128 ? dark_ : light)++;
    EXPECT_GT(dark_, 10) << "the cell's text is dark";
    EXPECT_GT(light, dark_) << "on white";
    EXPECT_EQ(picture.pixelColor(78, 2), printing::paperPalette().color(QPalette::Button));
}

TEST(Grid, FixedRowsStayInViewWhileTheCellsScroll)
{
    RecordGrid records;
    for (int i = 1; i <= 60; ++i)
        records.addRow(QStringLiteral("%1\tx\ty").arg(i), i);
    Grid* grid = records.grid;
    const auto headingBand = [grid]() -> QTableView* {
        for (QTableView* band : grid->findChildren<QTableView*>())
            if (band->isVisible() && band->y() == grid->viewport()->y() &&
                band->width() == grid->viewport()->width())
                return band;
        return nullptr;
    };
    EXPECT_EQ(headingBand(), nullptr); // at the top the heading row shows in its own place

    // The user goes to the last row: the heading row stays over the top of the cells.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_PageDown);
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_EQ(grid->Row(), 60);
    QTableView* band = headingBand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->height(), grid->rowHeight(0));
    EXPECT_EQ(band->model()->index(0, 0).data().toString(), QStringLiteral("Tarih"));

    // A click on the band is a click on the heading row: the current cell stays.
    QSignalSpy clicks(grid, &Grid::Click);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, grid->rowHeight(0) / 2));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid->Row(), 60);

    // Going back up, every row comes out from under the band, the first one last.
    for (int row = 59; row >= 1; --row) {
        QTest::keyClick(grid, Qt::Key_Up);
        ASSERT_EQ(grid->Row(), row);
        const QRect shown = grid->visualRect(grid->gridModel()->index(row, 0));
        EXPECT_GE(shown.top(), band->isVisible() ? band->height() : 0) << row;
    }
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(headingBand(), nullptr);
}

// Destroying a grid sends events to its viewport after the grid has stopped being a grid
// (while its base QWidget deletes the children). The fixed bands, which watch the viewport
// and the scroll bars, go first, so none of these events reaches them; the sanitized
// build stops the test at any call into the half-destroyed grid.
TEST(Grid, AScrolledGridWithItsFixedBandsShowingIsDestroyedWhileShown)
{
    RecordGrid records;
    for (int i = 1; i <= 60; ++i)
        records.addRow(QStringLiteral("%1\tx\ty").arg(i), i);
    records.grid->setFixedCols(1);
    records.grid->setColWidth(2, 6000);
    QApplication::processEvents(); // the grid lays out its scroll bars
    records.grid->verticalScrollBar()->setValue(records.grid->verticalScrollBar()->maximum());
    records.grid->horizontalScrollBar()->setValue(records.grid->horizontalScrollBar()->maximum());
    const auto bands = records.grid->findChildren<QTableView*>();
    ASSERT_EQ(std::count_if(bands.begin(), bands.end(), [](QTableView* band) { return band->isVisible(); }), 3);

    delete records.grid;
    EXPECT_TRUE(records.window.findChildren<QTableView*>().isEmpty());
}

// The FlexGrid keeps a narrow margin beside a cell's text: a text that fills the column the
// windows give it shows whole, on the screen and in the grid's picture that the printouts paint,
// exactly as it shows in a column with room to spare.
TEST(Grid, ATextThatFillsItsColumnShowsWholeAsInAWideColumn)
{
    printing::useProgramFonts();
    QFont design(u"Liberation Sans"_s);
    design.setPointSizeF(8.25);
    struct Case {
        QString text;
        int twips;
    };
    // a month number of the milestones grid, a date of the due-date grid
    for (const Case& shown : {Case{u"10"_s, 285}, Case{u"20"_s, 285}, Case{u"15.03.2024"_s, 900}}) {
        SCOPED_TRACE(shown.text.toStdString());
        QWidget window;
        Grid* grid = new Grid(&window);
        grid->setFont(design);
        grid->setGeometry(0, 0, 400, 100);
        grid->setCols(2);
        grid->setFixedCols(0);
        grid->setRows(2);
        grid->setColWidth(0, shown.twips);
        grid->setColWidth(1, 3000);
        for (int column = 0; column < 2; ++column) {
            grid->setColAlignment(column, controls::GridAlignment::LeftCenter);
            grid->setTextMatrix(0, column, shown.text); // a heading cell
            grid->setTextMatrix(1, column, shown.text); // a filled cell
        }
        const QImage picture = grid->Picture();
        const int narrow = grid->columnWidth(0) - 1; // the grid's line takes the last pixel
        const int height = grid->rowHeight(0) + grid->rowHeight(1);
        EXPECT_EQ(picture.copy(0, 0, narrow, height), picture.copy(grid->columnWidth(0), 0, narrow, height));
    }
}

// A column given a width its texts outgrow widens until each shows whole; a column whose texts
// fit keeps the width given.
TEST(Grid, AColumnWidensToItsTextsAndNeverNarrows)
{
    RecordGrid records;
    Grid* grid = records.grid;
    records.addRow(u"03.12.2023\t10 Mounth 28 Day\tx"_s, 1);
    grid->setColWidth(1, 600);
    grid->widenColumnToItsTexts(0);
    grid->widenColumnToItsTexts(1);
    grid->widenColumnToItsTexts(2);
    EXPECT_EQ(grid->ColWidth(0), 1200);
    EXPECT_EQ(grid->ColWidth(2), 1200);
    const QFontMetricsF metrics(grid->font());
    const int room = grid->columnWidth(1) - 1 - 2 * controls::GridCellPainter::textMargin;
    EXPECT_GE(room, metrics.horizontalAdvance(u"10 Mounth 28 Day"_s));
    EXPECT_LT(room - 1, metrics.horizontalAdvance(u"10 Mounth 28 Day"_s)) << "no wider than the text needs";
}

// A grid switched on widens its columns by itself once filled, never narrowing one: a long text
// far down thousands of rows, in any line of a cell, and a text written later each show whole;
// a grid left as given keeps its widths.
TEST(Grid, ColumnsWidenByThemselvesOnceSwitchedOn)
{
    QWidget window;
    Grid* widening = new Grid(&window);
    Grid* given = new Grid(&window);
    const QString farDown = u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s;
    const QString secondLine = u"Kontrol\r\nSilikon Hidrojel Aylık Torik Yumuşak Lens"_s;
    for (Grid* grid : {widening, given}) {
        grid->setGeometry(0, 0, 400, 200);
        grid->setCols(2);
        grid->setFixedCols(0);
        grid->setColWidth(0, 900);
        grid->setColWidth(1, 900);
        std::vector<controls::GridRowTexts> rows;
        for (int i = 0; i < 5000; ++i)
            rows.push_back({{i == 4000 ? farDown : u"Ali Er"_s, i == 10 ? secondLine : u"x"_s}, i});
        grid->AddRows(std::move(rows));
    }
    widening->setWidensColumnsToTexts(true);
    window.show();
    const QFontMetricsF metrics(widening->font());
    const auto room = [](const Grid& grid, int column) {
        return grid.columnWidth(column) - 1 - 2 * controls::GridCellPainter::textMargin;
    };
    // The rows shown are measured before the grid paints, the others moments later.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return room(*widening, 0) >= metrics.horizontalAdvance(farDown); }, 5000));
    EXPECT_GE(room(*widening, 1), metrics.horizontalAdvance(u"Silikon Hidrojel Aylık Torik Yumuşak Lens"_s));
    EXPECT_EQ(given->ColWidth(0), 900);
    EXPECT_EQ(given->ColWidth(1), 900);

    const QString later = u"MUHAMMED ŞÜKRÜ ABDURRAHMANOĞLU ÇAĞLAYANÇ"_s;
    widening->setTextMatrix(3, 0, later);
    // The width is told as the texts need, the event loop not yet come round.
    EXPECT_GE(widening->ColWidth(0) / controls::TwipsPerPixel - 1 - 2 * controls::GridCellPainter::textMargin,
              metrics.horizontalAdvance(later) - 1);
    widening->setTextMatrix(3, 0, u"Ali"_s);
    QCoreApplication::processEvents();
    EXPECT_GE(room(*widening, 0), metrics.horizontalAdvance(later)) << "a column never narrows";
}
