#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colours as the windows store them: a signed 32-bit value &H00BBGGRR with red in the low
// byte, or a negative system colour (&H80000000 + index) that stands for a colour of the
// desktop's scheme.
//
// Paper is white whatever the desktop looks like: this is the one place that turns a colour
// value into the colour a printout and its preview show. A system colour prints as it shows
// on a light desktop (window text black, window white, the classic scheme's colours for the
// rest), never as the desktop's palette has it; a dark desktop palette would otherwise print
// white text on white paper. The windows on the screen resolve system colours against the
// desktop's palette instead (controls/ColorValue.h).
namespace printing {

// The colour a value prints in: RGB values as they are, system colours from the light scheme
// (an unknown index prints as the window's ground, white).
QColor colorFromWin(qint32 value);
qint32 winFromColor(const QColor& color);

// The paper's own colours: its ground (white) and the text printed in the window text colour
// (black). A preview page is drawn in them.
QColor paperColour();
QColor paperTextColour();

// A palette of the light scheme's colours, for what draws a control's picture onto paper (a
// grid's cells): its system colours resolve as they print.
QPalette paperPalette();

} // namespace printing
