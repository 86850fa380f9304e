// The printout of a result list: the header line, the rows at their columns, the bold totals
// row, the cut of long texts, the head by template, the pages of a long list and the signature;
// columns at fixed steps, on paper and on the preview; and the preview showing the same pages.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/controls/ListView.h"
#include "platform/print/PictureBox.h"
#include "platform/print/TextMeasure.h"
#include "platform/ui/DialogAnswers.h"
#include "print/ListPrintout.h"
#include "print/frmpreview1.h"
#include "support/windows/Overprint.h"

#include <algorithm>

using namespace printtest;

namespace {

ListPrintout searchList(int rows, int templateNumber = 0)
{
    ListPrintout printout;
    printout.headers = {QStringLiteral("Tarih"), QStringLiteral("İsim"), QStringLiteral("Teşhis")};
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

// The columns stand side by side from X 200, each as wide as its widest text and a gap apart,
// headers and cells alike; the header line is bold and underlined, the rows in the list's own
// font, and only the last (totals) row in bold.
TEST_F(ListPrintouts, ColumnsStandByTheirContent)
{
    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, searchList(2), printablePage);

    const Operation* date = findText(printer, QStringLiteral("Tarih"));
    const Operation* name = findText(printer, QStringLiteral("İsim"));
    const Operation* header = findText(printer, QStringLiteral("Teşhis"));
    ASSERT_TRUE(date && name && header);
    EXPECT_DOUBLE_EQ(date->at.x(), 200);
    EXPECT_DOUBLE_EQ(date->at.y(), 300);
    EXPECT_TRUE(header->font.bold);
    EXPECT_TRUE(header->font.underline);
    // The date column is as wide as "02.01.2026", its widest text; "Kişi 1" is the widest of
    // the second column (the bold header "İsim" is narrower).
    const printing::FontStyle font = arial(10);
    EXPECT_NEAR(name->at.x(), 200 + printing::TextMeasure::width(font, QStringLiteral("02.01.2026")) + 240, 0.01);
    EXPECT_NEAR(header->at.x(), name->at.x() + printing::TextMeasure::width(font, QStringLiteral("Kişi 1")) + 240,
                0.01);

    const Operation* cell = findText(printer, QStringLiteral("tanı 1"));
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->at.x(), header->at.x());
    EXPECT_FALSE(cell->font.bold);
    EXPECT_FALSE(cell->font.underline);
    // One empty line between the header line and the first row.
    const double line = printing::TextMeasure::lineHeight(font);
    EXPECT_NEAR(cell->at.y(), 300 + 2 * line, 1);

    const Operation* total = findText(printer, QStringLiteral("TOPLAM"));
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->at.x(), 200);
    EXPECT_TRUE(total->font.bold);
}

