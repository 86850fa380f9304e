// The examination scan: each kind of criterion as a table of cases (given or not, a match, a
// field without a value, Turkish letters, regional numbers), the criteria that mark nothing,
// the date range's ends, the speciality and hidden persons, and the indexes SQLite reads for
// the searches' statements and for the other statements on the examinations.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/ExamSearch.h"
#include "platform/dao/RowReader.h"
#include "platform/runtime/RegionalSettings.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace servicestest;

using findertest::counts;
using findertest::Fields;
using findertest::setRecordFields;

namespace {

using findertest::day;
constexpr int examSpeciality = 20;

void setExamFields(int number, const Fields& fields)
{
    setRecordFields(QStringLiteral("Physical Exam"), number, fields);
}

struct ExamCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<const char*> ticked;
    bool dateRange;
    Folding folding;
    Fields fields;
    bool found;
    int maritalIndex = -1;
};

class ExamCriteriaCases : public ::testing::TestWithParam<ExamCase> {
protected:
    void SetUp() override { openDatabases(); }
};

TEST_P(ExamCriteriaCases, ExaminationIsListedExactlyWhenTheCriteriaHold)
{
    const ExamCase& test = GetParam();
    addExamination(1, QStringLiteral("Ayşe Kaya"), day, examSpeciality);
    setExamFields(1, test.fields);
    ExamCriteria criteria;
    for (const auto& [box, text] : test.typed)
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
    for (const char* box : test.ticked)
        criteria.ticked.insert(QString::fromUtf8(box));
    criteria.maritalIndex = test.maritalIndex;
    if (test.dateRange)
        criteria.dateRange = std::make_pair(day, day);
    EXPECT_EQ(counts(findExaminations(criteria, test.folding, examSpeciality)),
              test.found ? QList<qint64>{1} : QList<qint64>{});
}

