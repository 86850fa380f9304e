#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QList>

class QWidget;

// Dragging the items of a layout drawing: pressing the left button on an item takes it where
// the pointer stands in it (`suruklex`, and `surukley` rounded to a whole twip); releasing it
// over the drawing (on the drawing itself or on any item inside it) puts the item's top left
// at the release point less that offset, never above or left of the drawing. A release outside
// the drawing, or over a control of the drawing told to refuse drops, moves nothing. Nothing
// keeps an item's right or bottom edge inside the drawing, which cuts it off there.
class ItemDragging : public QObject {
    Q_OBJECT

public:
    ItemDragging(QWidget& drawing, const QList<QWidget*>& items);

    // A control on the drawing over which a release leaves the item where it was.
    void refuseDropsOn(QWidget* control) { refusing_.append(control); }

signals:
    // The item's new top left, in twips of the drawing (the item itself stands on whole pixels).
    void moved(QWidget* item, QPointF placeTwips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refusesDrop(const QPoint& onDrawing) const;

    QWidget& drawing_;
    QList<QWidget*> items_;
    QList<QWidget*> refusing_;
    QPointer<QWidget> dragged_;
    double suruklex_ = 0;
    qint16 surukley_ = 0;
};
