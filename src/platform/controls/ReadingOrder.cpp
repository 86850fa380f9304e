#include "platform/controls/ReadingOrder.h"

#include "platform/ui/KeyboardFocus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <limits>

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

// The rows of the items, for items that no clean line parts: an item joins the row of the one
// above it when it starts above that one's middle line (a tall frame counting two lines of
// text); the items of one row are read by their left edges.
QList<QWidget*> inRows(QList<QWidget*> items)
{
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

enum class Cut { columns, rows };

int startOf(const QWidget* widget, Cut cut)
{
    return cut == Cut::columns ? widget->x() : widget->y();
}

// A control hidden until it is needed (a list of phrases opened under its box) takes no room of
// its own: it is read where its corner stands and parts no columns or rows.
int endOf(const QWidget* widget, Cut cut)
{
    if (widget->isHidden())
        return startOf(widget, cut);
    return startOf(widget, cut) + (cut == Cut::columns ? widget->width() : widget->height());
}

// The widgets of a container parted by the lines across it that cross none of them (labels and
// frames included): each band holds the widgets between two such lines, in order.
QList<QList<QWidget*>> bandsOf(QList<QWidget*> widgets, Cut cut)
{
    std::stable_sort(widgets.begin(), widgets.end(),
                     [cut](const QWidget* a, const QWidget* b) { return startOf(a, cut) < startOf(b, cut); });
    QList<QList<QWidget*>> bands;
    int reach = 0;
    for (QWidget* widget : widgets) {
        if (bands.isEmpty() || startOf(widget, cut) >= reach) {
            bands.append(QList<QWidget*>());
            reach = endOf(widget, cut);
        }
        bands.last() << widget;
        reach = std::max(reach, endOf(widget, cut));
    }
    return bands;
}

// A column of a form holds its captions beside its inputs: a widget that takes no focus stands
// left of one of the column's items, beside it. The columns of a table of boxes, their captions
// above them, are read row by row instead.
bool isFormColumn(const QList<QWidget*>& band, const QList<QWidget*>& items)
{
    return std::any_of(band.begin(), band.end(), [&](const QWidget* caption) {
        if (items.contains(caption))
            return false;
        return std::any_of(band.begin(), band.end(), [&](const QWidget* item) {
            return items.contains(item) && caption->x() < item->x() && caption->y() < endOf(item, Cut::rows) &&
                   item->y() < endOf(caption, Cut::rows);
        });
    });
}

bool holdsItems(const QList<QWidget*>& band, const QList<QWidget*>& items)
{
    return std::any_of(band.begin(), band.end(), [&](const QWidget* widget) { return items.contains(widget); });
}

// Columns standing side by side, each its boxes down under its caption (a team of assistants,
// anaesthetists and nurses; a column of dates, doctors and fees beside a list), are read down
// each column: no column holds captions alone (those of a table's rows, which is read row by
// row), and one column at least holds a caption above two of its items or more.
bool isRowOfCaptionedColumns(const QList<QList<QWidget*>>& bands, const QList<QWidget*>& items)
{
    if (bands.size() < 2)
        return false;
    // A caption just left of a box at its first line (closer to it than three of its lines)
    // makes a form or a table with captioned rows, not columns each under its caption.
    QList<QWidget*> all;
    for (const QList<QWidget*>& band : bands)
        all << band;
    const bool captionBeside = std::any_of(all.begin(), all.end(), [&](const QWidget* caption) {
        const int middle = caption->y() + caption->height() / 2;
        return !items.contains(caption) && std::any_of(all.begin(), all.end(), [&](const QWidget* item) {
            const int gap = item->x() - endOf(caption, Cut::columns);
            const int firstLine = std::min(item->height(), 2 * item->fontMetrics().height());
            return items.contains(item) && gap >= -caption->width() / 2 && gap < 3 * firstLine &&
                   item->y() <= middle && middle < item->y() + firstLine;
        });
    });
    if (captionBeside)
        return false;
    bool captionedColumn = false;
    for (const QList<QWidget*>& band : bands) {
        if (!holdsItems(band, items))
            return false;
        for (const QWidget* caption : band) {
            if (items.contains(caption))
                continue;
            const auto below = std::count_if(band.begin(), band.end(), [&](const QWidget* item) {
                return items.contains(item) && item->y() >= endOf(caption, Cut::rows);
            });
            captionedColumn = captionedColumn || below >= 2;
        }
    }
    return captionedColumn;
}

// The widgets of the bands from `first` up to the first of them that holds items.
QList<QWidget*> columnFrom(const QList<QList<QWidget*>>& bands, qsizetype first, const QList<QWidget*>& items)
{
    QList<QWidget*> column;
    for (qsizetype band = first; band < bands.size(); ++band) {
        column << bands.at(band);
        if (holdsItems(bands.at(band), items))
            break;
    }
    return column;
}

// The widgets of a container parted into the columns of a form: a new column begins where the
// captions of a form column begin; a band of anything else is read with the column before it.
// One part where no such column stands beside another.
QList<QList<QWidget*>> formColumnsOf(const QList<QWidget*>& widgets, const QList<QWidget*>& items)
{
    const QList<QList<QWidget*>> bands = bandsOf(widgets, Cut::columns);
    QList<QList<QWidget*>> parts;
    for (qsizetype band = 0; band < bands.size(); ++band) {
        const bool newColumn = parts.isEmpty() || (holdsItems(parts.last(), items) &&
                                                   isFormColumn(columnFrom(bands, band, items), items));
        if (newColumn)
            parts.append(QList<QWidget*>());
        parts.last() << bands.at(band);
    }
    return parts;
}

// Rows that stand as the columns of a form, each its captions beside its boxes, over a box that
// reaches from the first column's entries to the end of the last one's (an exercise test's
// findings over its comment): the box closes the columns, which are read down one and then the
// next. Rows over a box of one column or part of them are read as rows.
bool standsInFormColumnsOver(const QList<QWidget*>& widgets, const QList<QWidget*>& below,
                             const QList<QWidget*>& items)
{
    const QList<QList<QWidget*>> columns = formColumnsOf(widgets, items);
    if (columns.size() < 2 || !holdsItems(columns.last(), items))
        return false;
    int entriesStart = std::numeric_limits<int>::max();
    for (const QWidget* item : columns.first())
        if (items.contains(item))
            entriesStart = std::min(entriesStart, startOf(item, Cut::columns));
    int entriesEnd = 0;
    for (const QWidget* item : columns.last())
        if (items.contains(item))
            entriesEnd = std::max(entriesEnd, endOf(item, Cut::columns));
    return std::any_of(below.begin(), below.end(), [&](const QWidget* wide) {
        return items.contains(wide) && startOf(wide, Cut::columns) <= entriesStart &&
               endOf(wide, Cut::columns) >= entriesEnd;
    });
}

// Bands from the top whose rows together stand as columns each under its caption (the team of
// an operation: a caption row, then boxes in rows under each caption), or as the columns of a
// form over a box as wide as all of them, are read as one part, down those columns: the longest
// run of bands from each band on that does is put together.
QList<QList<QWidget*>> withCaptionedColumnsTogether(const QList<QList<QWidget*>>& rows,
                                                    const QList<QWidget*>& items)
{
    QList<QList<QWidget*>> parts;
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype end = first + 1;
        QList<QWidget*> run = rows.at(first);
        for (qsizetype last = first + 1; last < rows.size(); ++last) {
            run << rows.at(last);
            if (isRowOfCaptionedColumns(bandsOf(run, Cut::columns), items))
                end = last + 1;
            else if (last + 1 < rows.size() && standsInFormColumnsOver(run, rows.at(last + 1), items))
                end = last + 1;
        }
        QList<QWidget*> part;
        for (qsizetype band = first; band < end; ++band)
            part << rows.at(band);
        parts << part;
        first = end;
    }
    return parts;
}

