// The slot file Data/net.dat as this workstation reads and writes it: the record's bytes,
// taking and freeing a slot, the names written into it, the refresh flags, the busy test and
// the alone test that frees the slots of ended workstations.

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/dao/Database.h"
#include "platform/dao/DaoError.h"
#include "platform/files/RecordFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Registry.h"
#include "services/WorkstationSlots.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

using namespace Qt::StringLiterals;

using namespace Qt::StringLiterals;

namespace {

QString slotFilePath()
{
    return files::programPath({u"Data"_s, u"net.dat"_s});
}

QByteArray slotFileBytes()
{
    QFile file(slotFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes a slot as another workstation left it.
void putSlot(int number, const QString& name, qint16 inUse, qint16 reserved = 0, qint16 refresh = 0)
{
    agkaydi = agsirasi{name, inUse, reserved, refresh};
    writeSlot(number);
}

class WorkstationSlots : public testing::Test {
protected:
    void SetUp() override { istasyonsayisi = QStringLiteral("3"); }
};

TEST_F(WorkstationSlots, SlotBytesFollowTheRecordLayout)
{
    putSlot(2, QStringLiteral("Çağrı Işıkgüzel"), 1, 0x1234, -1);

    const QByteArray bytes = slotFileBytes();
    ASSERT_EQ(bytes.size(), 256);
    // Slot 1 lies in the gap before slot 2 and reads as zeros.
    EXPECT_EQ(bytes.left(128), QByteArray(128, '\0'));
    const QByteArray slot = bytes.mid(128);
    const QByteArray name = QByteArray("\xC7"
                                       "a\xF0r\xFD I\xFE\xFDk"
                                       "g\xFCzel");
    EXPECT_EQ(slot.left(name.size()), name);
    EXPECT_EQ(slot.mid(name.size(), 40 - name.size()), QByteArray(40 - name.size(), ' '));
    EXPECT_EQ(slot.mid(40, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(slot.mid(42, 2), QByteArray("\x34\x12", 2));
    EXPECT_EQ(slot.mid(44, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(slot.mid(46), QByteArray(82, '\0'));

    const agsirasi& read = readSlot(2);
    EXPECT_EQ(read.hastaismi.trimmed(), QStringLiteral("Çağrı Işıkgüzel"));
    EXPECT_EQ(read.kullanimda, 1);
    EXPECT_EQ(read.ayrilmis, 0x1234);
    EXPECT_EQ(read.yenile, -1);
}

TEST_F(WorkstationSlots, ALongNameIsCutToFortyCharacters)
{
    const QString name = QStringLiteral("Abdurrahman Şerafettin Gökçeoğlu-Yıldırım"); // 41 characters
    ASSERT_GT(name.size(), 40);
    putSlot(1, name + QStringLiteral("abcd"), 1);
    EXPECT_EQ(readSlot(1).hastaismi, name.left(40));
    EXPECT_EQ(slotFileBytes().size(), 128);
}

TEST_F(WorkstationSlots, ASlotPastTheEndReadsEmptyAndWritingItExtendsTheFile)
{
    agdosyasiniac();
    const agsirasi& slot = readSlot(3);
    EXPECT_EQ(slot.hastaismi, QString(40, QChar(0)));
    EXPECT_EQ(slot.kullanimda, 0);
    EXPECT_EQ(slot.yenile, 0);
    EXPECT_EQ(slotFileBytes().size(), 0);

    putSlot(3, QString(), 0);
    EXPECT_EQ(slotFileBytes().size(), 3 * 128);
}

TEST_F(WorkstationSlots, TakesTheFirstFreeSlotAndKeepsItsOtherFields)
{
    // Slot 1 was left in use by a workstation that ended without closing; slot 2 carries a
    // raised refresh flag. Without the alone test, the used slot is passed over.
    putSlot(1, QStringLiteral("Ali"), 1);
    putSlot(2, QString(), 0, 7, 1);

    EXPECT_EQ(takeSlot(), 2);
    EXPECT_EQ(ownSlot(), 2);
    const agsirasi& slot = readSlot(2);
    EXPECT_EQ(slot.kullanimda, 1);
    EXPECT_EQ(slot.ayrilmis, 7);
    EXPECT_EQ(slot.yenile, 1);
    // A second call keeps the slot it holds.
    EXPECT_EQ(takeSlot(), 2);
}

TEST_F(WorkstationSlots, NoSlotIsTakenWhenAllAreInUse)
{
    for (int number = 1; number <= 3; ++number)
        putSlot(number, QString(), 1);
    EXPECT_EQ(takeSlot(), 0);
    EXPECT_EQ(ownSlot(), 0);

    // A workstation without a slot writes none.
    const QByteArray before = slotFileBytes();
    writeLoadedPersonToSlot(QStringLiteral("Ali"));
    writeSlotName(QStringLiteral("Veli"));
    clearSlotRefresh();
    EXPECT_FALSE(slotRefreshRequested());
    EXPECT_EQ(slotFileBytes(), before);
}

TEST_F(WorkstationSlots, NamesWrittenIntoTheOwnSlotKeepTheOtherFields)
{
    putSlot(1, QString(), 0, 9, 1);
    ASSERT_EQ(takeSlot(), 1);

    writeSlotName(QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(readSlot(1).hastaismi.trimmed(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(agkaydi.yenile, 1) << "saving the card leaves the refresh flag";
    EXPECT_EQ(agkaydi.ayrilmis, 9);

    writeLoadedPersonToSlot(QStringLiteral("ali veli"));
    EXPECT_EQ(readSlot(1).hastaismi.trimmed(), QStringLiteral("ali veli"));
    EXPECT_EQ(agkaydi.yenile, 0) << "loading a person clears the refresh flag";
    EXPECT_EQ(agkaydi.kullanimda, 1);
    EXPECT_EQ(agkaydi.ayrilmis, 9);

    writeSlotName(QString());
    EXPECT_EQ(readSlot(1).hastaismi, QString(40, u' '));
    EXPECT_EQ(agkaydi.kullanimda, 1);
}

TEST_F(WorkstationSlots, RefreshFlagsAreRaisedInEveryOtherSlot)
{
    putSlot(1, QStringLiteral("Ali"), 1);
    ASSERT_EQ(takeSlot(), 2);
    writeLoadedPersonToSlot(QStringLiteral("Veli"));

    agsiralariniisaretle();

    EXPECT_EQ(readSlot(1).yenile, 1);
    EXPECT_EQ(agkaydi.hastaismi.trimmed(), QStringLiteral("Ali"));
    EXPECT_EQ(readSlot(3).yenile, 1) << "a free slot is marked too";
    EXPECT_EQ(agkaydi.kullanimda, 0);
    EXPECT_EQ(readSlot(2).yenile, 0) << "the own slot is left as it was";
    EXPECT_EQ(slotFileBytes().size(), 3 * 128) << "no slot past the slot count is written";
    EXPECT_FALSE(slotRefreshRequested());
}

// Another workstation owns its slot's other bytes and may write them at any moment: raising
// or lowering a refresh flag writes the flag alone, never the slot read a moment before.
TEST_F(WorkstationSlots, RefreshFlagsAreWrittenAlone)
{
    // Slot 1's workstation is only bytes written into the file, its lock held by no process: the
    // slot watch rightly takes the change of its count for a workstation beyond the locks and
    // would refuse the flags' writes. The test is of the bytes a flag writes, and needs no round.
    setSlotWatchFirstRoundForTest(0);
    putSlot(1, QStringLiteral("Ali"), 1);
    ASSERT_EQ(takeSlot(), 2);
    QByteArray bytes = slotFileBytes();
    bytes.replace(46, 82, QByteArray(82, '\x5A')); // what slot 1's holder keeps past the fields
    bytes.replace(128 + 46, 82, QByteArray(82, '\x5B'));
    {
        QFile file(slotFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    agsiralariniisaretle();
    QByteArray after = slotFileBytes();
    EXPECT_EQ(after.mid(46, 82), QByteArray(82, '\x5A'));
    EXPECT_EQ(after.mid(44, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(after.size(), 3 * 128) << "slot 3, past the file's end, is written whole";

    putSlot(1, QStringLiteral("Ali"), 1, 0, 1);
    after = slotFileBytes();
    after.replace(128 + 44, 2, QByteArray("\x01\x00", 2)); // raised by slot 1's workstation
    {
        QFile file(slotFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(after), after.size());
    }
    ASSERT_TRUE(slotRefreshRequested());
    clearSlotRefresh();
    const QByteArray cleared = slotFileBytes();
    EXPECT_EQ(cleared.mid(128 + 44, 2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(cleared.mid(128 + 46, 82), QByteArray(82, '\x5B'));
}

TEST_F(WorkstationSlots, TheOwnRefreshFlagIsReadAndCleared)
{
    ASSERT_EQ(takeSlot(), 1);
    writeLoadedPersonToSlot(QStringLiteral("Ali"));
    putSlot(1, QStringLiteral("Ali"), 1, 0, 1); // another workstation raised it
    EXPECT_TRUE(slotRefreshRequested());
    clearSlotRefresh();
    EXPECT_FALSE(slotRefreshRequested());
    EXPECT_EQ(readSlot(1).hastaismi.trimmed(), QStringLiteral("Ali"));
}

struct BusyCase {
    const char* inOtherSlot;
    const char* requested;
    bool busy;
};

void PrintTo(const BusyCase& c, std::ostream* out)
{
    *out << '"' << c.inOtherSlot << "\" / \"" << c.requested << '"';
}

class BusyTest : public testing::TestWithParam<BusyCase> {
protected:
    void SetUp() override { istasyonsayisi = QStringLiteral("3"); }
};

TEST_P(BusyTest, ComparesNamesAsThePersonIndexDoes)
{
    ASSERT_EQ(takeSlot(), 1);
    putSlot(3, QString::fromUtf8(GetParam().inOtherSlot), 0);
    EXPECT_EQ(isPersonBusyElsewhere(QString::fromUtf8(GetParam().requested)), GetParam().busy);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, BusyTest, testing::Values(
    BusyCase{"Ali Veli",     "Ali Veli",     true},
    BusyCase{" Ali Veli ",   "Ali Veli",     true},   // blanks around the name do not count
    BusyCase{"Ali Veli",     "  Ali Veli",   true},
    BusyCase{"ali veli",     "ALİ VELİ",     true},   // letter case does not count, Turkish letters too
    BusyCase{"ışık çağlar",  "IŞIK ÇAĞLAR",  true},
    BusyCase{"Ayşe",         "Ayse",         false},  // a different letter is a different name
    BusyCase{"Ali",          "Ali Veli",     false},
    BusyCase{"",             "",             false},  // an empty name is never busy
    BusyCase{"",             "   ",          false}));
// clang-format on

TEST_F(WorkstationSlots, TheOwnSlotAndSlotsPastTheCountAreNotBusy)
{
    ASSERT_EQ(takeSlot(), 1);
    writeLoadedPersonToSlot(QStringLiteral("Ali"));
    putSlot(4, QStringLiteral("Veli"), 1);
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Ali")));
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Veli")));
}

// The busy test reads the slots many at a time: a name is found in whichever read its slot
// falls, up to the last slot of the count and not past it.
class BusySlotNumber : public testing::TestWithParam<std::pair<int, bool>> {
protected:
    void SetUp() override { istasyonsayisi = u"130"_s; }
};

TEST_P(BusySlotNumber, NameIsFoundInAnySlotUpToTheCount)
{
    ASSERT_EQ(takeSlot(), 1);
    putSlot(GetParam().first, u"Ali Veli"_s, 1);
    EXPECT_EQ(isPersonBusyElsewhere(u"Ali Veli"_s), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Slots, BusySlotNumber,
                         testing::Values(std::pair{2, true}, std::pair{64, true}, std::pair{65, true},
                                         std::pair{128, true}, std::pair{129, true}, std::pair{130, true},
                                         std::pair{131, false}));

TEST_F(WorkstationSlots, AloneTheSlotsOfEndedWorkstationsAreFreedButNotTheOwn)
{
    ASSERT_EQ(agdosyasiniac(), 0);
    ASSERT_EQ(takeSlot(), 1);
    writeLoadedPersonToSlot(QStringLiteral("Ayşe"));
    // Slots 2 and 3 left behind by workstations that ended without closing.
    putSlot(2, QStringLiteral("Ali"), 1, 5, 1);
    putSlot(3, QString(), 0, 0, 1);
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(slotFilePath()).constData(), &before), 0);

    EXPECT_EQ(agdosyasiniac(), 0);

    EXPECT_EQ(readSlot(1).kullanimda, 1);
    EXPECT_EQ(agkaydi.hastaismi.trimmed(), QStringLiteral("Ayşe"));
    EXPECT_EQ(readSlot(2).kullanimda, 0);
    EXPECT_FALSE(isPersonBusyElsewhere(QStringLiteral("Ali")));
    EXPECT_EQ(slotFileBytes().mid(128), QByteArray(256, '\0'));
    // The same file, never deleted and made anew.
    struct stat after;
    ASSERT_EQ(::stat(QFile::encodeName(slotFilePath()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ownSlot(), 1);
}

TEST_F(WorkstationSlots, FreeingTheSlotAtExitLeavesTheFile)
{
    ASSERT_EQ(agdosyasiniac(), 0);
    ASSERT_EQ(takeSlot(), 1);
    writeLoadedPersonToSlot(QStringLiteral("Ali"));
    putSlot(1, QStringLiteral("Ali"), 1, 3, 1);

    freeSlot();

    EXPECT_EQ(ownSlot(), 0);
    EXPECT_TRUE(QFile::exists(slotFilePath()));
    const agsirasi& slot = readSlot(1);
    EXPECT_EQ(slot.kullanimda, 0);
    EXPECT_EQ(slot.hastaismi, QString(40, u' '));
    EXPECT_EQ(slot.ayrilmis, 3);
    EXPECT_EQ(slot.yenile, 1);
}

struct CountCase {
    const char* text;
    int count;
};

class StationCount : public testing::TestWithParam<CountCase> {};

TEST_P(StationCount, IsAWholeNumberOfAtLeastOne)
{
    istasyonsayisi = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(stationCount(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Texts, StationCount,
                         testing::Values(CountCase{"3", 3}, CountCase{" 5 ", 5}, CountCase{"32767", 32767},
                                         CountCase{"", 10}, CountCase{"0", 10}, CountCase{"-2", 10},
                                         CountCase{"2.5", 10}, CountCase{"abc", 10}, CountCase{"40000", 10}));

TEST(StationCountSetting, IsReadFromTheMainSection)
{
    readStationCount();
    EXPECT_EQ(istasyonsayisi, QStringLiteral("10"));
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("stations"),
                          QStringLiteral("4"));
    readStationCount();
    EXPECT_EQ(stationCount(), 4);
}

} // namespace

// The heartbeat: taking a slot starts the count at once, from a start of its own (two
// workstations that took one slot write other counts), each beat moves it by one in those two
// bytes alone (after 32767 comes 1, never 0), and freeing the slot sets it to 0.
TEST_F(WorkstationSlots, TheHeartbeatMovesTheOwnSlotsCountAlone)
{
    auto after = [](qint16 count, int beats) {
        for (int i = 0; i < beats; ++i)
            count = count >= 32767 ? 1 : qint16(count + 1);
        return count;
    };
    ASSERT_EQ(takeSlot(), 1);
    const qint16 first = readSlot(1).heartbeat;
    EXPECT_NE(first, 0);
    EXPECT_EQ(first, slotWatchCount());
    writeLoadedPersonToSlot(u"Ali"_s);
    beatSlotHeartbeat();
    beatSlotHeartbeat();
    // The watch's own thread may have beaten meanwhile too.
    const qint16 now = readSlot(1).heartbeat;
    EXPECT_EQ(now, slotWatchCount());
    EXPECT_TRUE(now == after(first, 2) || now == after(first, 3)) << first << " " << now;
    files::RecordBuffer count(2);
    count.setInt16(0, now);
    EXPECT_EQ(slotFileBytes().mid(46, 2), count.bytes());
    EXPECT_EQ(agkaydi.hastaismi.trimmed(), u"Ali"_s) << "the name stays as written";
    // A name written later keeps the count as the watch wrote it.
    writeSlotName(u"Veli"_s);
    EXPECT_EQ(readSlot(1).heartbeat, slotWatchCount());
    EXPECT_EQ(slotBeyondLocksSeen(), 0) << "its own writes are not another workstation's";

    freeSlot();
    EXPECT_EQ(slotFileBytes().mid(40, 2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(slotFileBytes().mid(46, 2), QByteArray("\x00\x00", 2));
}

// Slots taken whose holder this workstation cannot see (their locks free): one whose count
// stands is an ended workstation's and tells nothing; one never counted (an earlier version's)
// neither. Only a moving count would mean the locks do not cross.
TEST_F(WorkstationSlots, StandingCountsOfEndedWorkstationsAreNoSignOfLocksThatDoNotCross)
{
    agkaydi = agsirasi{u"Ali"_s, 1, 0, 0, 17};
    writeSlot(1);
    agkaydi = agsirasi{u"Veli"_s, 1, 0, 0, 0};
    writeSlot(2);
    EXPECT_EQ(slotBeyondLocks(300), 0);
    // This workstation's own slot is never watched.
    ASSERT_EQ(takeSlot(), 3);
    beatSlotHeartbeat();
    EXPECT_EQ(slotBeyondLocks(300), 0);
}

namespace {

// Another workstation as the slot watch may meet it: it writes its count into a slot without
// any lock this process can see, or holds its slot's lock as a workstation whose locks reach
// this one does.
struct OtherWriter {
    const char* name;
    int slot;          // the slot it writes its count into
    bool holdsLock;    // whether its slot's lock is held where this process sees it
    int foundBeyond;   // the slot the watch finds beyond the locks (0: none)
};

class SlotWatchMeets : public testing::TestWithParam<OtherWriter> {
protected:
    void SetUp() override { istasyonsayisi = QStringLiteral("3"); }
    void TearDown() override { setLocksApartNotice({}); }
};

// Writes a count into slot `number` of the file every 200 ms, as a running workstation does,
// taking the slot first (in use), until stopped.
void beatUnlocked(std::stop_token stop, int number)
{
    for (qint16 count = 500; !stop.stop_requested(); ++count) {
        QFile file(slotFilePath());
        if (file.open(QIODevice::ReadWrite)) {
            // The whole slot, taken, then its count.
            if (file.size() < qint64(number) * 128) {
                file.seek(qint64(number - 1) * 128);
                file.write(QByteArray(128, '\0'));
            }
            file.seek(qint64(number - 1) * 128 + 40);
            file.write(QByteArray("\x01\x00", 2));
            file.seek(qint64(number - 1) * 128 + 46);
            files::RecordBuffer bytes(2);
            bytes.setInt16(0, count);
            file.write(bytes.bytes());
        }
        file.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

} // namespace

// While this workstation runs, its watch finds a workstation whose locks do not reach it (a
// count moving in a slot whose lock is free, or another writer's count in this workstation's
// own slot): the notice is told that slot, and every commit to a database is refused in the
// user's words. A workstation whose lock is seen is no such sign: commits go on.
TEST_P(SlotWatchMeets, AWorkstationBeyondTheLocksStopsEveryCommit)
{
    const OtherWriter other = GetParam();
    setSlotWatchFirstRoundForTest(-1);
    ASSERT_EQ(takeSlot(), 1);
    std::atomic<int> told{0};
    setLocksApartNotice([&told](int slot) { told = slot; });
    files::RecordFile holder;
    if (other.holdsLock) {
        holder.open(slotFilePath(), 128);
        ASSERT_TRUE(holder.tryLockRange(qint64(other.slot - 1) * 128, 128, files::RecordFile::LockKind::Exclusive));
    }
    std::jthread writer(beatUnlocked, other.slot);

    // The first round waits its time and then tells what it found.
    EXPECT_EQ(awaitFirstSlotWatch(), other.foundBeyond);
    EXPECT_EQ(told.load(), other.foundBeyond);
    const QString path = files::programPath({u"Data"_s, u"Gate.mdb"_s});
    try {
        dao::Database made = dao::CreateDatabase(path, dao::CollatingOrder::General);
        made.Close();
        EXPECT_EQ(other.foundBeyond, 0) << "a commit went through";
    } catch (const dao::DaoError& error) {
        EXPECT_NE(other.foundBeyond, 0) << error.what();
        EXPECT_EQ(error.number(), 0);
        EXPECT_EQ(error.message(), dilmetni(u"msgkilitlerulasmiyorkayit"_s)
                                       .arg(QDir::toNativeSeparators(files::programPath({u"Data"_s}))));
    }
    writer.request_stop();
}

INSTANTIATE_TEST_SUITE_P(Writers, SlotWatchMeets,
                         testing::Values(OtherWriter{"AnotherSlotUnlocked", 2, false, 2},
                                         OtherWriter{"TheOwnSlotUnlocked", 1, false, 1},
                                         OtherWriter{"AnotherSlotLockedWhereSeen", 2, true, 0}),
                         [](const testing::TestParamInfo<OtherWriter>& info) { return std::string(info.param.name); });
