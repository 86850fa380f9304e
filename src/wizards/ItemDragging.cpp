/*
 * Lets widgets be dragged on a drawing by filtering their mouse events. A left press stores the
 * item and the pointer's offset in it; the matching release computes the new place, moves the item
 * and emits moved. Moves in between are not handled, so the item stands still until the release.
 */
#include "wizards/ItemDragging.h"

#include "platform/controls/Twips.h"
#include "print/MillimetreLayout.h"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

bool ItemDragging::refusesDrop(const QPoint& onDrawing) const
{
    // childAt returns the innermost child, so a hit on a part of a refusing control is recognised
    // through its ancestors.
    const QWidget* under = drawing_.childAt(onDrawing);
    for (const QWidget* control : refusing_)
        if (under && (under == control || control->isAncestorOf(under)))
            return true;
    return false;
}

ItemDragging::ItemDragging(QWidget& drawing, const QList<QWidget*>& items)
    : QObject(&drawing), drawing_(drawing), items_(items)
{
    for (QWidget* item : items_)
        item->installEventFilter(this);
}

bool ItemDragging::eventFilter(QObject* watched, QEvent* event)
{
    auto* item = qobject_cast<QWidget*>(watched);
    if (!item || !items_.contains(item))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        const QPointF inside = press->position() * controls::TwipsPerPixel;
        dragged_ = item;
        suruklex_ = inside.x();
        surukley_ = static_cast<qint16>(std::lround(inside.y()));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() != Qt::LeftButton || dragged_ != item)
            return false;
        // Cleared before the drop is judged, so a refused drop ends the drag too.
        dragged_.clear();
        // The pressed item receives the release even when the pointer has left it, so the point is
        // mapped to the drawing and checked against its bounds.
        const QPointF onDrawing = item->mapTo(&drawing_, release->position());
        if (!drawing_.rect().contains(onDrawing.toPoint()) || refusesDrop(onDrawing.toPoint()))
            return true;
        const QPointF place =
            droppedItemPlace(onDrawing * controls::TwipsPerPixel, QPointF(suruklex_, surukley_));
        item->move(controls::twipsToPixels(place.x()), controls::twipsToPixels(place.y()));
        emit moved(item, place);
        return true;
    }
    return false;
}
