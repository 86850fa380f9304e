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

// The calls of the row test in a scan's statement: one on the index entry (the criteria the
// index holds the field of), one on the table's row (the others).
enum Group { IndexEntry = 0, Row = 1 };

// A given criterion, ready to test: the call of the row test that checks it, its column among
// the values that call is given, and its text (a text criterion looks for it through a
// matcher) or its number.
struct GivenCriterion {
    Kind kind;
    int group;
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
        // A lower bound that only narrows is read by its leading number, 0 when it has none.
        if (!isNumberBox(criterion.kind) || criterion.kind == Kind::Floor)
            continue;
        const QString box = QString::fromUtf16(criterion.box);
        const QString text = typed.texts.value(box);
        if (!text.isEmpty() && !readTypedNumber(text))
            return box;
    }
    return {};
}

namespace {

// A scan ready to run: its statement and the criteria its row test checks.
struct PreparedScan {
    ScanStatement statement;
    std::vector<GivenCriterion> given;
    // Whether the criteria can list anything at all.
    bool marked = false;
};

PreparedScan prepareScan(const ScannedTable& source, std::span<const SearchCriterion> criteria,
                         const ExamCriteria& typed, Folding folding, std::optional<int> speciality)
{
    PreparedScan scan;
    // Without a period, a text criterion on the field that a partial index holds beside the
    // speciality is tested on the index entries: the table's rows are then read only for the
    // entries that pass it, not for every record of the speciality. With a period the date
    // index reads just that stretch, and the criterion is tested on the rows as the others are.
    const auto onIndex = [&](const SearchCriterion& criterion, Kind kind) {
        return source.indexedText != nullptr && speciality && !typed.dateRange && kind == Kind::Text &&
               qstrcmp(criterion.field, source.indexedText) == 0;
    };
    // Each call of the row test is given its group's number first; the call on the row is
    // then given the date, and each call the columns of its criteria.
    QStringList tested[2] = {{QStringLiteral(":rowtest"), QString::number(IndexEntry)},
                             {QStringLiteral(":rowtest"), QString::number(Row), quoted("Date")}};
    scan.marked = typed.dateRange.has_value();
    for (const SearchCriterion& criterion : criteria) {
        const QString box = QString::fromUtf16(criterion.box);
        if (criterion.kind == Kind::Flag ? !typed.ticked.contains(box) : typed.texts.value(box).isEmpty())
            continue;
        GivenCriterion ready{criterion.kind, Row, 0, typed.texts.value(box), 0, std::nullopt};
        if (ready.kind == Kind::Exact && folding == Folding::Plain)
            ready.kind = Kind::Text;
        if (onIndex(criterion, ready.kind))
            ready.group = IndexEntry;
        // The place among the values the call is given (those after the test itself).
        ready.column = static_cast<int>(tested[ready.group].size() - 1);
        if (ready.kind == Kind::Text)
            ready.matcher.emplace(ready.wanted, folding);
        if (ready.kind == Kind::Floor)
            ready.number = readLeadingTypedNumber(ready.wanted).value_or(0);
        else if (isNumberBox(ready.kind))
            ready.number = readTypedNumber(ready.wanted).value_or(0);
        if (ready.kind == Kind::Position)
            ready.number = typed.maritalIndex;
        scan.marked = scan.marked || marks(ready.kind);
        tested[ready.group] << quoted(criterion.field);
        scan.given.push_back(std::move(ready));
    }
    // Only narrowing criteria: they list nothing.
    if (!scan.marked)
        return scan;

    QString sql = QStringLiteral("SELECT \"Count\",\"Date\",\"Name\",\"Doctor\",\"Fee\",%1 FROM %2 WHERE ")
                      .arg(quoted(source.thirdColumn), quoted(source.table));
    std::vector<dao::Value>& parameters = scan.statement.parameters;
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
    if (tested[IndexEntry].size() > 2) {
        // The index leaves out the records whose field holds no value, which a text criterion
        // fails anyway; the condition lets SQLite take the index, and only this statement
        // names it, so no other statement on the table is planned through the index. SQLite
        // tests the call that reads the index's columns alone on the index entry.
        sql += QStringLiteral("%1 IS NOT NULL AND row_test(%2) AND ")
                   .arg(quoted(source.indexedText), tested[IndexEntry].join(QLatin1Char(',')));
    }
    sql += QStringLiteral("row_test(%1)").arg(tested[Row].join(QLatin1Char(',')));
    // Without a period the table is read in its stored order (or through the index entries
    // that pass) and the kept rows sorted: walking a date index would fetch every record of
    // every year from its own place.
    sql += typed.dateRange ? QStringLiteral(" ORDER BY \"Date\", \"Count\"")
                           : QStringLiteral(" ORDER BY +\"Date\", \"Count\"");
    scan.statement.sql = sql;
    return scan;
}

} // namespace

ScanStatement scanStatement(const ScannedTable& table, std::span<const SearchCriterion> criteria,
                            const ExamCriteria& typed, Folding folding, std::optional<int> speciality)
{
    return prepareScan(table, criteria, typed, folding, speciality).statement;
}

QList<FoundExamination> scanRecords(const ScannedTable& source, std::span<const SearchCriterion> criteria,
                                    const ExamCriteria& typed, Folding folding,
                                    std::optional<int> speciality)
{
    PreparedScan scan = prepareScan(source, criteria, typed, folding, speciality);
    QList<FoundExamination> found;
    if (!scan.marked)
        return found;

    // The criteria are tested inside the statement, so only the records kept are read whole,
    // and only they are sorted. Each call tests its own group's criteria; the row's group
    // drops a record without a date.
    std::vector<GivenCriterion>& given = scan.given;
    const dao::RowTest test = [&given](const dao::RowTestValues& values) {
        const int group = values.utf8(0) == "0" ? IndexEntry : Row;
        if (group == Row && values.isNull(1))
            return false;
        return std::all_of(given.begin(), given.end(), [&values, group](GivenCriterion& criterion) {
            return criterion.group != group || holds(criterion, values);
        });
    };
    // Read through the database's own connection, whose cache keeps the pages of the last
    // search: the walk only reads while it lasts.
    dao::RowReader row(dbCorvane, scan.statement.sql, scan.statement.parameters,
                       dao::RowReader::Through::DatabaseConnection, &test);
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
