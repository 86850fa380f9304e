#pragma once

#include <functional>

class FrmMain;

// The backup the program takes of its databases as it closes, while the setting
// "closebackup" (section "Main") is "1". The main window's unload runs it after the closing
// appointment reminder, while the databases are still open and the workstation slot still
// held, and before the window settings are written and the slot is freed. The backup
// procedures install it; until they do, closing takes no backup.
using ExitBackup = std::function<void(FrmMain&)>;
void setExitBackup(ExitBackup backup);

// Whether "closebackup" asks for the exit backup.
bool exitBackupAsked();

// The unload's step: the installed exit backup, when it is asked for.
void runExitBackupWhenAsked(FrmMain& main);
