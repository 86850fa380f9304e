// The statement window's printout: its title and date lines, numbered pages that each repeat
// the header row, and the colours of the cells, on the recorded pages.

#include "accounts/AccountBook.h"
#include "accounts/StatementPrintout.h"
#include "accounts/frmekstre.h"
#include "exam/ExamFixture.h"
#include "lang/dilmetni.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "print/frmpreview1.h"
#include "core/ProgramVariables.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "support/TestToday.h"

#include <QAction>
#include <QColor>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Operation = printing::RecordingSurface::Operation;

namespace {

using testclock::today;
// A page with room for a few rows only, so that short statements run over several pages.
const QSizeF smallPage(9000, 3000);

// A test fills the window with made-up rows, takes its printout and has it drawn on a surface that
// records each operation with its page, place, font and colour. The helpers reduce the record to
// its texts in drawing order, and the tests rely on that order when they address a text by its
// index.
class StatementPrintout : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        servicestest::openDatabases();
    }
    // window() gives the same window at each call, which filled() and the tests depend on.
    // Unloading it keeps one test's rows and title out of the next.
    void TearDown() override { ui::unload(&window()); }

    frmekstre& window() { return ui::Windows::get<frmekstre>(); }

    // The window listing a statement of `count` charges of 1,00 each, recorded in order.
    frmekstre& filled(int count)
    {
        std::vector<accounts::StatementRow> rows;
        // The balance is a whole number of hundredths and falls by 100 with each charge: row 1 has
        // -100, printed as "-1,00", and row 3 has -300. So every row has a negative balance.
        for (int i = 1; i <= count; ++i)
            rows.push_back({QDateTime(today, QTime(9, 0)), u"Row %1"_s.arg(i), {}, u"1,00"_s, {}, -100 * i});
        window().fillStatement(rows);
        // Must be set before statementPrintout() is called, since the first printed line is this
        // title.
        window().setWindowTitle(u"Acme Sigorta"_s);
        return window();
    }

    // Empty texts are dropped, so an empty cell takes no place in the list, and an index counts
    // printed texts, not columns.
    static QList<Operation> textsOf(const printing::RecordingSurface& surface)
    {
        QList<Operation> texts;
        for (const Operation& operation : surface.operations())
            if (operation.kind == printing::RecordingSurface::Kind::Text && !operation.text.isEmpty())
                texts << operation;
        return texts;
    }

    // The statement of `count` rows drawn on a page.
    QList<Operation> drawn(int count, QSizeF page = smallPage)
    {
        // The surface ends with the call; the list returned holds copies of its operations.
        printing::RecordingSurface surface;
        accounts::drawStatementPrintout(surface, filled(count).statementPrintout(), page);
        return textsOf(surface);
    }

    // Pages count from 1. The drawing order is kept, so at(0) is the first text on the page; a
    // page without texts gives an empty list.
    static QList<Operation> onPage(const QList<Operation>& texts, int page)
    {
        QList<Operation> on;
        for (const Operation& text : texts)
            if (text.page == page)
                on << text;
        return on;
    }

    // Takes the page of the last text as the count, which is right because the pages are drawn one
    // after the other.
    static int pages(const QList<Operation>& texts) { return texts.isEmpty() ? 0 : texts.last().page; }
};

TEST_F(StatementPrintout, TheFirstPageOpensWithTheCaptionInBoldAndTheDateOfPrinting)
{
    // A page this tall takes the whole statement, so no page number or repeated header comes
    // between the indexes used below.
    const QList<Operation> texts = drawn(2, QSizeF(9000, 16000));
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.at(0).text, u"Acme Sigorta"_s);
    EXPECT_TRUE(texts.at(0).font.bold);
    EXPECT_EQ(texts.at(0).at, QPointF(500, 300));
    EXPECT_EQ(texts.at(1).text, dilmetni(u"dokumtarihi"_s) + u" : "_s + basic::shortDateText(today));
    EXPECT_FALSE(texts.at(1).font.bold);
    EXPECT_EQ(texts.at(1).at.x(), 500);
    EXPECT_GT(texts.at(1).at.y(), 300);
    // An empty line, then the header row in bold and blue.
    EXPECT_EQ(texts.at(2).text, dilmetni(u"Tarih"_s));
    // The date line lies one line height below 300, and the header must lie more than one and a
    // half below the date. With a height of 250, say, the date is at 550 and the header must pass
    // 925: 800 without the empty line fails, 1050 with it passes.
    EXPECT_GT(texts.at(2).at.y(), texts.at(1).at.y() + 1.5 * (texts.at(1).at.y() - 300));
    EXPECT_TRUE(texts.at(2).font.bold);
    EXPECT_EQ(texts.at(2).color, QColor(0, 0, 255));
    EXPECT_EQ(pages(texts), 1);
}