using findertest::en;
using findertest::tr;

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExamCriteriaCases,
    ::testing::Values(
        ExamCase{"TextTurkishDottedI",
                 {{"txtteşhis", "grip"}},
                 {},
                 false,
                 tr,
                 {{"Diagnosis", "Mevsimsel GRİP"}},
                 true},
        ExamCase{
            "TextTurkishIIsNotI", {{"txtteşhis", "grip"}}, {}, false, tr, {{"Diagnosis", "GRIP"}}, false},
        ExamCase{"TextTurkishDotless", {{"txtşikayet", "ılık"}}, {}, false, tr, {{"Complain", "ILIK"}}, true},
        ExamCase{"TextPlain", {{"txtteşhis", "grip"}}, {}, false, en, {{"Diagnosis", "GRIP"}}, true},
        ExamCase{"TextBlankIsGiven", {{"txtteşhis", " "}}, {}, false, tr, {{"Diagnosis", "akut grip"}}, true},
        // The diagnosis beside a criterion on another field: both must hold, with and without
        // a period.
        ExamCase{"DiagnosisAndComplainBothHold",
                 {{"txtteşhis", "grip"}, {"txtşikayet", "ateş"}},
                 {},
                 false,
                 tr,
                 {{"Diagnosis", "GRİP"}, {"Complain", "yüksek ateş"}},
                 true},
        ExamCase{"DiagnosisHoldsComplainNot",
                 {{"txtteşhis", "grip"}, {"txtşikayet", "ateş"}},
                 {},
                 false,
                 tr,
                 {{"Diagnosis", "GRİP"}, {"Complain", "öksürük"}},
                 false},
        ExamCase{"ComplainHoldsDiagnosisNot",
                 {{"txtteşhis", "grip"}, {"txtşikayet", "ateş"}},
                 {},
                 false,
                 en,
                 {{"Diagnosis", "nezle"}, {"Complain", "ateş"}},
                 false},
        ExamCase{"DiagnosisWithRangeAndFlag",
                 {{"txtteşhis", "grip"}},
                 {"ChkHT"},
                 true,
                 tr,
                 {{"Diagnosis", "grip"}, {"HT", "1"}},
                 true},
        ExamCase{"DiagnosisWithFlagNotSet",
                 {{"txtteşhis", "grip"}},
                 {"ChkHT"},
                 false,
                 tr,
                 {{"Diagnosis", "grip"}, {"HT", "0"}},
                 false},
        ExamCase{"DiagnosisEmptyText", {{"txtteşhis", "grip"}}, {}, false, tr, {{"Diagnosis", ""}}, false},
        // A text criterion fails a record whose field holds no value, in both searches.
        ExamCase{"TextWithoutValueTurkish",
                 {{"txtşikayet", "ağrı"}, {"txtteşhis", "x"}},
                 {},
                 false,
                 tr,
                 {{"Complain", "baş ağrısı"}},
                 false},
        ExamCase{"TextWithoutValuePlain",
                 {{"txtşikayet", "ağrı"}, {"txtteşhis", "x"}},
                 {},
                 false,
                 en,
                 {{"Complain", "baş ağrısı"}},
                 false},
        ExamCase{
            "DoctorContains", {{"comdoktor", "veli"}}, {}, false, tr, {{"Doctor", "Dr. Ali Veli"}}, true},
        ExamCase{"FeeContains", {{"txtucret", "50"}}, {}, false, tr, {{"Fee", "150,00"}}, true},
        // Numbers read with either decimal separator, the field's up to the first other character.
        ExamCase{"MinimumRegionalDecimal", {{"txtateş0", "37,5"}}, {}, false, tr, {{"Fever", "37,8"}}, true},
        ExamCase{"MinimumBelow", {{"txtateş0", "37,5"}}, {}, false, tr, {{"Fever", "37,2"}}, false},
        ExamCase{"MaximumReadsLeadingNumber",
                 {{"txtsistol1", "140"}},
                 {},
                 false,
                 tr,
                 {{"Systol", "130/80"}},
                 true},
        ExamCase{"MinimumEmptyReadsZero", {{"txtnabız0", "60"}}, {}, false, tr, {{"Pulse", ""}}, false},
        ExamCase{"MaximumEmptyReadsZero", {{"txtnabız1", "100"}}, {}, false, tr, {{"Pulse", ""}}, true},
        ExamCase{"MaximumWithoutValue", {{"txtnabız1", "100"}}, {}, false, tr, {}, false},
        // The obstetric boxes: exact in the Turkish search, contained in the plain one.
        ExamCase{"ExactTurkish", {{"txtg", "1"}}, {}, false, tr, {{"G", "10"}}, false},
        ExamCase{"ExactTurkishEqual", {{"txtg", "1"}}, {}, false, tr, {{"G", "1"}}, true},
        ExamCase{"ContainedPlain", {{"txtg", "1"}}, {}, false, en, {{"G", "10"}}, true},
        // Marital status and risk flags narrow the list but list nothing alone.
        ExamCase{
            "PositionAlone", {{"ComMedeniDurum", "Evli"}}, {}, false, tr, {{"Marital status", 2}}, false, 2},
        ExamCase{"PositionWithRange",
                 {{"ComMedeniDurum", "Evli"}},
                 {},
                 true,
                 tr,
                 {{"Marital status", 2}},
                 true,
                 2},
        ExamCase{
            "PositionOther", {{"ComMedeniDurum", "Evli"}}, {}, true, tr, {{"Marital status", 1}}, false, 2},
        ExamCase{"FlagAlone", {}, {"ChkHT"}, false, tr, {{"HT", "1"}}, false},
        ExamCase{"FlagWithRange", {}, {"ChkHT"}, true, tr, {{"HT", "1"}}, true},
        ExamCase{"FlagNotSet", {}, {"Chkstres"}, true, tr, {{"Stress", "0"}}, false},
        ExamCase{"FlagWithoutValue", {}, {"ChkDM"}, true, tr, {}, false},
        ExamCase{"RangeAlone", {}, {}, true, tr, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

class ExamScan : public ::testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// The range holds its first and last day; the list is in date order; another speciality's
// examinations never show.
TEST_F(ExamScan, DateRangeKeepsBothEndsInDateOrderForTheSpecialityOnly)
{
    addExamination(1, QStringLiteral("Ayşe Kaya"), day.addDays(2), examSpeciality);
    addExamination(2, QStringLiteral("Ayşe Kaya"), day, examSpeciality);
    addExamination(3, QStringLiteral("Ayşe Kaya"), day.addDays(3), examSpeciality);
    addExamination(4, QStringLiteral("Ayşe Kaya"), day.addDays(1), 1);
    addExamination(5, QStringLiteral("Ayşe Kaya"), day.addDays(-1), examSpeciality);
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day.addDays(2));
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, examSpeciality)), (QList<qint64>{2, 1}));
    criteria.dateRange = std::make_pair(day.addDays(2), day);
    EXPECT_TRUE(findExaminations(criteria, Folding::Turkish, examSpeciality).isEmpty());
}

