// Around every test of the main window: its databases, settings file and slot file closed
// again, the edition back to the real executable's, and password hashes kept cheap.

#include "app/ExecutableName.h"
#include "app/PasswordHash.h"
#include "app/WorkstationSlots.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/VeritabanlariniAc.h"
#include "support/TestEnvironment.h"

namespace {

const testsupport::PerTestHooks mainWindowHooks([] { setPasswordHashIterationsForTest(1000); },
                                                [] {
                                                    veritabanlarinikapat();
                                                    sigaraveritabaninikapat();
                                                    closeSlotFile();
                                                    anapencereyibagla(nullptr);
                                                    setStartedAsForTest(QString());
                                                    setPasswordHashIterationsForTest(0);
                                                });

} // namespace
