#pragma once

#include "platform/print/FontStyle.h"

#include <QString>

namespace richtext {

// One step of the character walk that the printouts make over a rich-text box: for each
// position of its text (paragraph ends as CR and LF) and one step past the end, what
// selecting that single character reports.
struct WalkCharacter {
    QString text;             // the character; empty for the step past the end
    printing::FontStyle font; // SelFontName, SelFontSize, SelBold, ... of the character
    qint32 color = 0;         // SelColor, a Windows colour value
    int indent = 0;           // SelIndent of its paragraph, in twips
    int line = 0;             // GetLineFromChar of its position
    bool endsLine = false;    // the next position lies on another display line
    bool startsPage = false;  // it begins a paragraph that starts a new page
};

} // namespace richtext
