
#include "data/DatabaseBackup.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramErrors.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "data/InterruptedChanges.h"
#include "data/OpeningFailure.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/WriteGate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace {

std::function<void(const QString&, const QString&)>& copyStep()
{
    static std::function<void(const QString&, const QString&)> step;
    return step;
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

// The files in the order every change over several of them takes their write locks (the main
// database's connection first, the person database attached to it, then the smoking clinic's),
// so that taking them all for a backup never waits on a change that waits on the backup.
int lockOrder(const QString& name)
{
    static const QStringList order{QStringLiteral("Corvane.mdb"), QStringLiteral("Personal.mdb"),
                                   QStringLiteral("Smoke.mdb")};
    const qsizetype place = order.indexOf(name);
    return place < 0 ? int(order.size()) : int(place);
}

// Writes every copy under its unfinished name, all from one moment; on failure none is left
// and `failing` names the copy that failed.
void copyTogether(const std::vector<dao::DatabaseCopy>& copies, QString& failing)
{
    if (!copyStep()) {
        try {
            dao::CopyDatabasesTogether(copies);
        } catch (const dao::DaoError& error) {
            failing = error.filePath();
            throw;
        }
        return;
    }
    std::vector<QString> written;
    // A copy that fails, whatever stops it, takes the ones written before it away with it.
    auto removeWritten = qScopeGuard([&written] {
        for (const QString& path : written)
            removeWithJournal(path);
    });
    for (const dao::DatabaseCopy& copy : copies) {
        failing = copy.target;
        written.push_back(copy.target);
        copyStep()(copy.source, copy.target);
    }
    removeWritten.dismiss();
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
    result.reopened = true; // the databases stay open: the copies are read beside them
    if (isWorkingDataFolder(folder) || !QFileInfo(folder).isDir()) {
        // Writing the copies into the Data folder would put them in the working files' place.
        const QString reason = dilmetni(isWorkingDataFolder(folder) ? QStringLiteral("msgyedekveriklasoru")
                                                                    : QStringLiteral("msgyedekklasoruyok"));
        reportBackupFailures({QDir::toNativeSeparators(folder) + QStringLiteral("\r\n") + reason});
        return result;
    }
    // A smoker card's change that a sudden stop left half made is finished first, so the copies
    // hold it whole.
    ignoringFailure([] { finishSmokerCardStep(); });

    QStringList names = fileNames;
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return lockOrder(a) < lockOrder(b); });
    std::vector<dao::DatabaseCopy> copies;
    std::vector<FileReplacement> switches;
    for (const QString& name : names) {
        const QString source = dataPath(name);
        // A database this installation never made (the smoking clinic's, unused) has nothing
        // to back up; an older copy of it stays.
        if (!QFileInfo::exists(source))
            continue;
        const QString target = backupCopyPath(folder, name);
        removeWithJournal(unfinishedName(target)); // left by a backup that was cut short
        copies.push_back({source, unfinishedName(target)});
        switches.push_back({unfinishedName(target), target});
    }
    QString failing;
    const std::exception_ptr error = programErrorOf([&] {
        // The copies are of one moment and take the old copies' places all together, so the
        // folder never holds files of two backups.
        copyTogether(copies, failing);
        failing.clear();
        switchFilesTogether(switches);
    });
    if (error) {
        QString file = QDir(folder).path();
        for (const FileReplacement& copy : switches)
            if (failing == copy.replacement || failing == copy.target)
                file = copy.target;
        // A switch cut short is finished by the next opening; copies not yet switched go.
        if (!QFileInfo::exists(dataPath(QStringLiteral("FileSwitch.pending"))))
            for (const FileReplacement& copy : switches)
                removeWithJournal(copy.replacement);
        reportBackupFailures({failureOf(QDir::toNativeSeparators(file), error)});
        return result;
    }
    result.written = true;
    return result;
}

QString exitBackupFolder()
{
    const QString stored = mainSetting(mainsettings::backupFolder).trimmed();
    if (!stored.isEmpty() && QFileInfo(stored).isDir() && QFileInfo(stored).isReadable() &&
        !isWorkingDataFolder(stored))
        return stored;
    const QString fallback = files::programPath({QStringLiteral("Backup")});
    if (!files::makeSharedFolder(fallback))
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
                              QStringLiteral("\r\n") +
                              writeFailureReason(files::programPath({QStringLiteral("Backup")}))});
        return true;
    }
    return backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"),
                                    QStringLiteral("Smoke.mdb")})
        .reopened;
}

void restoreDatabaseFiles(const std::vector<RestoredFile>& files)
{
    // The program may refuse every write into the shared folder: nothing is copied into it then.
    if (const QString refusal = files::admitWrite(); !refusal.isEmpty())
        throw dao::DaoError(0, refusal);
    std::vector<FileReplacement> switches;
    const auto removeCopies = [&switches] {
        for (const FileReplacement& file : switches)
            removeWithJournal(file.replacement);
    };
    for (const RestoredFile& file : files) {
        if (!QFileInfo(file.copy).isFile()) {
            removeCopies();
            dao::raise(dao::errFileNotFound, file.copy);
        }
        const QString unfinished = unfinishedName(file.working);
        removeWithJournal(unfinished);
        switches.push_back({unfinished, file.working});
        if (!QFile::copy(file.copy, unfinished)) {
            removeCopies();
            dao::raise(dao::errCannotOpenFile, unfinished);
        }
    }
    try {
        switchFilesTogether(switches);
    } catch (const dao::DaoError&) {
        // Not one file has been switched when the record could not be written; once it is
        // written, the next opening finishes the switch.
        if (!QFileInfo::exists(dataPath(QStringLiteral("FileSwitch.pending"))))
            removeCopies();
        throw;
    }
}

void restoreDatabaseFile(const QString& backupCopy, const QString& workingFile)
{
    restoreDatabaseFiles({{backupCopy, workingFile}});
}

namespace databasebackuptesting {

void setCopyStep(std::function<void(const QString& source, const QString& target)> step)
{
    copyStep() = std::move(step);
}

} // namespace databasebackuptesting
