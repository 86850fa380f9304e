// A database step that fails while this workstation cannot yet tell whether another writes the
// data folder unseen (its first look at the others not ended, or a slot counted and unlocked
// still being looked at) is told as a failed write of that file in the system's words, not by
// the engine's number and not as a file maintenance or restore at another workstation, which
// may never have run. Once the others are told apart, a file replaced under an open database is
// told as before. The watch runs as shipped: its first round of 3 seconds.

#include "core/ProgramVariables.h"
#include "core/WorkstationSlotRecord.h"
#include "lang/EngineErrorTexts.h"
#include "lang/FailureCauseTexts.h"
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
#include <QFileInfo>
#include <atomic>
#include <functional>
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

// Once a workstation beyond the locks is found, a failure of reading or writing the shared
// folder is told as that: "3000: the engine could not ..." or "3051: ... Personal.mdb" named
// a cause the program did not know, beside the true one it did. A refusal of the data itself,
// and a file outside the program folder, keep their own words.
TEST(UnsureWriteFailure, OnceAWorkstationBeyondTheLocksIsFoundTheFolderFailuresNameIt)
{
    istasyonsayisi = u"3"_s;
    setSlotWatchFirstRoundForTest(-1);
    QDir().mkpath(files::programPath({u"Data"_s}));
    ASSERT_EQ(takeSlot(), 1);
    // Another workstation whose count moves while its lock is free here.
    std::atomic<bool> beating{true};
    std::thread other([&beating] {
        agsirasi slot;
        slot.kullanimda = 1;
        for (qint16 count = 100; beating; ++count) {
            slot.heartbeat = count;
            writeOtherSlot(slot);
            std::this_thread::sleep_for(std::chrono::milliseconds(slotHeartbeatMs / 2));
        }
    });
    for (int i = 0; i < 40 && slotBeyondLocksSeen() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(slotWatchLookMs));
    beating = false;
    other.join();
    ASSERT_EQ(slotBeyondLocksSeen(), 2);

    const QString sentence = failureCauseSentence(FailureCause::LocksApart, QString());
    EXPECT_TRUE(sentence.contains(QDir::toNativeSeparators(files::programPath({u"Data"_s})))) << sentence.toStdString();
    const auto shown = [](const std::function<void()>& fail) {
        try {
            fail();
        } catch (const dao::DaoError&) {
            return shownErrorText(std::current_exception());
        }
        return QString();
    };
    EXPECT_EQ(shown([] { throw dao::DaoError(dao::errGeneric, u"disk I/O error"_s); }), sentence);
    EXPECT_EQ(shown([] { dao::raise(dao::errCannotOpenFile, dataPath(u"Personal.mdb"_s)); }), sentence);
    EXPECT_TRUE(shown([] { dao::raise(dao::errDuplicateKey); }).startsWith(u"3022: "_s));
    // Another installation's folder, read for a merge: what stands there, not this folder's locks.
    const QString source = QDir(QDir::tempPath()).filePath(u"other-installation/Personal.mdb"_s);
    ASSERT_TRUE(QDir().mkpath(source));
    EXPECT_EQ(shown([&source] { dao::OpenDatabaseReadOnly(source); }),
              failureCauseSentence(FailureCause::FolderInPlace, QDir::toNativeSeparators(source)));
    QDir(QFileInfo(source).absolutePath()).removeRecursively();
    stopSlotWatch();
    closeSlotFile();
}

} // namespace unsurewrite
