#include "data/SmokeTally.h"

#include "data/SchemaBuilder.h"
#include "data/schema/SmokeSchema.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"

namespace smoketally {

namespace {

// The connection whose tally was last checked against the visits, and what was found.
struct Checked {
    quint64 connection = 0;
    bool agrees = false;
};
Checked checked;

// Counts every attempt again under one new change number (the statements that follow the
// triggers' making), in one write transaction.
void recount(dao::Database& smoke)
{
    dao::Transaction work(smoke);
    for (const char* statement : schema::smokeSchema().triggersMade)
        smoke.Execute(QString::fromLatin1(statement));
    work.Commit();
}

// The tally checked on this connection, once; counted again where it differs and it can be. Inside
// an open transaction (which may yet be rolled back) neither is the tally counted again nor the
// finding kept.
bool checkOnce(dao::Database& smoke)
{
    const quint64 connection = smoke.changeMark().connection;
    if (checked.connection == connection)
        return checked.agrees;
    bool agrees = tallyAgrees(smoke);
    if (smoke.inTransaction())
        return agrees;
    if (!agrees) {
        qWarning("The tally of the attempts in %s differs from the visits; every attempt is counted again",
                 qPrintable(smoke.Name()));
        try {
            recount(smoke);
            agrees = true;
        } catch (const dao::DaoError& error) {
            qWarning("The attempts of %s could not be counted again now: %s", qPrintable(smoke.Name()),
                     error.what());
        }
    }
    checked = {connection, agrees};
    return agrees;
}

} // namespace

void completeTally(dao::Database& smoke)
{
    addMissingTables(smoke, schema::smokeSchema());
    try {
        if (hasEveryTrigger(smoke, schema::smokeSchema()))
            checkOnce(smoke);
    } catch (const dao::DaoError& error) {
        qWarning("The tally of the attempts in %s could not be checked: %s", qPrintable(smoke.Name()), error.what());
    }
}

bool tallyKept(dao::Database& smoke)
{
    return hasEveryTrigger(smoke, schema::smokeSchema()) && checkOnce(smoke);
}

void checkAgain()
{
    checked = {};
}

bool tallyAgrees(dao::Database& smoke)
{
    // Both counts in one reading of the file. The visits are counted by the engine's count of an
    // index's entries, less those of no attempt (sought through the index by attempt), which
    // stays a few milliseconds at a million visits where reading each entry's attempt would not.
    dao::Transaction reading(smoke, false);
    dao::Recordset visits = smoke.OpenRecordset(QStringLiteral(
        "SELECT (SELECT count(*) FROM \"Smoke_Control\") - "
        "(SELECT count(*) FROM \"Smoke_Control\" WHERE \"sm_num\" IS NULL)"));
    const qint64 visitCount = visits.Fields(0).toLongLong();
    visits.Close();
    dao::Recordset tally =
        smoke.OpenRecordset(QStringLiteral("SELECT COALESCE(sum(\"visits\"), 0) FROM \"Smoke_Tally\""));
    const qint64 counted = tally.Fields(0).toLongLong();
    tally.Close();
    reading.Commit();
    return visitCount == counted;
}

} // namespace smoketally
