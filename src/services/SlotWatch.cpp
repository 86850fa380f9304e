#include "services/SlotWatch.h"

#include "core/WorkstationSlotRecord.h"
#include "lang/dilmetni.h"
#include "platform/files/FileError.h"
#include "platform/files/RecordFile.h"
#include "platform/files/WriteGate.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

// What the tests moved the clock on by (advanceSlotWatchClockForTest).
std::atomic<qint64>& testClockAheadMs()
{
    static std::atomic<qint64> ms{0};
    return ms;
}

// Milliseconds of the system's boot clock, which goes on while the process is stopped
// (SIGSTOP) and while the machine sleeps (a laptop's lid), as the other workstations' time does.
qint64 bootNowMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 + testClockAheadMs().load();
}

// A watch whose last turn lies further back than this was stopped meanwhile: the other
// workstations saw its count stand, and one may have started without seeing it.
constexpr qint64 pauseLimitMs = 3 * slotHeartbeatMs;

qint64 slotStart(int number)
{
    return qint64(number - 1) * slotRecordLength;
}

// Slots read from the file with one read.
constexpr int slotsPerRead = 64;

std::atomic<int>& testFirstRoundMs()
{
    static std::atomic<int> ms{-1};
    return ms;
}

// Tests: whether each ask of a round that has not run moves the clock on by a look, as if the
// watch had turned meanwhile (useAskedSlotWatchRoundForTest).
std::atomic<bool>& asksMoveTheClock()
{
    static std::atomic<bool> on{false};
    return on;
}

struct Watch {
    // Guards the own file, the count and the looks, which the thread and a caller of
    // beatSlotWatchNow share.
    std::mutex mutex;
    files::RecordFile file;
    QString path;
    int own = 0;
    int count = 0;
    qint16 written = 0; // the count last written into the own slot
    SlotLooks looks{SlotLooks::Slots::All};
    // By slot: the count read last and the boot clock's moment it was first read so.
    std::vector<qint16> countSeen;
    std::vector<qint64> countSince;
    std::jthread thread;

    // The boot clock's moments (bootNowMs) at which the round that saves wait for ends, and
    // at which the watch's last turn ended.
    std::atomic<qint64> roundEnd{0};
    std::atomic<qint64> lastTurn{0};
    // Whether the round saves wait for is a fresh one after a stop, not the start's.
    std::atomic<bool> afterPause{false};
    // Woken after every turn, for those who wait for the round.
    std::mutex turnMutex;
    std::condition_variable turned;

    std::mutex waiterMutex;
    std::function<void()> waiter;

    std::mutex noticeMutex;
    std::function<void(int)> notice;
    std::atomic<int> beyond{0};
    // Whether the last look found a slot counted and unlocked: a workstation ended, or one
    // whose locks this one does not see, not yet told apart.
    std::atomic<bool> suspects{false};
    // Whether the notice of the one beyond has been given (or none is set).
    std::atomic<bool> told{false};
    std::atomic<bool> running{false};
    std::condition_variable_any wake;
};

Watch& watch()
{
    static Watch instance;
    return instance;
}

qint16 nextCount(qint16 count)
{
    return count >= 32767 || count < 1 ? 1 : qint16(count + 1);
}

// Under the watch's mutex.
void beat(Watch& state)
{
    const qint16 next = nextCount(state.written);
    state.file.writeField(state.own, slotHeartbeatOffset, slotHeartbeatBytes(next));
    state.written = next;
}

void found(Watch& state, int slot)
{
    int none = 0;
    if (!state.beyond.compare_exchange_strong(none, slot))
        return;
    qWarning("The workstation of slot %d runs on this folder, but its locks do not reach this one", slot);
    std::function<void(int)> notice;
    {
        const std::lock_guard<std::mutex> lock(state.noticeMutex);
        notice = state.notice;
    }
    if (notice)
        notice(slot);
    state.told = true;
}

