#pragma once

#include <QByteArray>
#include <QString>

// The temporary files the program writes a file through before it takes the file's place. Each
// carries the program's mark in its name, which no user's file has: a dot, the file's name,
// ".corvane-temp-" and six letters or digits ("Documents/.rapor.rtf.corvane-temp-a1B2c3"), so
// a file left by a save cut short can be told from every file of the user's, whatever the
// user names theirs ("rapor.rtf.backup", "Hasta.rtf.yedek1").
namespace files {

// A new temporary name beside `path`, in the same folder (a rename within a folder replaces a
// file in one step).
QString temporaryPathBeside(const QString& path);
// Whether `fileName` (a name without its folder) is such a temporary file's, or the journal
// SQLite keeps beside one ("-journal").
bool isTemporaryFileName(const QString& fileName);

// Writes `bytes` as the whole file `path`: under a temporary name beside it, flushed to the disk
// and then renamed over `path` in one step, so a reader or a sudden stop finds the old file or
// the new one, never a part. The new file keeps the mode and group of the file it replaces
// (`shareAs`). False, with the system's reason in `error` and no temporary file left, when it
// cannot.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Puts the whole file `from` in the place of `to` in one step, but only while no file has that
// name: true when it was put there, false (`from` left as it is) when `to` exists. Throws
// FileError when it cannot for another reason.
bool placeFileWhereNone(const QString& from, const QString& to);

} // namespace files
