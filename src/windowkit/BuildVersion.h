#pragma once

#include <QString>

// The version of this build of the program, the version of its package: the program's version
// and the commit it was built of ("3.0+git20261228.093017.1a2b3c4d"), or the program's version alone for
// a build of sources without their history.
QString buildVersion();

// The version as the program shows it, in the main window's picture and in the about box alike:
// the program's version text `surummetni` and the build's beside it ("version 3.0  p4
// (3.0+git20261228.093017.1a2b3c4d)"), which tells the workstations' builds apart.
QString shownVersion();
