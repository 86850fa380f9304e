/*
 * Builds one SELECT with `Count` in front of the caller's columns and passes the rows to a
 * callback as they are read. The two public walks differ only in the ORDER BY they hand to the
 * shared one.
 */
#include "data/RecordWalk.h"

#include "platform/dao/RowReader.h"

QString quotedName(const QString& name)
{
    QString quoted = name;
    // A quote inside the name is doubled so that it does not end the identifier: a"b becomes
    // "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

namespace {

void walkRecords(dao::Database& database, const QString& table, const QStringList& columns, const char* order,
                 const std::function<void(const dao::RowReader& row)>& visit)
{
    QString selected = QStringLiteral("Count");
    for (const QString& column : columns)
        selected += QStringLiteral(", ") + column;
    dao::RowReader rows(database, QStringLiteral("SELECT %1 FROM %2%3")
                                      .arg(selected, quotedName(table), QLatin1String(order)));
    // `visit` is given the reader itself, which the next turn moves on to another row.
    while (rows.next())
        visit(rows);
}

} // namespace

void walkRecordsByNumber(dao::Database& database, const QString& table, const QStringList& columns,
                         const std::function<void(const dao::RowReader& row)>& visit)
{
    walkRecords(database, table, columns, " ORDER BY Count", visit);
}

void walkRecordsAsStored(dao::Database& database, const QString& table, const QStringList& columns,
                         const std::function<void(const dao::RowReader& row)>& visit)
{
    walkRecords(database, table, columns, "", visit);
}
