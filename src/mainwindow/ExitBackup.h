#pragma once

#include <functional>

class FrmMain;

// The backup the program takes of its databases as it closes, while the setting
// "closebackup" (section "Main") is "1". The main window's unload runs it after the closing
// appointment reminder, while the databases are still open and the workstation slot still
// held, and before the window settings are written and the slot is freed. The step is the
// main window's `cikistayedekle`; a test may put another in its place to see when it runs
// (nullptr puts the real one back).
using ExitBackup = std::function<void(FrmMain&)>;
void setExitBackup(ExitBackup backup);

// The unload's step: the exit backup, when "closebackup" asks for it.
void runExitBackupWhenAsked(FrmMain& main);
