// The printout of a result list: the header line, the rows at their columns, the bold totals
// row, the cut of long texts, the head by template, the pages of a long list and the signature;
// and the preview showing the same pages.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/controls/ListView.h"
#include "platform/print/PictureBox.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "print/ListPrintout.h"
#include "print/frmpreview1.h"

#include <cmath>

using namespace printtest;

namespace {

constexpr double printableBottom =
    printing::RecordingSurface::a4HeightTwips - 2 * printing::RecordingSurface::edgeTwips;

ListPrintout searchList(int rows, int templateNumber = 0)
{
    ListPrintout printout;
    printout.headers = {QStringLiteral("Tarih"), QStringLiteral("İsim"), QStringLiteral("Teşhis")};
    printout.columns = searchListColumns(3);
    for (int i = 1; i <= rows; ++i)
        printout.rows.append({QStringLiteral("0%1.01.2026").arg(i % 9 + 1), QStringLiteral("Kişi %1").arg(i),
                              QStringLiteral("tanı %1").arg(i)});
    printout.rows.append({QStringLiteral("TOPLAM"), QString::number(rows)});
    printout.lastRowBold = true;
    printout.font.font = arial(10);
    printout.templateNumber = templateNumber;
    return printout;
}

using ListPrintouts = PrintTest;

// The header line stands at 200 + 1800 per column in bold and underlined, the rows at 300 +
// 1800 per column in the list's own font, and only the last (totals) row in bold.
TEST_F(ListPrintouts, HeaderAndRowsStandAtTheirColumns)
{
    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, searchList(2), printableBottom);

    const Operation* header = findText(printer, QStringLiteral("Teşhis"));
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->at.x(), 200 + 2 * 1800);
    EXPECT_DOUBLE_EQ(header->at.y(), 300);
    EXPECT_TRUE(header->font.bold);
    EXPECT_TRUE(header->font.underline);

    const Operation* cell = findText(printer, QStringLiteral("tanı 1"));
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->at.x(), 300 + 2 * 1800);
    EXPECT_FALSE(cell->font.bold);
    EXPECT_FALSE(cell->font.underline);
    // One empty line between the header line and the first row.
    const double line = printing::TextMeasure::lineHeight(arial(10));
    EXPECT_NEAR(cell->at.y(), 300 + 2 * line, 1);

    const Operation* total = findText(printer, QStringLiteral("TOPLAM"));
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->at.x(), 300);
    EXPECT_TRUE(total->font.bold);
}

// A list longer than a page goes on at the top of the next page without header line; every
// row is printed once, none below the printable bottom, and the signature follows the last row.
TEST_F(ListPrintouts, LongListRunsOverTwoPagesWithTheSignatureAfterTheLastRow)
{
    imzametni = QStringLiteral("Dr. Ayşe Kaya");
    printing::RecordingSurface& printer = recordingPrinter();
    const ListPrintout printout = searchList(70, 5);
    drawListPrintout(printer, printout, printableBottom);

    int secondPageRows = 0;
    double secondPageTop = printableBottom;
    for (const Operation& text : textOperations(printer)) {
        EXPECT_LE(text.at.y() + printing::TextMeasure::lineHeight(text.font), printableBottom + 1) << text.text.toStdString();
        if (text.page == 2 && text.text.startsWith(QStringLiteral("Kişi"))) {
            ++secondPageRows;
            secondPageTop = std::min(secondPageTop, text.at.y());
        }
        EXPECT_FALSE(text.page == 2 && text.text == QStringLiteral("Teşhis"));
    }
    EXPECT_GT(secondPageRows, 0);
    EXPECT_DOUBLE_EQ(secondPageTop, 0);
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(printer.texts().count(QStringLiteral("Kişi %1").arg(i)), 1) << i;

    const Operation* total = findText(printer, QStringLiteral("TOPLAM"));
    const Operation* signature = findText(printer, imzametni);
    ASSERT_NE(total, nullptr);
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->page, 2);
    EXPECT_GT(signature->at.y(), total->at.y() + 200);
    // Its widest line ends at X 8000 in the list's font.
    EXPECT_NEAR(signature->at.x() + printing::TextMeasure::width(arial(10), imzametni), 8000, 1);
}

