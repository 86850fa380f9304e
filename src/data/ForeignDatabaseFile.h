#pragma once

#include <QByteArray>
#include <QString>

// What stands at a database file's path in a folder that belongs to someone else (another
// installation's Data folder), judged from the folder's listing and a few bytes read, without
// opening the file as a database: such a file is read only when nothing beside it says that its
// bytes are not the whole of its data, so that reading it needs nothing written there.
namespace foreignfile {

enum class State {
    Readable,           // a file of bytes, with nothing beside it that the reading would need
    Missing,            // nothing at the path
    DanglingLink,       // a link whose target does not exist
    Folder,             // a folder (or a link to one)
    NotAFile,           // a device, a pipe or a socket (or a link to one)
    Empty,              // a file of 0 bytes
    LogBeside,          // a write-ahead log ("-wal") beside it: changes not in the file itself
    SharedMemoryBeside, // the log's shared index ("-shm") beside it: the file is, or was, open in that mode
    ChangeCutShort,     // a rollback journal holding a change begun and not finished
    OddThingBeside,     // a folder, device, pipe or link where its journal would be
    ChangedMeanwhile,   // its identity changed while it was read (see identity())
};

struct Finding {
    State state = State::Readable;
    // The path the finding is about: the file itself, or what lies beside it.
    QString about;
};

// What stands at `path`, and beside it.
Finding examine(const QString& path);

// The file's identity on disk: its device, inode, size and time of last change (links
// followed); two differ when the file was written or replaced between them. Empty when nothing
// is there.
QByteArray identity(const QString& path);

// The sentence in the user's language that refuses the file for `finding` (for the file at
// `path`), from the program's one table of failure causes (lang/FailureCauseTexts.h); empty for
// a readable or missing file, whose words are the engine's own.
QString refusalText(const Finding& finding, const QString& path);

} // namespace foreignfile