// Under the watch's mutex: when each slot's count was last seen to change.
void noteCounts(Watch& state)
{
    const qint64 now = bootNowMs();
    const size_t length = size_t(std::max(state.count, 0)) + 1;
    state.countSeen.resize(length, 0);
    state.countSince.resize(length, 0);
    for (int number = 1; number <= state.count; ++number) {
        if (!state.looks.wasRead(number))
            continue;
        const qint16 count = state.looks.countRead(number);
        if (state.countSince[size_t(number)] == 0 || state.countSeen[size_t(number)] != count) {
            state.countSeen[size_t(number)] = count;
            state.countSince[size_t(number)] = now;
        }
    }
}

// Under the watch's mutex: one look at the other slots, and at the own slot's count.
void lookOnce(Watch& state)
{
    const int other = state.looks.look(state.file, state.count, state.own);
    noteCounts(state);
    state.suspects = state.looks.anySuspect();
    if (other != 0) {
        found(state, other);
        return;
    }
    // The own count as last written, unless another writer has changed it.
    if (state.looks.wasRead(state.own) && state.looks.countRead(state.own) != state.written)
        found(state, state.own);
}

// A watch found stopped for longer than pauseLimitMs starts a fresh round: saves wait as at
// the start, until the watch has looked again long enough to see a workstation that started
// meanwhile. True when it was stopped so.
bool noticePause(Watch& state, qint64 now)
{
    if (now - state.lastTurn.load() <= pauseLimitMs)
        return false;
    const qint64 fresh = now + slotWatchFirstRoundMs();
    state.afterPause = true;
    qint64 end = state.roundEnd.load();
    while (end < fresh && !state.roundEnd.compare_exchange_weak(end, fresh)) {
    }
    return true;
}

// Whether saves may go on without waiting for the watch: no watch runs, or it has found a
// workstation beyond the locks (they are refused then), or its round has run and it was not
// stopped since.
bool roundHasRun()
{
    Watch& state = watch();
    if (!state.running || state.beyond != 0)
        return true;
    const qint64 now = bootNowMs();
    if (noticePause(state, now))
        return false;
    if (now >= state.roundEnd.load())
        return true;
    if (asksMoveTheClock()) {
        testClockAheadMs() += slotWatchLookMs;
        state.lastTurn += slotWatchLookMs;
    }
    return false;
}

void endTurn(Watch& state)
{
    {
        const std::lock_guard<std::mutex> lock(state.turnMutex);
        state.lastTurn = bootNowMs();
    }
    state.turned.notify_all();
}

void run(std::stop_token stop)
{
    Watch& state = watch();
    Clock::time_point nextBeat = Clock::now() + std::chrono::milliseconds(slotHeartbeatMs);
    std::mutex pause;
    while (!stop.stop_requested()) {
        {
            std::unique_lock<std::mutex> lock(pause);
            state.wake.wait_for(lock, stop, std::chrono::milliseconds(slotWatchLookMs), [] { return false; });
        }
        if (stop.stop_requested())
            break;
        if (noticePause(state, bootNowMs()))
            qWarning(
                "This workstation was stopped for a while: saves wait until the slots were watched anew");
        const std::lock_guard<std::mutex> lock(state.mutex);
        // A look or a beat that fails this time (the file's server away a moment) is made again
        // at the next turn.
        try {
            lookOnce(state);
        } catch (const files::FileError& error) {
            qWarning("The slots could not be looked at: %s", error.what());
        }
        if (Clock::now() >= nextBeat) {
            nextBeat = Clock::now() + std::chrono::milliseconds(slotHeartbeatMs);
            try {
                beat(state);
            } catch (const files::FileError& error) {
                qWarning("The slot's count could not be written: %s", error.what());
            }
        }
        endTurn(state);
    }
    endTurn(state);
}

QString dataFolderOf(const QString& slotFile)
{
    return QDir::toNativeSeparators(QFileInfo(slotFile).absolutePath());
}

