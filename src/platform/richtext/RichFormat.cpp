/*
 * Translates between Qt's text formats and the attribute structs, in both directions for
 * characters and for paragraphs. Paragraph measures pass through toTwips and toPixels, while line
 * spacing is also kept as stated in two block properties, from which it is read back. An edit of a
 * paragraph reads its attributes, changes them and applies them again, so a field that one
 * direction handles must be handled by the other as well.
 */
#include "platform/richtext/RichFormat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace richtext {

CharAttributes charAttributes(const QTextCharFormat& format, const QFont& base)
{
    // resolve fills in from `base` only what the format's own font leaves unset.
    const QFont font = format.font().resolve(base);
    CharAttributes attributes;
    attributes.fontName = font.family();
    // The size stated in the format comes first, then that of the resolved font. A font sized in
    // pixels has no point size and is converted at 96 dots per inch: 16 pixels give 12 points.
    if (format.hasProperty(QTextFormat::FontPointSize))
        attributes.pointSize = format.fontPointSize();
    else if (font.pointSizeF() > 0)
        attributes.pointSize = font.pointSizeF();
    else
        attributes.pointSize = font.pixelSize() * 0.75;
    // Weights from DemiBold up count as bold; toCharFormat writes them back as plain Bold.
    attributes.bold = font.weight() >= QFont::DemiBold;
    attributes.italic = font.italic();
    attributes.underline = font.underline();
    attributes.strikeThru = font.strikeOut();
    // Without a brush the colour stays invalid, which stands for the automatic one; the highlight
    // below works alike.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        attributes.color = format.foreground().color();
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        attributes.highlight = format.background().color();
    return attributes;
}

void setFontName(QTextCharFormat& format, const QString& name)
{
    format.setFontFamilies(QStringList{name});
    format.setProperty(QTextFormat::FontFamily, name);
}

QTextCharFormat toCharFormat(const CharAttributes& attributes)
{
    QTextCharFormat format;
    if (!attributes.fontName.isEmpty())
        setFontName(format, attributes.fontName);
    format.setFontPointSize(attributes.pointSize);
    format.setFontWeight(attributes.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attributes.italic);
    format.setFontUnderline(attributes.underline);
    format.setFontStrikeOut(attributes.strikeThru);
    // An invalid colour sets no brush, so charAttributes reads it back as automatic rather than as
    // black.
    if (attributes.color.isValid())
        format.setForeground(attributes.color);
    if (attributes.highlight.isValid())
        format.setBackground(attributes.highlight);
    return format;
}

namespace {
int toTwips(double pixels)
{
    // Rounds to the nearest twip, so a measure stored as a pixel fraction comes back whole: 100
    // twips are 6.67 pixels and again 100 twips, where cutting off could lose one.
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}
double toPixels(int twips)
{
    return twips / kTwipsPerPixel;
}
} // namespace

ParagraphAttributes paragraphAttributes(const QTextBlockFormat& format)
{
    ParagraphAttributes attributes;
    // Only the horizontal bits are tested; when none of the three below is set, the default Left
    // stands.
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        attributes.alignment = Alignment::Center;
    else if (horizontal & Qt::AlignRight)
        attributes.alignment = Alignment::Right;
    else if (horizontal & Qt::AlignJustify)
        attributes.alignment = Alignment::Justify;
    attributes.leftIndent = toTwips(format.leftMargin());
    attributes.firstLineIndent = toTwips(format.textIndent());
    attributes.rightIndent = toTwips(format.rightMargin());
    attributes.spaceBefore = toTwips(format.topMargin());
    attributes.spaceAfter = toTwips(format.bottomMargin());
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        TabStop stop;
        stop.position = toTwips(tab.position);
        if (tab.type == QTextOption::RightTab)
            stop.kind = TabStop::Right;
        else if (tab.type == QTextOption::CenterTab)
            stop.kind = TabStop::Center;
        else if (tab.type == QTextOption::DelimiterTab)
            stop.kind = TabStop::Decimal;
        attributes.tabs.push_back(stop);
    }
    // Read from the kept properties and not from Qt's line height. A block without them reads as
    // 0, single spacing.
    attributes.lineSpacing = format.intProperty(kLineSpacingProperty);
    attributes.lineSpacingMultiple = format.boolProperty(kLineSpacingMultipleProperty);
    attributes.pageBreakBefore = format.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore);
    return attributes;
}

void applyParagraphAttributes(QTextBlockFormat& format, const ParagraphAttributes& attributes)
{
    switch (attributes.alignment) {
    case Alignment::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case Alignment::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case Alignment::Center:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Justify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    format.setLeftMargin(toPixels(attributes.leftIndent));
    format.setTextIndent(toPixels(attributes.firstLineIndent));
    format.setRightMargin(toPixels(attributes.rightIndent));
    format.setTopMargin(toPixels(attributes.spaceBefore));
    format.setBottomMargin(toPixels(attributes.spaceAfter));
    QList<QTextOption::Tab> tabs;
    for (const TabStop& stop : attributes.tabs) {
        // Indexed by TabStop::Kind, so the order must follow that enum's numbers: Decimal is 3 and
        // picks DelimiterTab.
        static constexpr QTextOption::TabType types[] = {QTextOption::LeftTab, QTextOption::RightTab,
                                                         QTextOption::CenterTab, QTextOption::DelimiterTab};
        QTextOption::Tab tab(toPixels(stop.position), types[stop.kind]);
        // A delimiter tab aligns text on this character, which is the decimal sign of the default
        // locale.
        if (stop.kind == TabStop::Decimal)
            tab.delimiter = QLocale().decimalPoint().front();
        tabs.append(tab);
    }
    format.setTabPositions(tabs);
    // The spacing as stated is kept for writing; the box shows it as Qt's line height.
    format.setProperty(kLineSpacingProperty, attributes.lineSpacing);
    format.setProperty(kLineSpacingMultipleProperty, attributes.lineSpacingMultiple);
    // Zero is single spacing whatever the multiple flag says. A multiple of 360 gives 150 percent;
    // without the flag, 300 gives at least 20 pixels and -300 exactly 20.
    if (attributes.lineSpacing == 0)
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
    else if (attributes.lineSpacingMultiple)
        format.setLineHeight(std::max(1, attributes.lineSpacing) * 100.0 / 240,
                             QTextBlockFormat::ProportionalHeight);
    else if (attributes.lineSpacing > 0)
        format.setLineHeight(toPixels(attributes.lineSpacing), QTextBlockFormat::MinimumHeight);
    else
        format.setLineHeight(toPixels(-attributes.lineSpacing), QTextBlockFormat::FixedHeight);
    // The policy is replaced whole, so applying false also clears a break set earlier.
    format.setPageBreakPolicy(attributes.pageBreakBefore ? QTextFormat::PageBreak_AlwaysBefore
                                                         : QTextFormat::PageBreak_Auto);
}

qint32 toWindowsColor(const QColor& color)
{
    if (!color.isValid())
        return 0;
    // Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor fromWindowsColor(qint32 value)
{
    // Bits above the low three bytes are ignored. The result is a valid colour even for 0, so an
    // automatic colour that went through toWindowsColor comes back as explicit black.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

printing::FontStyle fontStyleOf(const CharAttributes& attributes)
{
    // Colour and highlight are not carried over; CharacterWalk takes the colour separately through
    // toWindowsColor.
    printing::FontStyle style;
    style.name = attributes.fontName;
    style.size = attributes.pointSize;
    style.bold = attributes.bold;
    style.italic = attributes.italic;
    style.underline = attributes.underline;
    style.strikethru = attributes.strikeThru;
    return style;
}

} // namespace richtext
