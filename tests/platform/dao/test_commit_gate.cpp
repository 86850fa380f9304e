// The write gate asked from inside SQLite's commit (platform/files/WriteGate.h): a refusal of the
// write made now refuses the commit in the gate's words and stores nothing; a gate that fails
// while it is asked (no memory for its words, a fault of its own) refuses the commit too, and what
// it threw reaches the commit's caller once SQLite has returned, never SQLite's own frames.

#include "DaoTestSupport.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/files/WriteGate.h"

#include <new>

using namespace dao;
using daotest::databasePath;

namespace {

enum class GateAnswer { Lets, Refuses, Fails };

qint64 rowsOf(Database& db)
{
    RowReader rows(db, QStringLiteral("SELECT COUNT(*) FROM Kayit"));
    return rows.next() ? rows.integer(0) : -1;
}

TEST(CommitGate, ARefusalOrAFailureOfTheGateInsideTheCommitRefusesIt)
{
    Database db = CreateDatabase(databasePath(), CollatingOrder::General);
    db.Execute(QStringLiteral("CREATE TABLE Kayit (Ad TEXT)"));
    GateAnswer answer = GateAnswer::Lets;
    // Whether writes are refused at all is never asked otherwise: only the commit's own check
    // (a write made inside its lock) meets the answer.
    files::setWriteGate({{},
                         [&answer](files::GatedWrite kind) -> QString {
                             if (kind != files::GatedWrite::Locked || answer == GateAnswer::Lets)
                                 return QString();
                             if (answer == GateAnswer::Fails)
                                 throw std::bad_alloc();
                             return QStringLiteral("Bu kayıt yapılmadı.");
                         },
                         {}});
    const auto commitWith = [&](GateAnswer atTheCommit) {
        answer = GateAnswer::Lets;
        Transaction transaction(db);
        db.Execute(QStringLiteral("INSERT INTO Kayit (Ad) VALUES (?)"), {QStringLiteral("Ali")});
        answer = atTheCommit;
        transaction.Commit();
    };

    try {
        commitWith(GateAnswer::Refuses);
        ADD_FAILURE() << "the refused commit was made";
    } catch (const DaoError& error) {
        EXPECT_EQ(error.number(), 0);
        EXPECT_EQ(error.message(), QStringLiteral("Bu kayıt yapılmadı."));
    }
    answer = GateAnswer::Lets;
    EXPECT_EQ(rowsOf(db), 0);

    EXPECT_THROW(commitWith(GateAnswer::Fails), std::bad_alloc);
    answer = GateAnswer::Lets;
    EXPECT_EQ(rowsOf(db), 0);

    commitWith(GateAnswer::Lets);
    EXPECT_EQ(rowsOf(db), 1);
    files::setWriteGate({});
    db.Close();
}

} // namespace
