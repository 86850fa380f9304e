// Bytes written as \'xx are read in the code page of the font's character set, or of the
// document when the font names none.

#include "QtPrinters.h"
#include "platform/richtext/RtfReader.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace richtext;

namespace {

struct CodePageCase {
    const char* header;  // \ansicpg of the document, if any
    const char* charset; // \fcharset of the font, if any
    const char16_t* expected;
};

class RtfCodePages : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(RtfCodePages, ByteF0ReadsAsTheCharsetSays)
{
    const CodePageCase& c = GetParam();
    const QByteArray rtf =
        QByteArray("{\\rtf1\\ansi") + c.header + "{\\fonttbl{\\f0" + c.charset + " Arial;}}\\f0 \\'f0\xf0}";
    const QString text = RtfReader::read(rtf).document->toPlainText();
    EXPECT_EQ(text, QString::fromUtf16(c.expected)) << rtf.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, RtfCodePages,
    ::testing::Values(CodePageCase{"", "\\fcharset0", u"ðð"},              // Western
                      CodePageCase{"\\ansicpg1254", "\\fcharset0", u"ðð"}, // the font wins
                      CodePageCase{"", "\\fcharset162", u"ğğ"},            // Turkish
                      CodePageCase{"", "\\fcharset238", u"đđ"},            // Central European
                      CodePageCase{"", "\\fcharset204", u"рр"},            // Cyrillic
                      CodePageCase{"\\ansicpg1254", "", u"ğğ"},            // no charset: the document's
                      CodePageCase{"\\ansicpg1254", "\\fcharset1", u"ğğ"}, // default charset likewise
                      CodePageCase{"", "", u"ðð"}));                       // neither: Western

} // namespace
