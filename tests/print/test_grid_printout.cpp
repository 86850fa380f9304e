// The printout of a grid as it stands: the empty first line, each cell at its column's left
// edge + 400 in its own font and colour, left-aligned columns cut to the letters that fit,
// right-aligned ones padded to their field, rules at each change of back colour, and the two
// layouts of paper and preview page.

#include "PrintTestSupport.h"
#include "platform/controls/Grid.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"
#include "print/GridPrintout.h"
#include "support/windows/Overprint.h"

#include <algorithm>

using namespace printtest;

namespace {

using GridPrintouts = PrintTest;

constexpr int letter = 100; // the width of "n", in twips

GridPrintCell cell(const QString& text, double left, double width, bool bold = false, qint32 back = 0)
{
    GridPrintCell made;
    made.text = text;
    made.left = left;
    made.width = width;
    made.font = arial(10, bold);
    made.backColour = back;
    return made;
}

// The rules drawn, in order.
QList<Operation> lines(const printing::RecordingSurface& surface)
{
    return operationsOf(surface, Kind::Line);
}

const Operation* textAt(const QList<Operation>& texts, const QString& text)
{
    for (const Operation& operation : texts)
        if (operation.text == text)
            return &operation;
    return nullptr;
}

} // namespace

TEST_F(GridPrintouts, AHeaderRowAloneGivesOneEmptyLineAndTheHeaderRow)
{
    printing::RecordingSurface page;
    const double firstLine = printing::TextMeasure::lineHeight(page.Font());
    GridPrintout printout;
    printout.letterWidth = letter;
    printout.rows = {{cell(QStringLiteral("İsim"), 0, 1300, true), cell(QStringLiteral("Tarih"), 1300, 1300, true)}};

    drawGridPrintout(page, printout, gridPaperLayout());

    const QList<Operation> texts = textOperations(page);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("İsim"));
    EXPECT_DOUBLE_EQ(texts[0].at.x(), 400);
    EXPECT_DOUBLE_EQ(texts[0].at.y(), firstLine);
    EXPECT_EQ(texts[1].text, QStringLiteral("Tarih"));
    EXPECT_DOUBLE_EQ(texts[1].at.x(), 1700);
    EXPECT_TRUE(texts[1].font.bold);
    // The line ends after the row, one line of the row's last font lower.
    EXPECT_DOUBLE_EQ(page.CurrentY(), firstLine + printing::TextMeasure::lineHeight(arial(10, true)));
    EXPECT_TRUE(lines(page).isEmpty());
}

TEST_F(GridPrintouts, LeftAlignedColumnsAreCutToTheLettersThatFit)
{
    const struct {
        double width;
        const char* text;
        const char* printed;
    } cases[] = {
        {1000, "Abdurrahmangazi", "Abdurrahma"}, // 10 letters of 100 twips
        {1099, "Abdurrahmangazi", "Abdurrahma"}, // the remainder is dropped
        {1300, "Cem", "Cem"},                    // a shorter text whole
        {99, "Cem", ""},                         // narrower than one letter: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        printing::RecordingSurface page;
        GridPrintout printout;
        printout.letterWidth = letter;
        printout.rows = {{cell(QString::fromUtf8(c.text), 200, c.width)}};
        drawGridPrintout(page, printout, gridPaperLayout());
        const QString printed = page.texts().join(QString());
        EXPECT_EQ(printed, QString::fromUtf8(c.printed));
    }
    EXPECT_EQ(fittingCharacters(500, 0), 0);
}

TEST_F(GridPrintouts, RightAlignedCellsArePaddedToTheirFieldOnPaperAndOnThePreview)
{
    const struct {
        const char* text;
        bool bold;
        int paperSpaces;
        int previewSpaces;
    } cases[] = {
        {"12", false, 6, 4},     {"12", true, 4, 2},         {"123456", false, 2, 0},
        {"1234567", false, 1, 0}, {"12345678", false, 0, 0}, {"123456", true, 0, 0},
        {"", false, 8, 6},       {"", true, 6, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.bold ? " bold" : ""));
        for (const bool paper : {true, false}) {
            printing::RecordingSurface page;
            GridPrintout printout;
            printout.letterWidth = letter;
            // Three left-aligned columns, then the right-aligned one.
            printout.rows = {{cell(QString(), 0, 100), cell(QString(), 100, 100), cell(QString(), 200, 100),
                              cell(QString::fromLatin1(c.text), 300, 800, c.bold)}};
            drawGridPrintout(page, printout, paper ? gridPaperLayout() : gridPreviewLayout());
            const QString printed = page.texts().join(QString());
            const int spaces = paper ? c.paperSpaces : c.previewSpaces;
            EXPECT_EQ(printed, QString(spaces, u' ') + QString::fromLatin1(c.text)) << paper;
            const QList<Operation> texts = textOperations(page);
            if (!texts.isEmpty()) {
                EXPECT_DOUBLE_EQ(texts.first().at.x(), 700) << paper;
            }
        }
    }
}

