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
// the drawing moves nothing. Nothing keeps an item's right or bottom edge inside the drawing,
// which cuts it off there.
class ItemDragging : public QObject {
    Q_OBJECT

public:
    ItemDragging(QWidget& drawing, const QList<QWidget*>& items);

signals:
    void moved(QWidget* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& drawing_;
    QList<QWidget*> items_;
    QPointer<QWidget> dragged_;
    double suruklex_ = 0;
    qint16 surukley_ = 0;
};