// A search by a diagnosis over all years: the examinations of the speciality whose diagnosis
// holds the text, in date order whatever their record numbers; another speciality's, one
// without a date and one without a diagnosis never show.
TEST_F(ExamScan, DiagnosisOverAllYearsKeepsTheSpecialityInDateOrder)
{
    const struct {
        int number;
        QDate day;
        int speciality;
        const char* diagnosis;
    } records[] = {
        {1, day.addYears(-3), examSpeciality, "akut GRİP"},
        {2, day.addYears(-9), examSpeciality, "grip"},
        {3, day, 1, "grip"},
        {4, day.addDays(5), examSpeciality, "nezle"},
        {5, day.addYears(-1), examSpeciality, "Grip, ateş"},
        {6, day.addYears(-2), examSpeciality, nullptr},
        {7, day.addYears(-4), examSpeciality, "grip"},
    };
    for (const auto& record : records) {
        addExamination(record.number, QStringLiteral("Ayşe Kaya"), record.day, record.speciality);
        setExamFields(record.number,
                      {{"Diagnosis",
                        record.diagnosis ? dao::Value(QString::fromUtf8(record.diagnosis)) : dao::Value()}});
    }
    setExamFields(7, {{"Date", dao::Value()}});
    ExamCriteria criteria;
    criteria.texts.insert(QStringLiteral("txtteşhis"), QStringLiteral("grip"));
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, examSpeciality)), (QList<qint64>{2, 1, 5}));
    criteria.dateRange = std::make_pair(day.addYears(-9), day.addYears(-2));
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, examSpeciality)), (QList<qint64>{2, 1}));
}

// The examinations of a person marked "¬" are left out while the lock is closed, also under
// the name written in other letter case.
TEST_F(ExamScan, HiddenPersonsFollowTheLock)
{
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(QStringLiteral("¬"))}});
    addPerson(QStringLiteral("Açık Kişi"));
    addExamination(1, QStringLiteral("Gizli Kişi"), day, examSpeciality);
    addExamination(2, QStringLiteral("Açık Kişi"), day, examSpeciality);
    addExamination(3, QStringLiteral("Kartı Yok"), day, examSpeciality);
    addExamination(4, QStringLiteral("GİZLİ KİŞİ"), day, examSpeciality);
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    setLockOpen(false);
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, examSpeciality)), (QList<qint64>{2, 3}));
    setLockOpen(true);
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, examSpeciality)),
              (QList<qint64>{1, 2, 3, 4}));
}

