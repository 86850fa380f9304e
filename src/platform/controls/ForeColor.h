#pragma once

#include <QColor>

class QWidget;

// The colours a window sets on its controls. A colour the program sets never stands alone:
// a text colour is set with a ground it reads on, and a ground with texts that read on it, each
// pair standing out by at least 4.5:1 (controls/TextContrast.h) whatever the desktop's palette
// is. A colour a window gives is kept as given; its partner is the one chosen to match.
namespace controls {

// A control's text colour (ForeColor): the colour of a label's caption, of a button's or a
// check box's text and of a text box's text, set in the control's own palette. Where the
// ground the control shows (its window's, or the text box's own) does not let the colour
// read, the control is given a ground of its own that does: the light desktop's, or black
// for a light colour.
void setForeColor(QWidget& control, const QColor& colour);
// The same for a control on a ground the window paints itself (a gradient, a picture): `under`
// is the colour it paints there.
void setForeColor(QWidget& control, const QColor& colour, const QColor& under);

// A control's ground (BackColor): it fills its area in `ground`, and the captions on it (its own
// and those of the controls it holds that set no text colour of their own) are drawn in the
// colour they have where that reads on it, in black or white otherwise. Buttons and boxes keep
// their own faces.
void setGround(QWidget& control, const QColor& ground);

// The text colour that reads on `ground`: `wanted` where it stands out by 4.5:1, else black or
// white, whichever stands out more.
QColor textColourOn(const QColor& ground, const QColor& wanted);

} // namespace controls