TEST_F(StatementPrintout, EveryPageAfterTheFirstIsNumberedAndRepeatsTheHeaderRow)
{
    const QList<Operation> texts = drawn(30);
    // Makes sure that the loop over the later pages covers at least two of them.
    ASSERT_GE(pages(texts), 3);
    // The blank after the hyphen tells a page number from a negative balance such as "-1,00".
    for (const Operation& text : onPage(texts, 1))
        EXPECT_FALSE(text.text.startsWith(u"- "_s)) << "the first page carries no number";
    for (int page = 2; page <= pages(texts); ++page) {
        const QList<Operation> on = onPage(texts, page);
        ASSERT_GE(on.size(), 2);
        EXPECT_EQ(on.at(0).text, u"- %1 -"_s.arg(page));
        EXPECT_EQ(on.at(0).at, QPointF(500, 300));
        EXPECT_EQ(on.at(1).text, dilmetni(u"Tarih"_s));
        EXPECT_TRUE(on.at(1).font.bold);
        EXPECT_GT(on.at(1).at.y(), on.at(0).at.y());
    }
    // Every row once, in order of entry, none below the page.
    QStringList rows;
    for (const Operation& text : texts) {
        if (text.text.startsWith(u"Row "_s))
            rows << text.text;
        EXPECT_LT(text.at.y(), smallPage.height()) << text.text.toStdString();
    }
    // A row drawn again after a page break, or lost at one, would change this count.
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows.first(), u"Row 1"_s);
    EXPECT_EQ(rows.last(), u"Row 30"_s);
}

// However the rows fall, no page holds a header without a row under it.
TEST_F(StatementPrintout, NoPageHoldsOnlyItsHeader)
{
    // Adding one row at a time moves the end of the statement down the page and over the break.
    // The delicate case is a statement that ends right at the foot of a page, where a header begun
    // too early would stand alone.
    for (int count = 1; count <= 16; ++count) {
        const QList<Operation> texts = drawn(count);
        for (int page = 1; page <= pages(texts); ++page) {
            bool hasRow = false;
            for (const Operation& text : onPage(texts, page))
                hasRow = hasRow || text.text.startsWith(u"Row "_s);
            EXPECT_TRUE(hasRow) << count << " rows, page " << page;
        }
    }
}

TEST_F(StatementPrintout, ANegativeBalancePrintsRedAndOthersInTheFontsColour)
{
    const QList<Operation> texts = drawn(1, QSizeF(9000, 16000));
    // Without this flag the test would pass even if the balance were not printed at all.
    bool seen = false;
    for (const Operation& text : texts) {
        if (text.text == u"-1,00"_s) {
            EXPECT_EQ(text.color, QColor(255, 0, 0));
            seen = true;
        } else if (text.text == u"Row 1"_s) {
            EXPECT_NE(text.color, QColor(255, 0, 0));
            EXPECT_FALSE(text.font.bold);
        }
    }
    EXPECT_TRUE(seen);
}

// The preview shows the pages the printer gets; Print there prints them once.
TEST_F(StatementPrintout, ThePreviewShowsThePrintedPagesAndPrintsThemOnRequest)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    // Taken before the pointer is moved away: the surface itself stays where it is, so the
    // reference remains good while the installed printer lives.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    frmekstre& statement = filled(200);
    int previewed = 0;
    // The answer has to be in place before the action is triggered, because the modal preview
    // keeps trigger() from returning until it is closed.
    ui::testing::answerModal<frmpreview1>([&previewed](frmpreview1& preview) {
        previewed = preview.pageCount();
        // Stands for the Print button: the request is left in this global before the preview
        // closes, and printing follows from it. It must be empty again afterwards, or the next
        // preview would seem to ask for printing too.
        yazdirilsin = u"1"_s;
        preview.close();
    });
    statement.findChild<QAction*>(u"mnuprintpreview"_s)->trigger();
    const QList<Operation> printed = textsOf(printer);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_GE(previewed, 3);
    EXPECT_EQ(pages(printed), previewed);
    EXPECT_EQ(printer.texts().count(u"Row 200"_s), 1);
    // The last page's number occurs once, so the pages went to the printer a single time; with 12
    // pages the text is "- 12 -".
    EXPECT_EQ(printer.texts().count(u"- %1 -"_s.arg(previewed)), 1);
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

TEST_F(StatementPrintout, AnEmptyStatementPrintsTitleDateAndHeader)
{
    const QList<Operation> texts = drawn(0, QSizeF(9000, 16000));
    // Title and date, then the five captions of the header row at indexes 2 to 6, the balance
    // caption being the last.
    ASSERT_EQ(texts.size(), 2 + 5);
    EXPECT_EQ(texts.at(6).text, dilmetni(u"bakiye"_s));
    EXPECT_EQ(pages(texts), 1);
}

} // namespace
