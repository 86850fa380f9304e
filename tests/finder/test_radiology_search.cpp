// The radiology report scan: each criterion alone and in combination as a table of cases
// (Turkish letters, fields without a value, the fee as text), the date range's ends, the order
// by the exact time of each report, the speciality and hidden persons.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/ExamSearch.h"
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
constexpr int radiology = 14;

void setRadiologyFields(qint64 number, const Fields& fields)
{
    setRecordFields(QStringLiteral("Physical Exam"), number, fields);
}

struct RadiologyReportCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;
    Folding folding;
    Fields fields;
    bool found;
};

class ReportCriteriaCases : public ::testing::TestWithParam<RadiologyReportCase> {
protected:
    void SetUp() override { openDatabases(); }
};

TEST_P(ReportCriteriaCases, ReportIsListedExactlyWhenEveryGivenCriterionHolds)
{
    const RadiologyReportCase& test = GetParam();
    addExamination(1, QStringLiteral("Ayşe Kaya"), day, radiology);
    setRadiologyFields(1, test.fields);
    ExamCriteria criteria;
    for (const auto& [box, text] : test.typed)
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
    EXPECT_EQ(counts(findRadiologyReports(criteria, test.folding, radiology)),
              test.found ? QList<qint64>{1} : QList<qint64>{});
}

using findertest::en;
using findertest::tr;
const Fields radiologyReport{{"Physical Exam2", "Akciğer grafisi"},
                             {"Physical Exam4", "İstanbul: sol akciğerde ılık opasite"},
                             {"Doctor", "Dr. Ali Veli"},
                             {"Fee", "150.00"}};

INSTANTIATE_TEST_SUITE_P(
    Criteria, ReportCriteriaCases,
    ::testing::Values(
        RadiologyReportCase{"SampleAlone", {{"txtornek", "grafi"}}, tr, radiologyReport, true},
        RadiologyReportCase{"SampleOther", {{"txtornek", "tomografi"}}, tr, radiologyReport, false},
        RadiologyReportCase{"ReportTextAlone", {{"txtrapor", "opasite"}}, tr, radiologyReport, true},
        RadiologyReportCase{"DoctorAlone", {{"comdoktor", "veli"}}, tr, radiologyReport, true},
        RadiologyReportCase{"FeeIsText", {{"txtucret", "50"}}, tr, radiologyReport, true},
        RadiologyReportCase{"FeeOther", {{"txtucret", "250"}}, tr, radiologyReport, false},
        // Every given criterion is applied: one that fails keeps the report out.
        RadiologyReportCase{
            "AllHold",
            {{"txtornek", "grafi"}, {"txtrapor", "sol"}, {"comdoktor", "ali"}, {"txtucret", "150"}},
            tr,
            radiologyReport,
            true},
        RadiologyReportCase{
            "LastFails",
            {{"txtornek", "grafi"}, {"txtrapor", "sol"}, {"comdoktor", "ali"}, {"txtucret", "99"}},
            tr,
            radiologyReport,
            false},
        RadiologyReportCase{
            "FirstFails", {{"txtornek", "mr"}, {"txtrapor", "sol"}}, tr, radiologyReport, false},
        // Turkish folding: "ist" finds İstanbul, not ISTANBUL; "ı" finds I and ı.
        RadiologyReportCase{"TurkishDottedI", {{"txtrapor", "ist"}}, tr, radiologyReport, true},
        RadiologyReportCase{
            "TurkishNotPlainI", {{"txtrapor", "ist"}}, tr, {{"Physical Exam4", "ISTANBUL"}}, false},
        RadiologyReportCase{"TurkishDotless", {{"txtrapor", "ılık"}}, tr, {{"Physical Exam4", "ILIK"}}, true},
        RadiologyReportCase{"TurkishDotlessNotI", {{"txtrapor", "ı"}}, tr, {{"Physical Exam4", "i"}}, false},
        RadiologyReportCase{"PlainI", {{"txtrapor", "ist"}}, en, {{"Physical Exam4", "ISTANBUL"}}, true},
        RadiologyReportCase{
            "PlainNotDottedI", {{"txtrapor", "ist"}}, en, {{"Physical Exam4", "İSTANBUL"}}, false},
        RadiologyReportCase{"BlanksCount", {{"txtrapor", "sol  akciğer"}}, tr, radiologyReport, false},
        // A field without a value fails its criterion, in both searches.
        RadiologyReportCase{"NullFieldTurkish", {{"comdoktor", "a"}}, tr, {}, false},
        RadiologyReportCase{"NullFieldPlain", {{"txtornek", "a"}}, en, {}, false},
        RadiologyReportCase{"NoCriterion", {}, tr, radiologyReport, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ReportScan : public ::testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// The range holds its first and last day; other specialities' records never show; the list
// follows the exact time of each report, not its day or its number.
TEST_F(ReportScan, DateRangeEndsSpecialityAndExactOrder)
{
    addExamination(1, QStringLiteral("Ayşe Kaya"), day.addDays(2), radiology);
    addExamination(2, QStringLiteral("Ayşe Kaya"), day, radiology);
    addExamination(3, QStringLiteral("Ayşe Kaya"), day, radiology);
    addExamination(4, QStringLiteral("Ayşe Kaya"), day.addDays(1), 20);
    addExamination(5, QStringLiteral("Ayşe Kaya"), day.addDays(-1), radiology);
    addExamination(6, QStringLiteral("Ayşe Kaya"), day.addDays(3), radiology);
    setRadiologyFields(2, {{"Date", dao::Value(QDateTime(day, QTime(16, 30)))}});
    setRadiologyFields(3, {{"Date", dao::Value(QDateTime(day, QTime(9, 15)))}});
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day.addDays(2));
    EXPECT_EQ(counts(findRadiologyReports(criteria, Folding::Turkish, radiology)), (QList<qint64>{3, 2, 1}));
    criteria.dateRange = std::make_pair(day.addDays(2), day);
    EXPECT_TRUE(findRadiologyReports(criteria, Folding::Turkish, radiology).isEmpty());
}

// The reports of a person marked "¬" are left out while the lock is closed; a report whose
// person has no card stays.
TEST_F(ReportScan, HiddenPersonsFollowTheLock)
{
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(QStringLiteral("¬"))}});
    addPerson(QStringLiteral("Açık Kişi"));
    addExamination(1, QStringLiteral("Gizli Kişi"), day, radiology);
    addExamination(2, QStringLiteral("Açık Kişi"), day, radiology);
    addExamination(3, QStringLiteral("Kartı Yok"), day, radiology);
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    setLockOpen(false);
    EXPECT_EQ(counts(findRadiologyReports(criteria, Folding::Turkish, radiology)), (QList<qint64>{2, 3}));
    setLockOpen(true);
    EXPECT_EQ(counts(findRadiologyReports(criteria, Folding::Turkish, radiology)), (QList<qint64>{1, 2, 3}));
}

} // namespace
