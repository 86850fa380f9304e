/*
 * Puts rows into the smoking database and reads them back for the tests, opening a session of its
 * own for each call. A step is handed to withDatabase, which holds the session open while the step
 * runs on the shared recordsets or on dbSmoke and then passes back its plain result. The add
 * functions go through addRow and return the new row's key, which a test can pass on as the
 * attempt of a visit or as the key to look up. openVisitWindow stands apart: it works on the form
 * and opens no session here.
 */
#include "SmokingFixture.h"

#include "core/DatabaseHandles.h"
#include "platform/controls/Label.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "smoking/FrmSmokControl.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace smokingtest {
namespace {

// Runs a step on the open database, as a session of another workstation would.
template <class Step> auto withDatabase(Step step)
{
    // The session is a local, so it ends after the step's result has been computed. A step must
    // therefore return a finished value such as a count or a key, not a recordset that still needs
    // the open database.
    const smokevisit::Session session;
    EXPECT_TRUE(session.isOpen());
    return step();
}

qint64 addRow(dao::Recordset& table, const QString& key, const std::vector<std::pair<QString, dao::Value>>& fields)
{
    table.AddNew();
    for (const auto& [field, value] : fields)
        table.SetField(field, value);
    table.Update();
    // Update does not leave the new row current in DAO, so the recordset is moved to the row last
    // modified before its key is read. Without this move the key could come from another row.
    table.setBookmark(table.LastModified());
    return table.Fields(key).toLongLong();
}

} // namespace

qint64 addAttempt(const QString& name, int relapse, const QString& final, const QString& height)
{
    return withDatabase([&] {
        // The quit day is fixed at 10 January 2024 for each attempt added here; tests that depend
        // on the distance to today have to set today to match.
        return addRow(rsSmoke, u"sm_num"_s,
                      {{u"name"_s, name}, {u"relapse"_s, dao::Value::integer(relapse)}, {u"final"_s, final},
                       {u"height"_s, height}, {u"date1"_s, QDate(2024, 1, 10)}});
    });
}

qint64 addVisit(qint64 attempt, QDate day, const QString& complaint)
{
    return withDatabase([&] {
        return addRow(rsSmokeControl, u"smc_num"_s,
                      {{u"sm_num"_s, attempt}, {u"date"_s, day}, {u"complain"_s, complaint}});
    });
}

qint64 addTest(const QString& name, const QString& unit, int position)
{
    return withDatabase([&] {
        return addRow(rsSmokeTest, u"test_num"_s,
                      {{u"Test"_s, name}, {u"Unit"_s, unit}, {u"number"_s, dao::Value::integer(position)}});
    });
}

qint64 addDrug(const QString& name, const QString& dosage)
{
    return withDatabase([&] { return addRow(rsSmokeDrug, u"drug_num"_s, {{u"drug"_s, name}, {u"dosage"_s, dosage}}); });
}

qint64 addSideEffect(const QString& name)
{
    return withDatabase([&] { return addRow(rsSmokeSideEffect, u"se_num"_s, {{u"se"_s, name}}); });
}

qint64 countRows(const QString& table, const QString& condition, const dao::Value& value)
{
    return withDatabase([&] {
        const QString where = condition.isEmpty() ? QString() : u" WHERE "_s + condition;
        // Without a condition the value is ignored and no parameter is bound; with one, the
        // condition must hold exactly one question mark.
        dao::Recordset rows = condition.isEmpty()
                                  ? dbSmoke.OpenRecordset(u"SELECT COUNT(*) AS n FROM \""_s + table + u"\""_s)
                                  : dbSmoke.OpenRecordset(u"SELECT COUNT(*) AS n FROM \""_s + table + u"\""_s + where,
                                                          std::vector<dao::Value>{value});
        const qint64 count = rows.Fields(u"n"_s).toLongLong();
        rows.Close();
        return count;
    });
}

dao::Value fieldOf(const QString& table, const QString& keyField, qint64 key, const QString& field)
{
    return withDatabase([&] {
        dao::Recordset rows = dbSmoke.OpenRecordset(
            u"SELECT * FROM \""_s + table + u"\" WHERE "_s + keyField + u" = ?"_s, std::vector<dao::Value>{key});
        // A key that is not found gives a default Value, so a wrong key shows up in the caller's
        // comparison rather than here.
        const dao::Value value = rows.AtEOF() ? dao::Value() : rows.Fields(field);
        rows.Close();
        return value;
    });
}

frmsmokcontrol& openVisitWindow(const QString& name)
{
    frmsmokcontrol& window = ui::Windows::get<frmsmokcontrol>();
    // The name label is filled by hand because the window is loaded here without its opener. It is
    // not shown, so the test can call its handlers directly.
    window.lblisim->setText(name);
    return window;
}

} // namespace smokingtest
