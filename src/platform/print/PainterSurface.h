#pragma once

#include "platform/print/Surface.h"

#include <functional>

class QPainter;

namespace printing {

// The drawing of a surface whose device Qt paints on: the printer and the page image share
// it, so text, lines and pictures land alike on both. The painter it is given works in
// twips from the top left of the drawable area.
class PainterSurface : public Surface {
protected:
    PainterSurface() = default;

    // The painter of the current page with its coordinates in twips, or nullptr when the
    // device cannot draw (the reason is reported with setDeviceError).
    virtual QPainter* painter() = 0;
    // Called after each drawing.
    virtual void painted() {}

    // One drawing on a painter whose coordinates are twips (Picture::DrawingStep).
    using PaintStep = std::function<void(QPainter&)>;
    // Paints one drawing on the painter of the current page, then reports it painted.
    virtual void paint(const PaintStep& step);

    void drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                  const QColor& color) override;
    void drawLine(const QPointF& from, const QPointF& to, const Pen& pen) override;
    void drawRect(const QRectF& rect, const Pen& pen, const Brush& brush) override;
    void drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                     const Brush& brush) override;
    void drawPoint(const QPointF& point, const QColor& color, double sizeTwips) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels) override;
};

} // namespace printing
