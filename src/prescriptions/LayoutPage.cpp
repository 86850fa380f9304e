/*
 * Paints the layout on an off-screen surface measured in twips, scales that image onto the widget,
 * and lets the left button move items. A press finds the item and keeps where it was taken; the
 * release turns the pointer back into millimetres and writes straight into the PageLayout set by
 * setLayout, so its owner sees the move at once. Painting copes with a null layout, while itemRect
 * and itemAt need one.
 */
#include "prescriptions/LayoutPage.h"

#include "platform/controls/Twips.h"
#include "platform/print/ImageSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

LayoutPage::LayoutPage(QWidget* parent) : QWidget(parent)
{
    // With this attribute Qt does not clear the widget first, so each path through paintEvent must
    // cover the whole of rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LayoutPage::setContent(LayoutContent content)
{
    content_ = std::move(content);
    update();
}

QSizeF LayoutPage::sizeTwips() const
{
    return QSizeF(controls::pixelsToTwips(width()), controls::pixelsToTwips(height()));
}

QRectF LayoutPage::itemRect(LayoutItem item)
{
    printing::ImageSurface measuring(QSizeF(150, 150));
    return layoutItemRect(measuring, *layout_, content_, item, pageTwipsPerMm);
}

void LayoutPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!layout_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    printing::ImageSurface surface(sizeTwips());
    surface.Cls();
    drawPageLayout(surface, *layout_, content_, pageTwipsPerMm);
    // The ruler: a dot every 10 mm along the top and the left edge, up to the page's width.
    surface.SetForeColor(QColor(Qt::black));
    drawRulerDots(surface, sizeTwips().width());
    painter.drawImage(rect(), surface.image());
}

std::optional<LayoutItem> LayoutPage::itemAt(const QPointF& twips)
{
    // The body is drawn last, so it lies on top.
    for (int index = layoutItemCount - 1; index >= 0; --index) {
        const auto item = static_cast<LayoutItem>(index);
        if (layout_->isShown(item) && itemRect(item).contains(twips))
            return item;
    }
    return std::nullopt;
}

void LayoutPage::mousePressEvent(QMouseEvent* event)
{
    // A press of another button also ends a drag under way, so the left button's later release
    // moves nothing.
    dragged_.reset();
    if (!layout_ || event->button() != Qt::LeftButton)
        return;
    const QPointF twips = event->position() * controls::TwipsPerPixel;
    dragged_ = itemAt(twips);
    if (!dragged_)
        return;
    const QPointF inside = twips - itemRect(*dragged_).topLeft();
    suruklex_ = inside.x();
    surukley_ = static_cast<qint16>(std::lround(inside.y()));
}

void LayoutPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragged_ || event->button() != Qt::LeftButton)
        return;
    const LayoutItem item = *dragged_;
    dragged_.reset();
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPointF twips = event->position() * controls::TwipsPerPixel;
    // At 28.5 twips to the millimetre, a top left dropped at 570 twips is stored as 20 mm.
    layout_->places[static_cast<int>(item)] = droppedItemPlace(twips, QPointF(suruklex_, surukley_)) / pageTwipsPerMm;
    update();
}
