// The special-record scans over operations, echocardiographies, exercise tests and
// angiographies: each kind's criteria alone and in combination as a table of cases (Turkish
// letters, fields without a value, the floors and the ejection fraction as numbers with
// either separator), the date range's ends, the order by the exact time of each record, the
// speciality and hidden persons.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/ClinicalRecordSearch.h"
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
// The speciality passed to the scans below, and the one most stored records carry; a record stored
// under another number must stay out of the results.
constexpr int cardiology = 10;

// Names the table that holds a kind's records. Angiography leaves the switch by its break and
// takes the last return, so the function returns a name on every path; with no default label, a
// compiler can still warn when a new kind is not handled.
const char* tableOf(SpecialKind kind)
{
    switch (kind) {
    case SpecialKind::Operation:
        return "Operation";
    case SpecialKind::Echocardiography:
        return "Echo";
    case SpecialKind::ExerciseTest:
        return "Efor";
    case SpecialKind::Angiography:
        break;
    }
    return "Angio";
}

// Stores one record in the kind's table. The row goes in first with its number, person, time and
// speciality, and the other fields are then filled by updates that look the row up by its number.
// The number must therefore be unique within the table, though the same number may be used again
// for another kind.
void addRecord(SpecialKind kind, qint64 number, const QString& name, const QDateTime& when, int speciality,
               const Fields& fields = {})
{
    // The table name is put into the statement as quoted text because SQL parameters can stand
    // only for values, not for identifiers; the values themselves are bound.
    const QString table = QString::fromUtf8(tableOf(kind));
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO \"%1\" (\"Count\",\"Name\",\"Date\",\"Speciality\") VALUES (?,?,?,?)").arg(table),
        {dao::Value(number), dao::Value(name), dao::Value(when), dao::Value::integer(speciality)});
    // Must follow the insert, since an update of a row that does not exist yet changes nothing.
    // Fields not given here are not written at all, which is how the cases with {} get a record
    // without values.
    setRecordFields(table, number, fields);
}

// One row of the case tables: the texts typed, by box name, the folding, the fields stored and
// whether the record must be found. The name becomes part of the test's name, so it must be unique
// within its suite and keep to plain letters, digits and underscores. With dateRange left false
// the typed texts alone must list the record.
struct SpecialCase {
    const char* name;
    SpecialKind kind;
    std::vector<std::pair<const char*, const char*>> typed;
    Folding folding;
    Fields fields;
    bool found;
    bool dateRange = false;
};

// Opens the databases for each case; the hooks in the test support close them afterwards. Each
// case stores its own record 7, so it relies on no earlier case's record being in the table.
class SpecialCriteriaCases : public ::testing::TestWithParam<SpecialCase> {
protected:
    void SetUp() override { openDatabases(); }
};

// Stores a single record and compares the whole result list with {7} or an empty one, so a record
// listed twice fails as well as one that is missing.
TEST_P(SpecialCriteriaCases, RecordIsListedExactlyWhenEveryGivenCriterionHolds)
{
    const SpecialCase& test = GetParam();
    addRecord(test.kind, 7, QStringLiteral("Ayşe Kaya"), QDateTime(day, QTime(9, 0)), cardiology, test.fields);
    ExamCriteria criteria;
    // Box names such as txtöntanı hold letters outside ASCII, so both parts must be read as UTF-8
    // to match the keys the scan looks up.
    for (const auto& [box, text] : test.typed)
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
    // A range of one day still holds the record of 9:00, as its end covers the full day. It is set
    // only on request, because a range lists records by itself and would hide whether a text can
    // do so.
    if (test.dateRange)
        criteria.dateRange = std::make_pair(day, day);
    EXPECT_EQ(counts(findSpecialRecords(test.kind, criteria, test.folding, cardiology)),
              test.found ? QList<qint64>{7} : QList<qint64>{});
}

