#include "finder/ExamSearch.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "finder/HiddenNames.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "platform/runtime/Numbers.h"
#include "services/HiddenLock.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

enum class Kind { Text, Minimum, Maximum, Exact, Position, Flag };

struct Criterion {
    const char16_t* box;
    const char* field;
    Kind kind;
};

// In the order in which they are tested; the five boxes of the obstetric history are exact
// under Turkish folding.
const Criterion criteria[] = {
    {u"txtşikayet", "Complain", Kind::Text},
    {u"txthikaye", "History", Kind::Text},
    {u"txtözgeçmiş", "Past Illness", Kind::Text},
    {u"txtsoygeçmiş", "Family History", Kind::Text},
    {u"txtmuayene", "Physical Exam1", Kind::Text},
    {u"comdoktor", "Doctor", Kind::Text},
    {u"txttetkik", "Test", Kind::Text},
    {u"txtteşhis", "Diagnosis", Kind::Text},
    {u"txttedavi", "Therapy", Kind::Text},
    {u"txtöneri", "Advice", Kind::Text},
    {u"txtkontrol", "Control", Kind::Text},
    {u"txtucret", "Fee", Kind::Text},
    {u"txtnabız0", "Pulse", Kind::Minimum},
    {u"txtnabız1", "Pulse", Kind::Maximum},
    {u"txtsistol0", "Systol", Kind::Minimum},
    {u"txtsistol1", "Systol", Kind::Maximum},
    {u"txtdiastol0", "Diastol", Kind::Minimum},
    {u"txtdiastol1", "Diastol", Kind::Maximum},
    {u"txtateş0", "Fever", Kind::Minimum},
    {u"txtateş1", "Fever", Kind::Maximum},
    {u"txtboy0", "Height", Kind::Minimum},
    {u"txtboy1", "Height", Kind::Maximum},
    {u"txtkilo0", "Weight", Kind::Minimum},
    {u"txtkilo1", "Weight", Kind::Maximum},
    {u"txtgörmesağ", "Eye1", Kind::Text},
    {u"txtgörmesol", "Eye2", Kind::Text},
    {u"txttasgörsağ", "Eye3", Kind::Text},
    {u"txttasgörsol", "Eye4", Kind::Text},
    {u"txtgözlüksağ", "Eye5", Kind::Text},
    {u"txtgözlüksol", "Eye6", Kind::Text},
    {u"txthorizontalsağ", "Eye7", Kind::Text},
    {u"txthorizontalsol", "Eye8", Kind::Text},
    {u"txtverticalsağ", "Eye9", Kind::Text},
    {u"txtverticalsol", "Eye10", Kind::Text},
    {u"txtoralkavite", "Physical Exam2", Kind::Text},
    {u"Txtnazalkavite", "Physical Exam3", Kind::Text},
    {u"txtSağotoskopi", "Physical Exam4", Kind::Text},
    {u"txtSolotoskopi", "Physical Exam5", Kind::Text},
    {u"TxtBoyun", "Physical Exam6", Kind::Text},
    {u"ComMedeniDurum", "Marital status", Kind::Position},
    {u"TxtAdedleri", "Menstrual period", Kind::Text},
    {u"txtDismenore", "Dismenore", Kind::Text},
    {u"txtvaginalakıntı", "Discharge", Kind::Text},
    {u"txtp", "P", Kind::Exact},
    {u"txtg", "G", Kind::Exact},
    {u"txty", "Y", Kind::Exact},
    {u"txta", "A", Kind::Exact},
    {u"txtc", "C", Kind::Exact},
    {u"txtekg", "ECG", Kind::Text},
    {u"txttele", "Tele", Kind::Text},
    {u"ChkHT", "HT", Kind::Flag},
    {u"ChkDM", "DM", Kind::Flag},
    {u"ChkHiperlipemi", "HL", Kind::Flag},
    {u"Chksigara", "Smoke", Kind::Flag},
    {u"Chkstres", "Stress", Kind::Flag},
};

// The radiology report search: the sample's name, the report's plain text, the doctor and
// the fee, each a text criterion.
const Criterion reportCriteria[] = {
    {u"txtornek", "Physical Exam2", Kind::Text},
    {u"txtrapor", "Physical Exam4", Kind::Text},
    {u"comdoktor", "Doctor", Kind::Text},
    {u"txtucret", "Fee", Kind::Text},
};

// The columns listed of every examination kept.
enum Column { cCount, cDate, cName, cDoctor, cFee, cDiagnosis };

// A given criterion, ready to test: its column among those the row test is given, and its
// text (a text criterion looks for it through a matcher) or its number.
struct GivenCriterion {
    Kind kind;
    int column;
    QString wanted;
    double number = 0;
    std::optional<FoldedMatcher> matcher;
};

bool marks(Kind kind)
{
    return kind != Kind::Position && kind != Kind::Flag;
}