// A list longer than a page goes on at the top of the next page without header line; every
// row is printed once, none below the printable bottom, and the signature follows the last row.
TEST_F(ListPrintouts, LongListRunsOverTwoPagesWithTheSignatureAfterTheLastRow)
{
    imzametni = QStringLiteral("Dr. Ayşe Kaya");
    printing::RecordingSurface& printer = recordingPrinter();
    const ListPrintout printout = searchList(70, 5);
    drawListPrintout(printer, printout, printablePage);

    int secondPageRows = 0;
    double secondPageTop = printableBottom;
    for (const Operation& text : textOperations(printer)) {
        EXPECT_LE(text.at.y() + printing::TextMeasure::lineHeight(text.font), printableBottom + 1)
            << text.text.toStdString();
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
    drawListPrintout(printer, searchList(1, head.templateNumber), printablePage);
    const Operation* header = findText(printer, QStringLiteral("Tarih"));
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->at.y(), head.listTop);
    bool dateSeen = false;
    for (const Operation& text : textOperations(printer))
        dateSeen = dateSeen || (text.at.x() == 7000 && text.at.y() == 2100);
    EXPECT_EQ(dateSeen, head.date);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ListHeads,
    ::testing::Values(HeadCase{"plain", 0, 300, false}, HeadCase{"topSpace", 1, 2700, false},
                      HeadCase{"dateLine", 2, 2700, true}, HeadCase{"letterheadAndDate", 3, 2700, true},
                      HeadCase{"signed", 5, 300, false}, HeadCase{"signedDate", 7, 2700, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Long names, e-mails and telephones print whole while the columns fit across the page; when
// they do not, the widest columns give way to one shared width and only their texts are cut,
// never past the right edge, while the narrow columns keep their whole texts.
TEST_F(ListPrintouts, ColumnsUseThePagesWidthAndTheWidestGiveWay)
{
    const printing::FontStyle font = arial(10);
    ListPrintout printout;
    printout.headers = {QStringLiteral("İsim"), QStringLiteral("email"), QStringLiteral("Telefon")};
    printout.font.font = font;
    const QString name = QStringLiteral("Muhammed Şükrü Abdurrahmanoğlu Çağlayan");
    const QString mail = QStringLiteral("muhammed.abdurrahmanoglu@example.com");
    const QString phone = QStringLiteral("0216 555 12 34");
    printout.rows = {{name, mail, phone}};
    {
        printing::RecordingSurface& printer = recordingPrinter();
        drawListPrintout(printer, printout, printablePage);
        EXPECT_TRUE(printer.texts().contains(name));
        EXPECT_TRUE(printer.texts().contains(mail));
        EXPECT_TRUE(printer.texts().contains(phone));
    }

    const QString longer = name + QStringLiteral(" ") + name;
    printout.rows = {{longer, mail + mail, phone}};
    const QList<ListColumn> columns = listColumns(printout, printableWidth);
    ASSERT_EQ(columns.size(), 3);
    EXPECT_DOUBLE_EQ(columns[0].width, columns[1].width) << "the two widest share one width";
    EXPECT_NEAR(columns[2].width, printing::TextMeasure::width(font, phone), 0.01);
    EXPECT_NEAR(columns[2].left + columns[2].width, printableWidth - 200, 0.01) << "the list fills the page";

    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, printout, printablePage);
    EXPECT_TRUE(printer.texts().contains(phone));
    for (const Operation& text : textOperations(printer)) {
        EXPECT_LE(text.at.x() + printing::TextMeasure::width(text.font, text.text), printableWidth - 200 + 0.01)
            << text.text.toStdString();
        if (text.at.x() == columns[0].left && text.at.y() > 400) {
            EXPECT_TRUE(longer.startsWith(text.text) && text.text.size() < longer.size()) << "cut, from its start";
        }
    }
}

// A printout that wraps its long texts gives a text wider than its column the lines below, in
// its column, broken after a blank where its line holds one: nothing is cut, nothing stands past
// the right edge or over another text, and the next row begins under the tallest cell.
TEST_F(ListPrintouts, LongTextsWrapInTheirColumnsWhenThePrintoutSaysSo)
{
    const printing::FontStyle font = arial(10);
    ListPrintout printout;
    printout.headers = {QStringLiteral("İsim"), QStringLiteral("email"), QStringLiteral("Telefon")};
    printout.font.font = font;
    printout.wrapsLongTexts = true;
    const QString name = QStringLiteral("Muhammed Şükrü Abdurrahmanoğlu Çağlayan Muhammed Şükrü Abdurrahmanoğlu");
    const QString mail = QStringLiteral("muhammed.abdurrahmanoglu.caglayan.sukru@example.com.tr");
    printout.rows = {{name, mail + mail, QStringLiteral("0216 555 12 34")}, {QStringLiteral("Ali"), QString(), QString()}};
    const QList<ListColumn> columns = listColumns(printout, printableWidth);
    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, printout, printablePage);
    QStringList lines[2];
    double lastRowTop = 0;
    double bottomOfFirst = 0;
    for (const Operation& text : textOperations(printer)) {
        EXPECT_LE(text.at.x() + printing::TextMeasure::width(text.font, text.text), printableWidth - 200 + 0.01)
            << text.text.toStdString();
        if (text.at.y() <= 400 || text.font.bold)
            continue; // the header line
        if (text.text == u"Ali")
            lastRowTop = text.at.y();
        else if (text.at.x() == columns[0].left || text.at.x() == columns[1].left)
            bottomOfFirst = std::max(bottomOfFirst, text.at.y());
        if (text.text != u"Ali")
            for (int column = 0; column < 2; ++column)
                if (text.at.x() == columns[column].left)
                    lines[column] << text.text;
    }
    EXPECT_GT(lines[0].size(), 1) << "the name takes more lines";
    EXPECT_EQ(lines[0].join(u' '), name);
    EXPECT_EQ(lines[1].join(QString()), mail + mail);
    EXPECT_GT(lastRowTop, bottomOfFirst) << "the next row under the tallest cell";
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

// Columns at fixed steps stand there whatever their content: the headers from X 200, the cells
// 100 further right, each text cut to its first characters and to its column, so nothing
// stands over the next column; the preview steps its own way. Where the last column would run
// past the page, the step shrinks to fill it. The last row stays bold.
TEST_F(ListPrintouts, FixedColumnStepsPlaceEveryColumnWhateverItsContent)
{
    struct Case {
        const char* name;
        int columns;
        bool preview;
        double step; // expected
    };
    const Case cases[] = {
        {"paper", 4, false, 1800},
        {"preview", 4, true, 1200},
        {"paper, six columns", 6, false, 1800},
        {"paper, seven columns past the page", 7, false, (printableWidth - 300) / 7},
        {"preview, seven columns", 7, true, 1200},
    };
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListPrintout printout;
        printout.font.font = arial(10);
        printout.lastRowBold = true;
        for (int i = 0; i < c.columns; ++i)
            printout.headers << QStringLiteral("Sütun %1").arg(i + 1);
        QStringList cells;
        for (int i = 0; i < c.columns; ++i)
            cells << (i == 1 ? wide : QStringLiteral("h%1").arg(i));
        printout.rows = {cells, {QStringLiteral("TOPLAM"), QStringLiteral("1")}};
        printout.columnSteps = ColumnSteps{1800, 1200, 12};
        const ListPrintout drawn = c.preview ? previewedPrintout(printout) : printout;

        const QList<ListColumn> columns = listColumns(drawn, printableWidth);
        ASSERT_EQ(columns.size(), c.columns);
        printing::RecordingSurface& printer = recordingPrinter();
        drawListPrintout(printer, drawn, printablePage);
        for (int i = 0; i < c.columns; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(columns[i].left, 200 + c.step * i, 0.01);
            const Operation* header = findText(printer, QStringLiteral("Sütun %1").arg(i + 1));
            ASSERT_TRUE(header);
            EXPECT_NEAR(header->at.x(), 200 + c.step * i, 0.01);
            if (i == 1)
                continue;
            const Operation* cell = findText(printer, QStringLiteral("h%1").arg(i));
            ASSERT_TRUE(cell);
            EXPECT_NEAR(cell->at.x(), 300 + c.step * i, 0.01);
        }
        // The wide text keeps at most 12 characters, and no more than its column holds.
        const QList<Operation> texts = textOperations(printer);
        const auto cut = std::find_if(texts.begin(), texts.end(), [](const Operation& text) {
            return text.text.startsWith(QLatin1Char('W'));
        });
        ASSERT_NE(cut, texts.end());
        EXPECT_LE(cut->text.size(), 12);
        EXPECT_LE(printing::TextMeasure::width(cut->font, cut->text), c.step + 0.01);
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
        for (const Operation& text : texts)
            EXPECT_LE(text.at.x() + printing::TextMeasure::width(text.font, text.text), printableWidth + 0.01)
                << text.text.toStdString();
        const Operation* totals = findText(printer, QStringLiteral("TOPLAM"));
        ASSERT_TRUE(totals);
        EXPECT_TRUE(totals->font.bold);
        EXPECT_DOUBLE_EQ(totals->at.x(), 300);
    }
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

// An unsigned list ends on the page of its last row, whatever room that row leaves: no page is
// begun after it. Lists of every length around a page's worth are tried, so that one of them
// ends within the last 300 twips of its page; signed, that one takes its signature to a new page.
TEST_F(ListPrintouts, AnUnsignedListEndsWithoutAnEmptyPage)
{
    bool lastRowAtTheBottom = false;
    for (int rows = 55; rows <= 85; ++rows) {
        printing::RecordingSurface& printer = recordingPrinter();
        drawListPrintout(printer, searchList(rows, 0), printablePage);
        int lastTextPage = 0;
        for (const Operation& text : textOperations(printer))
            lastTextPage = std::max(lastTextPage, text.page);
        for (const Operation& operation : printer.operations())
            EXPECT_LE(operation.page, lastTextPage) << rows << " rows: a page after the last row";
        const QList<Operation> texts = textOperations(printer);
        const Operation& last = texts.back();
        if (last.at.y() + printing::TextMeasure::lineHeight(last.font) + 300 > printableBottom) {
            lastRowAtTheBottom = true;
            imzametni = QStringLiteral("Dr. Ayşe Kaya");
            printing::RecordingSurface& signedPrinter = recordingPrinter();
            drawListPrintout(signedPrinter, searchList(rows, 5), printablePage);
            const Operation* signature = findText(signedPrinter, imzametni);
            ASSERT_NE(signature, nullptr);
            EXPECT_EQ(signature->page, lastTextPage + 1) << rows << " rows, signed";
        }
    }
    EXPECT_TRUE(lastRowAtTheBottom) << "one of the lists ends at its page's bottom";
}

} // namespace
