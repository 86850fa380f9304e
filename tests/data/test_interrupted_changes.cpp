// Changes over several files that a sudden stop cut short, as the next opening finds them: a
// smoker card step recorded for a change of the main database, and a switch of files.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/InterruptedChanges.h"
#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace datatest;

namespace {

qint64 rowsOf(dao::Database& database, const QString& statement, qint64 card)
{
    return database.OpenRecordset(statement, {dao::Value(card)}).Fields(0).toLongLong();
}

struct SmokerRows {
    qint64 cards = 0;
    qint64 visits = 0;
};

SmokerRows smokerRows(qint64 card)
{
    dao::Database smoke = dao::OpenDatabase(dataFile(QStringLiteral("Smoke.mdb")));
    return {rowsOf(smoke, QStringLiteral("SELECT count(*) FROM Smoke WHERE sm_num = ?"), card),
            rowsOf(smoke, QStringLiteral("SELECT count(*) FROM Smoke_Control WHERE sm_num = ?"), card)};
}

// A smoker card with two control visits; its number.
qint64 storeSmokerCard()
{
    EXPECT_TRUE(sigaraveritabaniniac());
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES ('Ayşe Kaya')"));
    const qint64 card =
        dbSmoke.OpenRecordset(QStringLiteral("SELECT max(sm_num) FROM Smoke")).Fields(0).toLongLong();
    for (int i = 0; i < 2; ++i)
        dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke_Control (sm_num) VALUES (?)"), {card});
    closeSmokeDatabase();
    return card;
}

// The main database commits a change marked with `token`, as a rename or delete does.
void commitMarkedChange(const QString& token)
{
    dao::Transaction change(dbCorvane, true);
    markPersonChange(token);
    change.Commit();
}

} // namespace

// A delete of a smoker card is recorded before its main change; the main database holds the
// mark of an earlier change, not this one's, because this change never committed. The next
// opening gives the step up: the card and its visits stay. Once the main database holds the
// step's own mark, the opening carries the step out.
TEST(InterruptedChanges, ASmokerCardStepIsRunOnlyWhenTheMainDatabaseHoldsItsOwnMark)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 card = storeSmokerCard();
    commitMarkedChange(QStringLiteral("earlier change"));
    recordSmokerCardStep(QStringLiteral("change never committed"), SmokerCardStep{card, std::nullopt});
    closeDatabases();

    ASSERT_TRUE(veritabanlariniac());
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("PersonChange.pending"))));
    SmokerRows rows = smokerRows(card);
    EXPECT_EQ(rows.cards, 1);
    EXPECT_EQ(rows.visits, 2);

    recordSmokerCardStep(QStringLiteral("committed change"), SmokerCardStep{card, std::nullopt});
    commitMarkedChange(QStringLiteral("committed change"));
    closeDatabases();
    ASSERT_TRUE(veritabanlariniac());
    rows = smokerRows(card);
    EXPECT_EQ(rows.cards, 0);
    EXPECT_EQ(rows.visits, 0);
}

// A switch of files cut short after its record was written, with a journal the replaced file
// left beside its target: the next opening still puts the replacement in place, the journal
// (which belongs to the old file) removed so it is never played back into the new one.
TEST(InterruptedChanges, ASwitchFinishesAtTheNextOpeningDespiteAStaleJournalBesideItsTarget)
{
    ASSERT_TRUE(veritabanlariniac());
    closeDatabases();
    const QString target = dataFile(QStringLiteral("Personal.mdb"));
    const QString replacement = target + QStringLiteral(".merging");
    ASSERT_TRUE(QFile::copy(target, replacement));
    {
        dao::Database copy = dao::OpenDatabase(replacement);
        copy.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES ('Yeni Kişi')"));
        copy.Close();
    }
    {
        QFile record(dataFile(QStringLiteral("FileSwitch.pending")));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(QStringLiteral("{\"files\":[{\"replacement\":\"%1\",\"target\":\"%2\"}]}")
                         .arg(replacement, target)
                         .toUtf8());
    }
    {
        QFile journal(target + QStringLiteral("-journal"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, '\0'));
    }

    ASSERT_TRUE(veritabanlariniac());
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("FileSwitch.pending"))));
    EXPECT_FALSE(QFileInfo::exists(replacement));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("-journal")));
    EXPECT_EQ(dbPersonal.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard WHERE Name = 'Yeni Kişi'"))
                  .Fields(0)
                  .toLongLong(),
              1);
}
