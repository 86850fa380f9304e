// Around every test of the windows (the window kit and every layer above it): the data
// layer speaks through message boxes, as in the program, so a test answers them as a user
// does; afterwards the main window's link is dropped and the data layer back to its default.

#include "data/DataFeedback.h"
#include "support/TestEnvironment.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/MessageBoxFeedback.h"

namespace {

const testsupport::PerTestHooks windowHooks([] { useMessageBoxFeedback(); },
                                            [] {
                                                connectMainWindow(nullptr);
                                                setDataFeedback(nullptr);
                                            });

} // namespace
