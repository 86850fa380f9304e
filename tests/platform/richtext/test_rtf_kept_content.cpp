// What documents from word processors carry besides plain runs, read from rich text and
// kept through writing and reading again: characters written as control symbols next to
// code page letters, font names outside the code page, hidden text, optional hyphens,
// text boxes, pictures in shapes, footnotes, half-point sizes.

#include "DocumentDump.h"
#include "QtPrinters.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace richtext;
using richtexttest::dumpDocument;

namespace {

// A 2 x 3 pixel PNG picture as rich text writes it.
#define PNG_2X3                                                                                              \
    "89504e470d0a1a0a0000000d4948445200000002000000030802000000368849d60000001049444154789c63f8cfc00044"     \
    "0c28140044d005fba4cfde800000000049454e44ae426082"

// The font table every case starts with, unless the case is about the font table.
#define HEADER "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\\f0 "

struct KeptCase {
    const char* name;
    const char* rtf;
    const char* expected; // DocumentDump's account, UTF-8
};

class RtfKeptContent : public ::testing::TestWithParam<KeptCase> {};

TEST_P(RtfKeptContent, ReadsAsExpectedAndSurvivesWritingAndReadingAgain)
{
    const QByteArray rtf(GetParam().rtf);
    const std::string expected(GetParam().expected);

    const RtfReadResult read = RtfReader::read(rtf);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(dumpDocument(*read.document).toStdString(), expected);
    EXPECT_EQ(dumpDocument(*RtfReader::read(QString::fromLatin1(rtf)).document).toStdString(), expected);

    const QByteArray written = RtfWriter::write(*read.document);
    const RtfReadResult again = RtfReader::read(written);
    EXPECT_EQ(dumpDocument(*again.document).toStdString(), expected) << written.constData();
    EXPECT_EQ(RtfWriter::write(*again.document), written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfKeptContent,
    ::testing::Values(
        // Bytes of the code page read before a control symbol come before its character.
        KeptCase{"NonBreakingSpaceAfterCodePageLetters", HEADER "G\\'fcne\\'fe\\~Sok}",
                 "[Arial 12]Güneş<nbsp>Sok"},
        KeptCase{"NonBreakingHyphenAfterCodePageLetters", HEADER "\\'c7a\\'f0\\_da\\'fe}",
                 "[Arial 12]Çağ<nbhyphen>daş"},
        KeptCase{"OptionalHyphen", HEADER "\\'c7ekirde\\'f0\\-in}", "[Arial 12]Çekirdeğ<shy>in"},
        // A font name outside the code page travels as \uN with a stand-in byte.
        KeptCase{"FontNameInUnicode",
                 "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 \\'c7\\u1052\\'3f\\u1057\\'3f "
                 "Sans;}{\\f1\\fnil\\fcharset162 \\uc0\\u937 mega;}}\\f0 x\\f1 y}",
                 "[ÇМС Sans 12]x[Ωmega 12]y"},
        KeptCase{"UnicodeStandInsAsBytes", HEADER "a\\u937\\'3fb\\uc2\\u8364\\'3f\\'3fc}", "[Arial 12]aΩb€c"},
        KeptCase{"HiddenText", HEADER "Shown {\\v hidden {\\b words}\\'fe}\\v0 shown\\v more\\v0\\par}",
                 "[Arial 12]Shown <hidden hidden >[Arial 12 b]<hidden words>[Arial 12]<hidden ş>"
                 "shown<hidden more>"},
        // A text box's text stands where the box is anchored; the shape's result, which holds
        // the same for readers without shapes, is not read again.
        KeptCase{"TextBoxWithoutResult",
                 HEADER
                 "Before {\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt boxed}}} after\\par}",
                 "[Arial 12]Before boxed after"},
        KeptCase{"ResultOfAShapeThatShowsNothingIsRead",
                 HEADER "A{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 20}}}{\\shprslt B}}C\\par}",
                 "[Arial 12]ABC"},
        KeptCase{
            "PictureShapeWithResult",
            HEADER
            "A{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip\\picwgoal30\\pichgoal30 " PNG_2X3
            "}}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picwgoal300\\pichgoal450 " PNG_2X3
            "}}}}{\\shprslt{\\pict\\pngblip\\picwgoal600\\pichgoal900 " PNG_2X3 "}}}B\\par}",
            "[Arial 12]A<picture 300x450 twips, 2x3 px>B"},
        KeptCase{"PicturesInAShapeGroup",
                 HEADER
                 "{\\shpgrp{\\*\\shpinst{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " PNG_2X3
                 "}}}}}}{\\shprslt lost}}\\par}",
                 "[Arial 12]<picture 30x45 twips, 2x3 px>"},
        // Footnotes follow the text, numbered as their references in the text.
        KeptCase{"Footnotes",
                 HEADER
                 "Text{\\super\\chftn}{\\footnote\\pard\\plain\\f0{\\super\\chftn} First note.}, more"
                 "{\\super\\chftn}{\\footnote\\pard\\plain\\f0\\qc{\\super\\chftn} Second {\\b note}.\\par} "
                 "end.\\par}",
                 "[Arial 12]Text1, more2 end.\n[Arial 12]1 First note.\ncenter| [Arial 12]2 Second [Arial 12 "
                 "b]note[Arial 12]."},
        KeptCase{"FootnoteSeparatorsAreNotText",
                 HEADER "{\\ftnsep\\chftnsep\\par}{\\*\\ftnsepc\\chftnsepc\\par}Body{\\footnote Note}\\par}",
                 "[Arial 12]Body\n[Arial 12]Note"},
        KeptCase{"OddHalfPointSize", HEADER "\\fs19 Small \\fs21 larger}",
                 "[Arial 9.5]Small [Arial 10.5]larger"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
