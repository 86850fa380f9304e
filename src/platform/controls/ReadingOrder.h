#pragma once

#include <QList>

class QWidget;

// The order in which a window's controls are read: a form's columns (each with its captions
// beside its boxes) down one column, then the next; else top to bottom, left to right within a
// row; the controls of a frame or panel together where the frame stands. Tab follows it unless a
// window gives another order.
namespace controls {

// The controls of the window that take the focus by Tab (each by itself or through the inner
// part it hands the focus to), shown or not, in reading order. A panel's controls are parted by
// the lines across it that cross no control: into a form's columns where captions stand beside
// the boxes of each, else into bands from the top. Controls no line parts are read in rows: a
// control joins the row of the one above it when it starts above that one's middle line (a tall
// frame counting two lines of text); controls of one row are read by their left edges. A button
// beside an entry box (a dial button, "...", a calculator) is no stop between boxes: it follows
// the last entry box of the run of boxes it stands among.
QList<QWidget*> tabStopsInReadingOrder(QWidget* window);

// Sets the window's Tab order to the reading order of its controls and gives the first entry box
// of them (else the first of them) the focus, which it takes when the window opens. `leading` names controls Tab visits
// first, in that order, where a window's rules give them before the reading order (the others
// follow in reading order). Run once the controls stand where they are shown, and again after
// a layout moves them.
void orderTabByReading(QWidget* window, const QList<QWidget*>& leading = {});

} // namespace controls
