#pragma once

#include "platform/richtext/WalkCharacter.h"

#include <functional>
#include <optional>
#include <vector>

namespace printing {
class Surface;
}

// How a character walk goes onto a page.
struct WalkDrawing {
    // Added to each paragraph's left indent where a line starts (the letterhead's lines
    // start at the margin plus their indent; a report's indent is the margin already).
    double indentOffset = 0;
    // Where every line starts, the paragraphs' indents left out; none: at the indents.
    std::optional<double> lineStart;
    // Asked before each display line is drawn, with the height the line needs (its tallest
    // character's line); returning false ends the drawing there.
    std::function<bool(double lineHeight)> beforeLine;
    // Asked where a paragraph that starts a new page begins, before its first line.
    std::function<void()> pageBreak;
    // When the text's last line has no line end of its own, the position is still taken
    // under it (for what is placed below the text, as the letterhead's heading).
    bool endLastLine = false;
};

// Draws a rich-text box's character walk (richtext::RichTextBox::CharacterWalk) from the
// surface's current Y: each run of characters of one font and colour on a line as one text
// in that font and colour, so one line can mix fonts; where the box's layout ends a line, the line ends on the surface (one line
// of that character's font, but at least as high as the line's tallest character) and the next starts at its paragraph's indent. The first line
// starts at the first paragraph's indent.
//
// A tab draws nothing: the next character stands at the next default tab stop of the box, every
// 720 twips from where its line starts.
//
// The character that ends a line is not drawn when it is blank: the line feed of a
// paragraph end, the space at a wrap. One that is not blank (a long word broken inside) is
// drawn before the line ends, so no character is lost where a line breaks.
//
// Afterwards the surface holds the font and colour of the position past the end (the
// format text typed there would take).
void drawCharacterWalk(const std::vector<richtext::WalkCharacter>& walk, printing::Surface& surface,
                       const WalkDrawing& how = {});
