// The looks of the slot watch at the slots of net.dat take a slot for one beyond the locks only
// when its lock was free at two looks in a row and its count moved between them to a count: a
// workstation killed just after a beat (its lock held at the last look, free now) and a slot an
// alone test cleared (its count set to 0) are no such sign, whichever slots are looked at.

#include "core/WorkstationSlotRecord.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "services/SlotWatch.h"

#include <QDir>
#include <gtest/gtest.h>

namespace slotlooks {

using namespace Qt::StringLiterals;

constexpr int otherSlot = 2;

struct LookCase {
    const char* name;
    SlotLooks::Slots watched;
    bool lockHeldFirst; // the other slot's lock held at the first look, free at the second
    bool cleared;       // the second look finds the slot cleared (count 0) instead of counted on
    int found;          // what the second look finds
};

class SlotLooksAfterAChange : public testing::TestWithParam<LookCase> {};

void writeSlot(files::RecordFile& file, bool taken, qint16 count)
{
    agsirasi slot;
    slot.kullanimda = taken ? 1 : 0;
    slot.heartbeat = count;
    file.write(otherSlot, slotBytes(slot));
}

TEST_P(SlotLooksAfterAChange, AreNoSignOfAWorkstationBeyondTheLocks)
{
    const LookCase row = GetParam();
    const QString path = files::programPath({u"Data"_s, u"net.dat"_s});
    files::RecordFile file;
    file.open(path, slotRecordLength);
    files::RecordFile holder;
    holder.open(path, slotRecordLength);
    writeSlot(file, true, 100);
    if (row.lockHeldFirst) {
        ASSERT_TRUE(holder.tryLockRange(qint64(otherSlot - 1) * slotRecordLength, slotRecordLength,
                                        files::RecordFile::LockKind::Exclusive));
    }
    SlotLooks looks(row.watched);
    EXPECT_EQ(looks.look(file, 3, 1), 0);
    // The holder beats once more and ends (its lock goes), or an alone test clears the slot.
    if (row.cleared)
        file.write(otherSlot, files::RecordBuffer(slotRecordLength));
    else
        writeSlot(file, true, 101);
    holder.close();
    EXPECT_EQ(looks.look(file, 3, 1), row.found);
    // The slot stands from now on: nothing is found at the next look either.
    EXPECT_EQ(looks.look(file, 3, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotLooksAfterAChange,
    testing::Values(
        LookCase{"KilledJustAfterABeat", SlotLooks::Slots::All, true, false, 0},
        LookCase{"KilledJustAfterABeatAtStart", SlotLooks::Slots::TakenAndCounted, true, false, 0},
        LookCase{"ClearedByAnAloneTest", SlotLooks::Slots::All, false, true, 0},
        LookCase{"ClearedByAnAloneTestAtStart", SlotLooks::Slots::TakenAndCounted, false, true, 0},
        // The sign itself: free at both looks, the count moved.
        LookCase{"CountingUnlocked", SlotLooks::Slots::All, false, false, otherSlot}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

} // namespace slotlooks
