// What the rich-text writer puts into the file: code page escapes, Unicode escapes, and
// output that depends on the document alone.

#include "QtPrinters.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace richtext;

namespace {

CharAttributes arial10()
{
    CharAttributes attributes;
    attributes.fontName = QStringLiteral("Arial");
    attributes.pointSize = 10;
    return attributes;
}

QByteArray writeText(const QString& text, const CharAttributes& attributes = arial10())
{
    QTextDocument document;
    QTextCursor(&document).insertText(text, toCharFormat(attributes));
    return RtfWriter::write(document);
}

TEST(RtfWriter, WritesTurkishLettersAsCodePageBytesAndOthersAsUnicode)
{
    const QByteArray rtf = writeText(QStringLiteral("Işık ğ € Ω"));
    // I and ş, ı, k in code page 1254; the euro sign is 0x80 there; omega has no byte, and
    // its question mark for readers without Unicode is a byte too.
    EXPECT_NE(rtf.indexOf("I\\'fe\\'fdk \\'f0 \\'80 \\u937\\'3f"), -1) << rtf.constData();
    EXPECT_NE(rtf.indexOf("\\ansicpg1254"), -1);
    EXPECT_NE(rtf.indexOf("\\fcharset162 Arial;"), -1);
    for (const char byte : rtf)
        EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << "the written rich text is plain ASCII";
}

TEST(RtfWriter, EscapesRichTextSyntaxInText)
{
    const QString text = QStringLiteral("a\\b{c}d\te");
    const QByteArray rtf = writeText(text);
    EXPECT_NE(rtf.indexOf("a\\\\b\\{c\\}d\\tab e"), -1) << rtf.constData();
    const RtfReadResult back = RtfReader::read(rtf);
    EXPECT_EQ(back.document->toPlainText(), text);
}

TEST(RtfWriter, SurrogatePairsTravelAsTwoUnicodeEscapes)
{
    const QString text = QString::fromUcs4(U"x\U0001F600y");
    const QByteArray rtf = writeText(text);
    EXPECT_NE(rtf.indexOf("x\\u-10179\\'3f\\u-8704\\'3fy"), -1) << rtf.constData();
    EXPECT_EQ(RtfReader::read(rtf).document->toPlainText(), text);
}

// Hidden text and optional hyphens are written as rich text marks them, so that other
// programs hide them and break lines at them as the writer of the document meant.
TEST(RtfWriter, WritesHiddenTextAndOptionalHyphensAsRichTextMarksThem)
{
    const QByteArray read = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                            "a{\\v b\\'fe}c\\'fe\\-d\\par}";
    const QByteArray rtf = RtfWriter::write(*RtfReader::read(read).document);
    EXPECT_NE(rtf.indexOf("a{\\v b\\'fe}c\\'fe\\-d\\par"), -1) << rtf.constData();
}

TEST(RtfWriter, EqualDocumentsWriteEqualBytesAndAnyFormatChangeShows)
{
    const QByteArray plain = writeText(QStringLiteral("same"));
    EXPECT_EQ(writeText(QStringLiteral("same")), plain);
    CharAttributes bold = arial10();
    bold.bold = true;
    EXPECT_NE(writeText(QStringLiteral("same"), bold), plain);
    CharAttributes red = arial10();
    red.color = Qt::red;
    const QByteArray redRtf = writeText(QStringLiteral("same"), red);
    EXPECT_NE(redRtf, plain);
    EXPECT_NE(redRtf.indexOf("\\red255\\green0\\blue0;"), -1);
}

TEST(RtfWriter, WritesTheSelectedPartOnly)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("first "), toCharFormat(arial10()));
    CharAttributes bold = arial10();
    bold.bold = true;
    cursor.insertText(QStringLiteral("second"), toCharFormat(bold));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("third"));

    const QByteArray part = RtfWriter::write(document, 3, 9); // "st sec"
    const RtfReadResult read = RtfReader::read(part);
    EXPECT_EQ(read.document->toPlainText(), QStringLiteral("st sec"));
    const QTextBlock block = read.document->firstBlock();
    EXPECT_FALSE(charAttributes(block.begin().fragment().charFormat(), {}).bold);
    auto it = block.begin();
    ++it;
    EXPECT_TRUE(charAttributes(it.fragment().charFormat(), {}).bold);

    // A part that holds a paragraph end keeps it.
    EXPECT_EQ(RtfReader::read(RtfWriter::write(document, 7, 16)).document->toPlainText(),
              QStringLiteral("econd\nthi"));
}

} // namespace
