// Around every test of the start-up windows: the databases, the settings file and the
// workstation-slot file that a test's main window opened are closed again.

#include "app/PasswordHash.h"
#include "app/WorkstationSlots.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/VeritabanlariniAc.h"
#include "support/TestEnvironment.h"

namespace {

// Password hashes are written with a small iteration count here, to keep the suite fast; the
// test of the real count writes one hash at that count.
const testsupport::PerTestHooks startupHooks([] { setPasswordHashIterationsForTest(1000); },
                                             [] {
                                                 setPasswordHashIterationsForTest(0);
                                                 veritabanlarinikapat();
                                                 sigaraveritabaninikapat();
                                                 closeSlotFile();
                                                 anapencereyibagla(nullptr);
                                             });

} // namespace
