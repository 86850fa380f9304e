/*
 * Reads and writes the smoking clinic's catalogues through the shared database handle and its open
 * table recordsets. Drugs and side effects go through the same code: tableOf() turns a Kind into
 * table and column names, and the helpers work from those. Lookups by name, additions and changes
 * move the shared recordsets, while listings open recordsets of their own. The database must be
 * open before a call.
 */
#include "smoking/SmokeCatalogues.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace smokecatalogue {
namespace {

QString textOf(const dao::Recordset& row, const QString& field)
{
    const dao::Value value = row.Fields(field);
    return value.isNull() ? QString() : value.toString();
}

// The table and fields of a catalogue.
struct CatalogueTable {
    QString table, key, name, dosage, amount;
    dao::Recordset* recordset;
};

// Table and column names joined into SQL text come from these constants; values are passed as
// parameters instead.
CatalogueTable tableOf(Kind kind)
{
    if (kind == Kind::Drug)
        return {u"Drug"_s, u"drug_num"_s, u"drug"_s, u"dosage"_s, u"number"_s, &rsSmokeDrug};
    // The empty amount column tells entryOf() and writeEntry() to skip that field.
    return {u"Side_Effect"_s, u"se_num"_s, u"se"_s, u"therapy"_s, QString(), &rsSmokeSideEffect};
}

Entry entryOf(const CatalogueTable& table, const dao::Recordset& row)
{
    Entry entry;
    entry.number = row.Fields(table.key).toLongLong();
    entry.name = textOf(row, table.name);
    entry.dosage = textOf(row, table.dosage);
    if (!table.amount.isEmpty())
        entry.amount = textOf(row, table.amount);
    entry.note = textOf(row, u"note"_s);
    return entry;
}

// Reads from the current row to the end and closes the recordset, so callers can hand over a
// freshly opened one and forget it.
std::vector<Entry> entriesOf(const CatalogueTable& table, dao::Recordset rows)
{
    std::vector<Entry> list;
    for (; !rows.AtEOF(); rows.MoveNext())
        list.push_back(entryOf(table, rows));
    rows.Close();
    return list;
}

// The caller brackets this with AddNew() or Edit() before and Update() after. The name is left
// out, so a change keeps it and addEntry() sets it itself.
void writeEntry(const CatalogueTable& table, dao::Recordset& row, const Entry& entry)
{
    row.SetField(table.dosage, entry.dosage);
    if (!table.amount.isEmpty())
        row.SetField(table.amount, entry.amount);
    row.SetField(u"note"_s, entry.note);
}

} // namespace

std::vector<Test> tests()
{
    std::vector<Test> list;
    dao::Recordset rows = dbSmoke.OpenRecordset(u"SELECT * FROM Test ORDER BY number, test_num"_s);
    for (; !rows.AtEOF(); rows.MoveNext())
        list.push_back({textOf(rows, u"Test"_s), textOf(rows, u"Unit"_s), textOf(rows, u"Min"_s), textOf(rows, u"Max"_s)});
    rows.Close();
    return list;
}

// Upserts the listed tests first, then deletes the stored ones that are not listed, all before one
// Commit(). An empty list therefore deletes every test that is stored.
void saveTests(const std::vector<Test>& list)
{
    dao::Transaction transaction(dbSmoke);
    rsSmokeTest.setIndex(u"PrimaryKey1"_s);
    QSet<QString> listed;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const Test& test = list[position];
        listed.insert(test.name);
        rsSmokeTest.Seek(u"="_s, test.name);
        if (rsSmokeTest.NoMatch())
            rsSmokeTest.AddNew();
        else
            rsSmokeTest.Edit();
        // The name is written on an edit too: should Seek() match a name that differs in letter
        // case, the row takes the listed spelling and so survives the exact comparison below.
        rsSmokeTest.SetField(u"Test"_s, test.name);
        rsSmokeTest.SetField(u"Unit"_s, test.unit);
        rsSmokeTest.SetField(u"Min"_s, test.min);
        rsSmokeTest.SetField(u"Max"_s, test.max);
        // The first row gets 1 and the third gets 3; tests() sorts by this number.
        rsSmokeTest.SetField(u"number"_s, dao::Value::integer(static_cast<int>(position + 1)));
        rsSmokeTest.Update();
    }
    // Stored tests whose name no list row carries exactly are gone from the catalogue.
    std::vector<qint64> unlisted;
    // Numbers are collected and the recordset closed before anything is deleted, so the deletions
    // do not disturb the reading.
    dao::Recordset stored = dbSmoke.OpenRecordset(u"SELECT test_num, Test FROM Test"_s);
    for (; !stored.AtEOF(); stored.MoveNext())
        if (!listed.contains(textOf(stored, u"Test"_s)))
            unlisted.push_back(stored.Fields(u"test_num"_s).toLongLong());
    stored.Close();
    for (const qint64 number : unlisted)
        dbSmoke.Execute(u"DELETE FROM Test WHERE test_num = ?"_s, {number});
    transaction.Commit();
}

