/*
 * Keeps count of the table and row being merged, and builds the SQL by which the merges read and
 * write rows. For each source table a merge calls beginTable once, then nextRow and rowDone around
 * each row, so a failure can be tied to a row. Cancelling reaches the run by two ways, the answer
 * to rowDone and the check made during long statements, and both set the same flag. The field list
 * from sharedFields fixes the column order for the selects, the row values and the inserts alike.
 */
#include "data/merge/MergeSteps.h"

#include "data/RecordWalk.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <QSet>

namespace {

QString failingTable;
qint64 failingRow = 0;

} // namespace

namespace datafoldermergetesting {

void failAtRow(const QString& table, qint64 row)
{
    failingTable = table;
    failingRow = row;
}

} // namespace datafoldermergetesting

qint64 MergeProgress::clockMs()
{
    // Started once, at the first call, so readings count from there and only their differences
    // matter.
    static const QElapsedTimer steady = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return steady.elapsed();
}

void MergeRun::beginTable(const QString& table, qint64 sourceRows)
{
    table_ = table;
    row_ = 0;
    // rowDone counts added rows in the last entry, so this must come before the table's first row.
    outcome_.tables.push_back({table, sourceRows, 0});
    progress_.tableStarted(table, sourceRows);
}

void MergeRun::nextRow()
{
    ++row_;
    // Rows count from 1, and the throw comes before anything of this row is written.
    if (!failingTable.isEmpty() && failingTable == table_ && failingRow == row_)
        throw dao::DaoError(dao::errGeneric, QStringLiteral("The row was refused."));
}

void MergeRun::rowDone(bool added)
{
    if (added)
        ++outcome_.tables.back().added;
    if (!progress_.rowDone(row_)) {
        // Set before the throw, so that stopAsked also answers true from here on.
        cancelled_ = true;
        throw MergeCancelled{};
    }
}

bool MergeRun::stopAsked()
{
    // Often enough for the window to stay alive, seldom enough to cost nothing.
    constexpr qint64 askEveryMs = 40;
    if (cancelled_)
        return true;
    const qint64 now = progress_.clockMs();
    // The first check asks at once; after asking at 1000 ms, a check at 1039 is passed over and
    // one at 1040 asks again.
    if (askedAt_ && now - *askedAt_ < askEveryMs)
        return false;
    askedAt_ = now;
    cancelled_ = !progress_.stillWanted();
    return cancelled_;
}

QStringList sharedFields(dao::Database& source, const schema::TableLayout& table)
{
    dao::Recordset probe = source.OpenRecordset(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quotedName(table.name.toString())));
    QSet<QString> present;
    for (int i = 0; i < probe.FieldCount(); ++i)
        present.insert(probe.FieldName(i).toLower());
    probe.Close();
    QStringList fields;
    // Names match whatever their case, but the schema's spelling is returned, because callers look
    // up positions by it.
    for (const schema::FieldLayout& field : table.fields)
        if (present.contains(field.name.toString().toLower()))
            fields << field.name.toString();
    return fields;
}

qint64 rowCount(dao::Database& database, const QString& table)
{
    dao::Recordset count = database.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedName(table)));
    return count.Fields(0).toLongLong();
}

namespace {

QString selectRows(const QString& table, const QStringList& fields, const QString& orderBy)
{
    QStringList columns;
    for (const QString& field : fields)
        columns << quotedName(field);
    // Column i of the result is fields[i], which rowValues relies on; `orderBy` goes in unquoted,
    // so callers quote names themselves.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u", "), quotedName(table));
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return sql;
}

} // namespace

dao::Recordset sourceRows(dao::Database& source, const QString& table, const QStringList& fields,
                          const QString& orderBy)
{
    return source.OpenRecordset(selectRows(table, fields, orderBy));
}

dao::RowReader sourceRowReader(dao::Database& source, const QString& table, const QStringList& fields,
                               const QString& orderBy)
{
    return dao::RowReader(source, selectRows(table, fields, orderBy), {}, dao::RowReader::Through::DatabaseConnection);
}

std::vector<dao::Value> rowValues(const dao::Recordset& rows, const QStringList& fields)
{
    std::vector<dao::Value> values;
    values.reserve(std::size_t(fields.size()));
    for (int i = 0; i < fields.size(); ++i)
        values.push_back(rows.Fields(i));
    return values;
}

QString insertStatement(const QString& table, const QStringList& fields)
{
    QStringList columns;
    QStringList marks;
    for (const QString& field : fields) {
        columns << quotedName(field);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quotedName(table), columns.join(u", "), marks.join(u", "));
}

qint64 highestNumber(dao::Database& database, const QString& table, const QString& field)
{
    dao::Recordset highest = database.OpenRecordset(
        QStringLiteral("SELECT MAX(%1) FROM %2").arg(quotedName(field), quotedName(table)));
    const dao::Value value = highest.Fields(0);
    // MAX over no rows still gives one row, holding Null.
    return value.isNull() ? 0 : value.toLongLong();
}

bool isEmptyValue(const dao::Value& value)
{
    // A number 0 is not empty, so in a catalogue it replaces the target's value.
    return value.isNull() || (value.isText() && value.toString().isEmpty());
}
