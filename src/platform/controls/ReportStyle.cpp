#include "platform/controls/ReportStyle.h"

#include <QHeaderView>
#include <QStyle>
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
    view.header()->setMinimumSectionSize(0);
}

void widenColumnToTexts(QTreeView& view, int column, qreal widestText, bool withPicture)
{
    QHeaderView* header = view.header();
    // A column narrowed to nothing is one the list keeps hidden.
    if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
        return;
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    int rows = int(std::ceil(widestText)) + 2 * margin;
    if (withPicture)
        rows += view.iconSize().isValid() ? view.iconSize().width() + 2 * margin : 16 + 2 * margin;
    const int needed = std::max(rows, header->sectionSizeHint(column));
    if (needed > header->sectionSize(column))
        header->resizeSection(column, needed);
}

} // namespace controls
