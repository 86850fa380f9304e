#include "data/RecordWalk.h"
#include "data/merge/MergeSteps.h"
#include "data/schema/PersonalSchema.h"
#include "platform/dao/Recordset.h"

#include <QHash>

// The person database: the persons of `IDCard` matched by name, the seven lookup lists, the
// appointments matched by person and day, and the payers, invoices and account rows with their
// numbers brought into the target's numbering.

void mergeCatalogue(dao::Database& source, dao::Database& target, const schema::TableLayout& table, MergeRun& run);

namespace {

const schema::TableLayout& personalTable(QStringView name)
{
    return *schema::personalSchema().table(name);
}

bool isPersonOption(const QString& field)
{
    return field.startsWith(u"Option", Qt::CaseInsensitive);
}

// Each source person in name order: a person of the same name in the target takes the
// source's card (its own Option fields kept, among them the file number and the default payer,
// which are numbered in the target); any other is added.
void mergePersons(dao::Database& source, dao::Database& target, MergeRun& run, MergeOutcome& outcome)
{
    const schema::TableLayout& table = personalTable(u"IDCard");
    QStringList fields = sharedFields(source, table);
    fields.removeIf(isPersonOption);
    const int nameAt = int(fields.indexOf(QStringLiteral("Name")));
    QStringList assignments;
    for (const QString& field : fields)
        assignments << quotedName(field) + QStringLiteral(" = ?");
    const QString update = QStringLiteral("UPDATE IDCard SET %1 WHERE Name = ?").arg(assignments.join(u", "));
    const QString insert = insertStatement(QStringLiteral("IDCard"), fields);

    run.beginTable(QStringLiteral("IDCard"), rowCount(source, QStringLiteral("IDCard")));
    for (dao::Recordset rows = sourceRows(source, QStringLiteral("IDCard"), fields, QStringLiteral("Name"));
         !rows.AtEOF(); rows.MoveNext()) {
        run.nextRow();
        std::vector<dao::Value> values = rowValues(rows, fields);
        const dao::Value name = values[std::size_t(nameAt)];
        dao::Recordset found = target.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name = ?"), {name});
        const bool known = !found.AtEOF();
        found.Close();
        if (known) {
            outcome.sameNamePersons << name.toString();
            values.push_back(name);
            target.Execute(update, values);
        } else {
            target.Execute(insert, values);
        }
        run.rowDone(!known);
    }
}

// One person's appointments on one day are one appointment: a source appointment replaces the
// first target appointment of the same person and day, or is added.
void mergeAppointments(dao::Database& source, dao::Database& target, MergeRun& run)
{
    const QStringList fields = sharedFields(source, personalTable(u"Appointment"));
    const qint64 rowsInSource = rowCount(source, QStringLiteral("Appointment"));
    if (rowsInSource == 0)
        return;
    const int nameAt = int(fields.indexOf(QStringLiteral("Name")));
    const int dateAt = int(fields.indexOf(QStringLiteral("Date")));
    auto keyOf = [](const dao::Value& name, const dao::Value& day) {
        return name.toString() + QChar(0x1f) + day.toString();
    };
    QHash<QString, qint64> rowOfKey;
    for (dao::Recordset rows = target.OpenRecordset(QStringLiteral("SELECT rowid, Name, Date FROM Appointment ORDER BY rowid"));
         !rows.AtEOF(); rows.MoveNext()) {
        const QString key = keyOf(rows.Fields(1), rows.Fields(2));
        if (!rowOfKey.contains(key))
            rowOfKey.insert(key, rows.Fields(0).toLongLong());
    }
    QStringList assignments;
    for (const QString& field : fields)
        assignments << quotedName(field) + QStringLiteral(" = ?");
    const QString update = QStringLiteral("UPDATE Appointment SET %1 WHERE rowid = ?").arg(assignments.join(u", "));
    const QString insert = insertStatement(QStringLiteral("Appointment"), fields);

    run.beginTable(QStringLiteral("Appointment"), rowsInSource);
    for (dao::Recordset rows = sourceRows(source, QStringLiteral("Appointment"), fields, QStringLiteral("rowid"));
         !rows.AtEOF(); rows.MoveNext()) {
        run.nextRow();
        std::vector<dao::Value> values = rowValues(rows, fields);
        const QString key = keyOf(nameAt < 0 ? dao::Value() : values[std::size_t(nameAt)],
                                  dateAt < 0 ? dao::Value() : values[std::size_t(dateAt)]);
        const auto found = rowOfKey.constFind(key);
        if (found != rowOfKey.constEnd()) {
            values.push_back(dao::Value(found.value()));
            target.Execute(update, values);
        } else {
            target.Execute(insert, values);
            dao::Recordset added = target.OpenRecordset(QStringLiteral("SELECT last_insert_rowid()"));
            rowOfKey.insert(key, added.Fields(0).toLongLong());
        }
        run.rowDone(found == rowOfKey.constEnd());
    }
}

// Adds the source rows of a numbered table under new numbers after the target's highest.
// `renumber` maps the source's numbers of other tables (payers, invoices) to the target's;
// the map returned takes this table's source numbers to their new ones.
QHash<qint64, qint64> addNumberedRows(dao::Database& source, dao::Database& target, MergeRun& run,
                                      const QString& tableName, const QString& keyField,
                                      const QHash<QString, QHash<qint64, qint64>>& renumber)
{
    QHash<qint64, qint64> numbers;
    const QStringList fields = sharedFields(source, personalTable(tableName));
    const qint64 rowsInSource = rowCount(source, tableName);
    if (rowsInSource == 0 || !fields.contains(keyField))
        return numbers;
    qint64 next = highestNumber(target, tableName, keyField);
    const QString insert = insertStatement(tableName, fields);
    run.beginTable(tableName, rowsInSource);
    for (dao::Recordset rows = sourceRows(source, tableName, fields, quotedName(keyField)); !rows.AtEOF(); rows.MoveNext()) {
        run.nextRow();
        std::vector<dao::Value> values = rowValues(rows, fields);
        for (int i = 0; i < fields.size(); ++i) {
            dao::Value& value = values[std::size_t(i)];
            if (fields[i] == keyField) {
                numbers.insert(value.toLongLong(), ++next);
                value = dao::Value(next);
            } else if (const auto map = renumber.constFind(fields[i]); map != renumber.constEnd()) {
                // A link to a payer or invoice the source does not hold, or none (0), links to none.
                value = dao::Value(map->value(value.toLongLong(), 0));
            }
        }
        target.Execute(insert, values);
        run.rowDone(true);
    }
    return numbers;
}

// Payers matched by name: one the target holds keeps its number and data; a new one takes the
// target's next number.
QHash<qint64, qint64> mergePayers(dao::Database& source, dao::Database& target, MergeRun& run)
{
    QHash<qint64, qint64> numbers;
    const QStringList fields = sharedFields(source, personalTable(u"Financier"));
    const qint64 rowsInSource = rowCount(source, QStringLiteral("Financier"));
    if (rowsInSource == 0)
        return numbers;
    const int numberAt = int(fields.indexOf(QStringLiteral("finance_num")));
    const int nameAt = int(fields.indexOf(QStringLiteral("financier")));
    qint64 next = highestNumber(target, QStringLiteral("Financier"), QStringLiteral("finance_num"));
    const QString insert = insertStatement(QStringLiteral("Financier"), fields);
    run.beginTable(QStringLiteral("Financier"), rowsInSource);
    for (dao::Recordset rows = sourceRows(source, QStringLiteral("Financier"), fields, QStringLiteral("financier, finance_num"));
         !rows.AtEOF(); rows.MoveNext()) {
        run.nextRow();
        std::vector<dao::Value> values = rowValues(rows, fields);
        const qint64 sourceNumber = values[std::size_t(numberAt)].toLongLong();
        dao::Recordset found = target.OpenRecordset(
            QStringLiteral("SELECT finance_num FROM Financier WHERE financier = ? ORDER BY finance_num LIMIT 1"),
            {values[std::size_t(nameAt)]});
        const bool known = !found.AtEOF();
        if (known) {
            numbers.insert(sourceNumber, found.Fields(0).toLongLong());
        } else {
            values[std::size_t(numberAt)] = dao::Value(++next);
            numbers.insert(sourceNumber, next);
            target.Execute(insert, values);
        }
        found.Close();
        run.rowDone(!known);
    }
    return numbers;
}

} // namespace

void mergePersonDatabase(dao::Database& source, dao::Database& target, MergeRun& run, MergeOutcome& outcome)
{
    // A source without persons brings nothing of its person database.
    if (rowCount(source, QStringLiteral("IDCard")) == 0)
        return;
    mergePersons(source, target, run, outcome);
    for (const schema::TableLayout& table : schema::personalSchema().tables)
        if (table.fields.size() == 1)
            mergeCatalogue(source, target, table, run);
    mergeAppointments(source, target, run);
    QHash<QString, QHash<qint64, qint64>> renumber;
    renumber.insert(QStringLiteral("finance_num"), mergePayers(source, target, run));
    renumber.insert(QStringLiteral("invoice_num"),
                    addNumberedRows(source, target, run, QStringLiteral("Invoice"), QStringLiteral("invoice_num"), renumber));
    addNumberedRows(source, target, run, QStringLiteral("Account"), QStringLiteral("ac_num"), renumber);
}
