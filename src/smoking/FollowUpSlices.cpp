#include "smoking/FollowUpSlices.h"

#include "core/DatabaseHandles.h"
#include "data/SmokeTally.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"

namespace smoking {
namespace {

// The visits' count and last date, and the test that the attempt has a visit: from the tally
// (found by the attempt's number) or counted through the index of the visits by attempt.
constexpr const char* tallied = "t.\"visits\", t.\"last_visit\" FROM \"Smoke\" AS s "
                                "JOIN \"Smoke_Tally\" AS t ON t.\"sm_num\" = s.\"sm_num\" WHERE t.\"visits\" > 0";
constexpr const char* counted =
    "(SELECT COUNT(*) FROM \"Smoke_Control\" AS n WHERE n.\"sm_num\" = s.\"sm_num\"), "
    "(SELECT MAX(l.\"date\") FROM \"Smoke_Control\" AS l WHERE l.\"sm_num\" = s.\"sm_num\") FROM \"Smoke\" AS s "
    "WHERE EXISTS (SELECT 1 FROM \"Smoke_Control\" AS c WHERE c.\"sm_num\" = s.\"sm_num\")";

// Where a slice starts: among the attempts of no name after a number; at the first named one;
// after a name and number (those of the same name in the collating order after the number).
constexpr const char* afterUnnamed = "s.\"name\" IS NULL AND s.\"sm_num\" > ?";
constexpr const char* firstNamed = "s.\"name\" IS NOT NULL";
constexpr const char* afterNamed = "s.\"name\" >= ? AND (s.\"name\" > ? OR s.\"sm_num\" > ?)";

} // namespace

NameListSlices::NameListSlices(const char* condition, std::vector<dao::Value> parameters)
    : condition_(condition), parameters_(std::move(parameters)),
      tallyKept_(dbSmoke.storedKind(QStringLiteral("Smoke_Tally")) == dao::StoredKind::Table &&
                 smoketally::tallyKept(dbSmoke))
{
}

QString NameListSlices::sql(const char* after, bool limited) const
{
    QString statement = QStringLiteral("SELECT s.\"sm_num\", s.\"name\", s.\"date1\", s.\"final\", %1 AND (%2)")
                            .arg(QLatin1String(tallyKept_ ? tallied : counted), QLatin1String(condition_));
    if (after != nullptr)
        statement += QStringLiteral(" AND %1").arg(QLatin1String(after));
    statement += QStringLiteral(" ORDER BY s.\"name\", s.\"sm_num\"");
    if (limited)
        statement += QStringLiteral(" LIMIT ?");
    return statement;
}

FollowUpRows NameListSlices::read(const QString& sql, std::vector<dao::Value> parameters) const
{
    FollowUpRows rows;
    for (dao::RowReader reader(dbSmoke, sql, parameters, dao::RowReader::Through::DatabaseConnection);
         reader.next();) {
        FollowUpRow& row = rows.emplace_back();
        row.number = reader.integer(0);
        row.name = QString::fromUtf8(reader.utf8(1));
        if (const QDate quit = reader.day(2); quit.isValid())
            row.quitDate = quit;
        row.result = QString::fromUtf8(reader.utf8(3));
        row.visitCount = int(reader.integer(4));
        row.lastVisit = reader.day(5);
    }
    return rows;
}

FollowUpRows NameListSlices::all() const
{
    return read(sql(nullptr, false), parameters_);
}

FollowUpRows NameListSlices::next(int limit)
{
    FollowUpRows rows;
    while (!complete_ && rows.size() < limit) {
        std::vector<dao::Value> parameters = parameters_;
        const char* after = afterUnnamed;
        if (!namedReached_) {
            parameters.emplace_back(lastNumber_);
        } else if (!anyNamedRead_) {
            after = firstNamed;
        } else {
            after = afterNamed;
            parameters.insert(parameters.end(), {dao::Value(lastName_), dao::Value(lastName_), dao::Value(lastNumber_)});
        }
        const qsizetype wanted = limit - rows.size();
        parameters.emplace_back(qint64(wanted));
        const FollowUpRows slice = read(sql(after, true), std::move(parameters));
        if (!slice.isEmpty()) {
            lastNumber_ = slice.back().number;
            if (namedReached_) {
                anyNamedRead_ = true;
                lastName_ = slice.back().name;
            }
        }
        rows += slice;
        if (slice.size() < wanted) {
            // The attempts of no name are read: the named ones follow; after those, none.
            if (namedReached_)
                complete_ = true;
            namedReached_ = true;
        }
    }
    return rows;
}

} // namespace smoking