struct HeadCase {
    const char* name;
    int templateNumber;
    double listTop;
    bool date;
};

class ListHeads : public PrintTest, public ::testing::WithParamInterface<HeadCase> {};

// The head by template: where the list starts and whether today's date stands at X 7000, Y 2100.
TEST_P(ListHeads, ListStartsBelowTheHeadOfItsTemplate)
{
    const HeadCase& head = GetParam();
    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, searchList(1, head.templateNumber), printableBottom);
    const Operation* header = findText(printer, QStringLiteral("Tarih"));
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->at.y(), head.listTop);
    bool dateSeen = false;
    for (const Operation& text : textOperations(printer))
        dateSeen = dateSeen || (text.at.x() == 7000 && text.at.y() == 2100);
    EXPECT_EQ(dateSeen, head.date);
}

INSTANTIATE_TEST_SUITE_P(Templates, ListHeads,
                         ::testing::Values(HeadCase{"plain", 0, 300, false}, HeadCase{"topSpace", 1, 2700, false},
                                           HeadCase{"dateLine", 2, 2700, true},
                                           HeadCase{"letterheadAndDate", 3, 2700, true},
                                           HeadCase{"signed", 5, 300, false},
                                           HeadCase{"signedDate", 7, 2700, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every text is cut to what its column's width holds in the width of "m": the whole part of
// the quotient under a decimal comma, the quotient rounded under a decimal point.
TEST_F(ListPrintouts, CutLengthFollowsTheRegionalDecimalSeparator)
{
    const printing::FontStyle font = arial(10);
    const double quotient = 1800 / printing::TextMeasure::width(font, QStringLiteral("m"));
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    EXPECT_EQ(cutLength(1800, font), static_cast<int>(std::floor(quotient)));
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    EXPECT_EQ(cutLength(1800, font), static_cast<int>(std::nearbyint(quotient)));

    ListPrintout printout = searchList(0);
    printout.rows.prepend({QStringLiteral("01.01.2026"), QString(60, QLatin1Char('a'))});
    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, printout, printableBottom);
    EXPECT_TRUE(printer.texts().contains(QString(cutLength(1800, font), QLatin1Char('a'))));
}

// A list view gives its headers and its rows in the order it shows them.
TEST_F(ListPrintouts, ListViewGivesItsRowsInTheOrderShown)
{
    controls::ListView list;
    list.AddColumnHeader(QStringLiteral("İsim"));
    list.AddColumnHeader(QStringLiteral("Yer"));
    list.AddItem(QStringLiteral("Ali"))->setSubItems(1, QStringLiteral("Van"));
    list.AddItem(QStringLiteral("Can"))->setSubItems(1, QStringLiteral("Muş"));
    list.sortByHeaderClick(0); // descending
    ListPrintout printout;
    takeListView(printout, list);
    EXPECT_EQ(printout.headers, (QStringList{QStringLiteral("İsim"), QStringLiteral("Yer")}));
    ASSERT_EQ(printout.rows.size(), 2);
    EXPECT_EQ(printout.rows.at(0).at(0), list.ListItems(1)->Text());
    EXPECT_EQ(printout.rows.at(1), (QStringList{list.ListItems(2)->Text(), list.ListItems(2)->SubItems(1)}));
}

// The preview of a list of two pages shows both in the multi-page preview; Print there prints
// the list once.
TEST_F(ListPrintouts, PreviewShowsThePagesAndPrintsOnRequest)
{
    printing::RecordingSurface& printer = recordingPrinter();
    QWidget owner;
    ui::testing::answerModal<frmpreview1>([](frmpreview1& pages) {
        EXPECT_EQ(pages.pageCount(), 2);
        yazdirilsin = QStringLiteral("1");
        pages.close();
    });
    listPreviewCommand(owner, searchList(70));
    EXPECT_EQ(printer.texts().count(QStringLiteral("Kişi 70")), 1);
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

} // namespace
