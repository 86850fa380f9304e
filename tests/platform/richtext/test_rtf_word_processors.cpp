// Documents as word processors write them: the page, headers and footers, footnotes, tables,
// lists, tab stops, line spacing, page breaks and pictures that cannot be drawn are read and
// kept, and written so that they read back the same. With LibreOffice installed, documents
// also travel through it both ways.

#include "BoxFixtures.h"
#include "DocumentDump.h"
#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace richtext;
using namespace Qt::StringLiterals;
using richtexttest::dumpDocument;
using richtexttest::fixture;

namespace {

// Reads one word-processor document and checks what the reader keeps of it: page, header and
// footer, footnote, tabs, lists, table and pictures. The fixture class reads the document afresh
// for each of its tests, which then find their paragraph by its first words and look at the
// formats there. Later tests write the document and read it again, comparing text dumps and bytes,
// and load it into a RichTextBox. The last test sends it through LibreOffice and is skipped where
// that is not installed.
QTextBlock blockStarting(const QTextDocument& document, const QString& text)
{
    // The walk goes through table cells as well as body text, in document order, and the first
    // match wins. A search text must therefore not also begin an earlier paragraph.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(text))
            return block;
    // This records a failure but does not stop the test. The invalid block returned has default
    // formats, no list and no table, so callers can go on using it without a crash.
    ADD_FAILURE() << "no paragraph starts with " << text.toStdString();
    return {};
}

class WordProcessorDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = fixture(u"documents/word_processor.rtf"_s);
        read = RtfReader::read(source);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // rely on a completely read document.
        ASSERT_TRUE(read.complete);
    }
    // The reference points into read, so it is valid only as long as the fixture object.
    const QTextDocument& document() const { return *read.document; }

    // The raw bytes stay at hand because some tests compare kept parts with the source byte for
    // byte or cut it short.
    QByteArray source;
    RtfReadResult read;
};

TEST_F(WordProcessorDocument, KeepsThePageAndTheHeaderAndFooterAsWritten)
{
    const PageSetup page = pageSetup(document());
    // RTF measures in twips, 1440 to the inch: 11906 by 16838 is A4, a margin of 1134 is 2 cm and
    // one of 1417 is 2.5 cm.
    EXPECT_EQ(page.paperWidth, 11906);
    EXPECT_EQ(page.paperHeight, 16838);
    EXPECT_EQ(page.marginLeft, 1134);
    EXPECT_EQ(page.marginRight, 1134);
    EXPECT_EQ(page.marginTop, 1417);
    EXPECT_EQ(page.marginBottom, 1134);
    const QByteArrayList kept = keptGroups(document());
    ASSERT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept[0].startsWith("{\\header\\pard\\plain\\qc"));
    EXPECT_TRUE(kept[0].endsWith("\\par}"));
    EXPECT_TRUE(kept[1].startsWith("{\\footer"));
    // A kept group has to be a literal piece of the source, so a header parsed and put together
    // again in other words would fail here.
    EXPECT_TRUE(source.contains(kept[0]));
    EXPECT_TRUE(source.contains(kept[1]));
    EXPECT_FALSE(document().toPlainText().contains(u"Sayfa"_s)) << "the footer is not body text";
    const QByteArray written = RtfWriter::write(document());
    EXPECT_TRUE(written.contains(kept[0]));
    EXPECT_TRUE(written.contains(kept[1]));
    EXPECT_TRUE(written.contains("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134"));
}

TEST_F(WordProcessorDocument, KeepsTheFootnoteNumberedAndItsText)
{
    // The note's number stands directly behind the word it belongs to, hence metin1 with no space.
    // The note's own text is found elsewhere, led by the same number.
    EXPECT_TRUE(document().toPlainText().startsWith(u"Baş kalın metin1\n"_s));
    EXPECT_TRUE(document().toPlainText().contains(u"1 Dipnot çürük."_s));
}

