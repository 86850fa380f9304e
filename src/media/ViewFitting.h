#pragma once

#include <QSizeF>

class QScrollBar;
class QWidget;

// The large view of a picture inside its frame, shared by the picture slots window and the
// drawing editor: the view fitted to 4000 twips on its longer side, centred in the frame when
// smaller than it, and scrolled by two bars when larger.
namespace media {

// The longer side of a fitted view, in twips.
inline constexpr double fittedSide = 4000;
// The frame's border on each side, in twips (a frame of 4100 has an inner size of 4040).
inline constexpr double frameBorder = 30;

// A picture's size fitted to `side` on its longer side, its proportions kept; a square (or an
// empty size) becomes side x side.
QSizeF fittedSize(const QSizeF& picture, double side = fittedSide);

// One scroll bar's setting for a view of length `view` in a frame of inner length `frame`: the
// maximum (negative when the view is smaller), the changes and the value that centres the view,
// all rounded halves to even; the bar shows only when the view is longer than the frame.
struct ScrollSetting {
    int maximum = 0;
    int smallChange = 0;
    int largeChange = 0;
    int value = 0;
    bool visible = false;
};
ScrollSetting centringScroll(double view, double frame);

// The inner size of the 4100-twip frames of both windows.
inline constexpr double frameInner = 4100 - 2 * frameBorder;

// Centres `view` (of `viewTwips`) in its frame of inner size `inner` and sets up both bars; the
// view's place is minus each bar's value, also where the value lies outside a bar's range (a
// smaller view).
void centreView(QWidget& view, const QSizeF& viewTwips, const QSizeF& inner, QScrollBar& vertical,
                QScrollBar& horizontal);

// Moves the view to minus the value whenever a bar's value changes.
void connectScrolling(QWidget& view, QScrollBar& vertical, QScrollBar& horizontal);

} // namespace media