// A number typed or stored with either decimal separator is read alike under Turkish and
// English regional settings: "36.6" is never 366, nor "38,5" 38.
TEST_F(ExamScan, NumbersReadWithEitherSeparatorUnderEveryRegionalSetting)
{
    addExamination(1, QStringLiteral("Ayşe Kaya"), day, examSpeciality);
    struct NumberCase {
        const char* typedMinimum;
        const char* typedMaximum;
        const char* storedFever;
        bool found;
    };
    const NumberCase cases[] = {
        {"36.6", "", "36,8", true},   {"36.6", "", "36,5", false}, {"38,5", "", "38.6", true},
        {"38,5", "", "38.4", false},  {"", "36.6", "36,6", true},  {"", "38,5", "38,6 C", false},
        {"37", "37,5", "37.2", true}, {"", "36.6", "366", false},
    };
    for (const basic::RegionalSettings& region :
         {basic::RegionalSettings::turkish(), basic::RegionalSettings::englishUS()}) {
        basic::setRegionalSettings(region);
        for (const NumberCase& c : cases) {
            setExamFields(1, {{"Fever", dao::Value(QString::fromUtf8(c.storedFever))}});
            ExamCriteria criteria;
            for (const auto& [box, text] :
                 {std::pair{"txtateş0", c.typedMinimum}, std::pair{"txtateş1", c.typedMaximum}})
                if (*text)
                    criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
            EXPECT_EQ(unreadNumberBox(criteria), QString());
            EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, examSpeciality)),
                      c.found ? QList<qint64>{1} : QList<qint64>{})
                << region.decimalSeparator.toLatin1() << " " << c.typedMinimum << "-" << c.typedMaximum << " "
                << c.storedFever;
        }
    }
}

// The plan SQLite makes for a statement on the main database, one line per step.
QStringList queryPlan(const QString& sql, const std::vector<dao::Value>& parameters)
{
    const dao::RowTest test = [](const dao::RowTestValues&) { return true; };
    const bool tests = sql.contains(QStringLiteral(":rowtest"));
    dao::RowReader plan(dbCorvane, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, parameters,
                        dao::RowReader::Through::DatabaseConnection, tests ? &test : nullptr);
    QStringList steps;
    while (plan.next())
        steps << QString::fromUtf8(plan.utf8(3));
    return steps;
}

const QString diagnosisIndex = QStringLiteral("INDEX Physical Exam\u001FSpecialityDiagnosis (Speciality=?");
const QString dateIndex = QStringLiteral("INDEX Physical Exam\u001FDate (Date");
const QString nameIndex = QStringLiteral("INDEX Physical Exam\u001FName (Name=?)");
const QString wholeTable = QStringLiteral("SCAN Physical Exam");

