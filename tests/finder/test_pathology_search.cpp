// The pathology report scan: each of the ten criteria alone and in combination as a table of
// cases (Turkish letters, fields without a value, blanks, "%" and "_" typed), the date range's
// ends, the order by the exact time of each report, the reports of every speciality and hidden
// persons.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/PathologySearch.h"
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

// Takes a full date and time, because the list is ordered by the moment of each report and not
// just by its day. The speciality has a default since the search takes none; only the scan test
// passes another value, to show that it makes no difference.
void addReport(qint64 number, const QString& name, const QDateTime& moment, int speciality = 9)
{
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO \"Pathology\" (\"Count\", \"Name\", \"Date\", \"Speciality\") VALUES (?, ?, ?, ?)"),
        {dao::Value(number), dao::Value(name), dao::Value(moment), dao::Value(speciality)});
}

// Fixes the table name for setRecordFields. The report must already have been added under this
// number.
void setPathologyFields(qint64 number, const Fields& fields)
{
    setRecordFields(QStringLiteral("Pathology"), number, fields);
}

// One row of the criteria table: the boxes filled in, the fields of the single stored report, and
// whether the report should be listed.
struct PathologyReportCase {
    const char* name;
    // Pairs of box name and typed text. The names are the keys that the search looks up in
    // ExamCriteria::texts, so they must be spelled exactly as pathologyCriteriaBoxes gives them,
    // Turkish letters and capitals included.
    std::vector<std::pair<const char*, const char*>> typed;
    Folding folding;
    // Columns to fill on the report; an empty list leaves it with only its number, name, date and
    // speciality.
    Fields fields;
    bool found;
};

class PathologyCriteriaCases : public ::testing::TestWithParam<PathologyReportCase> {
protected:
    void SetUp() override { openDatabases(); }
};

// Runs one report against one set of typed texts and compares the whole result, so a report listed
// twice also fails.
TEST_P(PathologyCriteriaCases, ReportIsListedExactlyWhenEveryGivenCriterionHolds)
{
    const PathologyReportCase& test = GetParam();
    addReport(1, QStringLiteral("Ayşe Kaya"), QDateTime(day, QTime(10, 0)));
    setPathologyFields(1, test.fields);
    // No date range is set, so the typed texts are the only criteria. That is why the case with no
    // text at all expects an empty list and not every report.
    ExamCriteria criteria;
    for (const auto& [box, text] : test.typed)
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
    EXPECT_EQ(counts(findPathologyReports(criteria, test.folding)),
              test.found ? QList<qint64>{1} : QList<qint64>{});
}

using findertest::en;
using findertest::tr;
// The shared report has text in all ten searched columns, so a case that misses does so because
// the text differs and not because the column is empty. The last value holds both "%" and "_" for
// the cases that type those characters, and the diagnosis has single blanks for the double blank
// case to miss.
const Fields pathologyReport{{"Alınma Yeri", "Sol meme dış kadran"},
                             {"Alınma Şekli", "Tru-cut biyopsi"},
                             {"klinik tanı", "Kitle"},
                             {"klinik bulgu", "Ele gelen sert nodül"},
                             {"Referance", "Dr. Ali Veli"},
                             {"Corvane Center", "Genel Cerrahi"},
                             {"Makroscopi", "Üç adet doku parçası"},
                             {"Microscopi", "İnvaziv duktal yapılar"},
                             {"Diagnosis", "İnvaziv duktal karsinom"},
                             {"Yorum", "%50 oranında östrojen_reseptörü"}};

