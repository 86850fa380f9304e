#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/RegionalSettings.h"

#include <gtest/gtest.h>

using printing::FontStyle;
using printing::PrintEnd;
using printing::RecordingSurface;
namespace TextMeasure = printing::TextMeasure;

namespace {

using Kind = RecordingSurface::Kind;

FontStyle arial10()
{
    FontStyle font;
    font.name = QStringLiteral("Arial");
    font.size = 10;
    return font;
}

QList<RecordingSurface::Operation> textsOf(const RecordingSurface& surface)
{
    QList<RecordingSurface::Operation> result;
    for (const auto& operation : surface.operations())
        if (operation.kind == Kind::Text)
            result << operation;
    return result;
}

} // namespace

// The fonts measure as the Liberation stand-ins of the Windows fonts: Arial and Liberation
// Sans share their widths, so ten points of "Name" is a known number of twips.
TEST(TextMeasure, WindowsFontsMeasureAsTheirInstalledStandIns)
{
    EXPECT_EQ(printing::installedFamily(QStringLiteral("Times New Roman")),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(printing::installedFamily(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(printing::installedFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(printing::installedFamily(QStringLiteral("No Such Font Family")),
              QStringLiteral("Liberation Sans"));

    // Liberation Sans (as Arial) advances: N 1479, a 1139, m 1706, e 1139 units of 2048.
    const double expected = (1479 + 1139 + 1706 + 1139) / 2048.0 * 200;
    EXPECT_NEAR(TextMeasure::width(arial10(), QStringLiteral("Name")), expected, 0.5);
    // A monospaced font: every character 1229 units of 2048 wide.
    FontStyle courier = arial10();
    courier.name = QStringLiteral("Courier New");
    EXPECT_NEAR(TextMeasure::width(courier, QStringLiteral("abcdef")), 6 * 1229 / 2048.0 * 200, 0.5);
    // Fractional sizes are kept: 8.25 pt is 165 twips high.
    FontStyle small = arial10();
    small.size = 8.25;
    EXPECT_NEAR(TextMeasure::width(small, QStringLiteral("Name")), expected * 0.825, 0.5);
    // An absurd size is measured at the largest size, 2048 points, not wrapped round to a
    // tiny one.
    FontStyle huge = arial10();
    huge.size = 1e9;
    EXPECT_NEAR(TextMeasure::width(huge, QStringLiteral("Name")), expected * 204.8, 50);
}

// Two printed lines: the first text moves X by its width; the line end returns X to the
// left edge and moves Y by one line of the font; the second line starts there.
TEST(SurfaceText, TwoLinePrintAdvancesByTheWidthAndTheLineHeight)
{
    RecordingSurface page;
    page.SetFont(arial10());
    page.SetCurrentX(1200);
    page.SetCurrentY(300);
    page.Print(QStringLiteral("Name"), PrintEnd::Stay);
    const double nameWidth = TextMeasure::width(arial10(), QStringLiteral("Name"));
    EXPECT_NEAR(page.CurrentX(), 1200 + nameWidth, 1e-6);
    EXPECT_EQ(page.CurrentY(), 300);
    page.Print(QStringLiteral(": Ayşe"));
    const double line = TextMeasure::lineHeight(arial10());
    // Liberation Sans: ascent 1854 + descent 434 + gap 67 units of 2048, at 200 twips.
    EXPECT_NEAR(line, (1854 + 434 + 67) / 2048.0 * 200, 0.5);
    EXPECT_EQ(page.CurrentX(), 0);
    EXPECT_NEAR(page.CurrentY(), 300 + line, 1e-6);
    page.Print(QStringLiteral("Second"));

    const auto texts = textsOf(page);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].at, QPointF(1200, 300));
    EXPECT_NEAR(texts[1].at.x(), 1200 + nameWidth, 1e-6);
    EXPECT_EQ(texts[1].text, QStringLiteral(": Ayşe"));
    EXPECT_EQ(texts[2].at.x(), 0);
    EXPECT_NEAR(texts[2].at.y(), 300 + line, 1e-6);
    EXPECT_EQ(texts[2].font, arial10());
    EXPECT_NEAR(page.CurrentY(), 300 + 2 * line, 1e-6);
}

// "," moves to the next print zone: a multiple of 14 average character widths from X 0,
// and the next one when the text already ends inside or at a zone.
TEST(SurfaceText, CommaMovesToTheNextPrintZone)
{
    RecordingSurface page;
    page.SetFont(arial10());
    const double zone = 14 * TextMeasure::averageCharWidth(arial10());
    // Liberation Sans (as Arial) gives an average character width of 1208 units of 2048.
    EXPECT_NEAR(zone, 14 * 1208 / 2048.0 * 200, 0.5); // 1651.6 twips

    page.SetCurrentX(1200);
    page.Print(QStringLiteral("Name"), PrintEnd::NextZone);
    const double expectedX =
        std::ceil((1200 + TextMeasure::width(arial10(), QStringLiteral("Name"))) / zone) * zone;
    EXPECT_NEAR(page.CurrentX(), expectedX, 1e-6);
    // "Name" from 1200 ends at 1733.5, inside the first zone: the next one starts at 3303.1.
    EXPECT_NEAR(page.CurrentX(), 2 * 14 * 1208 / 2048.0 * 200, 0.5);
    page.Print(QStringLiteral(": Ali"));
    EXPECT_NEAR(textsOf(page).last().at.x(), expectedX, 1e-6);

    // From exactly a zone's start, the comma goes on to the next zone.
    page.SetCurrentX(2 * zone);
    page.Print(QString(), PrintEnd::NextZone);
    EXPECT_NEAR(page.CurrentX(), 3 * zone, 1e-6);
}

// The list form: "a"; "b", "c" draws a, b right after it, c at the next zone, then the line ends.
TEST(SurfaceText, ItemListFollowsEachItemsSeparator)
{
    RecordingSurface page;
    page.SetFont(arial10());
    page.SetCurrentY(1000);
    page.Print({{QStringLiteral("a"), PrintEnd::Stay},
                {QStringLiteral("b"), PrintEnd::NextZone},
                {QStringLiteral("c")}});
    const auto texts = textsOf(page);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_NEAR(texts[1].at.x(), TextMeasure::width(arial10(), QStringLiteral("a")), 1e-6);
    EXPECT_NEAR(texts[2].at.x(), 14 * TextMeasure::averageCharWidth(arial10()), 1e-6);
    EXPECT_EQ(page.CurrentX(), 0);
    EXPECT_NEAR(page.CurrentY(), 1000 + TextMeasure::lineHeight(arial10()), 1e-6);
}

// Numbers print as Basic prints them: a blank or the minus sign before, a blank after, and
// the decimal separator of the regional settings.
TEST(SurfaceText, NumbersCarryTheBasicBlanks)
{
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    const struct {
        printing::PrintItem item;
        const char* text;
    } cases[] = {
        {5, " 5 "},
        {-5, "-5 "},
        {0, " 0 "},
        {2.5, " 2.5 "},
        {0.5, " .5 "},
        {-0.25, "-.25 "},
        {1e20, " 1E+20 "},
        {123456789012LL, " 123456789012 "},
        {QStringLiteral("5"), "5"},
        {qsizetype(7), " 7 "},
        {-3L, "-3 "},
        {2.5f, " 2.5 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item.text(), QString::fromUtf8(c.text));

    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    EXPECT_EQ(printing::PrintItem(2.5).text(), QStringLiteral(" 2,5 "));
    EXPECT_EQ(printing::PrintItem(-0.25).text(), QStringLiteral("-,25 "));
    basic::resetRegionalSettings();

    RecordingSurface page;
    page.SetFont(arial10());
    page.Print(42, PrintEnd::Stay);
    EXPECT_NEAR(page.CurrentX(), TextMeasure::width(arial10(), QStringLiteral(" 42 ")), 1e-6);
}

// The signature is placed at 8000 less its width; a two-line signature (CR LF) measures by
// its wider line, and its second line starts at the left edge, one line lower.
TEST(SurfaceText, SignatureAtEightThousandLessItsWidth)
{
    RecordingSurface page;
    FontStyle font = arial10();
    font.name = QStringLiteral("Times New Roman");
    font.size = 12;
    font.bold = true;
    page.SetFont(font);
    const QString signature = QStringLiteral("Dr. Ayşe Yılmaz\r\nCardiology");
    const double wide = TextMeasure::width(font, QStringLiteral("Dr. Ayşe Yılmaz"));
    EXPECT_NEAR(page.TextWidth(signature), wide, 1e-6);
    EXPECT_NEAR(page.TextHeight(signature), 2 * TextMeasure::lineHeight(font), 1e-6);
    EXPECT_NEAR(page.TextHeight(QString()), TextMeasure::lineHeight(font), 1e-6);

    page.SetCurrentY(5000);
    page.SetCurrentX(8000 - page.TextWidth(signature));
    page.Print(signature);
    const auto texts = textsOf(page);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_NEAR(texts[0].at.x() + wide, 8000, 1e-6);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[1].text, QStringLiteral("Cardiology"));
    EXPECT_EQ(texts[1].at, QPointF(0, 5000 + TextMeasure::lineHeight(font)));
}

// Text that would pass the bottom of the printable area goes on at the top of a new page;
// with pagination off it is drawn where it falls.
TEST(SurfaceText, TextPassingTheBottomStartsANewPage)
{
    RecordingSurface page(QSizeF(12000, 4000), QSizeF(12000, 3000));
    page.SetFont(arial10());
    const double line = TextMeasure::lineHeight(arial10());
    page.SetCurrentY(3000 - 1.5 * line);
    page.Print(QStringLiteral("fits"));
    EXPECT_EQ(page.Page(), 1);
    page.SetCurrentX(700);
    page.Print(QStringLiteral("next page"), PrintEnd::Stay);
    EXPECT_EQ(page.Page(), 2);
    page.EndDoc();

    QList<Kind> kinds;
    for (const auto& operation : page.operations())
        kinds << operation.kind;
    EXPECT_EQ(kinds, (QList<Kind>{Kind::Text, Kind::NewPage, Kind::Text, Kind::EndDoc}));
    const auto texts = textsOf(page);
    EXPECT_EQ(texts[1].page, 2);
    EXPECT_EQ(texts[1].at, QPointF(700, 0));

    // A line end at the bottom with nothing after it adds no empty page.
    RecordingSurface last(QSizeF(12000, 4000), QSizeF(12000, 3000));
    last.SetFont(arial10());
    last.SetCurrentY(3000 - line);
    last.Print(QStringLiteral("last line"));
    last.EndDoc();
    EXPECT_EQ(last.operations().size(), 2);

    // A caller's own NewPage right after such a line end makes one new page, not two.
    RecordingSurface explicitBreak(QSizeF(12000, 4000), QSizeF(12000, 3000));
    explicitBreak.SetFont(arial10());
    explicitBreak.SetCurrentY(3000 - line);
    explicitBreak.Print(QStringLiteral("bottom line"));
    explicitBreak.NewPage();
    explicitBreak.Print(QStringLiteral("top of page two"));
    EXPECT_EQ(explicitBreak.Page(), 2);
    EXPECT_EQ(explicitBreak.operations().size(), 3);
    EXPECT_EQ(explicitBreak.operations().at(1).kind, Kind::NewPage);

    RecordingSurface clipped(QSizeF(12000, 4000), QSizeF(12000, 3000));
    clipped.SetPaginate(false);
    clipped.SetFont(arial10());
    clipped.SetCurrentY(2990);
    clipped.Print(QStringLiteral("below"));
    EXPECT_EQ(clipped.Page(), 1);
    EXPECT_EQ(textsOf(clipped).first().at.y(), 2990);
    EXPECT_NEAR(clipped.CurrentY(), 2990 + line, 1e-6);
}

// A carriage return on its own (the character walk hands over the one of each paragraph
// end) draws nothing and moves nothing; CR LF and LF end one line each.
TEST(SurfaceText, ALoneCarriageReturnNeitherDrawsNorEndsTheLine)
{
    RecordingSurface page;
    page.SetFont(arial10());
    page.SetCurrentX(1200);
    page.SetCurrentY(300);
    page.Print(QStringLiteral("\r"), PrintEnd::Stay);
    EXPECT_EQ(page.CurrentX(), 1200);
    EXPECT_EQ(page.CurrentY(), 300);
    EXPECT_TRUE(textsOf(page).isEmpty());

    const double line = TextMeasure::lineHeight(arial10());
    page.Print(QStringLiteral("a\rb\r\nc\nd"));
    EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("ab"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_NEAR(page.CurrentY(), 300 + 3 * line, 1e-6);
    EXPECT_NEAR(page.TextHeight(QStringLiteral("x\ry")), line, 1e-6);
}
