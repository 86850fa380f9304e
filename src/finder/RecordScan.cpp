#include "finder/RecordScan.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "finder/HiddenNames.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

using Kind = CriterionKind;

// The columns listed of every record kept.
enum Column { cCount, cDate, cName, cDoctor, cFee, cThird };

// A given criterion, ready to test: its column among those the row test is given, and its
// text (a text criterion looks for it through a matcher) or its number.
struct GivenCriterion {
    Kind kind;
    int column;
    QString wanted;
    double number = 0;
    std::optional<FoldedMatcher> matcher;
};

bool isNumberBox(Kind kind)
{
    return kind == Kind::Minimum || kind == Kind::Maximum || kind == Kind::Floor || kind == Kind::Number;
}

// Whether meeting the criterion lists a record: the narrowing kinds never do by themselves.
bool marks(Kind kind)
{
    return kind != Kind::Position && kind != Kind::Flag && kind != Kind::Floor;
}

QString quoted(const char* field)
{
    return QLatin1Char('"') + QString::fromUtf8(field) + QLatin1Char('"');
}

bool holds(GivenCriterion& given, const dao::RowTestValues& row)
{
    const QByteArrayView stored = row.utf8(given.column);
    if (stored.isEmpty() && row.isNull(given.column))
        return false;
    if (given.kind == Kind::Text)
        return given.matcher->foundIn(stored);
    const QString text = QString::fromUtf8(stored);
    switch (given.kind) {
    case Kind::Text:
        break;
    case Kind::Exact:
        return text == given.wanted;
    case Kind::Minimum:
    case Kind::Floor:
        return leadingStoredNumber(text) >= given.number;
    case Kind::Maximum:
        return leadingStoredNumber(text) <= given.number;
    case Kind::Number:
        return readLeadingTypedNumber(text) == given.number;
    case Kind::Position:
        return basic::Val(text) == given.number;
    case Kind::Flag:
        return basic::IsNumeric(text) && basic::Val(text) == 1;
    }
    return false;
}

} // namespace

double leadingStoredNumber(const QString& text)
{
    return readLeadingTypedNumber(text).value_or(0);
}

QString unreadNumberBox(std::span<const SearchCriterion> criteria, const ExamCriteria& typed)
{
    for (const SearchCriterion& criterion : criteria) {
        if (!isNumberBox(criterion.kind))
            continue;
        const QString box = QString::fromUtf16(criterion.box);
        const QString text = typed.texts.value(box);
        if (!text.isEmpty() && !readTypedNumber(text))
            return box;
    }
    return {};
}

QList<FoundExamination> scanRecords(const ScannedTable& source, std::span<const SearchCriterion> criteria,
                                    const ExamCriteria& typed, Folding folding,
                                    std::optional<int> speciality)
{
    // The row test is given the date first, then each criterion's column.
    QStringList tested{QStringLiteral(":rowtest"), quoted("Date")};
    std::vector<GivenCriterion> given;
    bool marked = typed.dateRange.has_value();
    for (const SearchCriterion& criterion : criteria) {
        const QString box = QString::fromUtf16(criterion.box);
        if (criterion.kind == Kind::Flag ? !typed.ticked.contains(box) : typed.texts.value(box).isEmpty())
            continue;
        GivenCriterion ready{criterion.kind, static_cast<int>(tested.size() - 1), typed.texts.value(box), 0,
                             std::nullopt};
        if (ready.kind == Kind::Exact && folding == Folding::Plain)
            ready.kind = Kind::Text;
        if (ready.kind == Kind::Text)
            ready.matcher.emplace(ready.wanted, folding);
        if (isNumberBox(ready.kind))
            ready.number = readTypedNumber(ready.wanted).value_or(0);
        if (ready.kind == Kind::Position)
            ready.number = typed.maritalIndex;
        marked = marked || marks(ready.kind);
        tested << quoted(criterion.field);
        given.push_back(std::move(ready));
    }
    QList<FoundExamination> found;
    // Only narrowing criteria: they list nothing.
    if (!marked)
        return found;

    // The criteria are tested inside the statement, so only the records kept are read whole,
    // and only they are sorted.
    const dao::RowTest test = [&given](const dao::RowTestValues& values) {
        if (values.isNull(0))
            return false;
        return std::all_of(given.begin(), given.end(),
                           [&values](GivenCriterion& criterion) { return holds(criterion, values); });
    };
    QString sql = QStringLiteral("SELECT \"Count\",\"Date\",\"Name\",\"Doctor\",\"Fee\",%1 FROM %2 WHERE ")
                      .arg(quoted(source.thirdColumn), quoted(source.table));
    std::vector<dao::Value> parameters;
    if (speciality) {
        sql += QStringLiteral("\"Speciality\" = ? AND ");
        parameters.emplace_back(*speciality);
    }
    if (typed.dateRange) {
        // Whole days: from the first day's start to before the day after the last. A date
        // index reads just that stretch.
        sql += QStringLiteral("\"Date\" >= ? AND \"Date\" < ? AND ");
        parameters.emplace_back(typed.dateRange->first);
        parameters.emplace_back(typed.dateRange->second.addDays(1));
    }
    sql += QStringLiteral("row_test(%1)").arg(tested.join(QLatin1Char(',')));
    // Without a period the table is read in its stored order and the kept rows sorted: walking
    // a date index would fetch every record of every year from its own place.
    sql += typed.dateRange ? QStringLiteral(" ORDER BY \"Date\", \"Count\"")
                           : QStringLiteral(" ORDER BY +\"Date\", \"Count\"");
    // Read through the database's own connection, whose cache keeps the pages of the last
    // search: the walk only reads while it lasts.
    dao::RowReader row(dbCorvane, sql, parameters, dao::RowReader::Through::DatabaseConnection, &test);
    while (row.next()) {
        FoundExamination record;
        record.count = row.value(cCount).toLongLong();
        record.date = row.day(cDate);
        record.name = row.value(cName).toString();
        record.doctor = row.value(cDoctor).toString();
        record.fee = row.value(cFee).toString();
        record.diagnosis = row.value(cThird).toString();
        found.append(record);
    }
    leaveOutHidden(found, [](const FoundExamination& record) { return record.name; });
    return found;
}