class ExamPlans : public ::testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// A search by a diagnosis without a period reads the index on the speciality and the diagnosis
// and tests the diagnosis there (it is given the index's column alone); with a period it reads
// the date index; a search that gives no diagnosis, the radiology report search among them,
// never takes the diagnosis index.
TEST_F(ExamPlans, OnlyTheSearchByADiagnosisWithoutAPeriodReadsTheDiagnosisIndex)
{
    const struct {
        const char* name;
        bool reports;
        std::vector<std::pair<const char*, const char*>> typed;
        bool dateRange;
        Folding folding;
        const QString& read;
    } cases[] = {
        {"DiagnosisTurkish", false, {{"txtteşhis", "grip"}}, false, Folding::Turkish, diagnosisIndex},
        {"DiagnosisPlain", false, {{"txtteşhis", "grip"}}, false, Folding::Plain, diagnosisIndex},
        {"DiagnosisAndComplain", false, {{"txtşikayet", "ağrı"}, {"txtteşhis", "grip"}}, false, Folding::Turkish,
         diagnosisIndex},
        {"DiagnosisInAPeriod", false, {{"txtteşhis", "grip"}}, true, Folding::Turkish, dateIndex},
        {"PeriodAlone", false, {}, true, Folding::Turkish, dateIndex},
        {"ComplainAlone", false, {{"txtşikayet", "ağrı"}}, false, Folding::Turkish, wholeTable},
        {"DoctorAlone", false, {{"comdoktor", "veli"}}, false, Folding::Plain, wholeTable},
        {"ReportText", true, {{"txtrapor", "grip"}}, false, Folding::Turkish, wholeTable},
        {"ReportSampleInAPeriod", true, {{"txtornek", "akciğer"}}, true, Folding::Turkish, dateIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExamCriteria criteria;
        for (const auto& [box, text] : c.typed)
            criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
        if (c.dateRange)
            criteria.dateRange = std::make_pair(day, day.addYears(1));
        const ScanStatement statement =
            c.reports ? radiologyReportScanStatement(criteria, c.folding, examSpeciality)
                      : examinationScanStatement(criteria, c.folding, examSpeciality);
        const QStringList plan = queryPlan(statement.sql, statement.parameters);
        ASSERT_FALSE(plan.isEmpty());
        EXPECT_TRUE(plan.first().contains(c.read)) << plan.join(u" | ").toStdString();
        // The diagnosis is tested on the index entry: its call names no column the index lacks.
        if (&c.read == &diagnosisIndex) {
            EXPECT_TRUE(statement.sql.contains(QStringLiteral("row_test(:rowtest,0,\"Diagnosis\")")))
                << statement.sql.toStdString();
        }
    }
}

// The other statements on the examinations that name the speciality keep the index they were
// made for: the day's examinations of a speciality, a person's visits and a person's record
// of one day.
TEST_F(ExamPlans, StatementsWithoutADiagnosisKeepTheirIndexes)
{
    const dao::Value number(qint64(1)), person(QStringLiteral("Ayşe Kaya")), onDay(day);
    const dao::Value ofSpeciality = dao::Value::integer(examSpeciality);
    const struct {
        const char* sql;
        std::vector<dao::Value> parameters;
        const QString& read;
    } cases[] = {
        {"SELECT \"Name\" FROM \"Physical Exam\" WHERE \"Speciality\" = ? AND \"Date\" = ? ORDER BY \"Count\"",
         {ofSpeciality, onDay},
         dateIndex},
        {"SELECT \"Count\", \"Name\", \"Speciality\" FROM \"Physical Exam\" WHERE \"Date\" = ? AND "
         "\"Speciality\" = ? ORDER BY \"Count\"",
         {onDay, ofSpeciality},
         dateIndex},
        {"SELECT \"Count\", \"Date\", \"Name\" FROM \"Physical Exam\" WHERE \"Name\" = ? AND \"Speciality\" = ?",
         {person, ofSpeciality},
         nameIndex},
        {"SELECT \"Count\", \"Name\" FROM \"Physical Exam\" WHERE \"Name\" = ? AND \"Date\" >= ? AND \"Date\" < ? "
         "AND \"Speciality\" = ?",
         {person, onDay, dao::Value(day.addDays(1)), ofSpeciality},
         nameIndex},
        {"SELECT \"Count\", \"Name\" FROM \"Physical Exam\" WHERE \"Name\" = ? AND \"Date\" = ? AND \"Count\" <> ? "
         "AND \"Speciality\" = ?",
         {person, onDay, number, ofSpeciality},
         dateIndex},
        {"SELECT \"Count\" FROM \"Physical Exam\" WHERE \"Speciality\" = ?", {ofSpeciality}, wholeTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QStringList plan = queryPlan(QString::fromUtf8(c.sql), c.parameters);
        ASSERT_FALSE(plan.isEmpty());
        EXPECT_TRUE(plan.first().contains(c.read)) << plan.join(u" | ").toStdString();
    }
}

// A number box whose text is no number (out of range, a unit, a word) is named, so the window
// refuses the search; the other boxes take any text.
TEST(ExamNumberBoxes, ATextThatIsNoNumberIsRefused)
{
    const std::pair<const char*, const char*> refused[] = {
        {"txtateş0", "1e309"}, {"txtnabız1", "80/dk"}, {"txtsistol0", "abc"}, {"txtkilo1", "5,"}};
    for (const auto& [box, text] : refused) {
        ExamCriteria criteria;
        criteria.texts.insert(QStringLiteral("txtteşhis"), QStringLiteral("1e309"));
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
        EXPECT_EQ(unreadNumberBox(criteria), QString::fromUtf8(box)) << text;
    }
    ExamCriteria given;
    given.texts.insert(QStringLiteral("txtteşhis"), QStringLiteral("1e309"));
    given.texts.insert(QStringLiteral("txtboy0"), QStringLiteral(" 1.75 "));
    EXPECT_EQ(unreadNumberBox(given), QString());
}

} // namespace
