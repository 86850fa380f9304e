#include "services/WorkstationSlots.h"

#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "platform/dao/TextCollation.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/runtime/Text.h"
#include "platform/settings/Registry.h"
#include "services/SlotWatch.h"

#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

static_assert(qint64(largestStationCount) * slotRecordLength < presenceByte);

struct SlotFile {
    files::RecordFile file;
    QString folder; // the program folder the open file lies in
    int own = 0;
};

SlotFile& slotFile()
{
    static SlotFile instance;
    return instance;
}

qint64 slotStart(int number)
{
    return qint64(number - 1) * slotRecordLength;
}

void stopHeartbeat();

// Opens the file of the current program folder, unless it is open already.
files::RecordFile& openSlotFile()
{
    SlotFile& state = slotFile();
    // Loading a person reads and writes the slots; the path is put together only when the
    // program folder is another than the open file's.
    const QString folder = files::programFolder();
    if (state.file.isOpen() && state.folder == folder)
        return state.file;
    const QString path = files::joinPath(folder, {QStringLiteral("Data"), QStringLiteral("net.dat")});
    stopHeartbeat();
    state.file.close();
    state.own = 0;
    // A slot tells what a running workstation does; a crash of the machine ends them all, so
    // its writes need to be seen at once, not to outlast the crash. Each read and write holds
    // its record lock, so no slot is read half written.
    state.file.open(path, slotRecordLength, files::RecordBuffer(), files::RecordFile::Writes::SeenAtOnce,
                    files::RecordFile::RecordLocks::PerRecord);
    state.folder = folder;
    // Shared locks never conflict with each other, so every workstation can hold this one.
    state.file.tryLockRange(presenceByte, 1, files::RecordFile::LockKind::Shared);
    return state.file;
}

bool anotherWorkstationRuns(files::RecordFile& file)
{
    // Any lock of another process, on its presence or on a slot, means it runs.
    return file.isRangeLockedElsewhere(0, presenceByte + 1);
}

bool isAllZero(const files::RecordBuffer& record)
{
    for (char byte : record.bytes())
        if (byte != 0)
            return false;
    return true;
}

// Frees the slots that no running workstation holds, as a new file would read them. A slot
// is locked while it is cleared, so a workstation taking it at this moment keeps it.
void freeDeadSlots(files::RecordFile& file, int own)
{
    const qint64 stored = file.recordCount();
    const int count = stationCount();
    for (int number = 1; number <= count && number <= stored; ++number) {
        if (number == own)
            continue;
        if (!file.tryLockRange(slotStart(number), slotRecordLength, files::RecordFile::LockKind::Exclusive))
            continue;
        if (!isAllZero(file.read(number)))
            file.write(number, files::RecordBuffer(slotRecordLength));
        file.unlockRange(slotStart(number), slotRecordLength);
    }
}

// Names as the person index compares them: letter case ignored, Turkish letters too.
const dao::TextCollation& personNameCollation()
{
    static const dao::TextCollation collation(dao::CollatingOrder::General);
    return collation;
}

void changeOwnSlot(void (*change)(agsirasi&, const QString&), const QString& name)
{
    const int own = ownSlot();
    if (own == 0)
        return;
    files::RecordFile& file = openSlotFile();
    // Read and written back under one lock, so the count the watch's thread moves meanwhile is
    // never put back.
    file.modify(own, [&](files::RecordBuffer& record) {
        agkaydi = slotFromBytes(record);
        change(agkaydi, name);
        record = slotBytes(agkaydi);
    });
}

// Reads every slot from 1 to the number of workstations into `agkaydi` in turn, this
// workstation's own included, and hands each other slot's number to `visit`; stops and
// returns true as soon as `visit` does.
template <class Visit> bool forEachOtherSlot(Visit visit)
{
    files::RecordFile& file = openSlotFile();
    const int own = ownSlot();
    const int count = stationCount();
    for (int number = 1; number <= count; ++number) {
        agkaydi = slotFromBytes(file.read(number));
        if (number != own && visit(number))
            return true;
    }
    return false;
}

// Slots taken from the file with one read.
constexpr int slotsPerRead = 64;

// As forEachOtherSlot, for a visit that only reads: the slots are read many at a time.
template <class Visit> bool anyOtherSlot(Visit visit)
{
    files::RecordFile& file = openSlotFile();
    const int own = ownSlot();
    const int count = stationCount();
    for (int first = 1; first <= count; first += slotsPerRead) {
        const std::vector<files::RecordBuffer> records =
            file.readRecords(first, std::min(slotsPerRead, count - first + 1));
        for (int i = 0; i < int(records.size()); ++i) {
            agkaydi = slotFromBytes(records[size_t(i)]);
            if (first + i != own && visit(first + i))
                return true;
        }
    }
    return false;
}

void startHeartbeat()
{
    SlotFile& state = slotFile();
    startSlotWatch(state.file.path(), state.own, stationCount());
}

void stopHeartbeat()
{
    stopSlotWatch();
}

} // namespace

files::RecordFile& slotFileOfThisWorkstation()
{
    return openSlotFile();
}

void beatSlotHeartbeat()
{
    beatSlotWatchNow();
}

int slotBeyondLocks(int watchMs, const std::function<void(int ms)>& pause)
{
    files::RecordFile& file = openSlotFile();
    const int own = ownSlot();
    const int count = stationCount();
    SlotLooks looks(SlotLooks::Slots::TakenAndCounted);
    looks.look(file, count, own);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(watchMs);
    while (looks.anySuspect() && Clock::now() < deadline) {
        if (pause)
            pause(100);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (const int beyond = looks.look(file, count, own))
            return beyond;
    }
    return 0;
}

