#include "mainwindow/ExitBackup.h"

#include "core/MainSettings.h"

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

bool exitBackupAsked()
{
    return mainSetting(QStringLiteral("closebackup"), QStringLiteral("0")).trimmed() == QLatin1String("1");
}

void runExitBackupWhenAsked(FrmMain& main)
{
    if (exitBackupAsked() && installedBackup())
        installedBackup()(main);
}
