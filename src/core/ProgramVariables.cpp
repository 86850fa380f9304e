/*
 * Resets the shared variables in place, so references into them stay valid.
 */
#include "core/ProgramVariables.h"

#include "core/DocumentSnapshot.h"

QString eskimetin;

void resetProgramVariables()
{
    programVariables = ProgramVariables();
    eskimetin.clear();
}