TEST_F(WordProcessorDocument, KeepsTabStopsLineSpacingAndThePageBreak)
{
    const ParagraphAttributes tabs = paragraphAttributes(blockStarting(document(), u"Ad\t"_s).blockFormat());
    // Vectors compare in order, so the stops are expected in this sequence, which is not sorted by
    // position.
    const std::vector<TabStop> expected{
        {4320, TabStop::Right}, {6480, TabStop::Center}, {2160, TabStop::Left}};
    EXPECT_EQ(tabs.tabs, expected);
    const ParagraphAttributes spaced =
        paragraphAttributes(blockStarting(document(), u"Bir buçuk"_s).blockFormat());
    // With multiple spacing, 240 stands for a single line, so 360 is one and a half lines. Qt must
    // get this as a proportional height, not a fixed one.
    EXPECT_EQ(spaced.lineSpacing, 360);
    EXPECT_TRUE(spaced.lineSpacingMultiple);
    EXPECT_EQ(blockStarting(document(), u"Bir buçuk"_s).blockFormat().lineHeightType(),
              QTextBlockFormat::ProportionalHeight);
    EXPECT_TRUE(
        paragraphAttributes(blockStarting(document(), u"Yeni sayfa."_s).blockFormat()).pageBreakBefore);
    // A paragraph without a break is checked too, since a reader that marked every paragraph would
    // pass the check above.
    EXPECT_FALSE(paragraphAttributes(blockStarting(document(), u"Tablodan"_s).blockFormat()).pageBreakBefore);
}

TEST_F(WordProcessorDocument, KeepsListsAsListsWithoutTypedLabels)
{
    const QString text = document().toPlainText();
    // Labels typed into the text would show twice, once as text and once drawn by the list.
    EXPECT_FALSE(text.contains(u"1.\t"_s));
    EXPECT_FALSE(text.contains(u"·"_s));
    const QTextList* bullets = blockStarting(document(), u"Birinci madde"_s).textList();
    ASSERT_TRUE(bullets);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    const QTextList* nested = blockStarting(document(), u"Alt madde"_s).textList();
    ASSERT_TRUE(nested);
    // Qt counts list indents from 1 at the outer level, so 2 is one level down.
    EXPECT_EQ(nested->format().indent(), 2);
    const QTextBlock first = blockStarting(document(), u"Numaralı"_s);
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(first.textList()->itemText(first), u"1."_s);
    const QTextBlock second = blockStarting(document(), u"İkinci"_s);
    // Both paragraphs must belong to the same list object. Qt numbers an item by its place in its
    // list, so in a list of its own the second item would show 1. again.
    ASSERT_EQ(second.textList(), first.textList());
    EXPECT_EQ(first.textList()->itemText(second), u"2."_s);
}

TEST_F(WordProcessorDocument, KeepsTheTableAsATable)
{
    const QTextBlock patient = blockStarting(document(), u"Hasta"_s);
    const QTextTable* table = QTextCursor(patient).currentTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    const auto cellText = [table](int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        // The selection runs from the first to the last position inside the cell, so it takes in
        // all its paragraphs without crossing into the next cell. selectedText() puts U+2029
        // between paragraphs, which is why the two-paragraph cell below is expected with a
        // ParagraphSeparator.
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), u"Hasta"_s);
    EXPECT_EQ(cellText(0, 1), u"Tanı"_s);
    EXPECT_EQ(cellText(1, 0), u"Ayşe"_s);
    EXPECT_EQ(cellText(1, 1), u"Grip"_s + QChar(QChar::ParagraphSeparator) + u"ateş"_s);
    // The paragraph has to lie outside the table, which shows that the table was closed before it.
    EXPECT_FALSE(QTextCursor(blockStarting(document(), u"Tablodan"_s)).currentTable());
}

TEST_F(WordProcessorDocument, ShowsAPictureItCannotDrawAsAPlaceholderWrittenBackUnchanged)
{
    int drawn = 0;
    QList<QByteArray> kept;
    for (QTextBlock block = document().begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            // Placeholders are image formats too; only this property tells them from pictures that
            // are really drawn.
            if (format.hasProperty(kKeptPictureProperty))
                kept << format.property(kKeptPictureProperty).toByteArray();
            else
                ++drawn;
        }
    EXPECT_EQ(drawn, 1) << "the PNG of the picture pair";
    ASSERT_EQ(kept.size(), 1) << "the metafile alone, not the pair's stand-in";
    const QByteArray wmf =
        "{\\pict\\wmetafile8\\picw2000\\pich1000\\picwgoal1134\\pichgoal567 010009000003220000000000}";
    EXPECT_EQ(kept[0], wmf);
    EXPECT_EQ(RtfWriter::write(document()).count(wmf), 1);
}

TEST_F(WordProcessorDocument, WritesWhatReadsBackTheSame)
{
    const QByteArray written = RtfWriter::write(document());
    const RtfReadResult again = RtfReader::read(written);
    EXPECT_TRUE(again.complete);
    // The dumps are compared as std::string so that googletest prints them readably when they
    // differ.
    EXPECT_EQ(dumpDocument(*again.document).toStdString(), dumpDocument(document()).toStdString())
        << written.constData();
    // The first output may differ from the source, but writing what was read from it must change
    // nothing more.
    EXPECT_EQ(RtfWriter::write(*again.document), written);
}