// The items in reading order among the container's widgets: down a column of a form, then the
// next column; else band by band from the top; the items no line parts, by rows.
QList<QWidget*> inReadingOrder(const QList<QWidget*>& items, const QList<QWidget*>& widgets)
{
    if (items.size() <= 1)
        return items;
    const QList<QList<QWidget*>> bands = bandsOf(widgets, Cut::columns);
    QList<QList<QWidget*>> parts = formColumnsOf(widgets, items);
    if (parts.size() < 2 || !holdsItems(parts.last(), items))
        parts = isRowOfCaptionedColumns(bands, items)
                    ? bands
                    : withCaptionedColumnsTogether(bandsOf(widgets, Cut::rows), items);
    if (parts.size() < 2)
        return inRows(items);
    QList<QWidget*> ordered;
    for (const QList<QWidget*>& part : parts) {
        QList<QWidget*> partItems;
        for (QWidget* widget : part)
            if (items.contains(widget))
                partItems << widget;
        ordered << inReadingOrder(partItems, part);
    }
    return ordered;
}

// The controls directly inside a container that are Tab stops or hold some, in reading order.
QList<QWidget*> rowsOf(const QWidget* container)
{
    QList<QWidget*> items;
    QList<QWidget*> widgets;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        widgets << child;
        if (isTabStop(child) || holdsTabStops(child))
            items << child;
    }
    return inReadingOrder(items, widgets);
}

