/*
 * Sets up flat, read-only report lists and widens columns until their texts fit. The tree view's
 * overload and the pass over a table's cells both end in the one function that compares the needed
 * width with the present one, so the rules that a column never narrows and that a hidden one stays
 * hidden are kept in one place.
 */
#include "platform/controls/ReportStyle.h"

#include "platform/controls/WidestText.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace controls {

void applyReportStyle(QTreeView& view)
{
    view.setRootIsDecorated(false);
    view.setItemsExpandable(false);
    view.setUniformRowHeights(true);
    view.setAllColumnsShowFocus(true);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.header()->setSectionsClickable(true);
    view.header()->setSectionsMovable(false);
    view.header()->setStretchLastSection(false);
    // Otherwise the style's own minimum would keep a column from reaching width 0, which
    // widenColumnToTexts takes as hidden.
    view.header()->setMinimumSectionSize(0);
}

void widenColumnToTexts(QTreeView& view, int column, qreal widestText, bool withPicture)
{
    widenColumnToTexts(view, *view.header(), column, widestText, withPicture);
}

void widenColumnToTexts(QAbstractItemView& view, QHeaderView& header, int column, qreal widestText,
                        bool withPicture)
{
    // A column narrowed to nothing is one the list keeps hidden.
    if (header.isSectionHidden(column) || header.sectionSize(column) == 0)
        return;
    // Text is drawn inset by this margin on either side. With a margin of 3, a text of 80.2 pixels
    // needs 81 + 6 = 87, or 88 under a grid; a header hint of 95 then wins, and a column already
    // 100 wide stays as it is.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    int rows = int(std::ceil(widestText)) + 2 * margin;
    if (withPicture)
        rows += view.iconSize().isValid() ? view.iconSize().width() + 2 * margin : 16 + 2 * margin;
    if (const auto* grid = qobject_cast<const QTableView*>(&view); grid != nullptr && grid->showGrid())
        rows += 1;
    const int needed = std::max(rows, header.sectionSizeHint(column));
    if (needed > header.sectionSize(column))
        header.resizeSection(column, needed);
}

void widenColumnsToTheirTexts(QTableWidget& table)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        // Most cells show the table's own font, whose letters are measured once.
        WidestText inTableFont(table.font());
        qreal widest = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QTableWidgetItem* cell = table.item(row, column);
            if (cell == nullptr)
                continue;
            // A cell's font may set only some attributes; resolve takes the others from the
            // table's font.
            const QVariant font = cell->data(Qt::FontRole);
            if (font.isValid())
                widest = std::max(widest, QFontMetricsF(qvariant_cast<QFont>(font).resolve(table.font()))
                                              .horizontalAdvance(cell->text()));
            else
                inTableFont.add(cell->text());
        }
        widenColumnToTexts(table, *table.horizontalHeader(), column, std::max(widest, inTableFont.width()));
    }
}

} // namespace controls
