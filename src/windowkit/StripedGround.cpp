/*
 * Paints a line on every second pixel row and works out from the same stripeColour which colours
 * lie under a control, so that its text colour can be chosen against them. Painting and
 * calculation must be given the same top, or the computed ground no longer matches the painted
 * one.
 */
#include "windowkit/StripedGround.h"

#include "platform/controls/TextContrast.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace stripedground {

QColor stripeColour(int row)
{
    // Row 200 gives (220, 250, 255): blue is full from row 155 on, and the other two parts go on
    // rising.
    return QColor(std::min(20 + row, 255), std::min(50 + row, 255), std::min(100 + row, 255));
}

void paintStripes(QPainter& painter, int top, int width, int height)
{
    // The bound is inclusive: a height of 4 draws rows 0, 2 and 4.
    for (int y = 0; y <= height; y += 2) {
        painter.setPen(stripeColour(y));
        painter.drawLine(0, top + y, width, top + y);
    }
}

QList<QColor> groundUnder(const QWidget& striped, int top, const QWidget& control)
{
    // mapTo requires `striped` to be an ancestor of the control.
    const QRect place(control.mapTo(&striped, QPoint(0, 0)), control.size());
    QList<QColor> ground;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        const int row = y - top;
        const QColor colour = row >= 0 && row % 2 == 0 ? stripeColour(row) : striped.palette().color(QPalette::Window);
        if (!ground.contains(colour))
            ground << colour;
    }
    return ground;
}

namespace {

// The stripe's row nearest the middle of a control.
int middleStripeRow(const QWidget& striped, int top, const QWidget& control)
{
    const int row = std::max(0, control.mapTo(&striped, QPoint(0, control.height() / 2)).y() - top);
    // Odd rows carry no stripe, so row 17 becomes 16.
    return row - row % 2;
}

} // namespace

void keepReadable(const QWidget& striped, int top, const QList<QWidget*>& texts)
{
    for (QWidget* text : texts) {
        QPalette colours = text->palette();
        const QPalette::ColorRole role = text->foregroundRole();
        const QColor wanted = colours.color(role);
        const QList<QColor> ground = groundUnder(striped, top, *text);
        QColor readable = controls::readableTextColour(wanted, ground);
        if (ground.size() > 1 && controls::readableTextColour(readable, ground, 0) == readable) {
            // 21 is the highest contrast ratio there is, black on white, so the first colour
            // compared can only lower it or leave it.
            double least = 21;
            for (const QColor& colour : ground)
                least = std::min(least, controls::contrastRatio(readable, colour));
            if (least < controls::readableContrast) {
                // Where dark stripes and light rows alternate no colour stands out from both:
                // the text gets a band of the stripe's colour at its middle under it.
                const int middle = middleStripeRow(striped, top, *text);
                // The band's colour goes into both the Window role and the widget's own background
                // role, since the two may differ.
                colours.setColor(QPalette::Window, stripeColour(middle));
                colours.setColor(text->backgroundRole(), stripeColour(middle));
                text->setAutoFillBackground(true);
                // The choice starts again from the wanted colour, now judged against the band
                // alone.
                readable = controls::readableTextColour(wanted, {stripeColour(middle)});
            }
        }
        colours.setColor(role, readable);
        text->setPalette(colours);
    }
}

} // namespace stripedground
