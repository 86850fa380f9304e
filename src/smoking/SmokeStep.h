#pragma once

#include <functional>

// Runs one step of a smoking-clinic window on Data/Smoke.mdb: opens the database, runs the
// step and closes the database again (a database open already, as the visit window holds it
// while it is open, is used and left open; see smokevisit::Session). A database failure is shown to the user (its words, in
// a message box titled with the main window's caption) and the window goes on; nothing of a
// write that failed is kept, since every write is one transaction. Returns whether the step
// ran through; false too when the database could not be opened (the opener has said why).
// A step that writes says first that nothing was saved.
enum class SmokeStepKind { Reads, Writes };
bool runSmokeStep(const std::function<void()>& step, SmokeStepKind kind = SmokeStepKind::Reads);
