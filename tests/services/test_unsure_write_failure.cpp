// A database step that fails while this workstation cannot yet tell whether another writes the
// data folder unseen (its first look at the others not ended, or a slot counted and unlocked
// still being looked at) is told as a failed write of that file in the system's words, not by
// the engine's number and not as a file maintenance or restore at another workstation, which
// may never have run. Once the others are told apart, a file replaced under an open database is
// told as before. The watch runs as shipped: its first round of 3 seconds.

#include "core/ProgramVariables.h"
#include "core/WorkstationSlotRecord.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/ReplacedFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/files/WriteGate.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace unsurewrite {

using namespace Qt::StringLiterals;

QString dataPath(const QString& name)
{
    return files::programPath({u"Data"_s, name});
}

// Slot 2 as `slot` leaves it, written past every lock.
void writeOtherSlot(const agsirasi& slot)
{
    files::RecordFile file;
    file.open(dataPath(u"net.dat"_s), slotRecordLength);
    file.keepOutsideWriteGate();
    file.write(2, slotBytes(slot));
}

// A database step that fails: the file under the open database is replaced by another.
dao::DaoError failedStep(dao::Database& base, const QString& path)
{
    const QString other = dataPath(u"Other.mdb"_s);
    dao::CreateDatabase(other, dao::CollatingOrder::General).Close();
    EXPECT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    try {
        base.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {u"yeni"_s});
    } catch (const dao::DaoError& error) {
        return error;
    }
    ADD_FAILURE() << "the step on the replaced file went on";
    return dao::DaoError(-1, QString(), QString());
}

TEST(UnsureWriteFailure, IsToldAsAFailedWriteOfTheFileUntilTheOthersAreToldApart)
{
    istasyonsayisi = u"3"_s;
    setSlotWatchFirstRoundForTest(-1);
    ASSERT_GE(slotWatchFirstRoundMs(), 3000);
    QDir().mkpath(files::programPath({u"Data"_s}));
    int replacedTold = 0;
    dao::setReplacedFileNotice([&replacedTold](const QString&) { ++replacedTold; });

    ASSERT_EQ(takeSlot(), 1);
    // In the first round nothing is known of the others: a failure is unsure.
    const QString path = dataPath(u"Gate.mdb"_s);
    const QString unsure = files::unsureWriteFailure(path, u"disk I/O error"_s);
    EXPECT_EQ(unsure,
              dilmetni(u"msgyazilamadibelirsiz"_s).arg(QDir::toNativeSeparators(path), u"disk I/O error"_s));
    EXPECT_FALSE(unsure.contains(dilmetni(u"msgverilerdegisti"_s)));

    // A slot counted and unlocked, whose count does not move: an ended workstation, or one
    // beyond the locks, not yet told apart.
    agsirasi left;
    left.kullanimda = 1;
    left.heartbeat = 1234;
    writeOtherSlot(left);
    dao::Database base = dao::CreateDatabase(path, dao::CollatingOrder::General);
    base.Execute(u"CREATE TABLE Kayit (Ad TEXT)"_s);
    ASSERT_EQ(awaitFirstSlotWatch(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * slotWatchLookMs));
    {
        const dao::DaoError error = failedStep(base, path);
        EXPECT_EQ(error.number(), 0) << error.message().toStdString();
        EXPECT_TRUE(error.message().startsWith(dilmetni(u"msgyazilamadibelirsiz"_s)
                                                   .arg(QDir::toNativeSeparators(path), u"\x01"_s)
                                                   .section(u'\x01', 0, 0)))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"readonly"_s))
            << "the system's words: " << error.message().toStdString();
        EXPECT_EQ(replacedTold, 0) << "no file maintenance is named that may not have run";
    }
    base.Close();

    // The slot freed: the others are told apart, and a file replaced under an open database is
    // told as a replacement again.
    writeOtherSlot(agsirasi{});
    base = dao::OpenDatabase(path);
    base.Execute(u"CREATE TABLE Kayit (Ad TEXT)"_s);
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * slotWatchLookMs));
    EXPECT_TRUE(files::unsureWriteFailure(path, u"disk I/O error"_s).isEmpty());
    {
        const dao::DaoError error = failedStep(base, path);
        EXPECT_NE(error.number(), 0);
        EXPECT_EQ(replacedTold, 1);
    }
    base.Close();
    dao::setReplacedFileNotice({});
    stopSlotWatch();
    closeSlotFile();
}

} // namespace unsurewrite
