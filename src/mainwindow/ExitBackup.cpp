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
    if (!exitBackupAsked())
        return;
    if (installedBackup())
        installedBackup()(main);
    else
        main.cikistayedekle();
}
