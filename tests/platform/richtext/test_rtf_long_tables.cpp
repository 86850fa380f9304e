// Tables as documents from outside bring them: rows of differing cells, empty rows, a table that
// ends the document, and tables of thousands of rows, read with work that grows as the rows
// (the table is reshaped a few times, not once a row); and groups nested past the reader's depth
// before a part it keeps as read (a header, a picture it does not draw), which are written back
// as whole groups so that the document reads back with its text.

#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfTokenizer.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>
#include <gtest/gtest.h>

using namespace richtext;
using namespace Qt::StringLiterals;

namespace longtables {

// The first table of a document: its rows as "cell|cell|cell" joined by ";".
QString tableGrid(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextTable* table = QTextCursor(block).currentTable();
        if (!table)
            continue;
        QStringList rows;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                QTextCursor text = cell.firstCursorPosition();
                text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << text.selectedText();
            }
            rows << cells.join(u'|');
        }
        return rows.join(u';');
    }
    return QStringLiteral("no table");
}

QByteArray tableOfRows(int rows)
{
    QByteArray rtf = "{\\rtf1\\ansi Liste\\par\n";
    for (int row = 0; row < rows; ++row)
        rtf += "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Hasta " + QByteArray::number(row) +
               "\\cell 12.04.1960\\cell Kontrol\\cell\\row\n";
    return rtf + "\\pard Son\\par}";
}

QByteArray nested(int depth, const QByteArray& inside)
{
    return QByteArray(depth, '{') + inside + QByteArray(depth, '}');
}

} // namespace longtables

using namespace longtables;

// Each row has the cells it defines; a later row with more cells than the first widens the table
// (its cells are not merged into the last one), one with fewer leaves the rest empty.
TEST(RtfLongTables, EveryRowKeepsItsOwnCells)
{
    const struct {
        const char* rtf;
        const char* grid;
        const char* after;
    } cases[] = {
        {"{\\rtf1\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row"
         "\\trowd\\cellx100\\cellx200\\cellx300\\intbl c\\cell d\\cell e\\cell\\row\\pard Son\\par}",
         "a|b|;c|d|e", "Son"},
        {"{\\rtf1\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row"
         "\\trowd\\cellx100\\intbl c\\cell\\row\\pard Son\\par}",
         "a|b;c|", "Son"},
        {"{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\row\\trowd\\cellx100\\intbl\\cell\\row"
         "\\trowd\\cellx100\\intbl\\cell\\row\\pard Son\\par}",
         "a;;", "Son"},
        {"{\\rtf1\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row"
         "\\trowd\\cellx100\\cellx200\\intbl c\\cell d\\cell\\row}",
         "a|b;c|d", ""},
        {"{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\row\\trowd\\cellx100\\cellx200\\cellx300\\cellx400"
         "\\intbl b\\cell c\\cell d\\cell e\\cell\\row\\trowd\\cellx100\\intbl f\\cell\\row\\pard Son}",
         "a|||;b|c|d|e;f|||", "Son"},
    };
    for (const auto& [rtf, grid, after] : cases) {
        SCOPED_TRACE(rtf);
        const RtfReadResult read = RtfReader::read(QByteArray(rtf));
        EXPECT_TRUE(read.complete);
        EXPECT_EQ(tableGrid(*read.document), QString::fromLatin1(grid));
        EXPECT_EQ(read.document->lastBlock().text(), QString::fromLatin1(after));
        EXPECT_FALSE(QTextCursor(read.document->lastBlock()).currentTable());
        // Written and read again: the same rows.
        const RtfReadResult again = RtfReader::read(RtfWriter::write(*read.document));
        EXPECT_EQ(tableGrid(*again.document), QString::fromLatin1(grid));
        EXPECT_EQ(again.document->toPlainText(), read.document->toPlainText());
    }
}

// A table of 16,000 rows (1.7 MB) is reshaped a few times, as its rows double, not once a row:
// the work of reading it grows as its rows. Its rows all stand, none made ahead is left over,
// and it writes and reads back whole.
TEST(RtfLongTables, ALongTableIsReshapedAFewTimesNotOnceARow)
{
    for (const int rows : {1, 2, 3, 1000, 16000}) {
        SCOPED_TRACE(rows);
        const RtfReadResult read = RtfReader::read(tableOfRows(rows));
        ASSERT_TRUE(read.complete);
        EXPECT_LE(read.tableReshapes, 2 + static_cast<int>(std::ceil(std::log2(rows))));
        QTextCursor start(read.document.get());
        start.movePosition(QTextCursor::NextBlock);
        const QTextTable* table = start.currentTable();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows(), rows);
        EXPECT_EQ(table->columns(), 3);
        const QTextTableCell last = table->cellAt(rows - 1, 0);
        EXPECT_EQ(last.firstCursorPosition().block().text(), QStringLiteral("Hasta %1").arg(rows - 1));
        EXPECT_EQ(read.document->lastBlock().text(), QStringLiteral("Son"));
        if (rows > 1000)
            continue;
        const RtfReadResult again = RtfReader::read(RtfWriter::write(*read.document));
        EXPECT_EQ(again.document->toPlainText(), read.document->toPlainText());
        EXPECT_EQ(tableGrid(*again.document), tableGrid(*read.document));
    }
}

