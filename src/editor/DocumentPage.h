#pragma once

#include "platform/richtext/DocumentProperties.h"

// The page a new document is laid out for: the paper of the program's printer (A4 when it has
// none), with the margins of the editor's printout.
richtext::PageSetup defaultPageSetup();
