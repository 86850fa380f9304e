#include "platform/controls/ReadingOrder.h"

#include <QWidget>
#include <algorithm>

namespace controls {
namespace {

// A control of the program: named by it, and not one of Qt's own inner parts.
bool isOwnControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool takesTabFocus(const QWidget* control)
{
    const QWidget* taker = control;
    while (taker->focusProxy() != nullptr)
        taker = taker->focusProxy();
    return (taker->focusPolicy() & Qt::TabFocus) != 0;
}

bool isTabStop(const QWidget* control)
{
    return isOwnControl(control) && !control->isWindow() && takesTabFocus(control);
}

bool holdsTabStops(const QWidget* container)
{
    const QList<QWidget*> inside = container->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget* control) { return isTabStop(control); });
}

// The controls directly inside a container that are Tab stops or hold some, in reading order.
QList<QWidget*> rowsOf(const QWidget* container)
{
    QList<QWidget*> items;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && (isTabStop(child) || holdsTabStops(child)))
            items << child;
    std::stable_sort(items.begin(), items.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> ordered;
    QList<QWidget*> row;
    int rowMiddle = 0;
    const auto endRow = [&] {
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        ordered << row;
        row.clear();
    };
    for (QWidget* item : items) {
        if (!row.isEmpty() && item->y() >= rowMiddle)
            endRow();
        if (row.isEmpty())
            rowMiddle = item->y() + std::max(1, std::min(item->height(), 2 * item->fontMetrics().height())) / 2;
        row << item;
    }
    endRow();
    return ordered;
}

void appendInReadingOrder(const QWidget* container, QList<QWidget*>& into)
{
    for (QWidget* item : rowsOf(container)) {
        if (isTabStop(item))
            into << item;
        // A page holder that takes the focus itself holds its pages' controls after it.
        if (holdsTabStops(item))
            appendInReadingOrder(item, into);
    }
}

// An inner part that hands its focus to its control (the line editor of an editable combo
// box) joins the focus chain where it was made, which may be far from its control. Qt moves a
// control in the chain together with everything up to that part, so the part is first put
// right after its control.
void keepInnerPartsWithTheirControls(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        for (QWidget* part : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part->focusProxy() != control || part->focusPolicy() == Qt::NoFocus)
                continue;
            part->setFocusProxy(nullptr);
            QWidget::setTabOrder(control, part);
            part->setFocusProxy(control);
        }
    }
}

} // namespace

QList<QWidget*> tabStopsInReadingOrder(QWidget* window)
{
    QList<QWidget*> order;
    appendInReadingOrder(window, order);
    return order;
}

void orderTabByReading(QWidget* window, const QList<QWidget*>& leading)
{
    QList<QWidget*> order;
    for (QWidget* control : leading)
        if (control != nullptr && !order.contains(control))
            order << control;
    for (QWidget* control : tabStopsInReadingOrder(window))
        if (!order.contains(control))
            order << control;
    keepInnerPartsWithTheirControls(order);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    // The window opens with the focus in the first of them.
    if (!order.isEmpty())
        order.first()->setFocus(Qt::OtherFocusReason);
}

} // namespace controls
