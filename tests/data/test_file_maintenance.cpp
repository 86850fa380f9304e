// File maintenance: each database is repaired and compacted in place, replaced only by a
// complete and checked copy, and every handle is open again afterwards.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/FileMaintenance.h"
#include "data/SettingFile.h"
#include "data/schema/MainSchema.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/dao/DamageCheck.h"
#include "platform/dao/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace datatest;

namespace {

qint64 countRows(dao::Database& db, const QString& table)
{
    return db.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table), {})
        .Fields(0)
        .toLongLong();
}

// Fills the person and main databases with rows, then deletes most of them, so that the
// files hold free pages that compaction gives back.
void fillAndThin()
{
    ASSERT_TRUE(veritabanlariniac());
    {
        dao::Transaction work(dbCorvane);
        for (int i = 1; i <= 3000; ++i)
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, History) VALUES (?, ?, ?)"),
                {i, QStringLiteral("Hasta %1").arg(i % 97), QString(400, QChar(u'a' + i % 26))});
        work.Commit();
    }
    {
        dao::Transaction work(dbPersonal);
        for (int i = 1; i <= 500; ++i)
            dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name, Notes) VALUES (?, ?)"),
                               {QStringLiteral("Kişi %1").arg(i), QString(200, u'ş')});
        work.Commit();
    }
    dbCorvane.Execute(QStringLiteral("DELETE FROM \"Physical Exam\" WHERE Count > 1000"));
    closeDatabases();
}

// The examinations with a speciality and a diagnosis: through the index on the two, as the
// search by a diagnosis reads them, and through the table.
std::pair<qint64, qint64> diagnosisEntriesAndRows(dao::Database& db)
{
    const QString rows = QStringLiteral("SELECT count(*) FROM \"Physical Exam\" %1 WHERE \"Speciality\" IS NOT NULL "
                                        "AND \"Diagnosis\" IS NOT NULL");
    const auto count = [&db](const QString& sql) { return db.OpenRecordset(sql, {}).Fields(0).toLongLong(); };
    return {count(rows.arg(QStringLiteral("INDEXED BY \"Physical Exam\u001FSpecialityDiagnosis\""))),
            count(rows.arg(QStringLiteral("NOT INDEXED")))};
}

} // namespace

// Compaction, and the repair of a damaged file, keep the examinations' indexes as the schema
// gives them: the one on the speciality and the diagnosis still leaves out the examinations
// without a diagnosis and holds every one with a diagnosis that is kept.
TEST(FileMaintenance, CompactionAndRepairKeepTheExaminationsIndexes)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "repaired" : "compacted");
        QFile::remove(dataFile(QStringLiteral("Corvane.mdb")));
        ASSERT_TRUE(veritabanlariniac());
        {
            dao::Transaction work(dbCorvane);
            for (int i = 1; i <= 2000; ++i)
                dbCorvane.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Speciality, Diagnosis, "
                                                 "History) VALUES (?, ?, ?, ?, ?)"),
                                  {i, QStringLiteral("Hasta %1").arg(i % 97), dao::Value::integer(i % 3),
                                   i % 5 == 0 ? dao::Value() : dao::Value(QStringLiteral("Tanı %1").arg(i)),
                                   QString(300, QChar(u'a' + i % 26))});
            work.Commit();
        }
        closeDatabases();
        const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
        if (damaged)
            writeNoise(corvane, 0.55, 64 * 1024);

        const DatabaseMaintenance done = maintainDatabaseFile(corvane);
        EXPECT_EQ(done.failure, QString());
        EXPECT_EQ(done.keptCopy.isEmpty(), !damaged);
        dao::Database after = dao::OpenDatabase(corvane);
        expectMatchesSchema(after, schema::mainSchema());
        const auto [entries, rows] = diagnosisEntriesAndRows(after);
        EXPECT_EQ(entries, rows);
        if (damaged) {
            EXPECT_LT(rows, 1600);
        } else {
            EXPECT_EQ(rows, 1600);
        }
        EXPECT_EQ(after.OpenRecordset(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                      {dao::Value(QStringLiteral("Physical Exam\u001FSpecialityDiagnosis"))})
                      .Fields(0)
                      .toString()
                      .contains(QStringLiteral(" WHERE ")),
                  true);
        after.Close();
        if (!done.keptCopy.isEmpty())
            QFile::remove(done.keptCopy);
    }
}

