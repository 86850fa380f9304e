// Rich text from outside as the fuzzers met it: the cases of the fuzzing corpus read, written
// and read again; a cell mark after the table's paragraphs, which once ended the program; a
// document of hundreds of metafile pictures, which once took a minute; damaged rich text
// pasted into a box; and a font name holding the font table's separator.

#include "platform/richtext/Notes.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

using namespace richtext;

namespace outsideinput {

QString corpusFolder()
{
    return testsupport::testSourceFolder() + QStringLiteral("/../fuzz/corpus/rtf");
}

QByteArray corpusFile(const QString& name)
{
    QFile file(QDir(corpusFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray tableCellAfterPard = "{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\row\\pard\\cell b}";

// The images of a document, in order: their resource names.
QStringList pictureNames(const QTextDocument& document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

} // namespace outsideinput

using namespace outsideinput;

TEST(RtfOutsideInput, EveryCorpusCaseReadsWritesAndReadsBack)
{
    const QDir folder(corpusFolder());
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 2) << corpusFolder().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray rtf = corpusFile(name);
        const RtfReadResult first = RtfReader::read(rtf);
        ASSERT_TRUE(first.document);
        const RtfReadResult again = RtfReader::read(RtfWriter::write(*first.document));
        ASSERT_TRUE(again.document);
        EXPECT_EQ(again.document->toPlainText(), first.document->toPlainText());
        EXPECT_TRUE(RtfReader::read(QString::fromLatin1(rtf)).document);
    }
}

namespace outsideinput {

// The words the fuzzer puts into changed inputs (fuzz/rtf.dict), unescaped.
QList<QByteArray> dictionaryWords()
{
    QFile file(testsupport::testSourceFolder() + QStringLiteral("/../fuzz/rtf.dict"));
    QList<QByteArray> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            continue;
        words << line.mid(1, line.size() - 2).replace("\\\\", "\\").replace("\\\"", "\"");
    }
    return words;
}

// One change of the kinds the fuzzer makes: a byte changed, a brace or backslash put in, a
// range dropped or doubled, a word put in, the end cut off.
QByteArray mutated(QByteArray input, QRandomGenerator& random, const QList<QByteArray>& words)
{
    const auto at = [&] { return input.isEmpty() ? 0 : qsizetype(random.bounded(qint64(input.size()))); };
    for (int changes = 1 + int(random.bounded(3)); changes > 0; --changes) {
        switch (random.bounded(7)) {
        case 0:
            if (!input.isEmpty())
                input[at()] = char(random.bounded(256));
            break;
        case 1:
            input.insert(at(), "{}\\"[random.bounded(3)]);
            break;
        case 2: {
            const qsizetype from = at();
            input.remove(from, qsizetype(random.bounded(64)));
            break;
        }
        case 3: {
            const qsizetype from = at();
            input.insert(at(), input.mid(from, qsizetype(random.bounded(64))));
            break;
        }
        case 4:
        case 5:
            if (!words.isEmpty())
                input.insert(at(), words[int(random.bounded(qint64(words.size())))]);
            break;
        default:
            input.truncate(at());
            break;
        }
    }
    return input;
}

} // namespace outsideinput

// Changed inputs made from every case of the corpus and every fixture as the fuzzer makes them
// (a fixed seed, so a failure repeats): each written document reads back with the text of the
// document it was written from, and the start of each is told complete exactly when the whole
// reading is.
TEST(RtfOutsideInput, EveryMutantOfTheCorpusReadsBackWithItsText)
{
    QList<QByteArray> inputs;
    for (const QString& folder : {corpusFolder(), testsupport::testSourceFolder() + QStringLiteral("/platform/richtext/fixtures")}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                inputs << file.readAll();
        }
    }
    ASSERT_GE(inputs.size(), 10);
    const QList<QByteArray> words = dictionaryWords();
    ASSERT_FALSE(words.isEmpty());
    QRandomGenerator random(7919);
    int mutants = 0;
    for (const QByteArray& input : inputs) {
        // Long documents are changed a few times; each of them takes a good part of a second.
        const int rounds = input.size() > 100000 ? 2 : 400;
        for (int round = 0; round < rounds; ++round, ++mutants) {
            const QByteArray mutant = mutated(input, random, words);
            const RtfReadResult first = RtfReader::read(mutant);
            const QByteArray written = RtfWriter::write(*first.document);
            const RtfReadResult again = RtfReader::read(written);
            ASSERT_EQ(again.document->toPlainText(), first.document->toPlainText())
                << "mutant " << mutants << ": " << mutant.left(300).toStdString();
            ASSERT_EQ(RtfReader::readStart(mutant, 3).complete, first.complete)
                << "mutant " << mutants << ": " << mutant.left(300).toStdString();
        }
    }
    EXPECT_GT(mutants, 4000);
}

