#pragma once

#include "platform/dao/Database.h"

// The tally of the attempts in Data/Smoke.mdb ("Smoke_Tally", SmokeSchema.cpp): for every attempt
// its visits' count, last date and first CO, and the change number of the last write that
// touched its card ("Smoke") or visits ("Smoke_Control"). The file's own triggers keep it in the
// write's own transaction, whichever workstation, program version or part of the program writes
// (the visit window, the smoker card, a person renamed or deleted); a write that changes no field
// the follow-up lists read leaves it as it was, and so does every opening. A reader that kept
// what it read up to one change number reads again only the attempts numbered higher.
namespace smoketally {

// Gives the open file the tally's table and triggers it lacks (a file made before the tally, or
// repaired, whose rows were saved into a fresh file without its triggers), in one transaction
// that counts every attempt again under a new change number. Another workstation holding the
// file passes it over (logged): until a later opening makes them, the readers count the whole
// file after every change.
void completeTally(dao::Database& smoke);

// Whether every trigger of the tally is in the file (only then does the tally follow every write).
bool tallyKept(dao::Database& smoke);

} // namespace smoketally