std::vector<Entry> entries(Kind kind)
{
    const CatalogueTable table = tableOf(kind);
    // The key as second sort column gives entries of equal name a fixed order.
    return entriesOf(table, dbSmoke.OpenRecordset(u"SELECT * FROM "_s + table.table + u" ORDER BY "_s + table.name +
                                                       u", "_s + table.key));
}

QString likeLiteral(const QString& text)
{
    QString pattern;
    for (const QChar character : text) {
        // A character with a meaning in patterns is put in brackets, which makes it stand for
        // itself: "5%_a" becomes "5[%][_]a".
        if (QStringView(u"*?#%_[").contains(character))
            pattern += u'[' + character + u']';
        else
            pattern += character;
    }
    return pattern;
}

std::vector<Entry> suggestions(Kind kind, const QString& typed)
{
    const CatalogueTable table = tableOf(kind);
    // The trailing % is added after the escaping and so stays a wildcard: "50%" is sought as
    // "50[%]%". An empty typed text gives "%", which matches every name that is not Null.
    return entriesOf(table, dbSmoke.OpenRecordset(u"SELECT * FROM "_s + table.table + u" WHERE "_s + table.name +
                                                       u" LIKE ? ORDER BY "_s + table.name + u", "_s + table.key,
                                                   {likeLiteral(typed) + u"%"_s}));
}

std::optional<Entry> entryNumbered(Kind kind, qint64 number)
{
    const CatalogueTable table = tableOf(kind);
    std::vector<Entry> found = entriesOf(
        table, dbSmoke.OpenRecordset(u"SELECT * FROM "_s + table.table + u" WHERE "_s + table.key + u" = ?"_s, {number}));
    return found.empty() ? std::nullopt : std::optional<Entry>(found.front());
}

// Leaves the shared recordset on the found row and with its index changed, so code relying on its
// earlier position must seek again.
std::optional<Entry> entryNamed(Kind kind, const QString& name)
{
    const CatalogueTable table = tableOf(kind);
    table.recordset->setIndex(u"PrimaryKey"_s);
    table.recordset->Seek(u"="_s, name);
    if (table.recordset->NoMatch())
        return std::nullopt;
    return entryOf(table, *table.recordset);
}

qint64 addEntry(Kind kind, const Entry& entry)
{
    const CatalogueTable table = tableOf(kind);
    dao::Transaction transaction(dbSmoke);
    dao::Recordset& row = *table.recordset;
    row.AddNew();
    row.SetField(table.name, entry.name);
    writeEntry(table, row, entry);
    row.Update();
    // After Update() a DAO recordset is not on the added row; the bookmark moves it there so that
    // the number given by the database can be read. entry.number is ignored.
    row.setBookmark(row.LastModified());
    const qint64 number = row.Fields(table.key).toLongLong();
    transaction.Commit();
    return number;
}

void changeEntry(Kind kind, const Entry& entry)
{
    const CatalogueTable table = tableOf(kind);
    dao::Transaction transaction(dbSmoke);
    dao::Recordset& row = *table.recordset;
    row.setIndex(u"PrimaryKey"_s);
    // The row is found by name, not by entry.number; a name not found ends the call with nothing
    // written.
    row.Seek(u"="_s, entry.name);
    if (row.NoMatch())
        return;
    row.Edit();
    writeEntry(table, row, entry);
    row.Update();
    transaction.Commit();
}

bool deleteEntry(Kind kind, qint64 number)
{
    const CatalogueTable table = tableOf(kind);
    // The count of deleted rows gives the result, so a number that no longer exists yields false.
    return dbSmoke.Execute(u"DELETE FROM "_s + table.table + u" WHERE "_s + table.key + u" = ?"_s, {number}) > 0;
}

std::vector<qint64> calendarDays()
{
    std::vector<qint64> days;
    dao::Recordset rows = dbSmoke.OpenRecordset(u"SELECT day FROM \"interval\" ORDER BY inter_num"_s);
    for (; !rows.AtEOF(); rows.MoveNext())
        days.push_back(rows.Fields(u"day"_s).toLongLong());
    rows.Close();
    return days;
}

void saveCalendar(const std::vector<std::pair<int, qint64>>& controls)
{
    dao::Transaction transaction(dbSmoke);
    // The old rows go first and the new ones follow in the same transaction; without it, a failing
    // insert would leave the calendar emptied or half written. An empty list clears the calendar.
    dbSmoke.Execute(u"DELETE FROM \"interval\""_s);
    for (const auto& [control, days] : controls)
        dbSmoke.Execute(u"INSERT INTO \"interval\" (inter_num, day) VALUES (?, ?)"_s, {control, days});
    transaction.Commit();
}

} // namespace smokecatalogue