// A cell mark once the paragraphs have left the table (\pard, a group of their own) stands as a
// tab after the table, as readers without tables show it; the table keeps its cell.
TEST(RtfOutsideInput, ACellMarkAfterTheTableHasEndedIsATabAfterIt)
{
    const struct {
        QByteArray rtf;
        QString afterTable;
    } cases[] = {
        {tableCellAfterPard, QStringLiteral("\tb")},
        {"{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\pard\\cell b}", QStringLiteral("\tb")},
        {"{\\rtf1\\trowd\\cellx100\\cellx200\\intbl a\\cell\\row\\pard\\cell\\cell b\\row}",
         QStringLiteral("\t\tb")},
        {"{\\rtf1\\trowd\\cellx100{\\intbl a\\cell}\\cell b}", QStringLiteral("\tb")},
    };
    for (const auto& [rtf, afterTable] : cases) {
        SCOPED_TRACE(rtf.toStdString());
        for (const RtfReadResult& read : {RtfReader::read(rtf), RtfReader::read(QString::fromLatin1(rtf))}) {
            ASSERT_TRUE(read.document);
            EXPECT_TRUE(read.complete);
            QTextCursor start(read.document.get());
            start.movePosition(QTextCursor::NextBlock);
            const QTextTable* table = start.currentTable();
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("a"));
            EXPECT_EQ(read.document->lastBlock().text(), afterTable);
            EXPECT_EQ(read.document->lastBlock().position() > table->lastPosition(), true);
        }
    }
}

