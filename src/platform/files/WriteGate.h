#pragma once

#include <QString>
#include <functional>

// The one gate every write into the shared data folder passes: the databases' commits, the
// record files, the whole files written through a temporary name (documents, the letterhead,
// pictures, change records) and the files put in another's place. The program sets it; while
// it is not set every write goes on.
namespace files {

enum class GatedWrite {
    // A file written or put in place, a record written.
    File,
    // A database's commit: also refused while the program cannot yet tell whether another
    // workstation writes the folder unseen (a commit cannot wait inside its lock).
    Commit,
};

struct WriteGate {
    // Asked before a database write begins, while this thread holds no transaction and so no
    // lock: the one place a write may wait for the program to be ready.
    std::function<void()> awaitReady;
    // Asked at each write; never waits. An empty text lets the write go on; any other refuses
    // it, in the user's words.
    std::function<QString(GatedWrite)> refusal;
    // Asked when a write of `path` failed with the system's words `systemWords` while the gate
    // let it go on; never waits. While the program cannot yet tell whether another workstation
    // writes the folder unseen (its first look at the others has not ended, or a workstation
    // whose locks it does not see is being looked at), the user's words for that failure, which
    // name no cause the program does not know; else empty.
    std::function<QString(const QString& path, const QString& systemWords)> unsureFailure;
};

// One gate for the program; a gate of empty functions removes it.
void setWriteGate(WriteGate gate);

// The gate's refusal of a write of `kind`, empty while the write may go on.
QString writeRefusal(GatedWrite kind = GatedWrite::File);
// The gate's words for a write of `path` that failed with `systemWords` while the program cannot
// yet tell what another workstation does; empty when it can (or no gate is set).
QString unsureWriteFailure(const QString& path, const QString& systemWords);
// Waits as the gate asks before a database write begins; returns at once while no gate is set.
void awaitWriteGate();
// Throws FileError WritesRefused with the gate's words when it refuses a file write.
void requireWriteAllowed();

} // namespace files