void readStationCount()
{
    istasyonsayisi = mainSetting(mainsettings::stationCount);
}

int stationCount()
{
    const int value = settingWholeNumber(istasyonsayisi).value_or(0);
    if (value >= 1 && value <= largestStationCount)
        return value;
    return settingWholeNumber(mainsettings::stationCount.missing).value_or(1);
}

int agdosyasiniac()
{
    files::RecordFile& file = openSlotFile();
    if (anotherWorkstationRuns(file))
        return 1;
    freeDeadSlots(file, slotFile().own);
    return 0;
}

void agsiralariniisaretle()
{
    // Only the flag is written: another workstation may be writing its name into its slot
    // at this moment, and a whole slot written back would put its old name over the new one.
    const QByteArray raised = slotRefreshBytes(1);
    forEachOtherSlot([&raised](int number) {
        agkaydi.yenile = 1;
        openSlotFile().writeField(number, slotRefreshOffset, raised);
        return false;
    });
}

const agsirasi& readSlot(int number)
{
    agkaydi = slotFromBytes(openSlotFile().read(number));
    return agkaydi;
}

void writeSlot(int number)
{
    openSlotFile().write(number, slotBytes(agkaydi));
}

int ownSlot()
{
    return slotFile().own;
}

int takeSlot()
{
    files::RecordFile& file = openSlotFile();
    SlotFile& state = slotFile();
    if (state.own != 0)
        return state.own;
    const int count = stationCount();
    for (int number = 1; number <= count; ++number) {
        if (readSlot(number).kullanimda != 0)
            continue;
        // The lock decides between two workstations that found the same slot free.
        if (!file.tryLockRange(slotStart(number), slotRecordLength, files::RecordFile::LockKind::Exclusive))
            continue;
        if (readSlot(number).kullanimda != 0) {
            file.unlockRange(slotStart(number), slotRecordLength);
            continue;
        }
        agkaydi.kullanimda = 1;
        agkaydi.station = thisStationName();
        writeSlot(number);
        state.own = number;
        startHeartbeat();
        return number;
    }
    return 0;
}

void writeLoadedPersonToSlot(const QString& name)
{
    changeOwnSlot(
        [](agsirasi& slot, const QString& value) {
            slot.hastaismi = value;
            slot.yenile = 0;
        },
        name);
}

void writeSlotName(const QString& name)
{
    changeOwnSlot([](agsirasi& slot, const QString& value) { slot.hastaismi = value; }, name);
}

bool slotRefreshRequested()
{
    const int own = ownSlot();
    return own != 0 && readSlot(own).yenile != 0;
}

void clearSlotRefresh()
{
    const int own = ownSlot();
    if (own == 0)
        return;
    // Only the own flag is written, so a flag raised meanwhile by another workstation's save
    // is the only thing this can lower, and nothing else of the slot is touched.
    openSlotFile().writeField(own, slotRefreshOffset, slotRefreshBytes(0));
    agkaydi.yenile = 0;
}

bool slotHolderEnded(int number)
{
    const int own = ownSlot();
    if (own == 0 || number == own || number < 1)
        return false;
    // The count first: a watch that has not seen the slot stand still leaves the lock untested.
    if (!slotCountStoodStill(number))
        return false;
    return !openSlotFile().isRangeLockedElsewhere(slotStart(number), slotRecordLength);
}

std::optional<SlotHolder> personHolderElsewhere(const QString& name)
{
    const QString sought = basic::Trim(name);
    if (sought.isEmpty())
        return std::nullopt;
    std::optional<SlotHolder> holder;
    anyOtherSlot([&sought, &holder](int number) {
        const QString held = basic::Trim(agkaydi.hastaismi);
        // A slot never written (zero bytes) or blanked holds no person.
        if (held.isEmpty() || held.front() == QChar(0))
            return false;
        if (personNameCollation().compare(held, sought) != 0 || slotHolderEnded(number))
            return false;
        holder = SlotHolder{number, agkaydi.station};
        return true;
    });
    return holder;
}

bool isPersonBusyElsewhere(const QString& name)
{
    return personHolderElsewhere(name).has_value();
}

std::vector<SlotHolder> otherRunningWorkstations()
{
    std::vector<SlotHolder> running;
    anyOtherSlot([&running](int number) {
        if (agkaydi.kullanimda != 0 && !slotHolderEnded(number))
            running.push_back({number, agkaydi.station});
        return false;
    });
    return running;
}

QString thisStationName()
{
    return QSysInfo::machineHostName().left(slotStationLength);
}

void freeSlot()
{
    SlotFile& state = slotFile();
    stopHeartbeat();
    if (state.file.isOpen() && state.own != 0) {
        agkaydi = slotFromBytes(state.file.read(state.own));
        agkaydi.kullanimda = 0;
        agkaydi.hastaismi.clear();
        // A freed slot's count and station tell nothing.
        agkaydi.heartbeat = 0;
        agkaydi.station.clear();
        state.file.write(state.own, slotBytes(agkaydi));
    }
    closeSlotFile();
}

void closeSlotFile()
{
    SlotFile& state = slotFile();
    stopHeartbeat();
    state.file.close();
    state.own = 0;
}
