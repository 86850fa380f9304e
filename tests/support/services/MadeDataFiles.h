#pragma once

// The data files a first start makes in an empty Data folder (Personal.mdb and Corvane.mdb,
// whole from their layouts), made once in a test process and copied into a test's fresh Data
// folder, for the tests that need a started folder rather than the first start itself: making
// them takes a main window test most of its start.
//
// The files are made by the program's own builder (makeWholeDatabase) in a folder of the
// process's own; each copy is a new file written through the shared folder's rule with the mode
// SQLite makes its files with, and put in place as the builder puts a made file, so a copy has
// its own identity (device, inode, times), the group and mode a made file has there, and the
// bytes of a file just made. Nothing else is copied: the slot file, the locks, the settings file,
// the workstation's own files and its settings are made by the start as on any fresh folder.
namespace testsupport {

// Copies the made files into the Data folder of this test's own fresh program folder, and
// returns true, only while that Data folder is empty and no child workstation of the test runs
// (one may be starting on the folder); otherwise leaves the folder to the program's first start
// and returns false. A test of the first start itself never calls it.
bool copyMadeDataFiles();

} // namespace testsupport