// The same document opened in a box shown on screen, set as a record's text and pasted into one
// with Ctrl+V as a user pastes: it shows its letters, and the text around the paste stays.
TEST(RtfOutsideInput, TheTableCaseOpensAndPastesIntoAShownBox)
{
    RichTextBox box;
    box.resize(400, 300);
    box.show();
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("table-cell-after-pard.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tableCellAfterPard);
    file.close();
    bool complete = false;
    ASSERT_TRUE(box.LoadFile(path, RichTextBox::FileType::Rtf, nullptr, &complete));
    EXPECT_TRUE(complete);
    QApplication::processEvents();
    EXPECT_TRUE(box.Text().contains(QStringLiteral("a")));
    EXPECT_TRUE(box.Text().endsWith(QStringLiteral("\tb")));

    // As a record's stored text.
    box.SetTextRTF(QString::fromLatin1(tableCellAfterPard));
    EXPECT_TRUE(box.Text().endsWith(QStringLiteral("\tb")));

    box.SetText(QStringLiteral("before after"));
    box.Select(7, 0);
    auto* pasted = new QMimeData;
    pasted->setData(QStringLiteral("text/rtf"), tableCellAfterPard);
    QApplication::clipboard()->setMimeData(pasted);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    const QString text = box.Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("before "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("after"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\tb"))) << text.toStdString();
}

// Three hundred metafile pictures shown 22 inches square (the corpus case, which took 44 s),
// and as many of each a size of its own, open in a shown box in under 2 s: a placeholder is drawn
// once a size and kind, and no larger than kPlaceholderPixels a side.
TEST(RtfOutsideInput, ThreeHundredMetafilePicturesOpenInABoxWithinTwoSeconds)
{
    QByteArray ownSizes = "{\\rtf1 ";
    for (int i = 0; i < 300; ++i)
        ownSizes += "{\\pict\\wmetafile8\\picwgoal" + QByteArray::number(31680 - i * 7) + "\\pichgoal" +
                    QByteArray::number(30000 - i * 11) + " 0100090000032200}";
    ownSizes += "\\par}";
    const struct {
        const char* name;
        QByteArray rtf;
        int mostPlaceholders;
    } cases[] = {{"one size", corpusFile(QStringLiteral("metafile-pictures-300.rtf")), 1},
                 {"each its own size", ownSizes, 300}};
    for (const auto& [name, rtf, mostPlaceholders] : cases) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(rtf.isEmpty());
        RichTextBox box;
        box.resize(600, 400);
        box.show();
        QElapsedTimer timer;
        timer.start();
        box.SetTextRTF(QString::fromLatin1(rtf));
        QApplication::processEvents();
        box.document()->pageCount(); // laid out whole
        EXPECT_LT(timer.elapsed(), 2000);

        const QStringList names = pictureNames(*box.document());
        ASSERT_EQ(names.size(), 300);
        // Sizes drawn alike share their placeholder.
        EXPECT_LE(QSet<QString>(names.begin(), names.end()).size(), mostPlaceholders);
        const QImage decoded = qvariant_cast<QImage>(
            box.document()->resource(QTextDocument::ImageResource, QUrl(names.front())));
        EXPECT_FALSE(decoded.isNull());
        EXPECT_LE(std::max(decoded.width(), decoded.height()), kPlaceholderPixels);
        // Written back as they were read.
        const QString written = box.TextRTF();
        EXPECT_EQ(written.count(QStringLiteral("\\wmetafile8")), 300);
    }
}

// A placeholder is drawn no larger than the picture is shown: a small picture's is its size.
TEST(RtfOutsideInput, APlaceholderIsDrawnAtMostAtTheSizeShown)
{
    const struct {
        double widthTwips, heightTwips;
        QSize expected;
    } cases[] = {
        {600, 300, {40, 20}},
        {30000, 15000, {kPlaceholderPixels, kPlaceholderPixels / 2}},
        {15000, 30000, {kPlaceholderPixels / 2, kPlaceholderPixels}},
        {30, 30, {8, 8}},
    };
    for (const auto& [width, height, expected] : cases) {
        const QImage image = placeholderPicture(width, height, QStringLiteral("WMF"));
        EXPECT_EQ(image.size(), expected) << width << " x " << height;
    }
}

// A font name may hold the font table's separator ";": it is written as its byte (\'3b), and
// reads back whole.
TEST(RtfOutsideInput, AFontNameHoldingASemicolonReadsBackWhole)
{
    for (const QString& fontName :
         {QStringLiteral("Clinic;Sans"), QStringLiteral(";Lead"), QStringLiteral("End;")}) {
        QTextDocument document;
        QTextCursor cursor(&document);
        CharAttributes attributes;
        attributes.fontName = fontName;
        cursor.insertText(QStringLiteral("x"), toCharFormat(attributes));
        const QByteArray rtf = RtfWriter::write(document);
        EXPECT_TRUE(rtf.contains("\\'3b")) << rtf.constData();
        const RtfReadResult read = RtfReader::read(rtf);
        QTextCursor at(read.document.get());
        at.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(charAttributes(at.charFormat(), read.document->defaultFont()).fontName, fontName)
            << rtf.constData();
        EXPECT_EQ(read.document->toPlainText(), QStringLiteral("x"));
    }
}

namespace outsideinput {

// What a document holds of its notes: every paragraph's text with the note it belongs to
// ("e" for an endnote), each reference marked [n] before its number.
QString notesDump(const QTextDocument& document)
{
    QString dump;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        dump += QStringLiteral("%1%2|")
                    .arg(format.intProperty(kNoteParagraphProperty))
                    .arg(format.boolProperty(kEndnoteProperty) ? QStringLiteral("e") : QString());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const int note = it.fragment().charFormat().intProperty(kNoteReferenceProperty);
            if (note > 0)
                dump += QStringLiteral("[%1]").arg(note);
            dump += it.fragment().text();
        }
        dump += u'\n';
    }
    return dump;
}

} // namespace outsideinput

