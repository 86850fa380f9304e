#include "mainwindow/ExitBackup.h"

#include "data/DatabaseBackup.h"
#include "mainwindow/FrmMain.h"

namespace {

ExitBackup& installedBackup()
{
    static ExitBackup backup;
    return backup;
}

} // namespace

void setExitBackup(ExitBackup backup)
{
    installedBackup() = std::move(backup);
}

void runExitBackupWhenAsked(FrmMain& main)
{
    // The exit backup reads "closebackup" itself; a step put in its place by a test is run
    // under the same rule.
    if (!installedBackup())
        main.cikistayedekle();
    else if (exitBackupAsked())
        installedBackup()(main);
}
