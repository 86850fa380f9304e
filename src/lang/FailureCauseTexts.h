#pragma once

#include <QString>
#include <optional>
#include <span>

namespace dao {
class DaoError;
}

// The causes the program can tell of a failure to open, read or write a file, each worded by
// one sentence in the user's language that says what is wrong and what to do. Where the program
// knows the cause, the user reads this sentence, never the engine's number or the system's
// guess ("in use", "couldn't find file").
//
// One row per cause in `causeTexts` (FailureCauseTexts.cpp): the cause and the language key of
// its sentence, with its Turkish and English texts in the text tables. In a sentence "%1" is the
// file; for LocksApart the data folder; "%2" is the companion the caller names (the file beside
// it), for DanglingLink the link's target. A new cause
// is one enumerator, one row, the two texts, and its test in knownFailureCause.

enum class FailureCause {
    LocksApart,    // a workstation runs on the data folder whose locks do not reach this one
    HotJournal,    // a change cut short left the file's rollback journal beside it
    DamagedFile,   // the database's content cannot be read whole
    ForeignFile,   // the file is no database of this program (another program's, or overwritten)
    FolderInPlace, // a folder stands where the file should be
    DeviceInPlace, // a named pipe, a socket or a device stands where the file should be
    DanglingLink,  // a symbolic link to nothing stands where the file should be
    // What another installation's file shows when it is to be read without being written to
    // (data/ForeignDatabaseFile.h): "%2" is the file beside it that the sentence names.
    EmptyFile,        // the file has no bytes
    LogBeside,        // a write-ahead log ("-wal") beside it holds changes not in the file
    LogIndexBeside,   // the log's shared index ("-shm") beside it: the file is, or was, open so
    ChangeUnderWay,   // its journal holds a change begun and not finished, being written or cut short
    OddThingBeside,   // a folder, device, pipe or link stands where its journal would be
    ChangedWhileRead, // its identity changed while it was read: a program writes it (the last)
};

struct FailureCauseText {
    FailureCause cause;
    const char* key;
};

// Every row, each cause once.
std::span<const FailureCauseText> failureCauseTexts();

// The sentence of `cause` about the file `path` in the current language; `companion` is the
// file beside it that the sentence names ("%2"), where the cause has one.
QString failureCauseSentence(FailureCause cause, const QString& path, const QString& companion = {});

// The cause the program can tell of a failure about the file `path` (empty: a failure that
// names no file) from the file system and the write gate, or none: while the gate refuses
// writes into the shared folder (files::writeRefusal), any failure inside the program folder is
// LocksApart; then what stands in the file's place, a journal left beside it, content that is
// no database.
std::optional<FailureCause> knownFailureCause(const QString& path);

// The same for an engine error, from its place alone: the cause of the file it names, or for a
// failure of reading or writing that names none (3000, 3045, 3051 ...), the folder's locks.
std::optional<FailureCause> failureCauseOfPlace(const dao::DaoError& error);
// Its place's cause, else the cause its number names (a damaged file 3049, a file of another
// format 3343).
std::optional<FailureCause> knownFailureCause(const dao::DaoError& error);

// The sentence for the engine error when its cause is known (knownFailureCause, or `cause`
// as found); empty otherwise.
QString knownFailureText(const dao::DaoError& error);
QString knownFailureText(const dao::DaoError& error, const std::optional<FailureCause>& cause);