using findertest::tr;
using findertest::en;
const SpecialKind op = SpecialKind::Operation;
const SpecialKind echo = SpecialKind::Echocardiography;
const SpecialKind efor = SpecialKind::ExerciseTest;
const SpecialKind angio = SpecialKind::Angiography;

// Three fields hold the word "apandisit", so the cases tell them apart by "akut", "perfore" and
// "flegmon". KIRIK separates the foldings: Turkish makes it "kırık", plain makes it "kirik".
const Fields operation{{"Hospital", dao::Value(QStringLiteral("Ata Hastanesi"))},
                       {"Doctor", dao::Value(QStringLiteral("Dr. Ali Veli"))},
                       {"Prodiagnosis", dao::Value(QStringLiteral("Akut apandisit"))},
                       {"Anesthetize", dao::Value(QStringLiteral("Spinal anestezi"))},
                       {"Operation", dao::Value(QStringLiteral("Apendektomi"))},
                       {"OpNot", dao::Value(QStringLiteral("İnsizyon McBurney"))},
                       {"Diagnosis", dao::Value(QStringLiteral("Perfore apandisit"))},
                       {"HP Diagnosis", dao::Value(QStringLiteral("Flegmonöz apandisit"))},
                       {"Complication", dao::Value(QStringLiteral("KIRIK"))}};
// The explanation mixes both capitals: Turkish folding gives "ileri derece ıskemı", so "ıskemı" is
// found and "iskemi" is not, while plain folding finds "iskemi". The ejection fraction is stored
// as text.
const Fields echoRecord{{"Doctor", dao::Value(QStringLiteral("Dr. Ali"))},
                        {"Atım Oranı", dao::Value(QStringLiteral("60"))},
                        {"Diagnosis", dao::Value(QStringLiteral("Mitral yetmezlik"))},
                        {"Explanation", dao::Value(QStringLiteral("İLERİ DERECE ISKEMI"))}};
// The column name "Explaination" differs from the "Explanation" of echocardiographies; both go
// into SQL as spelled here and must match their tables. The time "9:30" is text whose leading
// number is 9.
const Fields exercise{{"Doctor", dao::Value(QStringLiteral("ALİ VELİ"))},
                      {"Exercise time", dao::Value(QStringLiteral("9:30"))},
                      {"Heart rate", dao::Value(QStringLiteral("150"))},
                      {"Chest pain", dao::Value(QStringLiteral("Tipik göğüs ağrısı"))},
                      {"Arrhythmia type", dao::Value(QStringLiteral("VES"))},
                      {"Explaination", dao::Value(QStringLiteral("Test pozitif"))}};
const Fields angiography{{"Hospital", dao::Value(QStringLiteral("Anka Hastanesi"))},
                         {"Doctor", dao::Value(QStringLiteral("Dr. Can"))},
                         {"Left Ventricle", dao::Value(QStringLiteral("Normal"))},
                         {"Coronary arteries", dao::Value(QStringLiteral("LAD PROKSİMAL DARLIK"))},
                         {"Diagnosis", dao::Value(QStringLiteral("Koroner arter hastalığı"))},
                         {"Decision", dao::Value(QStringLiteral("Bypass"))}};