// In LastOfTenFails nine texts match and only "negatif" is absent, so a scan that stopped early or
// accepted any one match would wrongly list the report. With plain folding "invaziv" becomes
// "INVAZIV", which differs from "İNVAZİV" in its dotted capitals. The stored "elli" has no percent
// sign; if "%" worked as an SQL wildcard it would match any text and the case would fail. The
// underscore case works the same way: as a wildcard, "_" would match the blank in "östrojen
// reseptörü".
INSTANTIATE_TEST_SUITE_P(
    Criteria, PathologyCriteriaCases,
    ::testing::Values(
        // Each criterion alone finds its own field, and misses with a text it does not hold.
        PathologyReportCase{"PlaceAlone", {{"txtAlınmayeri", "meme"}}, tr, pathologyReport, true},
        PathologyReportCase{"PlaceOther", {{"txtAlınmayeri", "akciğer"}}, tr, pathologyReport, false},
        PathologyReportCase{"MannerAlone", {{"txtAlınmaşekli", "tru-cut"}}, tr, pathologyReport, true},
        PathologyReportCase{"MannerOther", {{"txtAlınmaşekli", "eksizyon"}}, tr, pathologyReport, false},
        PathologyReportCase{
            "ClinicalDiagnosisAlone", {{"txtKliniktanı", "kitle"}}, tr, pathologyReport, true},
        PathologyReportCase{
            "ClinicalDiagnosisOther", {{"txtKliniktanı", "kist"}}, tr, pathologyReport, false},
        PathologyReportCase{"ClinicalFindingAlone", {{"txtKlinikbulgu", "nodül"}}, tr, pathologyReport, true},
        PathologyReportCase{"ClinicalFindingOther", {{"txtKlinikbulgu", "ağrı"}}, tr, pathologyReport, false},
        PathologyReportCase{"ReferrerAlone", {{"Comgönderendoktor", "veli"}}, tr, pathologyReport, true},
        PathologyReportCase{"ReferrerOther", {{"Comgönderendoktor", "Dr. Can"}}, tr, pathologyReport, false},
        PathologyReportCase{"DepartmentAlone", {{"comGönderenbölüm", "cerrahi"}}, tr, pathologyReport, true},
        PathologyReportCase{
            "DepartmentOther", {{"comGönderenbölüm", "dahiliye"}}, tr, pathologyReport, false},
        PathologyReportCase{"MacroscopyAlone", {{"txtmakroskopi", "doku"}}, tr, pathologyReport, true},
        PathologyReportCase{"MacroscopyOther", {{"txtmakroskopi", "kemik"}}, tr, pathologyReport, false},
        PathologyReportCase{"MicroscopyAlone", {{"txtmikroskopi", "yapılar"}}, tr, pathologyReport, true},
        PathologyReportCase{"MicroscopyOther", {{"txtmikroskopi", "hücre"}}, tr, pathologyReport, false},
        PathologyReportCase{"DiagnosisAlone", {{"txttanı", "karsinom"}}, tr, pathologyReport, true},
        PathologyReportCase{"DiagnosisOther", {{"txttanı", "lenfoma"}}, tr, pathologyReport, false},
        PathologyReportCase{"CommentAlone", {{"txtyorum", "östrojen"}}, tr, pathologyReport, true},
        PathologyReportCase{"CommentOther", {{"txtyorum", "progesteron"}}, tr, pathologyReport, false},
        // Every given criterion is applied: one that fails keeps the report out, wherever it stands.
        PathologyReportCase{"AllTenHold",
                            {{"txtAlınmayeri", "sol"},
                             {"txtAlınmaşekli", "cut"},
                             {"txtKliniktanı", "kit"},
                             {"txtKlinikbulgu", "sert"},
                             {"Comgönderendoktor", "ali"},
                             {"comGönderenbölüm", "genel"},
                             {"txtmakroskopi", "üç"},
                             {"txtmikroskopi", "duktal"},
                             {"txttanı", "invaziv"},
                             {"txtyorum", "oran"}},
                            tr,
                            pathologyReport,
                            true},
        PathologyReportCase{"LastOfTenFails",
                            {{"txtAlınmayeri", "sol"},
                             {"txtAlınmaşekli", "cut"},
                             {"txtKliniktanı", "kit"},
                             {"txtKlinikbulgu", "sert"},
                             {"Comgönderendoktor", "ali"},
                             {"comGönderenbölüm", "genel"},
                             {"txtmakroskopi", "üç"},
                             {"txtmikroskopi", "duktal"},
                             {"txttanı", "invaziv"},
                             {"txtyorum", "negatif"}},
                            tr,
                            pathologyReport,
                            false},
        PathologyReportCase{
            "FirstFails", {{"txtAlınmayeri", "sağ"}, {"txttanı", "karsinom"}}, tr, pathologyReport, false},
        PathologyReportCase{"ReferrerFailsAmongOthers",
                            {{"txttanı", "karsinom"}, {"Comgönderendoktor", "zeki"}},
                            tr,
                            pathologyReport,
                            false},
        // Turkish folding: "i" finds i and İ, not I or ı; "ı" finds ı and I, not i or İ.
        PathologyReportCase{"TurkishIFindsDotted", {{"txttanı", "invaziv"}}, tr, pathologyReport, true},
        PathologyReportCase{"TurkishINotDotless", {{"txttanı", "i"}}, tr, {{"Diagnosis", "KARSINOM"}}, false},
        PathologyReportCase{"TurkishDotlessFindsI", {{"txttanı", "ı"}}, tr, {{"Diagnosis", "KIST"}}, true},
        PathologyReportCase{
            "TurkishDotlessNotDotted", {{"txttanı", "ı"}}, tr, {{"Diagnosis", "kist İ"}}, false},
        PathologyReportCase{"TurkishOtherLetters", {{"txtmakroskopi", "ÜÇ ADET"}}, tr, pathologyReport, true},
        // Plain folding: letter case only.
        PathologyReportCase{"PlainCase", {{"txtKliniktanı", "KITLE"}}, en, pathologyReport, true},
        PathologyReportCase{
            "PlainINotDotted", {{"txttanı", "invaziv"}}, en, {{"Diagnosis", "İNVAZİV"}}, false},
        // The box is used whole: blanks count.
        PathologyReportCase{"BlankFindsBlank", {{"txtKliniktanı", " "}}, tr, {{"klinik tanı", "a b"}}, true},
        PathologyReportCase{"BlankNotWithout", {{"txtKliniktanı", " "}}, tr, {{"klinik tanı", "ab"}}, false},
        PathologyReportCase{
            "DoubleBlankCounts", {{"txttanı", "duktal  karsinom"}}, tr, pathologyReport, false},
        // "%" and "_" are letters like any other, never patterns.
        PathologyReportCase{"PercentItself", {{"txtyorum", "%50"}}, tr, pathologyReport, true},
        PathologyReportCase{"PercentNotAny", {{"txtyorum", "%"}}, tr, {{"Yorum", "elli"}}, false},
        PathologyReportCase{"UnderscoreItself", {{"txtyorum", "östrojen_r"}}, tr, pathologyReport, true},
        PathologyReportCase{
            "UnderscoreNotAny", {{"txtyorum", "östrojen_r"}}, tr, {{"Yorum", "östrojen reseptörü"}}, false},
        // A field without a value fails its criterion, in both foldings.
        PathologyReportCase{"NullFieldTurkish", {{"comGönderenbölüm", "a"}}, tr, {}, false},
        PathologyReportCase{"NullFieldPlain", {{"txtyorum", " "}}, en, {}, false},
        PathologyReportCase{"NoCriterion", {}, tr, pathologyReport, false}),
    [](const auto& info) { return std::string(info.param.name); });

