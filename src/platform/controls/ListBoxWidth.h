#pragma once

#include <QtGlobal>

class QListWidget;
class QWidget;

namespace controls {

// The width a list box needs to show its widest entry whole: the entry's text (`WidestText.h`)
// between the margins the list keeps beside a row, inside its frame, beside the vertical scroll
// bar where `withScrollBar`.
int widthForItsEntries(const QListWidget& list, bool withScrollBar);
// The same for entries already measured: `widestEntry` is the room the widest one's text takes.
int widthForEntryOf(const QListWidget& list, qreal widestEntry, bool withScrollBar);

// Shows a look-up list of entries under the box it completes (both children of one parent),
// `rowsHeight` pixels high for its rows: as wide as the box, or as its widest entry needs as far
// as the parent reaches (kept a small margin from its edges), moved left where it would run
// past the right edge; a list still narrower than its entries scrolls sideways, the room of its
// scroll bar added below its rows so that they stay in sight.
void showUnderBox(QListWidget& list, const QWidget& box, int rowsHeight);

} // namespace controls