// The write gate of the program: every write into the shared folder is refused once a
// workstation beyond the locks is found; a write made inside its lock also while the round has
// not run (one begun before this workstation was stopped, which cannot wait there), in words
// that name the round it waits for: the start's, or the fresh one after a stop.
QString gateRefusal(files::GatedWrite kind)
{
    Watch& state = watch();
    if (!state.running)
        return QString();
    if (state.beyond != 0)
        return dilmetni(QStringLiteral("msgkilitlerulasmiyorkayit")).arg(dataFolderOf(state.path));
    if (kind == files::GatedWrite::Locked && !roundHasRun())
        return dilmetni(state.afterPause ? QStringLiteral("msgistasyondurakladi")
                                         : QStringLiteral("msgilkturbitmedi"));
    return QString();
}

// A write that failed while the watch cannot yet tell whether another workstation writes the
// folder unseen: the file and the system's words, and that the cause is not known yet.
QString unsureFailure(const QString& path, const QString& systemWords)
{
    Watch& state = watch();
    if (!state.running || state.beyond != 0 || (roundHasRun() && !state.suspects))
        return QString();
    return dilmetni(QStringLiteral("msgyazilamadibelirsiz")).arg(QDir::toNativeSeparators(path), systemWords);
}

void awaitRound()
{
    if (roundHasRun())
        return;
    std::function<void()> waiter;
    {
        Watch& state = watch();
        const std::lock_guard<std::mutex> lock(state.waiterMutex);
        waiter = state.waiter;
    }
    if (waiter)
        waiter();
    else
        awaitFirstSlotWatch();
}

} // namespace

int SlotLooks::look(const files::RecordFile& locks, int count, int own)
{
    files::RecordFile fresh;
    fresh.open(locks.path(), slotRecordLength);
    const int stored = int(std::min<qint64>(count, fresh.recordCount()));
    seen_.resize(size_t(std::max(count, 0)) + 1);
    ++looks_;
    suspects_ = 0;
    int beyond = 0;
    for (int first = 1; first <= stored; first += slotsPerRead) {
        const std::vector<files::RecordBuffer> records = fresh.readRecords(first, std::min(slotsPerRead, stored - first + 1));
        for (int i = 0; i < int(records.size()); ++i) {
            const int number = first + i;
            const agsirasi slot = slotFromBytes(records[size_t(i)]);
            Seen& seen = seen_[size_t(number)];
            const Seen before = seen;
            seen.count = slot.heartbeat;
            seen.look = looks_;
            seen.lockFree = false;
            if (number == own)
                continue;
            const bool candidate =
                slots_ == Slots::All ? slot.heartbeat != 0 || before.count != 0 : slot.kullanimda != 0 && slot.heartbeat != 0;
            if (!candidate)
                continue;
            // A running holder keeps its slot locked: a lock free here is held by no workstation
            // this one can see.
            seen.lockFree = !locks.isRangeLockedElsewhere(slotStart(number), slotRecordLength);
            if (!seen.lockFree)
                continue;
            ++suspects_;
            if (beyond == 0 && before.look == looks_ - 1 && before.lockFree && slot.heartbeat != 0 && slot.heartbeat != before.count)
                beyond = number;
        }
    }
    return beyond;
}

bool SlotLooks::wasRead(int number) const
{
    return number >= 1 && size_t(number) < seen_.size() && seen_[size_t(number)].look == looks_;
}

qint16 SlotLooks::countRead(int number) const
{
    return number >= 1 && size_t(number) < seen_.size() ? seen_[size_t(number)].count : 0;
}