TEST(FileMaintenance, CompactsRealFilesAndTheirRowsSurvive)
{
    fillAndThin();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    const qint64 sizeBefore = QFileInfo(corvane).size();
    ASSERT_TRUE(veritabanlariniac());
    ayartamponu = ayarkaydi();
    ayartamponu.formadi = QStringLiteral("FrmMain");
    writeSettingRecord(1);

    ASSERT_TRUE(dosyabakimiyap());

    EXPECT_LT(QFileInfo(corvane).size(), sizeBefore);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("NewFile.mdb"))));
    // Every handle is open again, the rows are all there and still found by their keys.
    EXPECT_TRUE(rsIDCard.isOpen());
    EXPECT_TRUE(rsPhysicalExam.isOpen());
    EXPECT_TRUE(settingFile.isOpen());
    EXPECT_EQ(countRows(dbCorvane, QStringLiteral("Physical Exam")), 1000);
    EXPECT_EQ(countRows(dbPersonal, QStringLiteral("IDCard")), 500);
    rsPhysicalExam.Seek(QStringLiteral("="), 777);
    ASSERT_FALSE(rsPhysicalExam.NoMatch());
    EXPECT_EQ(rsPhysicalExam.Fields(QStringLiteral("History")).toString(),
              QString(400, QChar(u'a' + 777 % 26)));
    rsIDCard.Seek(QStringLiteral("="), QStringLiteral("KİŞİ 250"));
    EXPECT_FALSE(rsIDCard.NoMatch());
    readSettingRecord(1);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("FrmMain"));
    EXPECT_EQ(rsAppointment.Index(), QString());
}

TEST(FileMaintenance, SmokingClinicDatabaseIsCompactedWhenPresentAndSkippedSilentlyWhenNot)
{
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(dosyabakimiyap()); // no Smoke.mdb: nothing to say
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("Smoke.mdb"))));

    ASSERT_TRUE(sigaraveritabaniniac());
    for (int i = 0; i < 50; ++i)
        dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"),
                        {QStringLiteral("Şule %1").arg(i)});
    closeSmokeDatabase();
    ASSERT_TRUE(dosyabakimiyap());
    ASSERT_TRUE(sigaraveritabaniniac());
    EXPECT_EQ(countRows(dbSmoke, QStringLiteral("Smoke")), 50);
    EXPECT_EQ(rsSmoke.Index(), QString());
}

// A leftover temporary file makes the person database's compaction fail: the database stays
// as it was, the leftover goes, the other databases are compacted, and the user is told.
TEST(FileMaintenance, FailedCompactionLeavesTheOriginalAndSaysSo)
{
    fillAndThin();
    const QString personal = dataFile(QStringLiteral("Personal.mdb"));
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    const QByteArray personalBefore = fileBytes(personal);
    const qint64 corvaneBefore = QFileInfo(corvane).size();
    {
        QFile leftover(dataFile(QStringLiteral("NewFile.mdb")));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half a database");
    }
    ASSERT_TRUE(veritabanlariniac());

    QString text;
    Report kind{};
    captureReport(text, kind);
    ASSERT_TRUE(dosyabakimiyap());

    EXPECT_EQ(kind, Report::Warning);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgbakimyapilamadi")))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Personal.mdb"))) << str(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_EQ(fileBytes(personal), personalBefore);
    EXPECT_LT(QFileInfo(corvane).size(), corvaneBefore);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("NewFile.mdb"))));
    EXPECT_EQ(countRows(dbPersonal, QStringLiteral("IDCard")), 500);
}

