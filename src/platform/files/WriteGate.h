#pragma once

#include <QString>
#include <functional>

// The one gate every write into the shared data folder passes: the databases' commits, the
// record files (the messages, the address list, setting.dat, the workstations' slots), the
// whole files written through a temporary name (documents, the letterhead, pictures, change
// records) and the files put in another's place. The program's start sets it (app/Main.cpp,
// with the slot watch's gate, services/SlotWatch.h); while it is not set every write goes on.
//
// A writer asks it once before each write with requireWriteAllowed (or admitWrite): while the
// writer holds no lock of the folder the gate may first wait there (the first round after the
// start, or after this workstation was stopped); then it refuses, in the user's words, or lets
// the write go on. A write made inside its lock (a database's commit, asked from SQLite's commit
// hook) asks writeRefusal(GatedWrite::Locked), which never waits and refuses in the same words.
namespace files {

enum class GatedWrite {
    // Whether writes into the folder are refused at all: a command that would write greyed or
    // refused before it starts, a failure told as the refusal it was. Refused once another
    // workstation is seen writing the folder unseen.
    Any,
    // A write made now, inside its lock (a database's commit, a record written under its
    // file's lock): refused also while the program cannot yet tell whether another workstation
    // writes the folder unseen, since it cannot wait inside its lock.
    Locked,
};

struct WriteGate {
    // Asked before a write begins, while the writer holds no lock of the folder: the one place
    // a write may wait for the program to be ready.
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

// The one call before a write into the folder, made while the writer holds no lock of it: waits
// as the gate asks, then the refusal of a write made now (GatedWrite::Locked); empty while the
// write may go on.
QString admitWrite();
// admitWrite, throwing FileError WritesRefused with the gate's words where it refuses.
void requireWriteAllowed();

// The gate's refusal of a write of `kind`, at once; empty while the write may go on.
QString writeRefusal(GatedWrite kind = GatedWrite::Any);
// The gate's words for a write of `path` that failed with `systemWords` while the program cannot
// yet tell what another workstation does; empty when it can (or no gate is set).
QString unsureWriteFailure(const QString& path, const QString& systemWords);

} // namespace files