// The single-criterion rows tie each box to its own column. Several criteria must hold together:
// "ata" matches the hospital, but "karsinom" is not in the histology field, so OneFails finds
// nothing. In NullHospitalInRange the date fits and the missing hospital still excludes the
// record. A blank counts as a criterion and is found in "a b", whereas no text and no range lists
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Operations, SpecialCriteriaCases,
    ::testing::Values(
        SpecialCase{"Hospital", op, {{"comhastane", "ata"}}, tr, operation, true},
        SpecialCase{"Doctor", op, {{"comdoktor", "veli"}}, tr, operation, true},
        SpecialCase{"Prodiagnosis", op, {{"txtöntanı", "akut"}}, tr, operation, true},
        SpecialCase{"Anaesthesia", op, {{"txtanastezişekli", "spinal"}}, tr, operation, true},
        SpecialCase{"OperationText", op, {{"txtAmeliyat", "ektomi"}}, tr, operation, true},
        SpecialCase{"Note", op, {{"txtameliyatnotu", "insizyon"}}, tr, operation, true},
        SpecialCase{"Diagnosis", op, {{"txttanı", "perfore"}}, tr, operation, true},
        SpecialCase{"HpDiagnosis", op, {{"txtHPtanı", "flegmon"}}, tr, operation, true},
        SpecialCase{"Complication", op, {{"txtkomplikasyon", "kırık"}}, tr, operation, true},
        SpecialCase{"ComplicationDottedI", op, {{"txtkomplikasyon", "kirik"}}, tr, operation, false},
        SpecialCase{"ComplicationPlain", op, {{"txtkomplikasyon", "kirik"}}, en, operation, true},
        SpecialCase{"AllHold",
                    op,
                    {{"comhastane", "ata"}, {"comdoktor", "ali"}, {"txttanı", "apandisit"}},
                    tr,
                    operation,
                    true},
        SpecialCase{"OneFails", op, {{"comhastane", "ata"}, {"txtHPtanı", "karsinom"}}, tr, operation, false},
        // A field without a value fails its criterion in both foldings, the hospital too.
        SpecialCase{"NullHospitalTurkish", op, {{"comhastane", "ata"}}, tr, {}, false},
        SpecialCase{"NullHospitalInRange", op, {{"comhastane", "ata"}}, tr, {}, false, true},
        SpecialCase{"NullNotePlain", op, {{"txtameliyatnotu", "a"}}, en, {}, false},
        SpecialCase{"EmptyHospital", op, {{"comhastane", "a"}}, tr, {{"Hospital", dao::Value(QString())}}, false},
        SpecialCase{"BlankApplies", op, {{"txtAmeliyat", " "}}, tr, {{"Operation", dao::Value(QStringLiteral("a b"))}},
                    true},
        SpecialCase{"NoCriterion", op, {}, tr, operation, false},
        SpecialCase{"DateRangeAlone", op, {}, tr, {}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The ejection fraction is compared by value, not as part of a text: "55.5" typed equals "55,5"
// stored, while "1" does not match "10" although the text contains it. A field without a value is
// not taken for 0, so typing "0" does not find it.
INSTANTIATE_TEST_SUITE_P(
    Echocardiography, SpecialCriteriaCases,
    ::testing::Values(
        SpecialCase{"Doctor", echo, {{"Comdoktor2", "ali"}}, tr, echoRecord, true},
        SpecialCase{"Diagnosis", echo, {{"txtteşhis3", "mitral"}}, tr, echoRecord, true},
        SpecialCase{"Comment", echo, {{"txtyorum", "ileri"}}, tr, echoRecord, true},
        SpecialCase{"CommentDotless", echo, {{"txtyorum", "ıskemı"}}, tr, echoRecord, true},
        SpecialCase{"CommentDottedNotDotless", echo, {{"txtyorum", "iskemi"}}, tr, echoRecord, false},
        SpecialCase{"CommentPlain", echo, {{"txtyorum", "iskemi"}}, en, echoRecord, true},
        // The ejection fraction is a whole number: 60 and "60,0" match, 6 and 1 do not.
        SpecialCase{"EjectionFraction", echo, {{"txtEjeksiyonfraksiyonu", "60"}}, tr, echoRecord, true},
        SpecialCase{"EjectionFractionComma", echo, {{"txtEjeksiyonfraksiyonu", "60,0"}}, tr, echoRecord, true},
        SpecialCase{"EjectionFractionStoredComma", echo, {{"txtEjeksiyonfraksiyonu", "55.5"}}, tr,
                    {{"Atım Oranı", dao::Value(QStringLiteral("55,5"))}}, true},
        SpecialCase{"EjectionFractionDigit", echo, {{"txtEjeksiyonfraksiyonu", "6"}}, tr, echoRecord, false},
        SpecialCase{"EjectionFractionInside", echo, {{"txtEjeksiyonfraksiyonu", "1"}}, tr,
                    {{"Atım Oranı", dao::Value(QStringLiteral("10"))}}, false},
        SpecialCase{"EjectionFractionNull", echo, {{"txtEjeksiyonfraksiyonu", "0"}}, tr, {}, false},
        SpecialCase{"AllThree", echo, {{"Comdoktor2", "ali"}, {"txtteşhis3", "mitral"}, {"txtyorum", "derece"}}, tr,
                    echoRecord, true},
        SpecialCase{"ThirdFails", echo, {{"Comdoktor2", "ali"}, {"txtteşhis3", "mitral"}, {"txtyorum", "stenoz"}},
                    tr, echoRecord, false},
        SpecialCase{"NullComment", echo, {{"txtyorum", "a"}}, tr, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A floor is inclusive: a stored 150 passes 150 and fails 151. Stored text is read by its leading
// number with either separator, so "9:30" counts as 9, and "8,75" passes 8.5 but fails 9; cut to 8
// it would fail both. An empty text reads as 0, but a field without a value fails even the floor
// 0. FloorWithText is listed without a range because its comment criterion can list a record.
INSTANTIATE_TEST_SUITE_P(
    ExerciseTests, SpecialCriteriaCases,
    ::testing::Values(
        SpecialCase{"DoctorTurkish", efor, {{"ComDoktor3", "ali"}}, tr, exercise, true},
        SpecialCase{"DoctorPlain", efor, {{"ComDoktor3", "ali"}}, en, exercise, false},
        SpecialCase{"ChestPain", efor, {{"txtGöğüsAğrısı", "GÖĞÜS"}}, tr, exercise, true},
        SpecialCase{"Arrhythmia", efor, {{"txtAritmi", "ves"}}, tr, exercise, true},
        SpecialCase{"Comment", efor, {{"txtyorum1", "pozitif"}}, tr, exercise, true},
        SpecialCase{"PainAndComment", efor, {{"txtGöğüsAğrısı", "tipik"}, {"txtyorum1", "negatif"}}, tr, exercise,
                    false},
        // The floors narrow but list nothing by themselves.
        SpecialCase{"FloorAlone", efor, {{"txtUlaşılanKH", "100"}}, tr, exercise, false},
        SpecialCase{"HeartRateReached", efor, {{"txtUlaşılanKH", "150"}}, tr, exercise, true, true},
        SpecialCase{"HeartRateBelow", efor, {{"txtUlaşılanKH", "151"}}, tr, exercise, false, true},
        SpecialCase{"HeartRateEmptyReadsZero", efor, {{"txtUlaşılanKH", "1"}}, tr,
                    {{"Heart rate", dao::Value(QString())}}, false, true},
        SpecialCase{"HeartRateNull", efor, {{"txtUlaşılanKH", "0"}}, tr, {}, false, true},
        SpecialCase{"ExerciseTimeLeadingNumber", efor, {{"txtEgzersizSüresi", "9"}}, tr, exercise, true, true},
        SpecialCase{"ExerciseTimeComma", efor, {{"txtEgzersizSüresi", "8.5"}}, tr,
                    {{"Exercise time", dao::Value(QStringLiteral("8,75"))}}, true, true},
        SpecialCase{"ExerciseTimeShort", efor, {{"txtEgzersizSüresi", "9"}}, tr,
                    {{"Exercise time", dao::Value(QStringLiteral("8,75"))}}, false, true},
        SpecialCase{"FloorWithText", efor, {{"txtUlaşılanKH", "120"}, {"txtyorum1", "test"}}, tr, exercise, true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Angiographies, SpecialCriteriaCases,
    ::testing::Values(
        SpecialCase{"Hospital", angio, {{"ComHastane1", "anka"}}, tr, angiography, true},
        SpecialCase{"Doctor", angio, {{"Comdoktor4", "can"}}, tr, angiography, true},
        SpecialCase{"LeftVentricle", angio, {{"txtsolvyorum", "norm"}}, tr, angiography, true},
        SpecialCase{"CoronaryLowerCase", angio, {{"txtkayor", "proksimal"}}, tr, angiography, true},
        SpecialCase{"CoronaryInLeftVentricle", angio, {{"txtsolvyorum", "proksimal"}}, tr, angiography, false},
        SpecialCase{"Diagnosis", angio, {{"txtteşhis2", "HASTALIĞI"}}, tr, angiography, true},
        SpecialCase{"Decision", angio, {{"txtkarar", "bypass"}}, tr, angiography, true},
        SpecialCase{"NullDecision", angio, {{"txtkarar", "b"}}, tr, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The scans that need several records or look at the listed cells. They take no parameter, so they
// have a fixture of their own with the same opening of the databases.
class SpecialScan : public ::testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// The range holds its first and last day; other specialities' and other tables' records never
// show; the list follows the exact time of each record, not its day or its number.
TEST_F(SpecialScan, DateRangeEndsSpecialityAndExactOrder)
{
    const QString name = QStringLiteral("Ayşe Kaya");
    // The numbers run against the times on purpose: record 1 is the latest of those expected, and
    // 3 comes before 2 on the same day.
    addRecord(efor, 1, name, QDateTime(day.addDays(2), QTime(8, 0)), cardiology);
    addRecord(efor, 2, name, QDateTime(day, QTime(16, 30)), cardiology);
    addRecord(efor, 3, name, QDateTime(day, QTime(9, 15)), cardiology);
    // Inside the range, so only its speciality can keep it out.
    addRecord(efor, 4, name, QDateTime(day.addDays(1), QTime()), 2);
    // One minute before the range begins.
    addRecord(efor, 5, name, QDateTime(day.addDays(-1), QTime(23, 59)), cardiology);
    // An invalid time makes QDateTime start at midnight, so this is the first moment after the
    // range's last day; an end compared inclusively with the next midnight would let it in.
    addRecord(efor, 6, name, QDateTime(day.addDays(3), QTime()), cardiology);
    addRecord(echo, 8, name, QDateTime(day, QTime()), cardiology);
    ExamCriteria criteria;
    // From 10 to 12 March. Expected are 3 (10 March, 9:15), 2 (10 March, 16:30) and 1 (12 March,
    // 8:00); ordering by day and then number would give 2, 3, 1 instead.
    criteria.dateRange = std::make_pair(day, day.addDays(2));
    EXPECT_EQ(counts(findSpecialRecords(efor, criteria, Folding::Turkish, cardiology)), (QList<qint64>{3, 2, 1}));
    // A range whose ends are reversed is not swapped; it finds nothing.
    criteria.dateRange = std::make_pair(day.addDays(2), day);
    EXPECT_TRUE(findSpecialRecords(efor, criteria, Folding::Turkish, cardiology).isEmpty());
}

// The listed cells: doctor, fee and the kind's third column (the comment of echocardiographies
// and exercise tests, the diagnosis of the others).
TEST_F(SpecialScan, CellsCarryTheKindsThirdColumn)
{
    // Record number 1 can serve for each kind because each has its own table.
    for (SpecialKind kind : {op, echo, efor, angio}) {
        const char* comment = kind == echo ? "Explanation" : kind == efor ? "Explaination" : "Diagnosis";
        addRecord(kind, 1, QStringLiteral("Ayşe Kaya"), QDateTime(day, QTime()), cardiology,
                  {{"Doctor", dao::Value(QStringLiteral("Dr. Can"))},
                   {"Fee", dao::Value(QStringLiteral("12,50"))},
                   {comment, dao::Value(QStringLiteral("üçüncü"))}});
        ExamCriteria criteria;
        criteria.dateRange = std::make_pair(day, day);
        const QList<FoundExamination> found = findSpecialRecords(kind, criteria, Folding::Turkish, cardiology);
        // Stops the test here when the count is wrong, as the checks below read the first element
        // and would run past an empty list.
        ASSERT_EQ(found.size(), 1) << tableOf(kind);
        EXPECT_EQ(found[0].name, QStringLiteral("Ayşe Kaya"));
        EXPECT_EQ(found[0].date, day);
        EXPECT_EQ(found[0].doctor, QStringLiteral("Dr. Can"));
        EXPECT_EQ(found[0].fee, QStringLiteral("12,50"));
        // The diagnosis member carries the third column whatever the kind, so for
        // echocardiographies and exercise tests it holds the comment.
        EXPECT_EQ(found[0].diagnosis, QStringLiteral("üçüncü")) << tableOf(kind);
    }
}

// The records of a person marked "¬" are left out while the lock is closed; a record whose
// person has no card stays.
TEST_F(SpecialScan, HiddenPersonsFollowTheLock)
{
    // Records refer to persons by name, so the names given here must match those of the records
    // below exactly.
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(QStringLiteral("¬"))}});
    addPerson(QStringLiteral("Açık Kişi"));
    addRecord(op, 1, QStringLiteral("Gizli Kişi"), QDateTime(day, QTime(8, 0)), cardiology);
    addRecord(op, 2, QStringLiteral("Açık Kişi"), QDateTime(day, QTime(9, 0)), cardiology);
    addRecord(op, 3, QStringLiteral("Kartı Yok"), QDateTime(day, QTime(10, 0)), cardiology);
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    // The same records and criteria are scanned twice, so the lock alone accounts for the
    // difference between the two lists.
    setLockOpen(false);
    EXPECT_EQ(counts(findSpecialRecords(op, criteria, Folding::Turkish, cardiology)), (QList<qint64>{2, 3}));
    setLockOpen(true);
    EXPECT_EQ(counts(findSpecialRecords(op, criteria, Folding::Turkish, cardiology)), (QList<qint64>{1, 2, 3}));
}

// The number boxes refuse a text that is no number, but for the floors, which read their
// leading number (0 without one); the floors alone cannot list a record.
TEST(SpecialCriteria, NumberBoxesAndTheBoxesThatList)
{
    ExamCriteria criteria;
    // A text with no leading number, one too large for a double and one with a decimal comma.
    // Inserting under the same key replaces the text of the round before, and an empty result
    // means that no box was refused.
    for (const char* floor : {"abc", "1e309", "150,5"}) {
        criteria.texts.insert(QStringLiteral("txtUlaşılanKH"), QString::fromLatin1(floor));
        criteria.texts.insert(QStringLiteral("txtEgzersizSüresi"), QString::fromLatin1(floor));
        EXPECT_EQ(unreadNumberBox(efor, criteria), QString()) << floor;
    }
    // The percent sign stands before the digits, so this is no number; the answer is the name of
    // the box to be corrected. The floor texts of the loop are still in the criteria and do not
    // affect the echocardiography check.
    criteria.texts.insert(QStringLiteral("txtEjeksiyonfraksiyonu"), QStringLiteral("%60"));
    EXPECT_EQ(unreadNumberBox(echo, criteria), QStringLiteral("txtEjeksiyonfraksiyonu"));
    EXPECT_FALSE(listsByItself(efor, QStringLiteral("txtUlaşılanKH")));
    EXPECT_FALSE(listsByItself(efor, QStringLiteral("txtEgzersizSüresi")));
    EXPECT_TRUE(listsByItself(efor, QStringLiteral("txtyorum1")));
    EXPECT_TRUE(listsByItself(echo, QStringLiteral("txtEjeksiyonfraksiyonu")));
    // The answer depends on the kind: txtyorum1 is the comment box of exercise tests, while
    // echocardiographies use txtyorum.
    EXPECT_FALSE(listsByItself(echo, QStringLiteral("txtyorum1")));
}

} // namespace
