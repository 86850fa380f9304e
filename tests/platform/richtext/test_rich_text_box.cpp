// The rich-text box as the windows use it: positions with CR LF paragraph ends, display
// lines at a fixed twip layout, selection properties that report mixed values, find,
// files, undo, events and the clipboard.

#include "BoxFixtures.h"
#include "DocumentDump.h"
#include "QtPrinters.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "support/TestEnvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace richtext;
using richtexttest::fixture;

namespace {

const QString kFirst =
    QStringLiteral("First paragraph of words that wrap onto more lines when the margin is narrow");

std::unique_ptr<RichTextBox> boxWith(const QString& fixtureName)
{
    auto box = std::make_unique<RichTextBox>();
    box->SetTextRTF(QString::fromLatin1(fixture(fixtureName + QStringLiteral(".rtf"))));
    return box;
}

TEST(RichTextBox, ParagraphEndsCountAsCarriageReturnAndLineFeed)
{
    auto box = boxWith(QStringLiteral("two_paragraphs"));
    const int cr = static_cast<int>(kFirst.size());
    EXPECT_EQ(box->Text(), kFirst + QStringLiteral("\r\nSecond"));

    // Selecting the carriage return, the line feed, and the first letter after them.
    box->Select(cr, 1);
    EXPECT_EQ(box->SelText(), QStringLiteral("\r"));
    box->Select(cr + 1, 1);
    EXPECT_EQ(box->SelStart(), cr + 1);
    EXPECT_EQ(box->SelLength(), 1);
    EXPECT_EQ(box->SelText(), QStringLiteral("\n"));
    box->Select(cr + 2, 1);
    EXPECT_EQ(box->SelText(), QStringLiteral("S"));
    box->Select(cr - 1, 4);
    EXPECT_EQ(box->SelText(), QStringLiteral("w\r\nS"));

    // Out-of-range values are brought into the text.
    box->Select(1000, 5);
    EXPECT_EQ(box->SelStart(), box->Text().size());
    EXPECT_EQ(box->SelLength(), 0);

    // Inserted line ends become paragraphs, reported as CR LF.
    box->SetSelText(QStringLiteral("\nx\ry\r\nz"));
    EXPECT_EQ(box->Text(), kFirst + QStringLiteral("\r\nSecond\r\nx\r\ny\r\nz"));
}

TEST(RichTextBox, DisplayLinesFollowTheRightMarginInTwips)
{
    auto box = boxWith(QStringLiteral("two_paragraphs"));
    const int cr = static_cast<int>(kFirst.size());

    box->SetRightMargin(100000);
    EXPECT_EQ(box->GetLineFromChar(0), 0);
    EXPECT_EQ(box->GetLineFromChar(cr), 0);
    EXPECT_EQ(box->GetLineFromChar(cr + 1), 0);
    EXPECT_EQ(box->GetLineFromChar(cr + 2), 1);
    EXPECT_EQ(box->GetLineFromChar(box->Text().size() + 10), 1);

    // At 2200 twips less the 200 twips indent, the first paragraph wraps at spaces, and every
    // line holds as many words as fit in 2000 twips by the surface's own measure.
    box->SetRightMargin(2200);
    printing::FontStyle arial10;
    arial10.name = QStringLiteral("Arial");
    arial10.size = 10;
    int lineStart = 0;
    int lines = 1;
    for (int i = 0; i < cr; ++i) {
        if (box->GetLineFromChar(i + 1) == box->GetLineFromChar(i))
            continue;
        ASSERT_EQ(kFirst[i], u' ') << "wrap inside a word at " << i;
        const QString line = kFirst.mid(lineStart, i - lineStart);
        const QString nextWord = kFirst.mid(i + 1).section(u' ', 0, 0);
        EXPECT_LE(printing::TextMeasure::width(arial10, line), 2000.5) << line.toStdString();
        EXPECT_GT(printing::TextMeasure::width(arial10, line + u' ' + nextWord), 2000) << line.toStdString();
        lineStart = i + 1;
        ++lines;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(box->GetLineFromChar(cr), lines - 1);
    EXPECT_EQ(box->GetLineFromChar(cr + 1), lines - 1);
    EXPECT_EQ(box->GetLineFromChar(cr + 2), lines);

    // The layout is the box's own, not the screen's: resizing the window changes nothing.
    box->resize(50, 50);
    EXPECT_EQ(box->GetLineFromChar(cr + 2), lines);
}

TEST(RichTextBox, SelectionPropertiesAreNullWhenTheSelectionMixesValues)
{
    auto box = boxWith(QStringLiteral("styled")); // "Normal bold not italic under none gone big"
    const QString text = box->Text();
    auto select = [&](const QString& part) {
        box->Select(static_cast<int>(text.indexOf(part)), part.size());
    };

    select(QStringLiteral("bold"));
    EXPECT_EQ(box->SelBold(), true);
    EXPECT_EQ(box->SelItalic(), false);
    select(QStringLiteral("Normal bold"));
    EXPECT_EQ(box->SelBold(), std::nullopt);
    EXPECT_EQ(box->SelFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(box->SelFontSize(), 12.0);
    select(QStringLiteral("under"));
    EXPECT_EQ(box->SelUnderline(), true);
    select(QStringLiteral("gone"));
    EXPECT_EQ(box->SelStrikeThru(), true);
    select(QStringLiteral("gone big"));
    EXPECT_EQ(box->SelStrikeThru(), std::nullopt);
    EXPECT_EQ(box->SelFontName(), std::nullopt);
    EXPECT_EQ(box->SelFontSize(), std::nullopt);
    select(QStringLiteral("big"));
    EXPECT_EQ(box->SelFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(box->SelFontSize(), 16.0);

    // Setting a property makes the selection uniform.
    select(QStringLiteral("Normal bold"));
    box->SetSelBold(true);
    EXPECT_EQ(box->SelBold(), true);
    box->SetSelFontSize(9.75);
    EXPECT_EQ(box->SelFontSize(), 9.75);

    auto colours = boxWith(QStringLiteral("colours")); // "auto red blue marked plain back"
    const QString colourText = colours->Text();
    colours->Select(static_cast<int>(colourText.indexOf(QStringLiteral("red"))), 3);
    EXPECT_EQ(colours->SelColor(), 0x0000FF); // &H000000FF: red in the low byte
    colours->Select(static_cast<int>(colourText.indexOf(QStringLiteral("blue"))), 4);
    EXPECT_EQ(colours->SelColor(), 0xFF0000);
    colours->Select(static_cast<int>(colourText.indexOf(QStringLiteral("red"))), 8);
    EXPECT_EQ(colours->SelColor(), std::nullopt);
    colours->Select(0, 4);
    EXPECT_EQ(colours->SelColor(), 0); // the automatic colour
    colours->SetSelColor(0x00FF00);
    EXPECT_EQ(colours->SelColor(), 0x00FF00);
}

TEST(RichTextBox, ParagraphPropertiesAndIndentsInTwips)
{
    auto box = boxWith(QStringLiteral("paragraphs"));
    const QString text = box->Text();
    auto select = [&](const QString& part) {
        box->Select(static_cast<int>(text.indexOf(part)), part.size());
    };

    select(QStringLiteral("Centered"));
    EXPECT_EQ(box->SelAlignment(), Alignment::Center);
    select(QStringLiteral("Right"));
    EXPECT_EQ(box->SelAlignment(), Alignment::Right);
    EXPECT_EQ(box->SelIndent(), 200);
    EXPECT_EQ(box->SelRightIndent(), 1000);
    select(QStringLiteral("Centered\r\nRight"));
    EXPECT_EQ(box->SelAlignment(), std::nullopt);
    EXPECT_EQ(box->SelIndent(), std::nullopt);

    // \li1440\fi-720: the first line starts at 720 and the later lines 720 further right.
    select(QStringLiteral("Hanging"));
    EXPECT_EQ(box->SelIndent(), 720);
    EXPECT_EQ(box->SelHangingIndent(), 720);
    box->SetSelIndent(1200);
    EXPECT_EQ(box->SelIndent(), 1200);
    EXPECT_EQ(box->SelHangingIndent(), 720);
    box->SetSelHangingIndent(3500);
    EXPECT_EQ(box->SelIndent(), 1200);
    EXPECT_EQ(box->SelHangingIndent(), 3500);
    EXPECT_NE(box->TextRTF().indexOf(QStringLiteral("\\li4700\\fi-3500")), -1);

    // With only a caret, the paragraph at the caret is set and read.
    box->SetSelStart(0);
    box->SetSelAlignment(Alignment::Right);
    EXPECT_EQ(box->SelAlignment(), Alignment::Right);
}

// Runs of many looks in turn, more than a paragraph or two holds, and paragraphs of indents in
// turn: every run and paragraph reads back as its own rich text states it.
TEST(RichTextBox, EveryRunAndParagraphKeepsItsOwnLookAmongManyInTurn)
{
    struct Look {
        int font;
        int halfPoints;
        bool bold;
        bool italic;
        int color; // of the colour table: 0 automatic, 1 red, 2 green
    };
    std::vector<Look> looks;
    for (int i = 0; i < 11; ++i)
        looks.push_back({i % 2, 20 + 2 * (i % 5), i % 3 == 0, i % 4 == 1, i % 3});
    QString rtf = u"{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Liberation Serif;}{\\f1\\fnil Liberation Sans;}}"
                  "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"_s;
    struct Run {
        QString text;
        Look look;
        int paragraphIndent;
    };
    std::vector<Run> runs;
    QString text;
    for (int paragraph = 0; paragraph < 12; ++paragraph) {
        const int indent = 100 * (paragraph % 3);
        rtf += u"\\pard\\li%1 "_s.arg(indent);
        for (int run = 0; run < 4; ++run) {
            const Look& look = looks[(paragraph * 4 + run) % looks.size()];
            const QString words = u"p%1r%2 "_s.arg(paragraph).arg(run);
            rtf += u"\\plain\\f%1\\fs%2%3%4\\cf%5 %6"_s.arg(look.font)
                       .arg(look.halfPoints)
                       .arg(look.bold ? u"\\b"_s : QString())
                       .arg(look.italic ? u"\\i"_s : QString())
                       .arg(look.color)
                       .arg(words);
            runs.push_back({words, look, indent});
        }
        rtf += u"\\par "_s;
    }
    RichTextBox box;
    box.SetTextRTF(rtf + u'}');
    const QString shown = box.Text();
    const qint32 colors[] = {0, 0x0000FF, 0x008000};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.text.toStdString());
        const qsizetype at = shown.indexOf(run.text);
        ASSERT_GE(at, 0);
        box.Select(static_cast<int>(at), static_cast<int>(run.text.size()));
        EXPECT_EQ(box.SelFontName(),
                  std::optional<QString>(run.look.font == 0 ? u"Liberation Serif"_s : u"Liberation Sans"_s));
        EXPECT_EQ(box.SelFontSize(), std::optional<double>(run.look.halfPoints / 2.0));
        EXPECT_EQ(box.SelBold(), std::optional<bool>(run.look.bold));
        EXPECT_EQ(box.SelItalic(), std::optional<bool>(run.look.italic));
        EXPECT_EQ(box.SelColor(), std::optional<qint32>(colors[run.look.color]));
        EXPECT_EQ(box.SelIndent(), std::optional<int>(run.paragraphIndent));
    }
}

TEST(RichTextBox, CaretFormatAppliesToTextTypedNext)
{
    RichTextBox box;
    box.SetSelFontName(QStringLiteral("Tahoma"));
    box.SetSelFontSize(14);
    box.SetSelItalic(true);
    // Values the box refuses leave the format as it is.
    box.SetSelFontSize(0);
    box.SetSelFontName(QStringLiteral(" "));
    box.SetSelText(QStringLiteral("typed"));
    box.Select(0, 5);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Tahoma"));
    EXPECT_EQ(box.SelFontSize(), 14.0);
    EXPECT_EQ(box.SelItalic(), true);
}

// The whole font at once: on the caret, text typed next takes all of it; on a selection,
// every selected character does, and a bold selection loses its bold.
TEST(RichTextBox, AWholeFontSetAtOnce)
{
    printing::FontStyle font;
    font.name = QStringLiteral("Times New Roman");
    font.size = 9.75;
    font.underline = true;
    font.strikethru = true;
    RichTextBox box;
    box.SetSelFont(font, 0x0000FF);
    box.SetSelText(QStringLiteral("typed "));
    font.bold = true;
    font.italic = true;
    box.SetSelFont(font, 0x008000);
    box.SetSelText(QStringLiteral("bold"));
    const std::vector<WalkCharacter> walk = box.CharacterWalk();
    EXPECT_EQ(walk[0].font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(walk[0].font.size, 9.75);
    EXPECT_FALSE(walk[0].font.bold);
    EXPECT_TRUE(walk[0].font.underline && walk[0].font.strikethru);
    EXPECT_EQ(walk[0].color, 0x0000FF);
    EXPECT_TRUE(walk[6].font.bold && walk[6].font.italic);
    EXPECT_EQ(walk[6].color, 0x008000);

    box.Select(0, 10);
    font.bold = false;
    box.SetSelFont(font, 0);
    box.Select(0, 10);
    EXPECT_EQ(box.SelBold(), false);
    EXPECT_EQ(box.SelItalic(), true);
    EXPECT_EQ(box.SelColor(), 0);
}

TEST(RichTextBox, FindIgnoresLetterCaseTurkishLettersIncluded)
{
    RichTextBox box;
    box.SetText(QStringLiteral("Hello World\r\nhello İSTANBUL ısı"));
    EXPECT_EQ(box.Find(QStringLiteral("hello")), 0);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 5);
    // Positions count the paragraph end as two characters.
    EXPECT_EQ(box.Find(QStringLiteral("HELLO"), 1), 13);
    EXPECT_EQ(box.SelStart(), 13);
    EXPECT_EQ(box.Find(QStringLiteral("istanbul")), 19);
    EXPECT_EQ(box.Find(QStringLiteral("ISI")), 28);
    EXPECT_EQ(box.Find(QStringLiteral("orld\r\nhe")), 7);

    // Not found, or only before the start: -1, and the selection stays.
    box.Select(2, 3);
    EXPECT_EQ(box.Find(QStringLiteral("world"), 8), -1);
    EXPECT_EQ(box.Find(QStringLiteral("absent")), -1);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 3);
    EXPECT_EQ(box.Find(QString()), -1);
}

TEST(RichTextBox, CharacterWalkReportsWhatSelectingEachCharacterReports)
{
    auto box = boxWith(QStringLiteral("two_paragraphs"));
    box->SetRightMargin(2200);
    const std::vector<WalkCharacter> walk = box->CharacterWalk();
    const int total = static_cast<int>(box->Text().size());
    ASSERT_EQ(static_cast<int>(walk.size()), total + 1);
    const int cr = static_cast<int>(kFirst.size());
    EXPECT_EQ(walk[cr].text, QStringLiteral("\r"));
    EXPECT_FALSE(walk[cr].endsLine);
    EXPECT_EQ(walk[cr + 1].text, QStringLiteral("\n"));
    EXPECT_TRUE(walk[cr + 1].endsLine);
    EXPECT_EQ(walk[total].text, QString());
    EXPECT_FALSE(walk[total].endsLine);
    EXPECT_EQ(walk[0].indent, 200);
    EXPECT_EQ(walk[cr + 1].indent, 200); // the line feed belongs to the first paragraph
    EXPECT_EQ(walk[cr + 2].indent, 720);
    EXPECT_EQ(walk[cr + 2].font.name, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(walk[cr + 2].font.bold);

    for (int i = 0; i < total; ++i) {
        box->Select(i, 1);
        ASSERT_EQ(box->SelText(), walk[i].text) << i;
        EXPECT_EQ(box->SelFontName(), walk[i].font.name) << i;
        EXPECT_EQ(box->SelFontSize(), walk[i].font.size) << i;
        EXPECT_EQ(box->SelBold(), walk[i].font.bold) << i;
        EXPECT_EQ(box->SelColor(), walk[i].color) << i;
        EXPECT_EQ(box->SelIndent(), walk[i].indent) << i;
        EXPECT_EQ(box->GetLineFromChar(i), walk[i].line) << i;
    }
}

TEST(RichTextBox, RichTextSetAndReadBackThroughTheBox)
{
    for (const char* name :
         {"plain", "styled", "turkish", "colours", "paragraphs", "picture", "two_paragraphs"}) {
        const QByteArray rtf = fixture(QString::fromLatin1(name) + QStringLiteral(".rtf"));
        const QString expected =
            QString::fromUtf8(fixture(QString::fromLatin1(name) + QStringLiteral(".expected"))).trimmed();
        RichTextBox box;
        box.SetTextRTF(QString::fromLatin1(rtf));
        EXPECT_EQ(richtexttest::dumpDocument(*box.document()), expected) << name;
        EXPECT_EQ(box.TextRTF().toLatin1(), RtfWriter::write(*RtfReader::read(rtf).document)) << name;

        // The whole content copied as the selection's rich text into another box.
        box.Select(0, box.Text().size());
        RichTextBox copy;
        copy.SetSelRTF(box.SelRTF());
        EXPECT_EQ(richtexttest::dumpDocument(*copy.document()), expected) << name;
    }
}

// Selected rich text replaces the selection, also when it holds no text.
TEST(RichTextBox, SelRtfReplacesTheSelection)
{
    RichTextBox box;
    box.SetText(QStringLiteral("one two three"));
    box.Select(4, 4);
    box.SetSelRTF(QStringLiteral("{\\rtf1 {\\b 2} }"));
    EXPECT_EQ(box.Text(), QStringLiteral("one 2 three"));
    box.Select(0, 4);
    box.SetSelRTF(QStringLiteral("{\\rtf1 }"));
    EXPECT_EQ(box.Text(), QStringLiteral("2 three"));
}

TEST(RichTextBox, TextThatIsNotRichTextGoesInAsPlainText)
{
    RichTextBox box;
    box.SetTextRTF(QStringLiteral("just words\r\nand more"));
    EXPECT_EQ(box.Text(), QStringLiteral("just words\r\nand more"));
}

TEST(RichTextBox, FilesAsRichTextAndAsPlainText)
{
    const QDir folder(testsupport::programFolder());
    auto box = boxWith(QStringLiteral("styled"));
    QString error;
    ASSERT_TRUE(
        box->SaveFile(folder.filePath(QStringLiteral("letter.rtf")), RichTextBox::FileType::Rtf, &error))
        << error.toStdString();
    RichTextBox loaded;
    ASSERT_TRUE(loaded.LoadFile(folder.filePath(QStringLiteral("letter.rtf"))));
    EXPECT_EQ(loaded.TextRTF(), box->TextRTF());

    // Plain text: Turkish letters in code page 1254, text it cannot hold in UTF-8.
    RichTextBox plain;
    plain.SetText(QStringLiteral("Şükrü\r\nı"));
    ASSERT_TRUE(plain.SaveFile(folder.filePath(QStringLiteral("a.txt")), RichTextBox::FileType::Text));
    QFile saved(folder.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("\xde\xfckr\xfc\r\n\xfd"));
    plain.SetText(QStringLiteral("Ω ş"));
    ASSERT_TRUE(plain.SaveFile(folder.filePath(QStringLiteral("b.txt")), RichTextBox::FileType::Text));
    for (const char* name : {"a.txt", "b.txt"}) {
        RichTextBox again;
        ASSERT_TRUE(again.LoadFile(folder.filePath(QString::fromLatin1(name)), RichTextBox::FileType::Text));
        EXPECT_EQ(again.Text(), QString::fromLatin1(name) == QStringLiteral("a.txt")
                                    ? QStringLiteral("Şükrü\r\nı")
                                    : QStringLiteral("Ω ş"));
    }

    // A file that is no rich text, or is missing, leaves the box as it was and says why.
    const QString before = loaded.TextRTF();
    error.clear();
    EXPECT_FALSE(
        loaded.LoadFile(folder.filePath(QStringLiteral("a.txt")), RichTextBox::FileType::Rtf, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(loaded.LoadFile(folder.filePath(QStringLiteral("missing.rtf"))));
    EXPECT_EQ(loaded.TextRTF(), before);
    EXPECT_FALSE(box->SaveFile(folder.filePath(QStringLiteral("no/such/folder/x.rtf"))));
}

// The box's own file keeps every letter in its place: code page letters beside a
// non-breaking space, a non-breaking hyphen or an optional hyphen, and a font name with
// letters outside the code page.
TEST(RichTextBox, SavingAndLoadingKeepsLettersAndFontNamesAsTheyWere)
{
    const QString text = QStringLiteral("Güneş\u00a0Sok. Çağ\u2011daş İşlem\u00adci");
    const QString fontName = QStringLiteral("Ωmega Ş");
    RichTextBox box;
    box.SetText(text);
    box.Select(0, static_cast<int>(text.size()));
    box.SetSelFontName(fontName);
    const QString path = QDir(testsupport::programFolder()).filePath(QStringLiteral("street.rtf"));
    ASSERT_TRUE(box.SaveFile(path));

    RichTextBox loaded;
    ASSERT_TRUE(loaded.LoadFile(path));
    EXPECT_EQ(loaded.Text(), text);
    loaded.Select(0, static_cast<int>(text.size()));
    EXPECT_EQ(loaded.SelFontName(), std::optional<QString>(fontName));
    EXPECT_EQ(loaded.TextRTF(), box.TextRTF());
}

// Hidden text read from rich text takes no room on the line and is written back hidden.
TEST(RichTextBox, HiddenTextTakesNoRoomAndIsWrittenBack)
{
    RichTextBox hidden;
    hidden.SetTextRTF(QStringLiteral(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Shown {\\v\\fs40 hidden words}shown\\par}"));
    RichTextBox plain;
    plain.SetTextRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Shown shown\\par}"));
    const auto firstLine = [](RichTextBox& box) {
        // The box lays its text out as it is shown; a width lays it out now.
        box.document()->setTextWidth(2000);
        const QTextBlock block = box.document()->firstBlock();
        box.document()->documentLayout()->blockBoundingRect(block);
        return block.layout()->lineAt(0);
    };
    ASSERT_TRUE(firstLine(hidden).isValid());
    ASSERT_TRUE(firstLine(plain).isValid());
    EXPECT_DOUBLE_EQ(firstLine(hidden).naturalTextWidth(), firstLine(plain).naturalTextWidth());
    EXPECT_DOUBLE_EQ(firstLine(hidden).height(), firstLine(plain).height());
    EXPECT_NE(hidden.TextRTF().indexOf(QStringLiteral("\\fs40 {\\v hidden words}")), -1)
        << hidden.TextRTF().toStdString();

    // What the user types just after the hidden text is shown (in the hidden text's look, as
    // text typed after a picture takes the picture's).
    hidden.SetSelStart(QStringLiteral("Shown ").size() + 1);
    QTest::keyClicks(&hidden, u"typed "_s);
    EXPECT_NE(hidden.TextRTF().indexOf(QStringLiteral("{\\v hidden words}typed \\plain")), -1)
        << hidden.TextRTF().toStdString();
}

// A size in odd half points (\fs19) is 9.5 points in the box, and is written as it came.
TEST(RichTextBox, OddHalfPointSizesAreKept)
{
    RichTextBox box;
    box.SetTextRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs19 small\\par}"));
    box.Select(0, 5);
    EXPECT_EQ(box.SelFontSize(), std::optional<double>(9.5));
    EXPECT_EQ(box.CharacterWalk().front().font.size, 9.5);
    EXPECT_NE(box.TextRTF().indexOf(QStringLiteral("\\fs19 small")), -1) << box.TextRTF().toStdString();
}

TEST(RichTextBox, ChangeAndSelChangeEventsAndUndo)
{
    RichTextBox box;
    box.SetText(QStringLiteral("some text"));
    QSignalSpy changes(&box, &RichTextBox::Change);
    QSignalSpy selections(&box, &RichTextBox::SelChange);

    box.Select(0, 4);
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    box.Select(0, 4);
    EXPECT_EQ(selections.count(), 1) << "the same selection again is no change";

    box.SetSelBold(true); // a change of format is a change of the document
    EXPECT_EQ(changes.count(), 1);

    // The user types at the end.
    box.setFocus();
    box.SetSelStart(box.Text().size());
    const int before = changes.count();
    QTest::keyClicks(&box, u"!!"_s);
    EXPECT_EQ(box.Text(), QStringLiteral("some text!!"));
    EXPECT_GT(changes.count(), before);
    EXPECT_TRUE(box.CanUndo());
    box.Undo();
    EXPECT_EQ(box.Text(), QStringLiteral("some text"));
}

TEST(RichTextBox, CopyPutsRichAndPlainTextAndPasteTakesRichTextFirst)
{
    auto box = boxWith(QStringLiteral("styled"));
    const QString text = box->Text();
    box->Select(static_cast<int>(text.indexOf(QStringLiteral("bold"))), 4);
    box->copy();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/rtf")));
    EXPECT_TRUE(RtfReader::looksLikeRtf(data->data(QStringLiteral("text/rtf"))));
    EXPECT_EQ(data->text(), QStringLiteral("bold"));

    RichTextBox target;
    target.SetText(QStringLiteral("[]"));
    target.SetSelStart(1);
    target.paste();
    EXPECT_EQ(target.Text(), QStringLiteral("[bold]"));
    target.Select(1, 4);
    EXPECT_EQ(target.SelBold(), true);

    // Plain text alone goes in as plain text.
    auto* plain = new QMimeData;
    plain->setText(QStringLiteral("x\r\ny"));
    QApplication::clipboard()->setMimeData(plain);
    target.SetSelStart(0);
    target.paste();
    EXPECT_EQ(target.Text(), QStringLiteral("x\r\ny[bold]"));

    // Rich text handed over as plain text (as the windows' own Copy does) keeps its format.
    QApplication::clipboard()->setText(box->SelRTF());
    RichTextBox fromText;
    fromText.paste();
    EXPECT_EQ(fromText.Text(), QStringLiteral("bold"));
    fromText.Select(0, 4);
    EXPECT_EQ(fromText.SelBold(), true);
}

} // namespace

// The rich text is written once for each state of the box and follows every change after it:
// the content set anew, typing, a format, an undo, and the page set on the document without a
// change of its text. The content set from rich text reports its change and its selection, and
// the box keeps its tab stops.
TEST(RichTextBox, TheRichTextFollowsEveryChangeOfTheContent)
{
    RichTextBox box;
    const double tabs = box.tabStopDistance();
    QSignalSpy changes(&box, &RichTextBox::Change);
    QSignalSpy selections(&box, &RichTextBox::SelChange);
    box.SetTextRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 first\\par}"_s);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_GE(selections.count(), 1);
    const QString first = box.TextRTF();
    EXPECT_TRUE(first.contains(u"first"_s));
    EXPECT_EQ(box.TextRTF(), first);
    EXPECT_EQ(box.tabStopDistance(), tabs);

    box.SetTextRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 second\\par}"_s);
    EXPECT_EQ(changes.count(), 2);
    const QString second = box.TextRTF();
    EXPECT_TRUE(second.contains(u"second"_s) && !second.contains(u"first"_s)) << second.toStdString();

    box.setFocus();
    box.SetSelStart(box.Text().size());
    QTest::keyClicks(&box, u" typed"_s);
    const QString typed = box.TextRTF();
    EXPECT_TRUE(typed.contains(u"second typed"_s)) << typed.toStdString();

    box.Select(0, 6);
    box.SetSelBold(true);
    const QString bold = box.TextRTF();
    EXPECT_NE(bold, typed);
    EXPECT_TRUE(bold.contains(u"\\b"_s));
    box.Undo();
    EXPECT_EQ(box.TextRTF(), typed);

    setPageSetup(*box.document(), PageSetup{11906, 16838, 1134, 1134, 1134, 1134, false});
    EXPECT_TRUE(box.TextRTF().contains(u"\\paperw11906"_s)) << box.TextRTF().toStdString();
    EXPECT_EQ(box.tabStopDistance(), tabs);
}
