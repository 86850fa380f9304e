#pragma once

#include <QString>

namespace printing {
class RecordingSurface;
}

namespace findertest {

// A printer that records, in the printer's place until the test ends.
printing::RecordingSurface& recordingPrinter();

} // namespace findertest
