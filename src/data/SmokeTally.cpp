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
    // Both sums in one reading of the file. The attempts' numbers are summed as they are stored:
    // a visit moved to another attempt, or gone, changes the second sum where the first stays.
    dao::Transaction reading(smoke, false);
    dao::Recordset visits = smoke.OpenRecordset(
        QStringLiteral("SELECT count(\"sm_num\"), total(\"sm_num\") FROM \"Smoke_Control\""));
    const qint64 visitCount = visits.Fields(0).toLongLong();
    const double visitSum = visits.Fields(1).toDouble();
    visits.Close();
    dao::Recordset tally = smoke.OpenRecordset(
        QStringLiteral("SELECT total(\"visits\"), total(\"visits\" * \"sm_num\") FROM \"Smoke_Tally\""));
    const double counted = tally.Fields(0).toDouble();
    const double countedSum = tally.Fields(1).toDouble();
    tally.Close();
    reading.Commit();
    return double(visitCount) == counted && visitSum == countedSum;
}

} // namespace smoketally
