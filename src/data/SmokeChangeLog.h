#pragma once

#include "platform/dao/Database.h"

// The change log of Data/Smoke.mdb: the file's own triggers (SmokeSchema.cpp) add a row to
// "Smoke_Change" for every attempt whose card ("Smoke") or visits ("Smoke_Control") a write
// inserts, changes or deletes, in the write's own transaction, whichever workstation or part of
// the program writes (the visit window, the smoker card, a person renamed or deleted, a merge).
// A reader that kept what it read at one row of the log reads again only the attempts named by
// the rows after it.
namespace smokechanges {

// Gives the open file the log's table and triggers it lacks (a file made before the log, or
// whose tables were rebuilt), in one transaction with a row that names no attempt: every
// reader's kept rows are then read afresh, since writes before the triggers were not logged.
// Another workstation holding the file passes it over (logged): until a later opening makes
// them, the readers read the whole file after every change.
void completeChangeLog(dao::Database& smoke);

// Whether every trigger of the log is in the file (only then does the log name every change).
bool changeLogWritten(dao::Database& smoke);

} // namespace smokechanges
