/*
 * Reaches a person's child rows by two routes: through the index row, whose numbers indexedNumbers
 * reads and listedIn turns into sorted rows, and through the child table itself, which storedIn
 * queries by name. Both routes apply the same date bounds. Deleting rows leaves the index row as
 * it was, so rebuildIndex has to follow remove.
 */
#include "recordkit/ChildRecords.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Text.h"

#include <QStringList>
#include <algorithm>

namespace recordkit {

namespace {

// Each number takes one bound parameter, so a long list is split: 1200 numbers run as queries of
// 500, 500 and 200.
constexpr std::size_t numbersPerQuery = 500;

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Stored dates may carry a time of day: a window's days are compared from midnight to midnight.
std::vector<dao::Value> windowBounds(const DateWindow& window)
{
    // With after 1 March and upTo 10 March the bounds are 2 March and 11 March: a row of 10 March
    // 15:30 is in, one of 1 March 15:30 is out.
    return {dao::Value(window.after.addDays(1)), dao::Value(window.upTo.addDays(1))};
}

} // namespace

ChildRecords::ChildRecords(const RecordKind& kind) : kind_(kind) {}

QString ChildRecords::indexKey(const QString& person) const
{
    // The key begins with aktifbrans, so one person has a separate index row for each of its
    // values.
    return aktifbrans + kind_.prefix + person;
}

std::optional<std::vector<qint64>> ChildRecords::indexedNumbers(const QString& person) const
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(indexKey(person)));
    // No index row gives nullopt, which callers can tell apart from a row that lists no numbers.
    if (rsVisit.NoMatch())
        return std::nullopt;
    return indexNumbers(rsVisit.Fields(QStringLiteral("Visit Numbers")).toString());
}

std::vector<ChildRow> ChildRecords::listedIn(const std::vector<qint64>& numbers,
                                             const DateWindow& window) const
{
    std::vector<ChildRow> rows;
    for (std::size_t first = 0; first < numbers.size(); first += numbersPerQuery) {
        const std::size_t last = std::min(numbers.size(), first + numbersPerQuery);
        std::vector<dao::Value> parameters = windowBounds(window);
        QStringList marks;
        for (std::size_t i = first; i < last; ++i) {
            parameters.emplace_back(numbers[i]);
            marks << QStringLiteral("?");
        }
        dao::Recordset found = dbCorvane.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE \"Date\" >= ? AND \"Date\" < ? AND \"Count\" IN (%2)")
                .arg(quoted(kind_.table), marks.join(QLatin1Char(','))),
            parameters);
        for (; !found.AtEOF(); found.MoveNext()) {
            ChildRow row;
            for (int i = 0; i < found.FieldCount(); ++i)
                row.fields.insert(found.FieldName(i), found.Fields(i));
            row.count = row.fields.value(QStringLiteral("Count")).toLongLong();
            row.date = row.fields.value(QStringLiteral("Date")).toDate();
            rows.push_back(std::move(row));
        }
    }
    // The queries set no order and their batches are simply appended, so sorting waits until all
    // are read; the number settles rows of the same day.
    std::stable_sort(rows.begin(), rows.end(), [](const ChildRow& a, const ChildRow& b) {
        return a.date != b.date ? a.date < b.date : a.count < b.count;
    });
    return rows;
}

std::vector<qint64> ChildRecords::storedIn(const QString& person, const DateWindow& window) const
{
    const QString name = basic::Trim(person);
    QString sql =
        QStringLiteral("SELECT \"Count\", \"Name\" FROM %1 WHERE \"Name\" = ? AND \"Date\" >= ? AND "
                       "\"Date\" < ?")
            .arg(quoted(kind_.table));
    // Values must stand in the order of the question marks: name, lower bound, upper bound, then
    // the speciality when the kind uses it.
    std::vector<dao::Value> parameters{dao::Value(name)};
    for (dao::Value& bound : windowBounds(window))
        parameters.push_back(std::move(bound));
    if (kind_.bySpeciality) {
        sql += QStringLiteral(" AND \"Speciality\" = ?");
        parameters.push_back(dao::Value::integer(bransturu));
    }
    dao::Recordset found = dbCorvane.OpenRecordset(sql, parameters);
    std::vector<qint64> numbers;
    // The name matches as written, letter case included (the table's comparison ignores it).
    for (; !found.AtEOF(); found.MoveNext())
        if (basic::Trim(found.Fields(1).toString()) == name)
            numbers.push_back(found.Fields(0).toLongLong());
    return numbers;
}

void ChildRecords::remove(const std::vector<qint64>& numbers) const
{
    dao::Recordset& table = *kind_.recordset;
    for (const qint64 number : numbers) {
        table.Seek(QStringLiteral("="), dao::Value(number));
        // A number whose row is already gone is skipped, and the rest are still deleted.
        if (!table.NoMatch())
            table.Delete();
    }
}

bool ChildRecords::rebuildIndex(const QString& person) const
{
    VisitList list(kind_, {});
    list.rebuild(person);
    return list.writeIndex(person);
}

} // namespace recordkit
