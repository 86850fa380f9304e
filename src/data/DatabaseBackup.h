#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Backup and restore of the databases: one backup folder holding one generation of compacted
// copies under the working files' own names ("Personal.mdb", "Corvane.mdb", "Smoke.mdb").
//
// A working database is never put at risk: a backup folder that is the Data folder itself,
// however it is spelt (a symbolic link to it, "..", another spelling), is refused by comparing
// the folders' canonical paths; each copy is written under a temporary name beside the old one
// and takes its place in one step only when it is complete, so a backup that fails or is cut
// short leaves the previous copy whole; a restored file is copied beside the working one first
// and renamed over it only when the copy is complete.

// Whether `folder` is the program's Data folder (false for a folder that does not exist).
bool isWorkingDataFolder(const QString& folder);

// The copy of `fileName` in the backup folder `folder`.
QString backupCopyPath(const QString& folder, const QString& fileName);

struct BackupResult {
    bool written = false;  // every copy was written
    bool reopened = false; // the person and main databases are open again
};

// Backs up the Data files `fileNames` into `folder` while the databases stay open: the files
// are copied from one moment (dao::CopyDatabasesTogether: no change over several files is
// half made in them) under temporary names, and the copies take the old ones' places all
// together (switchFilesTogether), so the folder never holds files of two backups. A smoker
// card's change a sudden stop left half made is finished first. A Data folder is refused.
// When a copy cannot be written, none is replaced, and one error (through DataFeedback)
// names the file and why; success says nothing.
BackupResult backupDatabases(const QString& folder, const QStringList& fileNames);

// The exit backup's folder: the stored "BackUp" when it names an existing folder that is not
// the Data folder; otherwise the folder "Backup" of the program folder, created when missing
// and stored (with a trailing separator) as "BackUp". Empty when even that folder cannot be
// made.
QString exitBackupFolder();

// Whether the setting "closebackup" (section "Main") asks for the exit backup: it reads 1.
bool exitBackupAsked();

// The exit backup: when "closebackup" is 1, backs up all three databases into
// exitBackupFolder(). A failure is reported as backupDatabases reports it; when no folder can
// be made, that is reported too. Returns whether the databases are open (true when nothing
// was done).
bool exitBackup();

// A backup copy and the working file it is to replace.
struct RestoredFile {
    QString copy;
    QString working;
};

// Copies every backup copy over its working file, all of them or none: each copy is first
// written beside its working file under a temporary name; only when all are complete do they
// take the working files' places, together (switchFilesTogether: a restore cut short is
// finished at the next opening). Throws dao::DaoError (naming the file) when a copy is missing
// or cannot be made; every working file is then as it was. The databases must be closed, and
// no other workstation running.
void restoreDatabaseFiles(const std::vector<RestoredFile>& files);
// The same for one file.
void restoreDatabaseFile(const QString& backupCopy, const QString& workingFile);

namespace databasebackuptesting {
// Replaces the compaction of one file (source, temporary target) for the rest of the test,
// so a test can make a copy fail half-way; an empty step restores the compaction.
void setCopyStep(std::function<void(const QString& source, const QString& target)> step);
} // namespace databasebackuptesting
