#include "data/DatabaseBackup.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "core/ProgramErrors.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "data/OpeningFailure.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::function<void(const QString&, const QString&)>& copyStep()
{
    static std::function<void(const QString&, const QString&)> step;
    return step;
}

void compactInto(const QString& source, const QString& target)
{
    if (copyStep())
        copyStep()(source, target);
    else
        dao::CompactDatabase(source, target);
}

void removeWithJournal(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// The name a copy is written under until it is complete.
QString unfinishedName(const QString& path)
{
    return path + QStringLiteral(".partial");
}

// Compacts one working file into the backup folder; the old copy is replaced only by a
// complete new one.
void backUpFile(const QString& source, const QString& target)
{
    const QString unfinished = unfinishedName(target);
    removeWithJournal(unfinished); // left by a backup that was cut short
    try {
        compactInto(source, unfinished);
        dao::ReplaceDatabaseFile(unfinished, target);
    } catch (const dao::DaoError&) {
        removeWithJournal(unfinished);
        throw;
    }
}

// One line pair of the failure message: the file and the reason.
QString failureOf(const QString& file, const std::exception_ptr& error)
{
    return openingFailureReason(OpeningFailure::from(file, QString(), error));
}

void reportBackupFailures(const QStringList& failures)
{
    dataFeedback().reportError(dilmetni(QStringLiteral("msgyedekalinamadi")) + QStringLiteral("\r\n\r\n") +
                               failures.join(QStringLiteral("\r\n\r\n")));
}

} // namespace

bool isWorkingDataFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    const QString candidate = QFileInfo(folder).canonicalFilePath();
    const QString data = QFileInfo(files::programPath({QStringLiteral("Data")})).canonicalFilePath();
    return !candidate.isEmpty() && candidate == data;
}

QString backupCopyPath(const QString& folder, const QString& fileName)
{
    return QDir(folder).filePath(fileName);
}

BackupResult backupDatabases(const QString& folder, const QStringList& fileNames)
{
    BackupResult result;
    if (isWorkingDataFolder(folder) || !QFileInfo(folder).isDir()) {
        // Writing the copies into the Data folder would put them in the working files' place.
        const QString reason = dilmetni(isWorkingDataFolder(folder) ? QStringLiteral("msgyedekveriklasoru")
                                                                    : QStringLiteral("msgyedekklasoruyok"));
        reportBackupFailures({QDir::toNativeSeparators(folder) + QStringLiteral("\r\n") + reason});
        result.reopened = true;
        return result;
    }

    closeDatabases();
    QStringList failures;
    for (const QString& name : fileNames) {
        const QString source = dataPath(name);
        const QString target = backupCopyPath(folder, name);
        // A database this installation never made (the smoking clinic's, unused) has nothing
        // to back up; an older copy of it stays.
        if (!QFileInfo::exists(source))
            continue;
        if (const std::exception_ptr error = programErrorOf([&] { backUpFile(source, target); }))
            failures << failureOf(QDir::toNativeSeparators(target), error);
    }
    result.reopened = veritabanlariniac();
    result.written = failures.isEmpty();
    if (!failures.isEmpty())
        reportBackupFailures(failures);
    return result;
}

QString exitBackupFolder()
{
    const QString stored = mainSetting(mainsettings::backupFolder).trimmed();
    if (!stored.isEmpty() && QFileInfo(stored).isDir() && QFileInfo(stored).isReadable() &&
        !isWorkingDataFolder(stored))
        return stored;
    const QString fallback = files::programPath({QStringLiteral("Backup")});
    if (!QDir().mkpath(fallback))
        return QString();
    saveMainSetting(mainsettings::backupFolder, fallback + QDir::separator());
    return fallback;
}

bool exitBackupAsked()
{
    return mainSettingNumber(mainsettings::exitBackupWanted) == 1;
}

bool exitBackup()
{
    if (!exitBackupAsked())
        return true;
    const QString folder = exitBackupFolder();
    if (folder.isEmpty()) {
        reportBackupFailures({QDir::toNativeSeparators(files::programPath({QStringLiteral("Backup")})) +
                              QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgdosyayazilamiyor"))});
        return true;
    }
    return backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"),
                                    QStringLiteral("Smoke.mdb")})
        .reopened;
}

void restoreDatabaseFile(const QString& backupCopy, const QString& workingFile)
{
    if (!QFileInfo(backupCopy).isFile())
        dao::raise(dao::errFileNotFound, backupCopy);
    const QString unfinished = unfinishedName(workingFile);
    removeWithJournal(unfinished);
    if (!QFile::copy(backupCopy, unfinished)) {
        removeWithJournal(unfinished);
        dao::raise(dao::errCannotOpenFile, unfinished);
    }
    try {
        dao::ReplaceDatabaseFile(unfinished, workingFile);
    } catch (const dao::DaoError&) {
        removeWithJournal(unfinished);
        throw;
    }
}

namespace databasebackuptesting {

void setCopyStep(std::function<void(const QString& source, const QString& target)> step)
{
    copyStep() = std::move(step);
}

} // namespace databasebackuptesting
