#pragma once

#include "platform/print/FontStyle.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <vector>

// The formatting a rich-text document carries, in the units the windows use: fonts by
// name and points, colours, paragraph measures in twips. The reader, the writer and the
// box speak this vocabulary, so all three agree on what a character or paragraph looks like.
//
// Inside a QTextDocument paragraph measures are kept in screen pixels (15 twips each), so
// the box shows them at their size; the conversion lives here only.
namespace richtext {

inline constexpr double kTwipsPerPixel = 15.0;
// Block properties that keep a paragraph's line spacing as rich text states it.
inline constexpr int kLineSpacingProperty = QTextFormat::UserProperty + 10;
inline constexpr int kLineSpacingMultipleProperty = QTextFormat::UserProperty + 11;

// The effective look of one character.
struct CharAttributes {
    QString fontName;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    QColor color;     // invalid: the automatic text colour
    QColor highlight; // invalid: no highlight

    friend bool operator==(const CharAttributes&, const CharAttributes&) = default;
};

// Paragraph alignment, numbered as the windows number it.
enum class Alignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

// A tab stop of a paragraph: its place in twips from the paragraph's left edge, and how text
// stands against it.
struct TabStop {
    enum Kind { Left = 0, Right = 1, Center = 2, Decimal = 3 };
    int position = 0;
    Kind kind = Left;

    friend bool operator==(const TabStop&, const TabStop&) = default;
};

// One paragraph's measures, as rich text states them: the left indent of every line, the
// first line's offset from it (negative for a hanging indent), the right indent, and the
// space before and after, all in twips; its tab stops; its line spacing as rich text gives
// it (0 single; with `lineSpacingMultiple` 240 per line, else at least so many twips, or
// exactly when negative); and whether it starts a new page.
struct ParagraphAttributes {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int firstLineIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TabStop> tabs;
    int lineSpacing = 0;
    bool lineSpacingMultiple = false;
    bool pageBreakBefore = false;

    friend bool operator==(const ParagraphAttributes&, const ParagraphAttributes&) = default;
};

// The character attributes of a format; what the format leaves unset comes from `base`.
CharAttributes charAttributes(const QTextCharFormat& format, const QFont& base);
// A format that sets every attribute explicitly.
QTextCharFormat toCharFormat(const CharAttributes& attributes);
// The font of the drawing surface that draws a character with these attributes.
printing::FontStyle fontStyleOf(const CharAttributes& attributes);
// Only the font family of a format, set as Qt 6 reads it.
void setFontName(QTextCharFormat& format, const QString& name);

ParagraphAttributes paragraphAttributes(const QTextBlockFormat& format);
// Applies the attributes onto a block format, keeping its other properties.
void applyParagraphAttributes(QTextBlockFormat& format, const ParagraphAttributes& attributes);

// A colour as the windows store it: &H00BBGGRR, red in the low byte. The automatic colour
// reads as black (0).
qint32 toWindowsColor(const QColor& color);
QColor fromWindowsColor(qint32 value);

} // namespace richtext