// For tests that need several reports or look at more than the record numbers; each one builds its
// own set of reports.
class PathologyScan : public ::testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// The range holds its first and last day; the reports of every speciality are read; the list
// follows the exact time of each report: one dated after noon stays on its own day, before the
// next morning's.
TEST_F(PathologyScan, DateRangeEndsEverySpecialityAndExactOrder)
{
    // Has the lowest number but falls on the second day, so order by number and order by time
    // disagree.
    addReport(1, QStringLiteral("Ayşe Kaya"), QDateTime(day.addDays(1), QTime(8, 0)));
    // An afternoon time: if moments were rounded to the nearest day, this report would move to the
    // following day and lose its place before report 1.
    addReport(2, QStringLiteral("Ayşe Kaya"), QDateTime(day, QTime(16, 30)));
    // Stored under another speciality and earlier on the same day than report 2, so it checks both
    // that it is read and that the time decides the order within a day.
    addReport(3, QStringLiteral("Ayşe Kaya"), QDateTime(day, QTime(9, 15)), 20);
    // Late on the last day. A comparison with midnight at the start of that day would drop it.
    addReport(4, QStringLiteral("Ayşe Kaya"), QDateTime(day.addDays(2), QTime(23, 59)));
    // One minute before the range begins.
    addReport(5, QStringLiteral("Ayşe Kaya"), QDateTime(day.addDays(-1), QTime(23, 59)));
    // Midnight straight after the last day, the first moment that must stay out. An upper end that
    // included this midnight would let it in.
    addReport(6, QStringLiteral("Ayşe Kaya"), QDateTime(day.addDays(3), QTime(0, 0)));
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day.addDays(2));
    // By time: 3 at 9:15 and 2 at 16:30 on the first day, 1 on the next morning, 4 on the last
    // evening. Reports 5 and 6 fall just outside on either side.
    EXPECT_EQ(counts(findPathologyReports(criteria, Folding::Turkish)), (QList<qint64>{3, 2, 1, 4}));
    // A first day after the last finds nothing.
    criteria.dateRange = std::make_pair(day.addDays(2), day);
    // The two ends are taken as given and not exchanged, or the four reports would be found again.
    EXPECT_TRUE(findPathologyReports(criteria, Folding::Turkish).isEmpty());
    // Without a range a criterion searches every report, in the same order.
    criteria.dateRange.reset();
    // With the range removed, this text becomes the only criterion. Reports 3, 4 and 6 never get a
    // value in that column and so drop out.
    criteria.texts.insert(QStringLiteral("txtAlınmayeri"), QStringLiteral("x"));
    // The three fields are filled in an order that matches neither the dates nor the numbers, so
    // the expected 5, 2, 1 can only come from sorting by time. Report 5 was outside the earlier
    // range and now comes first.
    setPathologyFields(5, {{"Alınma Yeri", "x"}});
    setPathologyFields(1, {{"Alınma Yeri", "x"}});
    setPathologyFields(2, {{"Alınma Yeri", "x"}});
    EXPECT_EQ(counts(findPathologyReports(criteria, Folding::Turkish)), (QList<qint64>{5, 2, 1}));
}