void startSlotWatch(const QString& path, int own, int count)
{
    stopSlotWatch();
    Watch& state = watch();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.file.open(path, slotRecordLength, files::RecordBuffer(), files::RecordFile::Writes::SeenAtOnce,
                        files::RecordFile::RecordLocks::PerRecord);
        // The count goes on moving whatever the gate refuses: it shows the others this one runs.
        state.file.keepOutsideWriteGate();
        state.path = path;
        state.own = own;
        state.count = count;
        state.looks = SlotLooks(SlotLooks::Slots::All);
        state.countSeen.clear();
        state.countSince.clear();
        state.beyond = 0;
        state.suspects = false;
        state.told = false;
        state.written = qint16(QRandomGenerator::global()->bounded(1, 32767));
        beat(state);
        const qint64 now = bootNowMs();
        state.lastTurn = now;
        state.roundEnd = now + slotWatchFirstRoundMs();
        state.afterPause = false;
    }
    state.running = true;
    state.thread = std::jthread(run);
}

files::WriteGate slotWatchWriteGate()
{
    return {awaitRound, gateRefusal, unsureFailure};
}

void stopSlotWatch()
{
    Watch& state = watch();
    if (state.thread.joinable()) {
        state.thread.request_stop();
        state.thread.join();
    }
    state.running = false;
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.file.close();
    state.own = 0;
    state.written = 0;
    state.beyond = 0;
}

bool slotWatchRunning()
{
    return watch().running;
}

qint16 slotWatchCount()
{
    Watch& state = watch();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.written;
}

void beatSlotWatchNow()
{
    Watch& state = watch();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file.isOpen() && state.own != 0)
        beat(state);
}

bool slotCountStoodStill(int number)
{
    Watch& state = watch();
    if (!state.running || state.beyond != 0 || !roundHasRun())
        return false;
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (number < 1 || number == state.own || size_t(number) >= state.countSince.size() ||
        !state.looks.wasRead(number) || state.countSince[size_t(number)] == 0)
        return false;
    return bootNowMs() - state.countSince[size_t(number)] >= slotStandsStillMs;
}

int slotBeyondLocksSeen()
{
    return watch().beyond;
}

bool slotWatchRoundRun()
{
    return roundHasRun();
}

int awaitFirstSlotWatch()
{
    Watch& state = watch();
    std::unique_lock<std::mutex> lock(state.turnMutex);
    // Woken by every turn of the watch, and at the round's end; a workstation found beyond the
    // locks is returned once the notice of it has been given.
    while (!roundHasRun() || (state.beyond != 0 && !state.told)) {
        const qint64 left = asksMoveTheClock()
                                ? 1
                                : std::clamp<qint64>(state.roundEnd.load() - bootNowMs(), 1, slotWatchLookMs);
        state.turned.wait_for(lock, std::chrono::milliseconds(left));
    }
    return state.beyond;
}

void setSlotWatchWaiter(std::function<void()> waiter)
{
    Watch& state = watch();
    const std::lock_guard<std::mutex> lock(state.waiterMutex);
    state.waiter = std::move(waiter);
}

void setLocksApartNotice(std::function<void(int slot)> notice)
{
    Watch& state = watch();
    const std::lock_guard<std::mutex> lock(state.noticeMutex);
    state.notice = std::move(notice);
}

int slotWatchFirstRoundMs()
{
    const int test = testFirstRoundMs();
    return test >= 0 ? test : 3 * slotHeartbeatMs;
}

void setSlotWatchFirstRoundForTest(int ms)
{
    testFirstRoundMs() = ms;
    asksMoveTheClock() = false;
}

void useAskedSlotWatchRoundForTest()
{
    testFirstRoundMs() = -1;
    asksMoveTheClock() = true;
}

int slotWatchAskPauseMs(int ms)
{
    return asksMoveTheClock() ? 0 : ms;
}

qint64 slotWatchRoundLeftMs()
{
    if (roundHasRun())
        return 0;
    return std::max<qint64>(watch().roundEnd.load() - bootNowMs(), 0);
}

void advanceSlotWatchClockForTest(qint64 ms)
{
    testClockAheadMs() += ms;
}
