// A database held exclusively by another program: the opening waits the engine's busy time,
// tries once more, then names the file and the reason and changes nothing.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/FeeConversion.h"
#include "data/OpeningFailure.h"
#include "data/VisitIndex.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"

#include <gtest/gtest.h>

using namespace datatest;

TEST(LockedDatabase, MainDatabaseHeldExclusivelyGivesAMessageAndNoChange)
{
    ASSERT_TRUE(veritabanlariniac());
    dbCorvane.Execute(QStringLiteral("INSERT INTO Doctors (Doctor) VALUES (?)"), {QStringLiteral("Dr. Öz")});
    closeDatabases();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));

    // Another program takes the whole file for itself and keeps it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(corvane.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QByteArray before = fileBytes(corvane);

    QString text;
    Report kind{};
    captureReport(text, kind);
    {
        NoWaitingFileLayer noWaiting;
        EXPECT_FALSE(veritabanlariniac());
    }

    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgdosyakullanimda")))) << str(text);
    EXPECT_EQ(fileBytes(corvane), before);
    EXPECT_FALSE(dbPersonal.isOpen());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
    // Once the other program lets go, the row is there as it was.
    ASSERT_TRUE(veritabanlariniac());
    rsDoctors.Seek(QStringLiteral("="), QStringLiteral("DR. ÖZ"));
    EXPECT_FALSE(rsDoctors.NoMatch());
}

// Another workstation is in the middle of a save in the main database: the fee conversion and
// the visit-index rebuild cannot take the write lock, say so, and change nothing; once the
// other lets go, they run.
TEST(LockedDatabase, ConversionAndRebuildWaitingOnAnotherWorkstationSayItAndChangeNothing)
{
    NoWaitingFileLayer noWaiting;
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("GenMed");
    dbCorvane.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Fee) VALUES (?, ?, ?)"),
                      {1, QStringLiteral("Ali"), QStringLiteral("15000000")});
    dbCorvane.Execute(QStringLiteral("INSERT INTO Persantil (Count, Name) VALUES (?, ?)"),
                      {1, QStringLiteral("Ali")});

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dataFile(QStringLiteral("Corvane.mdb")).toUtf8().constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    QString text;
    Report kind{};
    captureReport(text, kind);
    ucretmetni = QStringLiteral("15000000");
    EXPECT_FALSE(ucretleridonustur());
    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgucretdonusturulemedi")))) << str(text);
    EXPECT_EQ(ucretmetni, QStringLiteral("15000000"));

    // The rebuild's refusal reaches its caller (the repair tool, which says so).
    try {
        rebuildVisitIndex(QStringLiteral("Persantil"), QStringLiteral("Per\\"), true);
        ADD_FAILURE() << "The rebuild wrote past another workstation's lock.";
    } catch (const dao::DaoError&) {
        // The reason the tool shows for it.
        const QString reason = openingFailureReason(OpeningFailure::from(
            dataFile(QStringLiteral("Corvane.mdb")), QString(), std::current_exception()));
        EXPECT_TRUE(reason.contains(dilmetni(QStringLiteral("msgdosyakullanimda")))) << str(reason);
    }

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
    auto fee = [] {
        return dbCorvane.OpenRecordset(QStringLiteral("SELECT Fee FROM \"Physical Exam\""), {}).Fields(0);
    };
    EXPECT_EQ(fee(), dao::Value(QStringLiteral("15000000")));
    EXPECT_EQ(
        dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit"), {}).Fields(0).toLongLong(), 0);

    EXPECT_TRUE(ucretleridonustur());
    EXPECT_EQ(fee(), dao::Value(QStringLiteral("15,00")));
    EXPECT_EQ(rebuildVisitIndex(QStringLiteral("Persantil"), QStringLiteral("Per\\"), true), 1);
    EXPECT_EQ(
        dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit"), {}).Fields(0).toLongLong(), 1);
    // The connections of this layer end before it does.
    closeDatabases();
}