// A group nested past the reader's depth, right before a header or a picture that is kept as
// read: the kept part starts at its own brace, is one whole group, and the document written
// reads back with the text it had.
TEST(RtfLongTables, APartKeptAfterGroupsPastTheDepthIsWrittenBackWhole)
{
    const QByteArray deep = nested(200, "{x}\\header H}{y");
    const struct {
        const char* name;
        QByteArray rtf;
    } cases[] = {
        {"header after a skipped group", "{\\rtf1 A" + nested(200, "{\\b x}\\header Kopf") + "B\\par C}"},
        {"header after a skipped group, deeper", "{\\rtf1 A" + nested(260, "{x}\\header Kopf") + "B\\par C}"},
        {"picture after a skipped group",
         "{\\rtf1 A" + nested(200, "{x}\\pict\\wmetafile8\\picwgoal100\\pichgoal100 0100") + "B\\par C}"},
        {"footer after skipped groups", "{\\rtf1 A" + nested(200, "{{x}}{y}\\footer F") + "B\\par C}"},
        {"header of its own after", "{\\rtf1 A" + nested(200, "{x}") + "{\\header Kopf}B\\par C}"},
        {"a group left open", "{\\rtf1 A" + nested(199, "{x}\\header " + deep) + "B\\par C}"},
    };
    for (const auto& [name, rtf] : cases) {
        SCOPED_TRACE(name);
        const RtfReadResult first = RtfReader::read(rtf);
        for (const QByteArray& kept : keptGroups(*first.document))
            EXPECT_TRUE(isWholeGroup(kept)) << kept.constData();
        const QByteArray written = RtfWriter::write(*first.document);
        const RtfReadResult again = RtfReader::read(written);
        EXPECT_TRUE(again.complete) << written.constData();
        EXPECT_EQ(again.document->toPlainText(), first.document->toPlainText()) << written.constData();
        EXPECT_TRUE(first.document->toPlainText().startsWith(u'A'));
    }
}

// What counts as one whole group, which alone is written back as read.
TEST(RtfLongTables, AWholeGroupOpensWithItsBraceAndClosesAtItsEnd)
{
    const struct {
        QByteArray raw;
        bool whole;
    } cases[] = {
        {"{\\header H}", true},
        {"{a{b}{c{d}}}", true},
        {"{a\\{b}", true},
        {"{\\bin3 }}}}", true},
        {"{x}\\header H}", false},
        {"{x}{y}", false},
        {"{a{b}", false},
        {"{a\\}", false},
        {"\\header H}", false},
        {"", false},
        {"{\\bin9 }}", false},
    };
    for (const auto& [raw, whole] : cases)
        EXPECT_EQ(isWholeGroup(raw), whole) << raw.constData();
}

// The start of a long document is read as far as the lines asked for (a paragraph, or a table's
// row, each at least a line), and tells whether the whole input reads to its end as a whole
// reading does: a cut document is incomplete, whatever its start holds.
TEST(RtfLongTables, TheStartOfADocumentIsReadAsFarAsItsLinesAndToldWholeOrCut)
{
    const QByteArray table = tableOfRows(16000);
    const RtfReadResult start = RtfReader::readStart(table, 160);
    EXPECT_TRUE(start.complete);
    QTextCursor inTable(start.document.get());
    inTable.movePosition(QTextCursor::NextBlock);
    ASSERT_TRUE(inTable.currentTable());
    EXPECT_EQ(inTable.currentTable()->rows(), 159) << "the first line is the paragraph before the table";
    EXPECT_EQ(inTable.currentTable()->cellAt(158, 0).firstCursorPosition().block().text(), u"Hasta 158"_s);

    const QByteArray cases[] = {
        table,
        table.left(table.size() - 1),
        table.left(table.size() / 2),
        "{\\rtf1 a\\par b\\par c\\par}",
        "{\\rtf1 a\\par b\\par c\\par",
        "{\\rtf1 a\\par {\\bin3 }}}b\\par c\\par}",
        "{\\rtf1 a\\par {\\bin3 }}}b\\par c\\par",
        "{\\rtf1 a\\par b\\par c\\par}}}junk{",
        "junk{\\rtf1 a\\par b\\par}",
        "{\\rtf1 a\\par b\\par c\\par \\}}",
        "{\\rtf1 a\\par b\\par c\\par \\}",
        "{\\rtf1 a\\par " + nested(300, "x") + "b\\par}",
        "{\\rtf1 a\\par " + nested(300, "x") + "b\\par",
        "a\\par b\\par}",
    };
    for (const QByteArray& rtf : cases) {
        SCOPED_TRACE(rtf.right(60).toStdString());
        const bool whole = RtfReader::read(rtf).complete;
        for (const int lines : {1, 2, 3, 1000})
            EXPECT_EQ(RtfReader::readStart(rtf, lines).complete, whole) << lines;
    }
    const RtfReadResult two = RtfReader::readStart("{\\rtf1 a\\par b\\par c\\par d}", 2);
    EXPECT_EQ(two.document->toPlainText(), u"a\nb"_s);
}
