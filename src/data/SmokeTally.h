#pragma once

#include "platform/dao/Database.h"

// The tally of the attempts in Data/Smoke.mdb ("Smoke_Tally", SmokeSchema.cpp): for every attempt
// its visits' count, last date and first CO, and the change number of the last write that
// touched its card ("Smoke") or visits ("Smoke_Control"). The file's own triggers keep it in the
// write's own transaction, whichever workstation, program version or part of the program writes
// (the visit window, the smoker card, a person renamed or deleted); a write that changes no field
// the follow-up lists read leaves it as it was. A reader that kept what it read up to one change
// number reads again only the attempts numbered higher.
//
// The triggers do not see every write: a row that INSERT OR REPLACE or UPDATE OR REPLACE deletes
// to make room passes the delete triggers by where the connection has not switched recursive
// triggers on (this program's connections have, Connection.cpp; a technician's SQL tool may
// not), and a connection may write with triggers switched off. Such a write leaves a visit
// counted that is gone, so the tally is checked against the visits at every opening: the count
// of the visits that name an attempt against the sum of the tally's counts (every attempt a
// trigger touched is counted whole, so each deletion the triggers missed leaves the sum one
// higher); on any difference every attempt is counted again. A writer that switches the
// triggers off and moves a visit to another attempt keeps the sum: that is not found here.
namespace smoketally {

// Gives the open file the tally's table and triggers it lacks (a file made before the tally, or
// repaired, whose rows were saved into a fresh file without its triggers), in one transaction
// that counts every attempt again under a new change number; then checks the tally against the
// visits and counts every attempt again when they differ. Another workstation holding the file
// passes either over (logged): until a later opening mends it, tallyKept() is false on this
// connection and the readers count from the visits themselves.
void completeTally(dao::Database& smoke);

// Whether the tally follows every write: all its triggers are in the file and it agreed with the
// visits when this connection first asked (or was counted again since).
bool tallyKept(dao::Database& smoke);

// The next tallyKept() checks the tally against the visits again (the file at the path was found
// to be another than the one checked).
void checkAgain();

// Whether the tally's counts add up to the visits (see the head of this file): the engine's count
// of the visits and one walk of the tally.
bool tallyAgrees(dao::Database& smoke);

} // namespace smoketally
