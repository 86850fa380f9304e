#pragma once

#include "prescriptions/LayoutDrawing.h"
#include "prescriptions/PageLayout.h"

#include <QWidget>
#include <optional>

// The layout wizards' page: the printed page at half scale (28.5 twips to the millimetre),
// drawn by the same drawing as the printout, with a ruler dot every 10 mm along the top and
// left edges. Each shown item can be dragged with the left button: where the button is pressed
// inside the item is kept, and on release inside the page the item's top left goes to the
// pointer less that distance, never above or left of the page. A release outside the page
// leaves the item where it was.
class LayoutPage : public QWidget {
    Q_OBJECT

public:
    explicit LayoutPage(QWidget* parent = nullptr);

    // The layout shown and moved; it must outlive the page's use of it.
    void setLayout(PageLayout* layout) { layout_ = layout; }
    void setContent(LayoutContent content);
    const LayoutContent& content() const { return content_; }
    // The page's size in twips.
    QSizeF sizeTwips() const;
    // Where an item stands on the page, in twips.
    QRectF itemRect(LayoutItem item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<LayoutItem> itemAt(const QPointF& twips);

    PageLayout* layout_ = nullptr;
    LayoutContent content_;
    std::optional<LayoutItem> dragged_;
    // Where the pointer took the dragged item, in twips from the item's top left.
    double suruklex_ = 0;
    qint16 surukley_ = 0;
};
