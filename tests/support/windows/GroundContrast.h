#pragma once

#include <QStringList>

class QWidget;

namespace windowtest {

// Captions, check boxes and option buttons whose text stands on a ground of several colours
// (stripes, a pattern) and does not stand out from each of them by 4.5:1. The window is drawn
// once with these controls hidden, and each control's ground is read from that picture where its
// text stands: the colour each pixel row shows most counts. A control on plain ground (one colour
// over nine tenths of it) keeps the colour its window gives it and is not counted; one that fills
// its own ground in another colour than the window's stands on that colour.
QStringList lowContrastTexts(QWidget& window);

// Every text a user reads that does not stand out from the ground under it by 4.5:1: captions,
// check boxes and option buttons on the ground the window shows under them (its own, a band or
// panel it colours, a ground the control fills itself), and the text of enabled entry boxes on
// the box's own ground. Read on any desktop palette, so a colour the program sets shows with the
// partner it needs there. Texts of disabled controls are not counted.
QStringList unreadableTexts(QWidget& window);

} // namespace windowtest