TEST_F(GridPrintouts, RulesMarkEachChangeOfBackColourInTheCellsTextColour)
{
    const qint32 yellow = printing::winFromColor(QColor(255, 255, 192));
    const qint32 white = printing::winFromColor(QColor(255, 255, 255));
    GridPrintout printout;
    printout.letterWidth = letter;
    printout.rows = {
        {cell(QString(), 0, 1000, true), cell(QStringLiteral("%"), 1000, 600, true)},
        {cell(QStringLiteral("Erkek"), 0, 1000, false, yellow), cell(QStringLiteral("50"), 1000, 600, false, yellow)},
        {cell(QStringLiteral("Kadın"), 0, 1000, false, yellow), cell(QStringLiteral("40"), 1000, 600, false, white)},
        {cell(QStringLiteral("FTT"), 0, 1000, false, white), cell(QStringLiteral("10"), 1000, 600, false, white)},
    };
    printout.rows[2][1].textColour = QColor(255, 0, 0);

    for (const bool paper : {true, false}) {
        SCOPED_TRACE(paper ? "paper" : "preview");
        printing::RecordingSurface page;
        drawGridPrintout(page, printout, paper ? gridPaperLayout() : gridPreviewLayout());
        const QList<Operation> rules = lines(page);
        const QList<Operation> texts = textOperations(page);
        // None above the header row, one where the yellow rows begin and one at the change
        // within the third row; the fourth row carries white on from the row before.
        ASSERT_EQ(rules.size(), 2);
        EXPECT_DOUBLE_EQ(rules[0].at.x(), paper ? 100 : 300);
        EXPECT_DOUBLE_EQ(rules[0].to.x(), paper ? 8000 : 6500);
        EXPECT_DOUBLE_EQ(rules[0].at.y(), textAt(texts, QStringLiteral("Erkek"))->at.y());
        EXPECT_EQ(rules[0].color, QColor(0, 0, 0));
        EXPECT_DOUBLE_EQ(rules[1].at.y(), textAt(texts, QStringLiteral("Kadın"))->at.y());
        EXPECT_EQ(rules[1].color, QColor(255, 0, 0));
        // The text after a rule stands at its cell's place again.
        EXPECT_DOUBLE_EQ(textAt(texts, QStringLiteral("Erkek"))->at.x(), 400);
        EXPECT_EQ(textAt(texts, QStringLiteral("40"))->color, QColor(255, 0, 0));
    }
}

TEST_F(GridPrintouts, TheFirstCellHasARuleOnlyWithABackColourOfItsOwn)
{
    for (const qint32 back : {0, 0x00C0FFFF}) {
        printing::RecordingSurface page;
        GridPrintout printout;
        printout.letterWidth = letter;
        printout.rows = {{cell(QStringLiteral("a"), 0, 1000, false, back)}};
        drawGridPrintout(page, printout, gridPaperLayout());
        EXPECT_EQ(lines(page).size(), back == 0 ? 0 : 1) << back;
    }
}

TEST_F(GridPrintouts, ThePreviewStartsAtY500AndPaperWhereThePrinterStands)
{
    GridPrintout printout;
    printout.letterWidth = letter;
    printout.rows = {{cell(QStringLiteral("Başlık"), 0, 1000)}};
    printing::RecordingSurface preview;
    const double firstLine = printing::TextMeasure::lineHeight(preview.Font());
    drawGridPrintout(preview, printout, gridPreviewLayout());
    EXPECT_DOUBLE_EQ(textOperations(preview).value(0).at.y(), 500 + firstLine);

    printing::RecordingSurface paper;
    paper.SetCurrentY(1000);
    drawGridPrintout(paper, printout, gridPaperLayout());
    EXPECT_DOUBLE_EQ(textOperations(paper).value(0).at.y(), 1000 + firstLine);
}

