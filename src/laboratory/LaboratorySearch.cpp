#include "laboratory/LaboratorySearch.h"

#include "core/DatabaseHandles.h"
#include "laboratory/ResultFlags.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "services/HiddenLock.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <unordered_set>

namespace laboratory {

namespace {

QString text(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

// A criterion's bounds, read once.
class Bounds {
public:
    Bounds(const QString& lowest, const QString& highest)
        : lowest_(resultNumber(lowest)), highest_(resultNumber(highest))
    {
    }

    bool any() const { return lowest_ || highest_; }

    // Whether a result as stored (UTF-8) lies within the bounds.
    bool containStored(QByteArrayView result) const { return holds(resultNumber(result)); }

private:
    bool holds(const std::optional<double>& number) const
    {
        if (!any())
            return true;
        return number && (!lowest_ || *number >= *lowest_) && (!highest_ || *number <= *highest_);
    }

    std::optional<double> lowest_;
    std::optional<double> highest_;
};

// The names of the hidden persons, sorted as the card table compares names.
class HiddenNames {
public:
    HiddenNames() : collation_(dbPersonal.collatingOrder())
    {
        dao::Recordset rows = dbPersonal.OpenRecordset(
            QStringLiteral("SELECT \"Name\" FROM IDCard WHERE \"Key\" = ?"), {dao::Value(hiddenMark())});
        for (; !rows.AtEOF(); rows.MoveNext())
            names_.push_back(text(rows.Fields(0)));
        std::sort(names_.begin(), names_.end(), [this](const QString& a, const QString& b) { return less(a, b); });
    }

    bool contains(const QString& name) const
    {
        return std::binary_search(names_.begin(), names_.end(), name,
                                  [this](const QString& a, const QString& b) { return less(a, b); });
    }

private:
    bool less(const QString& a, const QString& b) const { return collation_.compare(a, b) < 0; }

    dao::TextCollation collation_;
    std::vector<QString> names_;
};

// The results of one test of the speciality within the criterion's bounds (and the period,
// when one is given), read from the index on the test alone; a result already found is passed
// over.
void addResultsInRange(const TestCriterion& criterion, const std::optional<SearchPeriod>& period, int speciality,
                       std::deque<LabResult>& results, std::unordered_set<qint64>& found)
{
    QString sql = QStringLiteral("SELECT \"Count\", \"result\", \"Name\", \"Date\", \"Test\" FROM Analyze "
                                 "WHERE \"Test\" = ? AND \"Speciality\" = ?");
    std::vector<dao::Value> parameters{dao::Value(criterion.test), dao::Value::integer(qint16(speciality))};
    if (period) {
        sql += QStringLiteral(" AND \"Date\" >= ? AND \"Date\" < ?");
        parameters.emplace_back(QDateTime(period->first, QTime(0, 0)));
        parameters.emplace_back(QDateTime(period->last.addDays(1), QTime(0, 0)));
    }
    const Bounds bounds(criterion.lowest, criterion.highest);
    // With bounds, each result is read inside the database by the program's own reading, so
    // only the results within them leave it (a test has many more results out of range).
    const dao::RowTest inRange = [&bounds](const dao::RowTestValues& row) {
        return bounds.containStored(row.utf8(0));
    };
    if (bounds.any())
        sql += QStringLiteral(" AND row_test(:rowtest, \"result\")");
    // Read in one forward pass, each row as it comes (a recordset would first copy every row),
    // through the database's own connection, whose cache keeps the pages of the last search.
    dao::RowReader rows(dbCorvane, sql, parameters, dao::RowReader::Through::DatabaseConnection,
                        bounds.any() ? &inRange : nullptr);
    while (rows.next()) {
        QString value = QString::fromUtf8(rows.utf8(1));
        const qint64 count = rows.integer(0);
        if (!found.insert(count).second)
            continue;
        LabResult result;
        result.count = count;
        result.result = std::move(value);
        result.name = QString::fromUtf8(rows.utf8(2));
        // The day alone, read without the local time zone's rules.
        if (const dao::Value date = rows.value(3); !date.isNull())
            result.date = date.toDate();
        result.test = QString::fromUtf8(rows.utf8(4));
        results.push_back(std::move(result));
    }
}

} // namespace

std::vector<LabResult> searchResults(std::span<const TestCriterion> criteria,
                                     const std::optional<SearchPeriod>& period, int speciality,
                                     bool leaveOutHidden)
{
    // Gathered where a result once placed never moves (many thousands may be found), then
    // put in order by their day and number alone and moved into the list once.
    std::deque<LabResult> gathered;
    std::unordered_set<qint64> found; // a result found by two rows is listed once
    for (const TestCriterion& criterion : criteria)
        addResultsInRange(criterion, period, speciality, gathered, found);
    if (leaveOutHidden && !gathered.empty()) {
        const HiddenNames hidden;
        std::erase_if(gathered, [&hidden](const LabResult& result) { return hidden.contains(result.name); });
    }
    struct Place {
        qint64 day;
        qint64 count;
        std::size_t at;
    };
    std::vector<Place> order;
    order.reserve(gathered.size());
    for (std::size_t i = 0; i < gathered.size(); ++i)
        order.push_back({gathered[i].date.toJulianDay(), gathered[i].count, i});
    std::sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
        return a.day != b.day ? a.day < b.day : a.count < b.count;
    });
    std::vector<LabResult> results;
    results.reserve(order.size());
    for (const Place& place : order)
        results.push_back(std::move(gathered[place.at]));
    return results;
}

} // namespace laboratory
