#pragma once

#include <QString>
#include <QtGlobal>

// The version of this build of the program, the version of its package: the program's version
// and the commit it was built of ("3.0+git20261228.093017.1a2b3c4d"), or the program's version alone for
// a build of sources without their history.
QString buildVersion();

// The version as the program shows it, in the main window's picture and in the about box alike:
// the program's version text `surummetni` and the build's beside it ("version 3.0  p4
// (3.0+git20261228.093017.1a2b3c4d)"), which tells the workstations' builds apart.
QString shownVersion();

// Replaces the build's version for this process (a test's second workstation of another
// build); a null text gives the real one back.
void setBuildVersionForTest(const QString& version);

// The form in which this build keeps the data of the shared folder (its databases' tables and
// fields, its record files), a number raised by every build that stores anything an earlier
// build could not read or would damage; the workstations of one folder must keep one form.
// 0 stands for a workstation that records none (an earlier version).
qint16 dataLayout();
// Replaces it for this process (a test's second workstation); a negative number gives the
// real one back.
void setDataLayoutForTest(qint16 layout);
