#pragma once

#include <QString>

namespace controls {
class ListItem;
class ListView;
} // namespace controls
namespace printing {
class RecordingSurface;
}

namespace findertest {

// The texts of a list view's column (0 for the rows' own texts), in the order shown.
QStringList listed(controls::ListView& list, int column = 0);
// The user double-clicks a row.
void doubleClick(controls::ListView& list, controls::ListItem* row);
// A printer that records, in the printer's place until the test ends.
printing::RecordingSurface& recordingPrinter();

} // namespace findertest