// The printout reads the grid cell by cell: texts, column places, fonts and colours, and leaves
// the grid on its last cell.
TEST_F(GridPrintouts, TakesEveryCellOfTheGridWithItsPlaceFontAndColours)
{
    controls::Grid grid;
    grid.setRows(2);
    grid.setCols(3);
    grid.setFixedRows(1);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 900);
    grid.setColWidth(2, 600);
    grid.setTextMatrix(0, 1, QStringLiteral("Toplam"));
    grid.setRow(0);
    grid.setCol(1);
    grid.setCellFontBold(true);
    grid.setTextMatrix(1, 2, QStringLiteral("12,50"));
    grid.setRow(1);
    grid.setCol(2);
    grid.setCellForeColor(printing::winFromColor(QColor(255, 0, 0)));
    grid.setCellBackColor(0x00C0FFFF);
    grid.setRow(0);
    grid.setCol(0);

    const printing::FontStyle windowFont = arial(10);
    const GridPrintout printout = takeGrid(grid, windowFont);
    EXPECT_EQ(printout.letterWidth, int(std::lround(printing::TextMeasure::width(windowFont, QStringLiteral("n")))));
    ASSERT_EQ(printout.rows.size(), 2);
    ASSERT_EQ(printout.rows[0].size(), 3);
    EXPECT_EQ(printout.rows[0][1].text, QStringLiteral("Toplam"));
    EXPECT_TRUE(printout.rows[0][1].font.bold);
    EXPECT_FALSE(printout.rows[1][2].font.bold);
    EXPECT_EQ(printout.rows[1][2].textColour, QColor(255, 0, 0));
    EXPECT_EQ(printout.rows[1][2].backColour, 0x00C0FFFF);
    EXPECT_EQ(printout.rows[1][1].backColour, 0);
    EXPECT_EQ(printout.rows[1][1].textColour, QColor(0, 0, 0));
    // The columns keep the grid's widths, side by side.
    EXPECT_NEAR(printout.rows[1][1].left - printout.rows[1][0].left, 1500, 15);
    EXPECT_NEAR(printout.rows[1][2].width, 600, 15);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 2);
}

// Rows past the bottom of the paper go on at the top of the next page with nothing repeated;
// the one preview page keeps what fits and shows no more.
TEST_F(GridPrintouts, ALongGridGoesOnOverPagesOnPaperWithNothingRepeated)
{
    GridPrintout printout;
    printout.letterWidth = letter;
    printout.rows = {{cell(QStringLiteral("İsim"), 0, 1300, true)}};
    for (int row = 1; row <= 300; ++row)
        printout.rows.append({cell(QStringLiteral("Kişi %1").arg(row), 0, 1300)});

    printing::RecordingSurface paper;
    drawGridPrintout(paper, printout, gridPaperLayout());
    const QList<Operation> texts = textOperations(paper);
    ASSERT_EQ(texts.size(), 301);
    EXPECT_EQ(texts.first().page, 1);
    EXPECT_GT(texts.last().page, 1);
    const auto firstOnPageTwo =
        std::find_if(texts.begin(), texts.end(), [](const Operation& text) { return text.page == 2; });
    ASSERT_NE(firstOnPageTwo, texts.end());
    EXPECT_TRUE(firstOnPageTwo->text.startsWith(QStringLiteral("Kişi"))) << firstOnPageTwo->text.toStdString();
    EXPECT_LT(firstOnPageTwo->at.y(), printing::TextMeasure::lineHeight(arial(10)));

    const std::unique_ptr<printing::RecordingSurface> preview = previewShapedRecording();
    drawGridPrintout(*preview, printout, gridPreviewLayout());
    for (const Operation& text : textOperations(*preview))
        EXPECT_EQ(text.page, 1);
}

// A text wider than the room to the next cell (a left-aligned one of wide letters, a
// right-aligned number longer than its field) or to the page's edge is cut with "…" inside it:
// no two texts of the printout stand over each other and none runs past the paper.
TEST_F(GridPrintouts, TextsWiderThanTheirRoomAreCutInsideIt)
{
    printing::RecordingSurface page;
    GridPrintout printout;
    printout.letterWidth = letter;
    const QString wide(12, u'W');
    printout.rows = {{cell(QStringLiteral("Tarih"), 0, 1200, true), cell(QStringLiteral("Değer"), 1200, 1200, true),
                      cell(QStringLiteral("Not"), 2400, 1200, true), cell(QStringLiteral("Sonuç"), 3600, 1200, true),
                      cell(QStringLiteral("Son"), 4800, 6600, true)},
                     {cell(wide, 0, 1200), cell(wide, 1200, 1200), cell(wide, 2400, 1200),
                      cell(QStringLiteral("123456789012345"), 3600, 1200),
                      cell(QStringLiteral("98765432109876543210987654321098765432109876543210"), 4800, 6600)}};
    drawGridPrintout(page, printout, gridPaperLayout());
    EXPECT_EQ(windowtest::overprintedTexts(page), QStringList());
    const double paperRight = page.widthToTwips(page.ScaleWidth());
    bool cut = false;
    for (const Operation& text : textOperations(page)) {
        EXPECT_LE(text.at.x() + printing::TextMeasure::width(text.font, text.text), paperRight + 0.5)
            << text.text.toStdString();
        cut = cut || text.text.endsWith(QChar(0x2026));
    }
    EXPECT_TRUE(cut);
}
