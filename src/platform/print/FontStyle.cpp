/*
 * Converts between QFont and FontStyle field by field; in both directions a size that is not
 * positive leaves the target's default.
 */
#include "platform/print/FontStyle.h"

namespace printing {

FontStyle fontStyleOf(const QFont& font)
{
    FontStyle style;
    style.name = font.family();
    // QFont reports -1 for a font sized in pixels, so its style stays at 8.25 points.
    if (font.pointSizeF() > 0)
        style.size = font.pointSizeF();
    style.bold = font.bold();
    style.italic = font.italic();
    style.underline = font.underline();
    style.strikethru = font.strikeOut();
    return style;
}

QFont qtFontOf(const FontStyle& style)
{
    QFont font(style.name);
    if (style.size > 0)
        font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethru);
    return font;
}

} // namespace printing
