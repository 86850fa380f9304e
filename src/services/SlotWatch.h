#pragma once

#include "platform/files/WriteGate.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace files {
class RecordFile;
}

// Whether the byte-range locks of Data/net.dat reach every other workstation on the folder,
// tested at start and again all the while this workstation runs.
//
// A running workstation holds its slot's lock and moves the slot's count (`heartbeat`) every
// `slotHeartbeatMs`, from a thread of its own, so a window busy for seconds never stops it. A
// slot whose count moves while its lock is free here belongs to a workstation that runs but
// whose locks this one does not see (a network mount without locking, a FUSE mount); so does
// this workstation's own slot when another writer changes its count (two that took the same
// slot, or one that freed it, each thinking itself alone). Two such workstations would write
// the same records and databases unlocked.
//
// The watch is the program's write gate (files/WriteGate.h, set by the program's start from
// slotWatchWriteGate): every write into the shared folder (a database's, a record file's, a
// whole file's) waits, before it begins and so holding no lock, until the watch has had its
// first round, so nothing is saved before the watch could see a workstation that started at the
// same moment; a workstation stopped for longer than a round (SIGSTOP, a laptop asleep) waits
// for a fresh round, since one may have started meanwhile without seeing it. A write that is
// made inside its lock all the same is refused, its words naming the round it waits for (the
// start's, or the fresh one after a stop). Once a workstation beyond the locks is seen every
// write into the shared folder is refused, in the user's language. The wait ends on the
// watch's own clock and condition, so it holds when every event loop has been ended (the
// system's end of the program, platform/ui/SystemEnd.h).

inline constexpr int slotHeartbeatMs = 1000;
// The pause between two looks of the running watch at the slots.
inline constexpr int slotWatchLookMs = 250;

// Successive looks at the slots of one file. A slot counts as beyond the locks when its lock
// was free at two looks in a row and its count changed between them to a count (not to 0,
// which an alone test writes into the slot of an ended workstation). The lock is tested after
// the slot is read, so a workstation that beat and then ended between two looks, freeing its
// lock, is not taken for one beyond the locks.
class SlotLooks {
public:
    // Which slots are looked at: all (the running watch), or only those taken (in use) with a
    // count, as the start's test watches.
    enum class Slots { All, TakenAndCounted };
    explicit SlotLooks(Slots slots) : slots_(slots) {}

    // One look: reads slots 1 to `count` from a fresh opening of `path` (a mount that keeps what
    // it read of an open file reads the file again at an opening) and tests each slot's lock
    // through `locks`. `own` is this workstation's slot (0: none), never counted as another's.
    // Returns the number of a slot beyond the locks, or 0. Throws files::FileError.
    int look(const files::RecordFile& locks, int count, int own);
    // Whether the last look found a slot that a later look could find beyond the locks.
    bool anySuspect() const { return suspects_ > 0; }
    // Whether the last look read slot `number`, and the count it read there.
    bool wasRead(int number) const;
    qint16 countRead(int number) const;

private:
    struct Seen {
        qint16 count = 0;
        bool lockFree = false;
        qint64 look = 0; // the look that read it last
    };
    Slots slots_;
    qint64 looks_ = 0;
    std::vector<Seen> seen_;
    int suspects_ = 0;
};

// Starts the watch of this workstation's slot `own` of the slot file `path`, whose slots are
// 1 to `count`: the slot's count is written at once, from a random start (so two workstations
// writing one slot write other counts), and then every slotHeartbeatMs from the watch's thread,
// which also looks at the slots every slotWatchLookMs. Stops a watch running already. Throws
// files::FileError when the file cannot be opened.
void startSlotWatch(const QString& path, int own, int count);
// The program's write gate: a write waits for the round (through the waiter set, or
// awaitFirstSlotWatch), and is refused as told above. It acts while a watch runs and lets
// every write through while none does.
files::WriteGate slotWatchWriteGate();
// Stops the watch and waits for its thread; the slot keeps its last count.
void stopSlotWatch();
bool slotWatchRunning();
// The count this workstation last wrote into its slot (0 while no watch runs).
qint16 slotWatchCount();
// Moves the own slot's count on once at once, as the thread does every second.
void beatSlotWatchNow();

// Whether the watch has seen the count of slot `number` stand still for at least three beats
// (slotStandsStillMs) of its own continuous looking: the watch runs, found no workstation beyond
// the locks, has had its round since it was last stopped, and read the slot at its last look.
// With the slot's lock free, such a slot's holder has ended: a running one moves its count,
// and one paused keeps its lock. Whatever else, false.
bool slotCountStoodStill(int number);
inline constexpr int slotStandsStillMs = 3 * slotHeartbeatMs;

// The slot of a workstation found running beyond this one's locks; 0 while none is.
int slotBeyondLocksSeen();
// Whether a save may go on without waiting: no watch runs, the watch has found a workstation
// beyond the locks, or its round has run and this workstation was not stopped since.
bool slotWatchRoundRun();
// Waits on this thread, without an event loop, until slotWatchRoundRun() and returns
// slotBeyondLocksSeen(); returns at once while no watch runs.
int awaitFirstSlotWatch();
// How a save that must wait for the round waits on the window's thread (an event loop that
// keeps the windows painting); while none is set, or off that thread, awaitFirstSlotWatch().
// An empty function removes it.
void setSlotWatchWaiter(std::function<void()> waiter);
// Called once, on the watch's thread, when a workstation beyond the locks is found. One notice
// for the program; an empty function removes it.
void setLocksApartNotice(std::function<void(int slot)> notice);

// The first round: three beats of another workstation's count, 3 seconds.
int slotWatchFirstRoundMs();
// How long the round that saves wait for has yet to run; 0 once it has run (or no watch runs).
qint64 slotWatchRoundLeftMs();
// The tests of other things run with a first round of `ms` (0: none); -1 restores the
// program's own, on the system's clock.
void setSlotWatchFirstRoundForTest(int ms);
// Tests: the program's own round, whose clock moves on by a look (slotWatchLookMs) at each ask
// of the round while it has not run, as if the watch had turned meanwhile: a save in it waits
// (through the window's wait or awaitFirstSlotWatch, which ask it as they turn) and a commit
// landing in it is refused, as in the program, in a dozen asks rather than three seconds.
void useAskedSlotWatchRoundForTest();
// The pause a waiter that turns an event loop takes between two asks of slotWatchRoundRun(),
// `ms` as it is; none where the asks themselves move the watch's clock
// (useAskedSlotWatchRoundForTest), whose round then runs in its dozen turns of the loop rather
// than a dozen pauses.
int slotWatchAskPauseMs(int ms);
// Tests: moves the watch's clock on by `ms` at once, as a stop of this workstation that long
// (SIGSTOP, a laptop asleep) moves it while the watch does not turn. The clock stays ahead
// until the process ends.
void advanceSlotWatchClockForTest(qint64 ms);
