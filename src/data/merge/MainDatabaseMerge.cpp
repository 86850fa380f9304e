#include "data/RecordNumbers.h"
#include "data/RecordWalk.h"
#include "data/merge/MergeSteps.h"
#include "data/schema/MainSchema.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"

#include <QSet>
#include <algorithm>
#include <optional>

// The main database, walked table by table from its schema: each record table merged by its
// match key (a record the target holds for the same speciality, person and date is passed
// over, any other added with a new record number after the target's highest), the catalogues
// and value lists merged by their keys.

void mergeCatalogue(dao::Database& source, dao::Database& target, const schema::TableLayout& table, MergeRun& run);

namespace {

// Tables the merge leaves alone: the visit index is rebuilt afterwards; the reminders and the
// highest numbers ever given belong to this installation (the latter raised by the record
// tables' merges).
constexpr QStringView kNotMerged[] = {u"Visit", u"tblWarn", u"tblRem", u"Given Numbers"};

// The fields by which a record table's rows are taken for the same record.
QStringList matchFields(const schema::TableLayout& table)
{
    if (table.name == u"Lens Stock")
        return {QStringLiteral("Firm"), QStringLiteral("Lens"), QStringLiteral("Dioptr"), QStringLiteral("Diameter"),
                QStringLiteral("Color")};
    return {QStringLiteral("Speciality"), QStringLiteral("Name"), QStringLiteral("Date")};
}

QString primaryKeyField(const schema::TableLayout& table)
{
    for (const schema::IndexLayout& index : table.indexes)
        if (index.primary)
            return index.field.toString();
    return {};
}

// The match key of a row: its key fields' texts, each followed by a separator so that no two
// different rows join to the same text. None when every key field is empty.
QString matchKey(const std::vector<dao::Value>& values, const std::vector<int>& positions)
{
    QString key;
    bool any = false;
    for (int position : positions) {
        const dao::Value& value = values[std::size_t(position)];
        any = any || !isEmptyValue(value);
        key += value.toString();
        key += QChar(0x1f);
    }
    return any ? key : QString();
}

bool hasIndexOn(const schema::TableLayout& table, QStringView field)
{
    return std::any_of(table.indexes.begin(), table.indexes.end(),
                       [field](const schema::IndexLayout& index) { return index.field == field; });
}

// The match keys a table of the target holds, and those of the source rows added so far. A
// large target whose persons can be found through the name's index is read person by person,
// as the source names them, so that a merge of a few persons does not read every record; any
// other target is read whole at the start.
class HeldKeys {
public:
    HeldKeys(dao::Database& target, const schema::TableLayout& table, const QStringList& keyFields,
             qint64 rowsInTarget, qint64 rowsInSource)
        : target_(target), table_(table.name.toString()), keyFields_(keyFields)
    {
        byPerson_ = keyFields.contains(QStringLiteral("Name")) && hasIndexOn(table, u"Name") && rowsInTarget > rowsInSource;
        if (!byPerson_)
            addTargetRows(QString(), {});
    }

    // Whether the key of a source row naming the person `name` was held; it is held from now on.
    bool take(const QString& key, const dao::Value& name)
    {
        if (byPerson_)
            readPerson(name);
        if (held_.contains(key))
            return true;
        held_.insert(key);
        return false;
    }

private:
    void readPerson(const dao::Value& name)
    {
        const QString person = name.toString();
        if (personsRead_.contains(person))
            return;
        personsRead_.insert(person);
        // The index compares names as the database does; the keys compare them exactly.
        if (isEmptyValue(name))
            addTargetRows(QStringLiteral(" WHERE Name IS NULL OR Name = ''"), {});
        else
            addTargetRows(QStringLiteral(" WHERE Name = ?"), {name});
    }

    // The keys of the target's rows that `condition` chooses (all when it is empty), read one
    // row at a time through the merge's own connection.
    void addTargetRows(const QString& condition, const std::vector<dao::Value>& parameters)
    {
        QStringList columns;
        for (const QString& field : keyFields_)
            columns << quotedName(field);
        dao::RowReader rows(target_, QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u", "), quotedName(table_)) + condition,
                            parameters, dao::RowReader::Through::DatabaseConnection);
        std::vector<int> positions(std::size_t(keyFields_.size()));
        std::vector<dao::Value> values(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            positions[i] = int(i);
        while (rows.next()) {
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = rows.value(int(i));
            const QString key = matchKey(values, positions);
            if (!key.isEmpty())
                held_.insert(key);
        }
    }

    dao::Database& target_;
    QString table_;
    QStringList keyFields_;
    bool byPerson_ = false;
    QSet<QString> held_;
    QSet<QString> personsRead_;
};