// Notes that a word processor would not write (two references to one note, a reference to no
// note, a note no reference names, a note inside a note) read as the writer can put them back:
// writing and reading again moves no note, renumbers none and loses no letter.
TEST(RtfOutsideInput, MalformedNotesSurviveAWriteAndAReadUnchanged)
{
    const char* const cases[] = {
        "{\\rtf1 a\\chftn b\\chftn{\\footnote\\chftn N}c}",
        "{\\rtf1 a\\chftn\\chftn{\\footnote\\chftn N}c}",
        "{\\rtf1 a{\\footnote\\chftn N}b\\chftn c}",
        "{\\rtf1 a\\chftn{\\footnote\\chftn N1}b\\chftn c}",
        "{\\rtf1 a{\\footnote N1}b\\chftn{\\footnote\\chftn N2}c}",
        "{\\rtf1 a\\chftn{\\footnote\\chftn N1}b{\\footnote N2}c\\chftn{\\footnote\\chftn N3}}",
        "{\\rtf1 a\\chftn{\\footnote\\chftn N1{\\footnote N2}M}b}",
        "{\\rtf1 a\\chftn{\\footnote\\ftnalt\\chftn E1\\par E2}b\\chftn{\\footnote\\chftn\\chftn F}}",
        "{\\rtf1\\trowd\\cellx900\\intbl a\\chftn{\\footnote\\chftn N}\\cell\\row\\pard b\\chftn}",
        "{\\rtf1 {\\footnote A}{\\footnote B}x}",
    };
    for (const char* rtf : cases) {
        SCOPED_TRACE(rtf);
        const RtfReadResult first = RtfReader::read(QByteArray(rtf));
        const QString read = notesDump(*first.document);
        const QByteArray written = RtfWriter::write(*first.document);
        const RtfReadResult again = RtfReader::read(written);
        EXPECT_EQ(notesDump(*again.document), read) << written.constData();
        EXPECT_EQ(again.document->toPlainText(), first.document->toPlainText());
        const RtfReadResult third = RtfReader::read(RtfWriter::write(*again.document));
        EXPECT_EQ(notesDump(*third.document), read);
    }
}

// Rich text on the clipboard that reads as nothing to show (nested past the reader's depth,
// empty, cut before its text), pasted with Ctrl+V as rich text or as text that is rich text:
// the box tells it through its handler and keeps its text and selection; rich text that reads
// is pasted in place of the selection, untold.
TEST(RtfOutsideInput, RichTextThatPastesAsNothingIsToldAndChangesNothing)
{
    int told = 0;
    setUnreadablePasteHandler([&told] { ++told; });
    RichTextBox box;
    box.resize(400, 300);
    box.show();
    box.setFocus();
    const auto paste = [&box](const QByteArray& rtf, bool asText) {
        box.SetText(QStringLiteral("before after"));
        box.Select(7, 5);
        auto* data = new QMimeData;
        if (asText)
            data->setText(QString::fromLatin1(rtf));
        else
            data->setData(QStringLiteral("text/rtf"), rtf);
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    };
    const QByteArray unreadable[] = {
        "{\\rtf1 " + QByteArray(300, '{') + "Hasta" + QByteArray(300, '}') + "}",
        "{\\rtf1 }",
        "{\\rtf1{\\fonttbl{\\f0 Arial;}",
    };
    for (const QByteArray& rtf : unreadable) {
        for (const bool asText : {false, true}) {
            SCOPED_TRACE(rtf.left(40).toStdString() + (asText ? " as text" : " as rich text"));
            told = 0;
            paste(rtf, asText);
            EXPECT_EQ(told, 1);
            EXPECT_EQ(box.Text(), QStringLiteral("before after"));
            EXPECT_EQ(box.SelText(), QStringLiteral("after"));
        }
    }
    for (const bool asText : {false, true}) {
        told = 0;
        paste("{\\rtf1 {\\b Hasta}}", asText);
        EXPECT_EQ(told, 0);
        EXPECT_EQ(box.Text(), QStringLiteral("before Hasta"));
    }
    setUnreadablePasteHandler(nullptr);
}