TEST_F(WordProcessorDocument, EveryTruncationReadsWithoutFault)
{
    // Its footnote moves behind the text, so a cut text is no beginning of the whole; every
    // cut is read all the same, tables and lists left open included.
    for (qsizetype cut = 0; cut < source.size(); ++cut) {
        const RtfReadResult part = RtfReader::read(source.left(cut));
        ASSERT_TRUE(part.document);
        // Only a cut that drops the last one or two bytes may still count as complete. For 1000
        // bytes, cuts up to 997 must be reported incomplete, while 998 and 999 may go either way.
        EXPECT_FALSE(part.complete && cut + 2 < source.size()) << cut;
        // The result is not looked at: the call shows that documents with tables or lists left
        // open can also be written.
        RtfWriter::write(*part.document);
    }
}

TEST_F(WordProcessorDocument, TheBoxKeepsItAll)
{
    RichTextBox box;
    // Latin-1 maps each byte to the character of the same value and back, so the RTF passes
    // through QString unchanged.
    box.SetTextRTF(QString::fromLatin1(source));
    EXPECT_EQ(dumpDocument(*box.document()).toStdString(), dumpDocument(document()).toStdString());
    EXPECT_EQ(box.TextRTF().toLatin1(), RtfWriter::write(document()));
}

// --- Through LibreOffice, where it is installed --------------------------------------------

QString libreOffice()
{
    for (const char* name : {"soffice", "libreoffice"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty())
            return path;
    return {};
}

// Converts a file with LibreOffice into the folder; the converted file's path, or empty.
QString convert(const QString& office, const QString& file, const QString& format, const QString& folder)
{
    QProcess process;
    // The profile lies in the given folder, which keeps the run apart from the user's own settings
    // and from an instance already open.
    process.start(office, {u"--headless"_s, u"-env:UserInstallation=file://"_s + folder + u"/profile"_s,
                           u"--convert-to"_s, format, u"--outdir"_s, folder + u"/out"_s, file});
    // The wait is at most two minutes and also fails if the program could not be started.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    // The output extension is the part of the format before the first colon: txt:Text
    // (encoded):UTF8 turns ours.rtf into ours.txt.
    const QString name = QFileInfo(file).completeBaseName() + u'.' + format.section(u':', 0, 0);
    const QString path = folder + u"/out/"_s + name;
    // An exit code of zero is not taken as proof of a conversion; the path is returned only if the
    // file is there.
    return QFile::exists(path) ? path : QString();
}

TEST(LibreOffice, OpensOurDocumentsAsWrittenAndOursOpenItsOwn)
{
    const QString office = libreOffice();
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed: the documents are not sent through it";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ours = folder.filePath(u"ours.rtf"_s);
    {
        // The inner scope closes the file, and so flushes it to disk, before LibreOffice opens it.
        QFile file(ours);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(RtfWriter::write(*RtfReader::read(fixture(u"documents/word_processor.rtf"_s)).document));
    }
    // Ours in LibreOffice: the text complete.
    const QString text = convert(office, ours, u"txt:Text (encoded):UTF8"_s, folder.path());
    ASSERT_FALSE(text.isEmpty());
    QFile plain(text);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QString words = QString::fromUtf8(plain.readAll());
    for (const QString& expected :
         {u"Baş kalın metin"_s, u"Numaralı"_s, u"Grip"_s, u"ateş"_s, u"Yeni sayfa."_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString();

    // LibreOffice's own rich text of the same document, read by ours.
    QDir().mkpath(folder.filePath(u"theirs"_s));
    // A folder of its own gives this second run a fresh profile and output place, and its result,
    // also named ours.rtf, stays apart from the input.
    const QString theirs = convert(office, ours, u"rtf"_s, folder.filePath(u"theirs"_s));
    ASSERT_FALSE(theirs.isEmpty());
    QFile back(theirs);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const RtfReadResult read = RtfReader::read(back.readAll());
    const PageSetup page = pageSetup(*read.document);
    EXPECT_EQ(page.paperWidth, 11906);
    EXPECT_EQ(page.paperHeight, 16838);
    EXPECT_TRUE(QTextCursor(blockStarting(*read.document, u"Hasta"_s)).currentTable());
    EXPECT_TRUE(blockStarting(*read.document, u"Numaralı"_s).textList());
    // LibreOffice may word the header and footer differently, so only their number is checked, not
    // their bytes.
    EXPECT_EQ(keptGroups(*read.document).size(), 2);
}

} // namespace