// A table numbered by `Count`: every source row whose match key the target does not hold is
// added with the next number, after the target's highest and after every number the target
// ever gave in the table, so a number given and deleted is not given again. The last number
// given is noted in `Given Numbers`. Into a target that was empty at the start every row is
// added.
void mergeRecords(dao::Database& source, dao::Database& target, const schema::TableLayout& table, MergeRun& run)
{
    const QString name = table.name.toString();
    const qint64 rowsInSource = rowCount(source, name);
    if (rowsInSource == 0)
        return;
    QStringList fields = sharedFields(source, table);
    // A sale's stock item is a number of the source's own stock, which is numbered anew here: a
    // merged sale names none, and gives its lenses back to the item of its fields.
    if (table.name == u"Lens")
        fields.removeAll(QStringLiteral("Stock Item"));
    const int countAt = int(fields.indexOf(QStringLiteral("Count")));
    std::vector<int> keyAt;
    QStringList keyFields;
    for (const QString& field : matchFields(table)) {
        keyAt.push_back(int(fields.indexOf(field)));
        keyFields << field;
    }
    const bool keyed = std::find(keyAt.begin(), keyAt.end(), -1) == keyAt.end();
    const int nameAt = int(fields.indexOf(QStringLiteral("Name")));
    std::optional<HeldKeys> held;
    if (const qint64 rowsInTarget = rowCount(target, name); keyed && rowsInTarget > 0)
        held.emplace(target, table, keyFields, rowsInTarget, rowsInSource);

    qint64 next = std::max(highestNumber(target, name, QStringLiteral("Count")), highestGivenNumber(target, name));
    const qint64 first = next;
    QStringList written = fields;
    if (countAt < 0)
        written << QStringLiteral("Count");
    const QString insert = insertStatement(name, written);

    run.beginTable(name, rowsInSource);
    dao::RowReader rows = sourceRowReader(source, name, fields, countAt < 0 ? QString() : QStringLiteral("\"Count\""));
    // The row as written: the source's fields, then `Count` where the source has none.
    std::vector<dao::Value> values(std::size_t(written.size()));
    while (rows.next()) {
        run.nextRow();
        for (int i = 0; i < fields.size(); ++i)
            values[std::size_t(i)] = rows.value(i);
        bool add = true;
        if (held) {
            const QString key = matchKey(values, keyAt);
            if (!key.isEmpty())
                add = !held->take(key, nameAt < 0 ? dao::Value() : values[std::size_t(nameAt)]);
        }
        if (add) {
            values[std::size_t(countAt < 0 ? fields.size() : countAt)] = dao::Value(++next);
            target.Execute(insert, values);
        }
        run.rowDone(add);
    }
    if (next > first)
        noteGivenNumber(target, name, next);
}

} // namespace

// A catalogue or value list keyed by one field: an entry the target lacks is added; one it
// holds takes the source's values, but never an empty one in place of the target's.
void mergeCatalogue(dao::Database& source, dao::Database& target, const schema::TableLayout& table, MergeRun& run)
{
    const QString name = table.name.toString();
    const qint64 rowsInSource = rowCount(source, name);
    const QString keyField = primaryKeyField(table);
    const QStringList fields = sharedFields(source, table);
    const int keyAt = int(fields.indexOf(keyField));
    if (rowsInSource == 0 || keyAt < 0)
        return;
    const QString insert = insertStatement(name, fields);
    const QString lookup = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quotedName(name), quotedName(keyField));

    run.beginTable(name, rowsInSource);
    for (dao::Recordset rows = sourceRows(source, name, fields, quotedName(keyField)); !rows.AtEOF(); rows.MoveNext()) {
        run.nextRow();
        const std::vector<dao::Value> values = rowValues(rows, fields);
        const dao::Value& key = values[std::size_t(keyAt)];
        if (isEmptyValue(key)) {
            run.rowDone(false);
            continue;
        }
        dao::Recordset found = target.OpenRecordset(lookup, {key});
        const bool known = !found.AtEOF();
        found.Close();
        if (!known) {
            target.Execute(insert, values);
        } else {
            QStringList assignments;
            std::vector<dao::Value> changed;
            for (int i = 0; i < fields.size(); ++i) {
                if (i == keyAt || isEmptyValue(values[std::size_t(i)]))
                    continue;
                assignments << quotedName(fields[i]) + QStringLiteral(" = ?");
                changed.push_back(values[std::size_t(i)]);
            }
            if (!assignments.isEmpty()) {
                changed.push_back(key);
                target.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                   .arg(quotedName(name), assignments.join(u", "), quotedName(keyField)),
                               changed);
            }
        }
        run.rowDone(!known);
    }
}

void mergeMainDatabase(dao::Database& source, dao::Database& target, MergeRun& run, MergeOutcome&)
{
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        if (std::find(std::begin(kNotMerged), std::end(kNotMerged), table.name) != std::end(kNotMerged))
            continue;
        if (primaryKeyField(table) == u"Count")
            mergeRecords(source, target, table, run);
        else
            mergeCatalogue(source, target, table, run);
    }
}