bool isEntryBoxControl(const QWidget* control)
{
    const QWidget* taker = control;
    while (taker->focusProxy() != nullptr)
        taker = taker->focusProxy();
    return ui::KeyboardFocus::isEntryBox(*taker);
}

// A push or tool button standing in the row of an entry box of its container, at either side
// of it with no other control of the container between them (a dial button beside its number,
// "..." beside its box, a calculator beside a fee).
bool isButtonBesideAnEntryBox(const QWidget* control, const QList<QWidget*>& items)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button == nullptr || qobject_cast<const QCheckBox*>(button) != nullptr ||
        qobject_cast<const QRadioButton*>(button) != nullptr)
        return false;
    const auto crosses = [](const QWidget* widget, int line) {
        return widget->y() <= line && line < widget->y() + widget->height();
    };
    return std::any_of(items.begin(), items.end(), [&](const QWidget* box) {
        if (box == button || !isEntryBoxControl(box))
            return false;
        const int middle = box->y() + box->height() / 2;
        const int gapStart = std::min(box->x() + box->width(), button->x() + button->width());
        const int gapEnd = std::max(box->x(), button->x());
        if (!crosses(button, middle) || gapStart > gapEnd)
            return false;
        return std::none_of(items.begin(), items.end(), [&](const QWidget* other) {
            return other != box && other != button && crosses(other, middle) && other->x() < gapEnd &&
                   other->x() + other->width() > gapStart;
        });
    });
}

// Tab visits the entry boxes of a group before the buttons beside them, so that what is typed
// box by box never presses a button: the buttons beside entry boxes among a run of entry boxes
// follow the run's last box, in their order. Any other control ends the run.
QList<QWidget*> buttonsAfterTheirBoxes(const QList<QWidget*>& ordered)
{
    QList<QWidget*> result;
    QList<QWidget*> waiting;
    for (QWidget* item : ordered) {
        if (isButtonBesideAnEntryBox(item, ordered)) {
            waiting << item;
            continue;
        }
        if (!isEntryBoxControl(item)) {
            result << waiting;
            waiting.clear();
        }
        result << item;
    }
    result << waiting;
    return result;
}

void appendInReadingOrder(const QWidget* container, QList<QWidget*>& into)
{
    for (QWidget* item : buttonsAfterTheirBoxes(rowsOf(container))) {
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
    if (!order.isEmpty())
        ui::KeyboardFocus::markHeadOfTabOrder(*order.first());
    // The window opens with the focus in the first entry box of them (what is typed first goes
    // there), or else in the first of them.
    const auto firstEntry = std::find_if(order.begin(), order.end(), [](const QWidget* control) {
        const QWidget* taker = control;
        while (taker->focusProxy() != nullptr)
            taker = taker->focusProxy();
        return control->isVisibleTo(control->window()) && control->isEnabled() && ui::KeyboardFocus::isEntryBox(*taker);
    });
    if (firstEntry != order.end())
        (*firstEntry)->setFocus(Qt::OtherFocusReason);
    else if (!order.isEmpty())
        order.first()->setFocus(Qt::OtherFocusReason);
}

} // namespace controls
