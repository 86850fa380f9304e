#pragma once

class QTreeView;

namespace controls {

// What the list views in report style share: flat rows of even height, one row selected whole,
// no editing in place, and fixed headers that may be clicked and narrowed to nothing.
void applyReportStyle(QTreeView& view);

} // namespace controls
