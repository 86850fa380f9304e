#pragma once

#include "platform/print/Surface.h"

#include <QList>

namespace printing {

// A surface that draws nothing and keeps every operation, in twips from the top left of
// the drawable area, so tests read back what a printout drew. Its page is A4 with a
// quarter-inch unprintable edge, like a common printer, unless told otherwise; it breaks
// pages as a printer does.
class RecordingSurface : public Surface {
public:
    enum class Kind { Text, Line, Rect, Ellipse, Point, Image, Clear, NewPage, EndDoc, KillDoc };

    struct Operation {
        Kind kind = Kind::Text;
        int page = 1;
        QPointF at;   // text: top left; line: start; ellipse: centre; image: target top left
        QPointF to;   // line: end
        QSizeF size;  // rect, image target; ellipse: the two radii
        QString text; // text
        FontStyle font;
        QColor color;     // text colour, pen colour, clear colour
        QColor fillColor; // rect and ellipse fill (invalid when transparent)
        printing::FillStyle fillStyle = printing::FillStyle::Transparent;
        printing::DrawStyle drawStyle = printing::DrawStyle::Solid;
        double widthTwips = 0; // pen width, point size
        QRectF source;         // image: the source pixels
        QSize imageSize;       // image: the whole picture in pixels
    };

    static constexpr double a4WidthTwips = 11906;
    static constexpr double a4HeightTwips = 16838;
    static constexpr double edgeTwips = 360;

    RecordingSurface();
    RecordingSurface(const QSizeF& pageTwips, const QSizeF& drawableTwips, double twipsPerPixel = 15);

    const QList<Operation>& operations() const { return operations_; }
    // The texts drawn, in order.
    QStringList texts() const;
    void clearRecording() { operations_.clear(); }

protected:
    QSizeF pageSizeTwips() const override { return page_; }
    QSizeF drawableSizeTwips() const override { return drawable_; }
    double twipsPerPixelX() const override { return twipsPerPixel_; }
    double twipsPerPixelY() const override { return twipsPerPixel_; }
    void drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                  const QColor& color) override;
    void drawLine(const QPointF& from, const QPointF& to, const Pen& pen) override;
    void drawRect(const QRectF& rect, const Pen& pen, const Brush& brush) override;
    void drawEllipse(const QPointF& centre, double radiusX, double radiusY, const Pen& pen,
                     const Brush& brush) override;
    void drawPoint(const QPointF& point, const QColor& color, double sizeTwips) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& sourcePixels) override;
    void clearPage(const QColor& color) override;
    void startNewPage() override;
    bool endDocument(QString* error) override;
    void abortDocument() override;

private:
    Operation& add(Kind kind);

    QSizeF page_;
    QSizeF drawable_;
    double twipsPerPixel_;
    int pageNumber_ = 1;
    QList<Operation> operations_;
};

} // namespace printing
