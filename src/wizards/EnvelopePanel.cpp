/*
 * Draws a numbered ruler beside the envelope drawing. CetvelÇiz stores the rectangle and asks for
 * a repaint, and the tick places are worked out from it each time they are needed. They stay in
 * twips until painting converts them to pixels.
 */
#include "wizards/EnvelopePanel.h"

#include "platform/controls/ColorValue.h"
#include "platform/controls/Twips.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"
#include "print/MillimetreLayout.h"

#include <QPainter>

namespace {

constexpr double tickStep = 10 * pageTwipsPerMm;

// The starting edge gets no tick. With a step of 285, from 300 and extent 900 give 585, 870 and
// 1155; the next, 1440, lies past 1200.
QList<double> ticks(double from, double extent)
{
    QList<double> places;
    for (double at = from + tickStep; at <= from + extent; at += tickStep)
        places.append(at);
    return places;
}

} // namespace

EnvelopePanel::EnvelopePanel(QWidget* parent) : QWidget(parent)
{
    // A child widget does not fill its background by default, so the palette colour below would
    // not show without this.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, printing::colorFromWin(controls::SystemColor::ActiveTitleBar));
    setPalette(palette);
}

void EnvelopePanel::CetvelÇiz(const QRectF& envelopeTwips)
{
    envelope_ = envelopeTwips;
    update();
}

QList<double> EnvelopePanel::topTicks() const
{
    return ticks(envelope_.left(), envelope_.width());
}

QList<double> EnvelopePanel::leftTicks() const
{
    return ticks(envelope_.top(), envelope_.height());
}

void EnvelopePanel::paintEvent(QPaintEvent*)
{
    if (envelope_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(printing::colorFromWin(controls::SystemColor::WindowBackground));
    painter.setFont(font());
    const auto pixels = [](double twips) { return twips / controls::TwipsPerPixel; };
    // Numbers as Basic prints them: a blank in the place of the sign, then the digits.
    int number = 0;
    for (double x : topTicks()) {
        painter.drawPoint(QPointF(pixels(x), pixels(180)));
        // drawText takes the baseline, so the ascent is added to make the given point the top of
        // the number.
        painter.drawText(QPointF(pixels(x - 50), pixels(5)) + QPointF(0, painter.fontMetrics().ascent()),
                         basic::Str(++number));
    }
    number = 0;
    for (double y : leftTicks()) {
        painter.drawPoint(QPointF(pixels(180), pixels(y)));
        painter.drawText(QPointF(pixels(5), pixels(y - 60)) + QPointF(0, painter.fontMetrics().ascent()),
                         basic::Str(++number));
    }
}