TEST(FileMaintenance, OneDatabaseInPlaceKeepsItsTablesAndRows)
{
    fillAndThin();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    QStringList tablesBefore = dao::OpenDatabase(corvane).TableNames();
    int steps = 0;
    const DatabaseMaintenance done = maintainDatabaseFile(corvane, [&steps] { ++steps; });
    EXPECT_EQ(done.failure, QString());
    EXPECT_TRUE(done.problems.isEmpty());
    EXPECT_EQ(done.keptCopy, QString());
    EXPECT_EQ(steps, 3);
    dao::Database after = dao::OpenDatabase(corvane);
    EXPECT_EQ(after.TableNames(), tablesBefore);
    EXPECT_EQ(countRows(after, QStringLiteral("Physical Exam")), 1000);
    EXPECT_EQ(maintainDatabaseFile(dataFile(QStringLiteral("Missing.mdb"))).failure, QString());
}

// The progress window is shown before the work, moves on after each of its ten steps (three
// for each database and one for the reopening) and is taken down after it.
TEST(FileMaintenance, ProgressWindowMovesOnAfterEveryStep)
{
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(dosyabakimiyap());
    QStringList expected{QStringLiteral("show ") + dilmetni(QStringLiteral("dosyabakimi"))};
    for (int step = 1; step <= 10; ++step)
        expected << QStringLiteral("%1/10").arg(step);
    expected << QStringLiteral("finish");
    EXPECT_EQ(progressSteps(), expected);
}

// A damaged main database: the integrity check finds it, the damaged original is kept under a
// dated name, the repair saves what can be read, and the user is told how many rows of which
// table could not be saved.
TEST(FileMaintenance, DamagedDatabaseIsKeptRepairedAndTheLostRowsNamed)
{
    const QByteArray damaged = fillAndDamageTheMainDatabase();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    ASSERT_FALSE(dao::CheckIntegrity(corvane).isEmpty());
    basic::setClockForTest(QDateTime(QDate(2024, 5, 1), QTime(10, 30, 15)));

    QString text;
    Report kind{};
    captureReport(text, kind);
    ASSERT_TRUE(dosyabakimiyap());

    const QString kept = dataFile(QStringLiteral("Corvane-damaged-20240501-103015.mdb"));
    EXPECT_EQ(fileBytes(kept), damaged);
    EXPECT_TRUE(dao::CheckIntegrity(corvane).isEmpty());

    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgbakimhasarbuldu")))) << str(text);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(corvane))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgbakimbutunluk")))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgbakimkopya")) + QDir::toNativeSeparators(kept)))
        << str(text);
    // Each table that lost rows is named with the rows lost and the rows it had.
    qint64 lost = 0;
    for (const QString& table : {QStringLiteral("Physical Exam"), QStringLiteral("Persantil")}) {
        const qint64 saved = countRows(dbCorvane, table);
        if (saved < damagedTableRows) {
            EXPECT_TRUE(text.contains(
                QStringLiteral("%1: %2 / %3").arg(table).arg(damagedTableRows - saved).arg(damagedTableRows)))
                << str(text);
            lost += damagedTableRows - saved;
        } else {
            EXPECT_FALSE(text.contains(table + QStringLiteral(": "))) << str(text);
        }
    }
    EXPECT_GT(lost, 0);
    EXPECT_LT(lost, 2 * damagedTableRows);
    EXPECT_FALSE(text.contains(QStringLiteral("Personal.mdb"))) << str(text);
    EXPECT_EQ(kind, Report::Warning);
}

// A smoking-clinic database left open is closed before its file is replaced, so no row is
// written into the old file afterwards.
TEST(FileMaintenance, SmokingClinicDatabaseLeftOpenIsClosedFirst)
{
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(sigaraveritabaniniac());
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"), {QStringLiteral("Şule")});

    ASSERT_TRUE(dosyabakimiyap());

    EXPECT_FALSE(dbSmoke.isOpen());
    EXPECT_FALSE(rsSmoke.isOpen());
    ASSERT_TRUE(sigaraveritabaniniac());
    EXPECT_EQ(countRows(dbSmoke, QStringLiteral("Smoke")), 1);
}
