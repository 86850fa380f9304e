#include "services/DataFolderClaim.h"

#include "core/IgnoringFailure.h"
#include "platform/files/RecordFile.h"
#include "services/WorkstationSlots.h"

#include <array>
#include <utility>

namespace {

using LockKind = files::RecordFile::LockKind;

// The claim's byte, then one byte for each work, all past the presence byte, so the alone
// test (which looks up to the presence byte) never counts a claim as a running workstation.
constexpr qint64 claimByte = presenceByte + 1;

qint64 workByte(DataFolderWork work)
{
    return claimByte + 1 + qint64(work);
}

constexpr std::array allWorks{DataFolderWork::FileMaintenance, DataFolderWork::Restore, DataFolderWork::Merge,
                              DataFolderWork::Making};

} // namespace

DataFolderClaim::DataFolderClaim(DataFolderWork work) : work_(work)
{
    files::RecordFile& file = slotFileOfThisWorkstation();
    // The work's byte is locked first and released last, so whoever sees the claim held can
    // read what it is held for.
    if (!file.tryLockRange(workByte(work), 1, LockKind::Exclusive))
        return;
    if (!file.tryLockRange(claimByte, 1, LockKind::Exclusive)) {
        file.unlockRange(workByte(work), 1);
        return;
    }
    held_ = true;
}

DataFolderClaim::~DataFolderClaim()
{
    release();
}

void DataFolderClaim::release()
{
    if (!std::exchange(held_, false))
        return;
    // A file that cannot be reached holds no lock of this process any more; the failure is
    // logged and the release goes on.
    ignoringFailure([this] {
        files::RecordFile& file = slotFileOfThisWorkstation();
        file.unlockRange(claimByte, 1);
        file.unlockRange(workByte(work_), 1);
    });
}

std::unique_ptr<DataFolderClaim> claimDataFolderAlone(DataFolderWork work)
{
    auto claim = std::make_unique<DataFolderClaim>(work);
    if (!claim->held() || agdosyasiniac() != 0)
        return nullptr;
    return claim;
}

std::optional<DataFolderWork> dataFolderClaimedElsewhere()
{
    const files::RecordFile& file = slotFileOfThisWorkstation();
    if (!file.isRangeLockedElsewhere(claimByte, 1))
        return std::nullopt;
    for (DataFolderWork work : allWorks)
        if (file.isRangeLockedElsewhere(workByte(work), 1))
            return work;
    // The holder is between its two locks: it is taking or giving up the claim right now.
    return DataFolderWork::FileMaintenance;
}
