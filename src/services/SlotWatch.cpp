#include "services/SlotWatch.h"

#include "core/WorkstationSlotRecord.h"
#include "lang/dilmetni.h"
#include "platform/dao/CommitGate.h"
#include "platform/files/FileError.h"
#include "platform/files/RecordFile.h"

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

namespace {

using Clock = std::chrono::steady_clock;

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
    Clock::time_point firstRoundEnd;
    std::jthread thread;

    std::mutex noticeMutex;
    std::function<void(int)> notice;
    std::atomic<int> beyond{0};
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
}

// Under the watch's mutex: one look at the other slots, and at the own slot's count.
void lookOnce(Watch& state)
{
    const int other = state.looks.look(state.file, state.count, state.own);
    if (other != 0) {
        found(state, other);
        return;
    }
    // The own count as last written, unless another writer has changed it.
    if (state.looks.wasRead(state.own) && state.looks.countRead(state.own) != state.written)
        found(state, state.own);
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
    }
}

QString refusal(const QString& slotFile)
{
    const QString data = QDir::toNativeSeparators(QFileInfo(slotFile).absolutePath());
    return dilmetni(QStringLiteral("msgkilitlerulasmiyorkayit")).arg(data);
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
        state.path = path;
        state.own = own;
        state.count = count;
        state.looks = SlotLooks(SlotLooks::Slots::All);
        state.beyond = 0;
        state.written = qint16(QRandomGenerator::global()->bounded(1, 32767));
        beat(state);
        state.firstRoundEnd = Clock::now() + std::chrono::milliseconds(slotWatchFirstRoundMs());
    }
    static const bool gateSet = [] {
        dao::setCommitGate([]() -> QString {
            if (awaitFirstSlotWatch() == 0)
                return QString();
            return refusal(watch().path);
        });
        return true;
    }();
    Q_UNUSED(gateSet);
    state.running = true;
    state.thread = std::jthread(run);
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

int slotBeyondLocksSeen()
{
    return watch().beyond;
}

int awaitFirstSlotWatch()
{
    Watch& state = watch();
    if (!state.running)
        return 0;
    Clock::time_point end;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        end = state.firstRoundEnd;
    }
    while (state.running && state.beyond == 0 && Clock::now() < end)
        std::this_thread::sleep_for(std::min<Clock::duration>(end - Clock::now(), std::chrono::milliseconds(20)));
    return state.beyond;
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
}
