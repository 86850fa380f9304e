#pragma once

#include "platform/print/PainterSurface.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <optional>
#include <vector>

namespace printing {

// A surface over a persistent image: the preview's page (12000 x 17000 twips) and the
// picture boxes. The image keeps what is drawn until Cls; a new page sets the finished
// page aside and starts a clean one. Pixels are twipsPerPixel twips (15 at 96 dpi).
class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(const QSizeF& sizeTwips = QSizeF(12000, 17000), double twipsPerPixel = 15);
    ~ImageSurface() override;

    // Changes the size in twips; the drawing is kept, new parts take BackColor.
    void resizeTwips(const QSizeF& sizeTwips);
    QSizeF sizeTwips() const { return sizeTwips_; }
    double twipsPerPixel() const { return twipsPerPixel_; }
    // Changes the resolution, keeping the size in twips; the image is made anew, blank in
    // BackColor, so a surface takes its resolution before anything is drawn on it.
    void setTwipsPerPixel(double twipsPerPixel);

    // What is drawn on the current page.
    const QImage& image() const { return image_; }
    Picture Image() const { return printing::Picture(image_, twipsPerPixel_); }
    // Pages set aside by NewPage since the document began.
    const QList<Picture>& finishedPages() const { return finishedPages_; }
    // When on, a page set aside is kept as its drawing (Picture::Drawing), its pixels made
    // only when they are asked for, and the next page is drawn on the same image: a document
    // of many pages, of which a preview shows one at a time, takes no new page image per page.
    // A page whose drawing is not complete (a picture or a resize put on it) is kept as a copy.
    void SetKeepsPageDrawings(bool on);

    // A new background colour clears the drawing to it.
    using Surface::SetBackColor;
    void SetBackColor(const QColor& color) override;

    // A text drawn on the current page and the room it takes, in twips.
    struct DrawnText {
        QString text;
        QRectF twips;
    };
    // The texts drawn on the current page since it was last cleared, while
    // testing::keepDrawnTexts is on (tests read what a picture shows; the program keeps none).
    const QList<DrawnText>& drawnTexts() const { return drawnTexts_; }
    // The straight lines drawn on the current page, in twips, kept as the texts are (the frames
    // of the tables the texts must stay inside).
    const QList<QLineF>& drawnLines() const { return drawnLines_; }

protected:
    // The image changed (drawn on, cleared, resized).
    virtual void imageChanged() {}
    // Replaces the whole image, at the surface's resolution (e.g. a loaded picture).
    void setImage(const QImage& image);

    QSizeF pageSizeTwips() const override { return sizeTwips_; }
    QSizeF drawableSizeTwips() const override { return sizeTwips_; }
    double twipsPerPixelX() const override { return twipsPerPixel_; }
    double twipsPerPixelY() const override { return twipsPerPixel_; }
    QPainter* painter() override;
    void painted() override;
    void paint(const PaintStep& step) override;
    void clearPage(const QColor& color) override;
    void startNewPage() override;
    bool endDocument(QString* error) override;
    void abortDocument() override;
    QColor pixelAt(const QPointF& twips) const override;
    void drawText(const QPointF& topLeft, const QString& text, const FontStyle& font,
                  const QColor& color) override;
    void drawLine(const QPointF& from, const QPointF& to, const Pen& pen) override;

private:
    QSize pixelSize(const QSizeF& twips) const;
    // The page is now plain `background`, or holds what no drawing step says.
    void pageCleared(const QColor& background);
    void drawingLost();

    QSizeF sizeTwips_;
    double twipsPerPixel_;
    QImage image_;
    std::optional<QPainter> painter_;
    QList<Picture> finishedPages_;
    bool keepsPageDrawings_ = false;
    // The current page as its drawing: its background and every step painted on it since,
    // while `drawingComplete_`.
    QColor pageBackground_;
    std::vector<PaintStep> pageSteps_;
    bool drawingComplete_ = false;
    QList<DrawnText> drawnTexts_;
    QList<QLineF> drawnLines_;
};

namespace testing {
// Every image surface made from now on keeps the texts drawn on it (ImageSurface::drawnTexts).
void keepDrawnTexts(bool on);
} // namespace testing

} // namespace printing