// A found report carries its cells: the person, the doctor, the fee as stored and the whole
// diagnosis.
TEST_F(PathologyScan, FoundReportCarriesItsCells)
{
    addReport(7, QStringLiteral("Ayşe Kaya"), QDateTime(day, QTime(11, 0)));
    // The fee is stored as text with a comma, so any conversion to a number on the way to the
    // result would show in the check below.
    setPathologyFields(7, {{"Doctor", "Dr. Patolog"}, {"Fee", "150,00"}, {"Diagnosis", "Benign"}});
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    const QList<FoundExamination> found = findPathologyReports(criteria, Folding::Turkish);
    // Stops the test here if the count is wrong, because the lines below read the first element
    // and must not do so on an empty list.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].count, 7);
    // The report was stored at 11:00, but the result carries the day alone.
    EXPECT_EQ(found[0].date, day);
    EXPECT_EQ(found[0].name, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(found[0].doctor, QStringLiteral("Dr. Patolog"));
    // The comma and both zeros must survive: the fee is passed on as written and not formatted
    // anew.
    EXPECT_EQ(found[0].fee, QStringLiteral("150,00"));
    EXPECT_EQ(found[0].diagnosis, QStringLiteral("Benign"));
}

// The reports of a person marked "¬" are left out while the lock is closed; a report whose
// person has no card stays.
TEST_F(PathologyScan, HiddenPersonsFollowTheLock)
{
    // The card is linked to the report by the name alone, so the text must be the same in both
    // places.
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(QStringLiteral("¬"))}});
    addPerson(QStringLiteral("Açık Kişi"));
    addReport(1, QStringLiteral("Gizli Kişi"), QDateTime(day, QTime(9, 0)));
    addReport(2, QStringLiteral("Açık Kişi"), QDateTime(day, QTime(10, 0)));
    // No card is added under this name. The report must be listed in both states of the lock, so a
    // lookup that finds nobody must not count as hidden.
    addReport(3, QStringLiteral("Kartı Yok"), QDateTime(day, QTime(11, 0)));
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    // The state of the lock is set explicitly before each search, so neither result depends on how
    // the fixture leaves it.
    setLockOpen(false);
    EXPECT_EQ(counts(findPathologyReports(criteria, Folding::Turkish)), (QList<qint64>{2, 3}));
    setLockOpen(true);
    EXPECT_EQ(counts(findPathologyReports(criteria, Folding::Turkish)), (QList<qint64>{1, 2, 3}));
}

// Needs no fixture, as the list of names does not depend on a database. The comparison covers
// order, spelling and capitals: "Comgönderendoktor" and "comGönderenbölüm" begin differently, and
// the criteria table above uses the same strings as keys, so a renamed box has to be changed in
// both places.
TEST(PathologyCriteria, TheTenBoxesInTheirOrder)
{
    EXPECT_EQ(pathologyCriteriaBoxes(),
              (QStringList{QStringLiteral("txtAlınmayeri"), QStringLiteral("txtAlınmaşekli"),
                           QStringLiteral("txtKliniktanı"), QStringLiteral("txtKlinikbulgu"),
                           QStringLiteral("Comgönderendoktor"), QStringLiteral("comGönderenbölüm"),
                           QStringLiteral("txtmakroskopi"), QStringLiteral("txtmikroskopi"),
                           QStringLiteral("txttanı"), QStringLiteral("txtyorum")}));
}

} // namespace
