// Text drawn one character at a time, as the printouts draw it: each character from its
// glyph, with the font's underline and strike-through, and characters the font lacks through
// the fallback fonts.

#include "platform/print/ImageSurface.h"
#include "platform/print/TextMeasure.h"

#include <QPainter>
#include <gtest/gtest.h>

using printing::FontStyle;
using printing::ImageSurface;

namespace {

FontStyle arial(double size)
{
    FontStyle font;
    font.name = QStringLiteral("Arial");
    font.size = size;
    return font;
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += image.valid(x, y) && image.pixelColor(x, y).lightness() < 128;
    return dark;
}

// A character drawn alone lands where Qt's own text drawing puts it, pixel for pixel.
TEST(CharacterGlyphs, DrawLikeQtsTextDrawing)
{
    for (const QString& character : {QStringLiteral("Ş"), QStringLiteral("g"), QStringLiteral("İ")}) {
        ImageSurface page(QSizeF(3000, 3000));
        page.SetFont(arial(24));
        page.SetCurrentX(300);
        page.SetCurrentY(300);
        page.Print(character, printing::PrintEnd::Stay);

        QImage expected(page.image().size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.scale(1.0 / 15, 1.0 / 15);
        painter.setFont(printing::twipFont(arial(24)));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(300, 300 + printing::TextMeasure::ascent(arial(24))), character);
        painter.end();
        EXPECT_EQ(page.image(), expected) << character.toStdString();
    }
}

// Underline and strike-through come with the glyph: lines across the character's cell.
TEST(CharacterGlyphs, CarryUnderlineAndStrikeThrough)
{
    FontStyle plain = arial(36);
    FontStyle decorated = plain;
    decorated.underline = true;
    decorated.strikethru = true;
    int dark[2] = {0, 0};
    for (const bool withLines : {false, true}) {
        ImageSurface page(QSizeF(3000, 3000));
        page.SetFont(withLines ? decorated : plain);
        page.Print(QStringLiteral("o"), printing::PrintEnd::Stay);
        dark[withLines] = darkPixels(page.image(), QRect(0, 0, 60, 60));
    }
    EXPECT_GT(dark[1], dark[0] + 20);
}

// On a page at preview scale (15 twips to the pixel) the underline and the strike-through stand
// across the character where it is drawn, far from the origin, and nothing is drawn near the
// page's top left: the page shows what the paper shows.
TEST(CharacterGlyphs, DecorationsStandUnderTheCharacterOnAScaledPage)
{
    FontStyle font = arial(24);
    font.underline = true;
    ImageSurface page(QSizeF(12000, 17000));
    page.SetFont(font);
    page.SetCurrentX(6000);
    page.SetCurrentY(9000);
    for (const QString& character : {QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("ş")})
        page.Print(character, printing::PrintEnd::Stay);
    const double width = printing::TextMeasure::width(font, QStringLiteral("Baş"));
    const QFontMetricsF metrics(printing::twipFont(arial(24)));
    const int underline = int((9000 + printing::TextMeasure::ascent(font) + metrics.underlinePos()) / 15);
    // The underline's row runs under the whole text, between the letters too.
    const QRect row(6000 / 15, underline - 1, int(width / 15), 3);
    EXPECT_GT(darkPixels(page.image(), row), row.width() * 9 / 10) << "the underline under the text";
    EXPECT_EQ(darkPixels(page.image(), QRect(0, 0, 6000 / 15 - 1, 9000 / 15 - 1)), 0) << "nothing above left of it";

    FontStyle struck = arial(24);
    struck.strikethru = true;
    ImageSurface other(QSizeF(12000, 17000));
    other.SetFont(struck);
    other.SetCurrentX(6000);
    other.SetCurrentY(9000);
    other.Print(QStringLiteral("-"), printing::PrintEnd::Stay);
    other.Print(QStringLiteral("_"), printing::PrintEnd::Stay);
    EXPECT_EQ(darkPixels(other.image(), QRect(0, 0, 6000 / 15 - 1, 9000 / 15 - 1)), 0);
    const int strike = int((9000 + printing::TextMeasure::ascent(struck) - metrics.strikeOutPos()) / 15);
    const double struckWidth = printing::TextMeasure::width(struck, QStringLiteral("-_"));
    const QRect strikeRow(6000 / 15, strike - 1, int(struckWidth / 15), 3);
    EXPECT_GT(darkPixels(other.image(), strikeRow), strikeRow.width() * 9 / 10) << "the strike-through";
}

// A character the font has no glyph for is drawn by a fallback font, not as an empty box
// or not at all.
TEST(CharacterGlyphs, CharactersTheFontLacksComeFromAFallbackFont)
{
    EXPECT_FALSE(printing::characterGlyph(arial(12), QChar(0x2603)).has_value());
    EXPECT_TRUE(printing::characterGlyph(arial(12), QChar(u'ğ')).has_value());
}

// Widths of single characters are the font's own advances, whatever was measured before.
TEST(CharacterGlyphs, SingleCharacterWidthsAreTheFontsAdvances)
{
    const QFontMetricsF metrics(printing::twipFont(arial(10)));
    for (const QString& character :
         {QStringLiteral("i"), QStringLiteral("W"), QStringLiteral("ğ"), QStringLiteral("i")})
        EXPECT_DOUBLE_EQ(printing::TextMeasure::width(arial(10), character),
                         metrics.horizontalAdvance(character));
    EXPECT_DOUBLE_EQ(printing::TextMeasure::width(arial(10), QStringLiteral("iW")),
                     metrics.horizontalAdvance(QStringLiteral("iW")));
}

} // namespace
