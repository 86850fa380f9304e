#pragma once

#include <QColor>
#include <QList>

class QPainter;
class QWidget;

// The striped ground of the smoking clinic's follow-up lists and the laboratory filter: from
// the top of the striped area, every second pixel row a line in RGB(20 + y, 50 + y, 100 + y)
// (each part capped at 255), lighter downwards; the rows between keep the window's background.
namespace stripedground {

QColor stripeColour(int row);

// Paints the stripes over `width` pixels from row `top` of the painter's device, `height` rows.
void paintStripes(QPainter& painter, int top, int width, int height);

// The colours a control stands on where `striped` paints its stripes from row `top`: the
// stripes of the rows it covers and the background between them.
QList<QColor> groundUnder(const QWidget& striped, int top, const QWidget& control);

// Keeps each text of `texts` readable where it stands on the stripes: its own colour where it
// stands out from each colour of its ground by 4.5:1 (plain ground keeps its colour), black or
// white otherwise; where neither stands out from both the stripes and the rows between them,
// the text stands on a band of the stripe colour at its middle, in the colour that stands out
// from it. Run again after a text's colour is set anew.
void keepReadable(const QWidget& striped, int top, const QList<QWidget*>& texts);

} // namespace stripedground
