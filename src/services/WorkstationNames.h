#pragma once

#include "services/WorkstationSlots.h"

#include <QString>
#include <vector>

// The other workstations as a message names them, in the user's language: a workstation by its
// slot number and its computer's name ("workstation 2 (computer reception)"), by its number
// alone where its slot carries no name.
QString workstationText(const SlotHolder& holder);
// Several, one after the other, separated by commas; the words for "another workstation" when
// the list is empty (one runs that holds no slot).
QString workstationsText(const std::vector<SlotHolder>& holders);
