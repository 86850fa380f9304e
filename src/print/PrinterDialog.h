#pragma once

#include "platform/ui/CommonDialog.h"

// The printer dialog of a window's common dialog, opened on the program's printer choice;
// the choice made there becomes the printer of the printouts that follow. Returns false,
// changing nothing, when the user cancels.
bool choosePrinter(ui::CommonDialog& dialog);
