/*
 * Reads and writes a person's smoking-cessation attempts, their control visits and each visit's
 * results, drugs and side effects. Single rows are reached through shared open recordsets
 * (rsSmoke, rsSmokeControl and the like), whose chosen index and current row change with every
 * seek, while lists come from separate queries. The database must be open first, which a Session
 * sees to. saveVisit works from parent to child: the attempt row gives the key the visit row
 * needs, and both keys go into the child rows. The functions that change data do so inside one
 * transaction and commit it as their last step.
 */
#include "smoking/SmokeVisitStore.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "smoking/SmokeDatabaseScope.h"

using namespace Qt::StringLiterals;

namespace smokevisit {
namespace {

// A database Null becomes an empty string here, so the structs handed to the window carry plain
// texts only.
QString textOf(const dao::Recordset& row, const QString& field)
{
    const dao::Value value = row.Fields(field);
    return value.isNull() ? QString() : value.toString();
}

// Null becomes an invalid QDate, which dateValue turns back into Null when the date is saved.
QDate dateOf(const dao::Recordset& row, const QString& field)
{
    const dao::Value value = row.Fields(field);
    return value.isNull() ? QDate() : value.toDate();
}

// An invalid day is stored as Null, so a date left blank survives a save and a reload as blank.
dao::Value dateValue(QDate day)
{
    return day.isValid() ? dao::Value(day) : dao::Value();
}

// Reads whichever row is current, so it serves both rsSmoke after a successful seek and the rows
// of a query that selects all columns of Smoke.
Attempt attemptOf(const dao::Recordset& row)
{
    Attempt attempt;
    attempt.number = row.Fields(u"sm_num"_s).toLongLong();
    const dao::Value relapse = row.Fields(u"relapse"_s);
    // A Null relapse reads as 0, not as the 1 a fresh Attempt starts with.
    attempt.relapse = relapse.isNull() ? 0 : relapse.toInt();
    attempt.name = textOf(row, u"name"_s);
    attempt.date0 = textOf(row, u"date0"_s);
    attempt.date1 = dateOf(row, u"date1"_s);
    attempt.cigaret = textOf(row, u"Cigaret"_s);
    attempt.ftt = textOf(row, u"FTT"_s);
    attempt.fttnum = textOf(row, u"FTTnum"_s);
    for (std::size_t risk = 0; risk < riskFields.size(); ++risk) {
        const dao::Value flag = row.Fields(QString::fromLatin1(riskFields[risk]));
        // A risk that was never recorded (Null) counts as not present.
        attempt.risks[risk] = !flag.isNull() && flag.toBool();
    }
    attempt.pastIllness = textOf(row, u"Pastillness"_s);
    attempt.height = textOf(row, u"height"_s);
    attempt.final = textOf(row, u"final"_s);
    attempt.finalDate = dateOf(row, u"finaldate"_s);
    return attempt;
}

// Makes the row just added or edited current, and reads its key.
qint64 keyOfLastModified(dao::Recordset& table, const QString& keyField)
{
    // As in DAO, Update after AddNew does not make the new row current. Without this move the key
    // read next would be that of another row.
    table.setBookmark(table.LastModified());
    return table.Fields(keyField).toLongLong();
}

// Seeks a key on the index; true when a row was found.
bool seek(dao::Recordset& table, const QString& index, const dao::Value& key)
{
    // The index must be set before Seek, which searches the one in force; rsSmoke is sought by
    // number on PrimaryKey and by name on PrimaryKey1. After a failed seek the current row must
    // not be read, so callers test the result first.
    table.setIndex(index);
    table.Seek(u"="_s, key);
    return !table.NoMatch();
}

// Fills a row the caller has already opened with AddNew or Edit; nothing is stored until the
// caller's Update.
void writeVisitFields(dao::Recordset& row, const VisitFields& fields)
{
    row.SetField(u"date"_s, dateValue(fields.date));
    row.SetField(u"complain"_s, fields.complain);
    row.SetField(u"FVC"_s, fields.fvc);
    row.SetField(u"FEV1"_s, fields.fev1);
    row.SetField(u"PEF"_s, fields.pef);
    row.SetField(u"CO"_s, fields.co);
    row.SetField(u"exam"_s, fields.exam);
    row.SetField(u"systol"_s, fields.systol);
    row.SetField(u"diastol"_s, fields.diastol);
    row.SetField(u"pulse"_s, fields.pulse);
    row.SetField(u"weight"_s, fields.weight);
    row.SetField(u"note"_s, fields.note);
}

// The attempt row: edited when the window knows its key, added otherwise. None when the
// known row is no longer stored.
std::optional<qint64> writeAttempt(const VisitSave& save, QDate today)
{
    const bool added = save.attempt == 0;
    if (added) {
        rsSmoke.AddNew();
        rsSmoke.SetField(u"createtime"_s, today);
        // A new attempt takes the date of the visit being saved as its first quit date. Later
        // visit saves leave date1 alone.
        rsSmoke.SetField(u"date1"_s, dateValue(save.fields.date));
        rsSmoke.SetField(u"final"_s, QString());
    } else {
        // The seek comes before Edit because Edit works on the current row; a row deleted
        // meanwhile ends the save here.
        if (!seek(rsSmoke, u"PrimaryKey"_s, save.attempt))
            return std::nullopt;
        rsSmoke.Edit();
    }
    rsSmoke.SetField(u"name"_s, save.person);
    rsSmoke.SetField(u"edittime"_s, today);
    rsSmoke.SetField(u"height"_s, save.height);
    rsSmoke.SetField(u"relapse"_s, dao::Value::integer(save.relapse));
    rsSmoke.Update();
    return added ? keyOfLastModified(rsSmoke, u"sm_num"_s) : save.attempt;
}

// Takes the attempt's key as a parameter because save.attempt is still 0 when the attempt was
// added in this same save.
std::optional<qint64> writeVisit(const VisitSave& save, qint64 attempt, QDate today)
{
    const bool added = save.visit == 0;
    if (added) {
        rsSmokeControl.AddNew();
        rsSmokeControl.SetField(u"createtime"_s, today);
    } else {
        if (!seek(rsSmokeControl, u"PrimaryKey"_s, save.visit))
            return std::nullopt;
        rsSmokeControl.Edit();
    }
    rsSmokeControl.SetField(u"sm_num"_s, attempt);
    rsSmokeControl.SetField(u"edittime"_s, today);
    writeVisitFields(rsSmokeControl, save.fields);
    rsSmokeControl.Update();
    return added ? keyOfLastModified(rsSmokeControl, u"smc_num"_s) : save.visit;
}

// A result row is updated in place by its number; a test without one gets a new row.
std::vector<qint64> writeResults(const VisitSave& save, qint64 attempt, qint64 visit, QDate today)
{
    std::vector<qint64> numbers;
    for (const ResultRow& row : save.results) {
        // A number of 0 skips the seek. A number whose row has been deleted meanwhile falls
        // through to the code below and is added again as a new result.
        if (row.resultNumber != 0 && seek(rsSmokeResuld, u"PrimaryKey"_s, row.resultNumber)) {
            rsSmokeResuld.Edit();
            // Only the result and the edit time change; the row keeps its test, its date and its
            // creation time.
            rsSmokeResuld.SetField(u"Resuld"_s, row.result);
            rsSmokeResuld.SetField(u"edittime"_s, today);
            rsSmokeResuld.Update();
            numbers.push_back(row.resultNumber);
            continue;
        }
        if (!seek(rsSmokeTest, u"PrimaryKey1"_s, row.test)) {
            // The 0 holds the row's place, so that numbers stays parallel to the grid. Rows with
            // stored number 41, a new test and a test missing from the catalogue give 41, the new
            // key and 0.
            numbers.push_back(0);
            continue;
        }
        const qint64 test = rsSmokeTest.Fields(u"test_num"_s).toLongLong();
        rsSmokeResuld.AddNew();
        rsSmokeResuld.SetField(u"sm_num"_s, attempt);
        rsSmokeResuld.SetField(u"smc_num"_s, visit);
        rsSmokeResuld.SetField(u"test_num"_s, test);
        rsSmokeResuld.SetField(u"Resuld"_s, row.result);
        rsSmokeResuld.SetField(u"date"_s, dateValue(save.fields.date));
        rsSmokeResuld.SetField(u"createtime"_s, today);
        rsSmokeResuld.SetField(u"edittime"_s, today);
        rsSmokeResuld.Update();
        numbers.push_back(keyOfLastModified(rsSmokeResuld, u"res_num"_s));
    }
    return numbers;
}

// The rows of a visit that name a catalogue entry: the drugs (`prescription` on `Drug`) and
// the side effects (`sec` on `Side_Effect`).
struct EntryRows {
    // catalogueKey is the name of a column that exists in both tables: it identifies the entry in
    // the catalogue and refers to it in the visit's rows.
    QString table, catalogue, catalogueKey;
    // Both pointers refer to the shared open recordsets and are not owned.
    dao::Recordset* rows;
    dao::Recordset* entries;
};

// A visit's rows of one kind are replaced as a whole. Rows of entries that are no longer in
// the catalogue (the grid could not show them) are kept as the visit recorded them. `fill`
// writes a grid row's own fields; a row whose name the catalogue lacks is not stored.
template <class Row, class Fill>
void replaceEntryRows(const EntryRows& kind, const std::vector<Row>& grid, qint64 attempt, qint64 visit, Fill fill)
{
    // For drugs this reads DELETE FROM prescription WHERE smc_num = ? AND drug_num IN (SELECT
    // drug_num FROM Drug). Table and column names cannot be bound as parameters, so they are
    // joined in from the fixed texts of the two callers; the visit number is bound. With an empty
    // grid this delete is all that happens.
    dbSmoke.Execute(u"DELETE FROM "_s + kind.table + u" WHERE smc_num = ? AND "_s + kind.catalogueKey +
                        u" IN (SELECT "_s + kind.catalogueKey + u" FROM "_s + kind.catalogue + u")"_s,
                    {visit});
    for (const Row& row : grid) {
        // These two catalogues are sought by name on PrimaryKey, whereas rsSmokeTest has its names
        // on PrimaryKey1.
        if (!seek(*kind.entries, u"PrimaryKey"_s, row.name()))
            continue;
        const qint64 entry = kind.entries->Fields(kind.catalogueKey).toLongLong();
        kind.rows->AddNew();
        kind.rows->SetField(u"sm_num"_s, attempt);
        kind.rows->SetField(u"smc_num"_s, visit);
        kind.rows->SetField(kind.catalogueKey, entry);
        // Must run between AddNew and Update, since it sets fields of the row being added.
        fill(*kind.rows, row);
        kind.rows->Update();
    }
}

// Replaces all drug rows of the visit that the grid can show, so the grid passed in must be
// complete: a drug left out of it is deleted.
void writeDrugs(const VisitSave& save, qint64 attempt, qint64 visit)
{
    replaceEntryRows(EntryRows{u"prescription"_s, u"Drug"_s, u"drug_num"_s, &rsSmokePrescription,
                               &rsSmokeDrug},
                     save.drugs, attempt, visit, [](dao::Recordset& stored, const DrugRow& row) {
                         stored.SetField(u"dosage"_s, row.dosage);
                         stored.SetField(u"number"_s, row.amount);
                     });
}

void writeSideEffects(const VisitSave& save, qint64 attempt, qint64 visit)
{
    replaceEntryRows(EntryRows{u"sec"_s, u"Side_Effect"_s, u"se_num"_s, &rsSmokeSec, &rsSmokeSideEffect},
                     save.sideEffects, attempt, visit,
                     [](dao::Recordset& stored, const SideEffectRow& row) { stored.SetField(u"therapy"_s, row.therapy); });
}

} // namespace

// open_ must stay declared before closeAtEnd_. Members are initialised in that order, so open_
// gets its default first and the opener then sets it; the other way round the default would
// overwrite the opener's answer.
Session::Session() : closeAtEnd_(smoking::openSmokeDatabaseForStep(open_)) {}

Session::~Session()
{
    // A file that was open before this session is left open for its holder.
    if (closeAtEnd_)
        closeSmokeDatabase();
}

std::optional<Attempt> currentAttempt(const QString& person)
{
    // The name must match as a whole, so a row renamed to the numbered form is not taken for the
    // current attempt.
    if (!seek(rsSmoke, u"PrimaryKey1"_s, person))
        return std::nullopt;
    return attemptOf(rsSmoke);
}

// The query compares each row's name with one built from its own relapse number: the row with
// relapse 2 matches only as the person's name followed by (2). A Null relapse makes the built name
// Null, so such a row is not found. No order is requested, so callers cannot rely on one.
std::vector<Attempt> earlierAttempts(const QString& person)
{
    std::vector<Attempt> attempts;
    dao::Recordset rows = dbSmoke.OpenRecordset(
        u"SELECT * FROM Smoke WHERE name = ? || '(' || relapse || ')'"_s, {dao::Value(person)});
    for (; !rows.AtEOF(); rows.MoveNext())
        attempts.push_back(attemptOf(rows));
    rows.Close();
    return attempts;
}

// Uses a query of its own, so the current row of rsSmokeControl stays where it is.
std::vector<ListedVisit> visitsOf(qint64 attempt)
{
    std::vector<ListedVisit> visits;
    dao::Recordset rows = dbSmoke.OpenRecordset(
        u"SELECT smc_num, date FROM Smoke_Control WHERE sm_num = ? ORDER BY date, smc_num"_s, {attempt});
    for (; !rows.AtEOF(); rows.MoveNext())
        visits.push_back({rows.Fields(u"smc_num"_s).toLongLong(), dateOf(rows, u"date"_s)});
    rows.Close();
    return visits;
}

// Leaves rsSmokeControl on the visit's row; the child rows are read through separate queries that
// are closed again.
std::optional<StoredVisit> loadVisit(qint64 visit)
{
    if (visit == 0 || !seek(rsSmokeControl, u"PrimaryKey"_s, visit))
        return std::nullopt;
    StoredVisit stored;
    VisitFields& fields = stored.fields;
    fields.date = dateOf(rsSmokeControl, u"date"_s);
    fields.complain = textOf(rsSmokeControl, u"complain"_s);
    fields.fvc = textOf(rsSmokeControl, u"FVC"_s);
    fields.fev1 = textOf(rsSmokeControl, u"FEV1"_s);
    fields.pef = textOf(rsSmokeControl, u"PEF"_s);
    fields.co = textOf(rsSmokeControl, u"CO"_s);
    fields.exam = textOf(rsSmokeControl, u"exam"_s);
    fields.systol = textOf(rsSmokeControl, u"systol"_s);
    fields.diastol = textOf(rsSmokeControl, u"diastol"_s);
    fields.pulse = textOf(rsSmokeControl, u"pulse"_s);
    fields.weight = textOf(rsSmokeControl, u"weight"_s);
    fields.note = textOf(rsSmokeControl, u"note"_s);

    dao::Recordset results = dbSmoke.OpenRecordset(
        u"SELECT res_num, test_num, Resuld FROM Resuld WHERE smc_num = ? ORDER BY res_num"_s, {visit});
    for (; !results.AtEOF(); results.MoveNext()) {
        const qint64 test = results.Fields(u"test_num"_s).toLongLong();
        // When a test has several results in one visit, the one with the lowest res_num is kept,
        // because the query orders by it.
        if (!stored.results.contains(test))
            stored.results.insert(test, {results.Fields(u"res_num"_s).toLongLong(), textOf(results, u"Resuld"_s)});
    }
    results.Close();

    // The inner join leaves out rows whose drug is gone from the catalogue. replaceEntryRows
    // spares the same rows when it deletes, so a load followed by a save does not lose them.
    dao::Recordset drugs = dbSmoke.OpenRecordset(
        u"SELECT d.drug AS drug, p.dosage AS dosage, p.number AS number FROM prescription p "
        u"JOIN Drug d ON d.drug_num = p.drug_num WHERE p.smc_num = ? ORDER BY p.presc_num"_s,
        {visit});
    for (; !drugs.AtEOF(); drugs.MoveNext())
        stored.drugs.push_back({textOf(drugs, u"drug"_s), textOf(drugs, u"dosage"_s), textOf(drugs, u"number"_s)});
    drugs.Close();

    dao::Recordset sideEffects = dbSmoke.OpenRecordset(
        u"SELECT e.se AS se, s.therapy AS therapy FROM sec s JOIN Side_Effect e ON e.se_num = s.se_num "
        u"WHERE s.smc_num = ? ORDER BY s.sec_num"_s,
        {visit});
    for (; !sideEffects.AtEOF(); sideEffects.MoveNext())
        stored.sideEffects.push_back({textOf(sideEffects, u"se"_s), textOf(sideEffects, u"therapy"_s)});
    sideEffects.Close();
    return stored;
}

// Gives one entry for each name in the order given, so callers can match them by position.
std::vector<std::optional<qint64>> testNumbersOf(const QStringList& names)
{
    std::vector<std::optional<qint64>> numbers;
    for (const QString& name : names) {
        if (seek(rsSmokeTest, u"PrimaryKey1"_s, name))
            numbers.emplace_back(rsSmokeTest.Fields(u"test_num"_s).toLongLong());
        else
            numbers.emplace_back(std::nullopt);
    }
    return numbers;
}

SaveOutcome saveVisit(const VisitSave& save)
{
    // Read once, so that all rows of one save carry the same day even if it runs past midnight.
    const QDate today = basic::Date();
    SaveOutcome outcome;
    dao::Transaction transaction(dbSmoke);
    const std::optional<qint64> attempt = writeAttempt(save, today);
    if (!attempt) {
        outcome.vanished = true;
        return outcome;
    }
    outcome.attempt = *attempt;
    outcome.visit = save.visit;
    // The flags for tests, drugs and side effects count only inside this branch, since their rows
    // need a visit row to belong to.
    if (save.writeVisit) {
        const std::optional<qint64> visit = writeVisit(save, *attempt, today);
        if (!visit) {
            // The attempt row was already written inside the transaction. Leaving without Commit
            // drops it, so the attempt key set above is cleared too.
            outcome = SaveOutcome{true, 0, 0, {}};
            return outcome;
        }
        outcome.visit = *visit;
        if (save.writeTests)
            outcome.resultNumbers = writeResults(save, *attempt, *visit, today);
        if (save.writeDrugs)
            writeDrugs(save, *attempt, *visit);
        if (save.writeSideEffects)
            writeSideEffects(save, *attempt, *visit);
    }
    transaction.Commit();
    return outcome;
}

// The attempt itself stays, even when its last visit goes.
void deleteVisit(qint64 visit)
{
    dao::Transaction transaction(dbSmoke);
    // The visit and its three kinds of child rows all carry smc_num, so one statement serves the
    // four tables.
    for (const QString& table : {u"Smoke_Control"_s, u"Resuld"_s, u"prescription"_s, u"sec"_s})
        dbSmoke.Execute(u"DELETE FROM \""_s + table + u"\" WHERE smc_num = ?"_s, {visit});
    transaction.Commit();
}

std::optional<qint64> startNewAttempt(const QString& person, qint64 attempt, int relapse)
{
    const QDate today = basic::Date();
    dao::Transaction transaction(dbSmoke);
    if (!seek(rsSmoke, u"PrimaryKey"_s, attempt))
        return std::nullopt;
    // The old row is named after its stored relapse number, not the parameter, because
    // earlierAttempts compares the name with that stored number.
    const int stored = rsSmoke.Fields(u"relapse"_s).toInt();
    rsSmoke.Edit();
    // The rename comes before the new row takes the plain name, so that currentAttempt finds the
    // new one. With a stored relapse of 1 and the parameter 1, the old name gains (1) and the new
    // row gets relapse 2.
    rsSmoke.SetField(u"name"_s, person + u"("_s + QString::number(stored) + u")"_s);
    rsSmoke.Update();
    rsSmoke.AddNew();
    rsSmoke.SetField(u"name"_s, person);
    rsSmoke.SetField(u"createtime"_s, today);
    rsSmoke.SetField(u"edittime"_s, today);
    rsSmoke.SetField(u"relapse"_s, dao::Value::integer(relapse + 1));
    rsSmoke.SetField(u"final"_s, QString());
    rsSmoke.Update();
    const qint64 added = keyOfLastModified(rsSmoke, u"sm_num"_s);
    transaction.Commit();
    return added;
}

} // namespace smokevisit
