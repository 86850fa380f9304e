#include "core/ProgramVariables.h"

void resetProgramVariables()
{
    programVariables = ProgramVariables();
}
