#pragma once

#include <QString>

// The version of this build of the program, the version of its package: the program's version
// and the commit it was built of ("3.0+git20261228.093017"), or the program's version alone for
// a build of sources without their history.
QString buildVersion();