QString quoted(const char* field)
{
    return QLatin1Char('"') + QString::fromLatin1(field) + QLatin1Char('"');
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
        return leadingStoredNumber(text) >= given.number;
    case Kind::Maximum:
        return leadingStoredNumber(text) <= given.number;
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

QString unreadNumberBox(const ExamCriteria& typed)
{
    for (const Criterion& criterion : criteria) {
        if (criterion.kind != Kind::Minimum && criterion.kind != Kind::Maximum)
            continue;
        const QString box = QString::fromUtf16(criterion.box);
        const QString text = typed.texts.value(box);
        if (!text.isEmpty() && !readTypedNumber(text))
            return box;
    }
    return {};
}

namespace {

// The rows of `Physical Exam` of the speciality that meet every given criterion of the table,
// by day; see findExaminations.
QList<FoundExamination> scanPhysicalExam(std::span<const Criterion> table, const ExamCriteria& typed,
                                         Folding folding, int speciality)
{
    // The row test is given the date first, then each criterion's column.
    QStringList tested{QStringLiteral(":rowtest"), quoted("Date")};
    std::vector<GivenCriterion> given;
    bool marked = typed.dateRange.has_value();
    for (const Criterion& criterion : table) {
        const QString box = QString::fromUtf16(criterion.box);
        if (criterion.kind == Kind::Flag ? !typed.ticked.contains(box) : typed.texts.value(box).isEmpty())
            continue;
        GivenCriterion ready{criterion.kind, static_cast<int>(tested.size() - 1), typed.texts.value(box), 0,
                             std::nullopt};
        if (ready.kind == Kind::Exact && folding == Folding::Plain)
            ready.kind = Kind::Text;
        if (ready.kind == Kind::Text)
            ready.matcher.emplace(ready.wanted, folding);
        if (ready.kind == Kind::Minimum || ready.kind == Kind::Maximum)
            ready.number = readTypedNumber(ready.wanted).value_or(0);
        if (ready.kind == Kind::Position)
            ready.number = typed.maritalIndex;
        marked = marked || marks(ready.kind);
        tested << quoted(criterion.field);
        given.push_back(std::move(ready));
    }
    QList<FoundExamination> found;
    // Only the marital status and the risk flags: they narrow, but list nothing.
    if (!marked)
        return found;

    // The criteria are tested inside the statement, so only the examinations kept are read
    // whole, and only they are sorted.
    const dao::RowTest test = [&given](const dao::RowTestValues& values) {
        if (values.isNull(0))
            return false;
        return std::all_of(given.begin(), given.end(),
                           [&values](GivenCriterion& criterion) { return holds(criterion, values); });
    };
    QString sql = QStringLiteral("SELECT \"Count\",\"Date\",\"Name\",\"Doctor\",\"Fee\",\"Diagnosis\" FROM "
                                 "\"Physical Exam\" WHERE \"Speciality\" = ?");
    std::vector<dao::Value> parameters{dao::Value(speciality)};
    if (typed.dateRange) {
        // Whole days: from the first day's start to before the day after the last. The date
        // index reads just that stretch.
        sql += QStringLiteral(" AND \"Date\" >= ? AND \"Date\" < ?");
        parameters.emplace_back(typed.dateRange->first);
        parameters.emplace_back(typed.dateRange->second.addDays(1));
    }
    sql += QStringLiteral(" AND row_test(%1)").arg(tested.join(QLatin1Char(',')));
    // Without a period the table is read in its stored order and the kept rows sorted: walking
    // the date index would fetch every examination of every year from its own place.
    sql += typed.dateRange ? QStringLiteral(" ORDER BY \"Date\", \"Count\"")
                           : QStringLiteral(" ORDER BY +\"Date\", \"Count\"");
    // Read through the database's own connection, whose cache keeps the pages of the last
    // search: the walk only reads while it lasts.
    dao::RowReader row(dbCorvane, sql, parameters, dao::RowReader::Through::DatabaseConnection, &test);
    while (row.next()) {
        FoundExamination examination;
        examination.count = row.value(cCount).toLongLong();
        examination.date = row.day(cDate);
        examination.name = row.value(cName).toString();
        examination.doctor = row.value(cDoctor).toString();
        examination.fee = row.value(cFee).toString();
        examination.diagnosis = row.value(cDiagnosis).toString();
        found.append(examination);
    }
    leaveOutHidden(found, [](const FoundExamination& examination) { return examination.name; });
    return found;
}

} // namespace

QList<FoundExamination> findExaminations(const ExamCriteria& typed, Folding folding, int speciality)
{
    return scanPhysicalExam(criteria, typed, folding, speciality);
}

QList<FoundExamination> findRadiologyReports(const ExamCriteria& typed, Folding folding, int speciality)
{
    return scanPhysicalExam(reportCriteria, typed, folding, speciality);
}
