#pragma once

#include "core/WorkstationSlotRecord.h"
#include "services/SlotWatch.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace files {
class RecordFile;
}

// The workstation slots of Data/net.dat, shared by every workstation that runs on the same
// Data folder. Each running workstation keeps the file open from the main window's load to
// its exit and marks its presence with a byte-range lock that the system drops when the
// process ends, however it ends. The slot it takes is locked the same way, so a slot whose
// holder has died is told from one whose holder still runs. The file itself is never
// deleted or re-created: a workstation that finds itself alone frees the slots of ended
// workstations instead, and never touches its own.
//
// Every read and write of a slot passes through the buffer `agkaydi`; a writer reads the
// slot, changes the fields it names and writes the whole slot back.

// The number of slots is the setting mainsettings::stationCount, at most this.
inline constexpr int largestStationCount = 32767;

// Each running workstation holds a shared lock on this byte of the file, far past any slot,
// for as long as it keeps the file open; the slots' locks cover their own 128 bytes. The
// bytes after it carry the claim on the data folder (DataFolderClaim.h).
inline constexpr qint64 presenceByte = qint64(1) << 30;

// This workstation's open Data/net.dat (opened, with the presence lock, when it is not), for
// the claim on the data folder, whose locks lie in the same file. Throws files::FileError.
files::RecordFile& slotFileOfThisWorkstation();

// Reads the number of slots from the settings store into `istasyonsayisi`.
void readStationCount();
// `istasyonsayisi` as a number: a whole number from 1 to 32767, or the default when the
// text is anything else.
int stationCount();

// The alone test: opens Data/net.dat for this workstation (once; later calls keep the open
// file and its locks), then returns 0 when no other running workstation holds the file and
// 1 when one does. On 0 every slot of a workstation that is no longer running is freed and
// blanked; this workstation's own slot keeps what it holds. Throws files::FileError when the
// file cannot be opened.
int agdosyasiniac();

// Raises the refresh flag `yenile` of every slot from 1 to the slot count except this
// workstation's own, free slots included. Failures reach the caller.
void agsiralariniisaretle();

// Reads slot `number` into `agkaydi` (a slot past the end of the file reads as zeros) and
// returns it.
const agsirasi& readSlot(int number);
// Writes `agkaydi` as slot `number`; a slot past the end extends the file.
void writeSlot(int number);

// This workstation's slot number, 0 while it holds none.
int ownSlot();
// Takes the first slot from 1 up that is free and not being taken by another workstation
// at this moment: marks it in use (its other fields as read) and returns its number. Returns
// 0 and takes nothing when every slot is in use. A workstation that already holds a slot
// keeps it.
int takeSlot();

// Own slot: the name of the person just loaded, with the refresh flag cleared.
void writeLoadedPersonToSlot(const QString& name);
// Own slot: the card's name after saving it, or blanks when the card is cleared (empty
// `name`); the other fields as read.
void writeSlotName(const QString& name);
// Own slot: whether another workstation has raised its refresh flag, and clearing it.
bool slotRefreshRequested();
void clearSlotRefresh();
// Each of the four does nothing while this workstation holds no slot.

// A workstation that holds a slot: its slot number and the name of its computer as it wrote it
// into the slot (empty from a workstation that wrote none).
struct SlotHolder {
    int slot = 0;
    QString station;
};

// Whether the workstation that held slot `number` is known to have ended: the slot's lock is
// free here, which the system makes so when a process ends however it ends, and this
// workstation's slot watch has seen the slot's count stand still (slotCountStoodStill). A
// workstation stopped for a while (SIGSTOP, a laptop asleep) keeps its lock and so its slot;
// on a folder whose locks do not reach this workstation every lock reads free, and there the
// watch, which then has found a workstation beyond the locks or still looks, calls none ended.
// False while this workstation holds no slot (no watch runs), and for its own slot.
bool slotHolderEnded(int number);

// The busy test when a person is to be loaded: the slot other than this workstation's own,
// taken or not, that holds `name`, unless its workstation is known to have ended
// (slotHolderEnded): a workstation killed with a person open does not keep that person from the
// others once the watch has seen it gone. Names are compared without their leading and
// trailing blanks and as the person index compares them, ignoring letter case (Turkish letters
// too: "ali" is "ALİ"). An empty name is never busy.
std::optional<SlotHolder> personHolderElsewhere(const QString& name);
bool isPersonBusyElsewhere(const QString& name);

// The other workstations that run on the folder: every slot in use whose workstation is not
// known to have ended, in slot order. A workstation that found no slot free holds none and is
// not among them.
std::vector<SlotHolder> otherRunningWorkstations();

// The name of this workstation's computer as its slot carries it.
QString thisStationName();

// The heartbeat: while this workstation holds a slot, the slot watch's own thread
// (SlotWatch.h) moves the slot's count `heartbeat` on every `slotHeartbeatMs`, writing those
// two bytes alone, however busy the windows are, so another workstation can tell a running
// holder from an ended one without the locks; the same thread keeps testing that this
// workstation's locks reach the others. Taking a slot starts it; freeing the slot or closing
// the file stops it, and a freed slot's count is 0.
// Moves this workstation's count on once, as the thread does; nothing while it holds no slot.
void beatSlotHeartbeat();

// The test whether the folder's byte-range locks reach the other workstations, run at start
// before the alone test: a slot taken by another workstation whose count moves while its lock
// can be taken here belongs to a running workstation whose locks this one does not see. Only
// the slots taken, counted and not locked are watched, for at most `watchMs`, so a start among
// workstations whose locks are seen waits for nothing; a slot left by an ended workstation is
// watched in vain once, until a start alone frees it. Returns that slot's number, or 0 when
// every running workstation's locks are seen here. Two workstations that start at the same
// moment see each other's slots only later: the slot watch (SlotWatch.h) finds them.
// Between two looks the watch pauses through `pause` (its milliseconds), or sleeps without it.
int slotBeyondLocks(int watchMs = 3 * slotHeartbeatMs, const std::function<void(int ms)>& pause = {});

// Frees this workstation's slot at exit (not in use, name blank, its other fields as read)
// and closes the file, which drops this workstation's locks. The file stays.
void freeSlot();
// Closes the file without touching the slots, as the end of the process would.
void closeSlotFile();
