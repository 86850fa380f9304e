#include "laboratory/LaboratorySearch.h"

#include "core/DatabaseHandles.h"
#include "laboratory/ResultFlags.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextCollation.h"
#include "services/HiddenLock.h"

#include <algorithm>
#include <functional>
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
    bool contain(const QString& result) const
    {
        if (!any())
            return true;
        const std::optional<double> number = resultNumber(result);
        return number && (!lowest_ || *number >= *lowest_) && (!highest_ || *number <= *highest_);
    }

private:
    std::optional<double> lowest_;
    std::optional<double> highest_;
};

// The names of the hidden persons, sorted as the card table compares names.
class HiddenNames {
public:
    HiddenNames() : collation_(dbPersonal.collatingOrder())
    {
        dao::Recordset rows = dbPersonal.OpenRecordset(QStringLiteral("SELECT \"Name\" FROM IDCard WHERE \"Key\" = ?"),
                                                       {dao::Value(hiddenMark())});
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

// The results of one test of the speciality, within the period when one is given, read by
// the index on the test name.
void readTestResults(const TestCriterion& criterion, const std::optional<SearchPeriod>& period, int speciality,
                     const std::function<void(LabResult&&)>& found)
{
    QString sql = QStringLiteral("SELECT \"Count\", \"Name\", \"Date\", \"Test\", \"result\" FROM Analyze "
                                 "WHERE \"Test\" = ? AND \"Speciality\" = ?");
    std::vector<dao::Value> parameters{dao::Value(criterion.test), dao::Value::integer(qint16(speciality))};
    if (period) {
        sql += QStringLiteral(" AND \"Date\" >= ? AND \"Date\" < ?");
        parameters.emplace_back(QDateTime(period->first, QTime(0, 0)));
        parameters.emplace_back(QDateTime(period->last.addDays(1), QTime(0, 0)));
    }
    const Bounds bounds(criterion.lowest, criterion.highest);
    dao::Recordset rows = dbCorvane.OpenRecordset(sql, parameters);
    for (; !rows.AtEOF(); rows.MoveNext()) {
        QString value = text(rows.Fields(4));
        if (!bounds.contain(value))
            continue;
        LabResult result;
        result.count = rows.Fields(0).toLongLong();
        result.name = text(rows.Fields(1));
        if (!rows.Fields(2).isNull())
            result.date = rows.Fields(2).toDateTime();
        result.test = text(rows.Fields(3));
        result.result = std::move(value);
        found(std::move(result));
    }
}

} // namespace

std::vector<LabResult> searchResults(std::span<const TestCriterion> criteria,
                                     const std::optional<SearchPeriod>& period, int speciality,
                                     bool leaveOutHidden)
{
    std::vector<LabResult> results;
    std::unordered_set<qint64> taken;
    for (const TestCriterion& criterion : criteria)
        readTestResults(criterion, period, speciality, [&](LabResult&& result) {
            if (taken.insert(result.count).second)
                results.push_back(std::move(result));
        });
    if (leaveOutHidden && !results.empty()) {
        const HiddenNames hidden;
        std::erase_if(results, [&hidden](const LabResult& result) { return hidden.contains(result.name); });
    }
    std::sort(results.begin(), results.end(), [](const LabResult& a, const LabResult& b) {
        const QDate dayA = a.date.date();
        const QDate dayB = b.date.date();
        return dayA != dayB ? dayA < dayB : a.count < b.count;
    });
    return results;
}

} // namespace laboratory
