#pragma once

class QListWidget;

namespace controls {

// The width a list box needs to show its widest entry whole: the entry's text (`WidestText.h`)
// between the margins the list keeps beside a row, inside its frame, beside the vertical scroll
// bar where `withScrollBar`.
int widthForItsEntries(const QListWidget& list, bool withScrollBar);

} // namespace controls
