// The examination scan: each kind of criterion as a table of cases (given or not, a match, a
// field without a value, Turkish letters, regional numbers), the criteria that mark nothing,
// the date range's ends, the speciality and hidden persons.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/ExamSearch.h"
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

const QDate day{2026, 3, 10};
constexpr int speciality = 20;

void setFields(int number, const Fields& fields)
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
    addExamination(1, QStringLiteral("Ayşe Kaya"), day, speciality);
    setFields(1, test.fields);
    ExamCriteria criteria;
    for (const auto& [box, text] : test.typed)
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
    for (const char* box : test.ticked)
        criteria.ticked.insert(QString::fromUtf8(box));
    criteria.maritalIndex = test.maritalIndex;
    if (test.dateRange)
        criteria.dateRange = std::make_pair(day, day);
    EXPECT_EQ(counts(findExaminations(criteria, test.folding, speciality)),
              test.found ? QList<qint64>{1} : QList<qint64>{});
}

const Folding tr = Folding::Turkish;
const Folding en = Folding::Plain;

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
    addExamination(1, QStringLiteral("Ayşe Kaya"), day.addDays(2), speciality);
    addExamination(2, QStringLiteral("Ayşe Kaya"), day, speciality);
    addExamination(3, QStringLiteral("Ayşe Kaya"), day.addDays(3), speciality);
    addExamination(4, QStringLiteral("Ayşe Kaya"), day.addDays(1), 1);
    addExamination(5, QStringLiteral("Ayşe Kaya"), day.addDays(-1), speciality);
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day.addDays(2));
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, speciality)), (QList<qint64>{2, 1}));
    criteria.dateRange = std::make_pair(day.addDays(2), day);
    EXPECT_TRUE(findExaminations(criteria, Folding::Turkish, speciality).isEmpty());
}

// The examinations of a person marked "¬" are left out while the lock is closed, also under
// the name written in other letter case.
TEST_F(ExamScan, HiddenPersonsFollowTheLock)
{
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(QStringLiteral("¬"))}});
    addPerson(QStringLiteral("Açık Kişi"));
    addExamination(1, QStringLiteral("Gizli Kişi"), day, speciality);
    addExamination(2, QStringLiteral("Açık Kişi"), day, speciality);
    addExamination(3, QStringLiteral("Kartı Yok"), day, speciality);
    addExamination(4, QStringLiteral("GİZLİ KİŞİ"), day, speciality);
    ExamCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    setLockOpen(false);
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, speciality)), (QList<qint64>{2, 3}));
    setLockOpen(true);
    EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, speciality)), (QList<qint64>{1, 2, 3, 4}));
}

// A number typed or stored with either decimal separator is read alike under Turkish and
// English regional settings: "36.6" is never 366, nor "38,5" 38.
TEST_F(ExamScan, NumbersReadWithEitherSeparatorUnderEveryRegionalSetting)
{
    addExamination(1, QStringLiteral("Ayşe Kaya"), day, speciality);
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
            setFields(1, {{"Fever", dao::Value(QString::fromUtf8(c.storedFever))}});
            ExamCriteria criteria;
            for (const auto& [box, text] :
                 {std::pair{"txtateş0", c.typedMinimum}, std::pair{"txtateş1", c.typedMaximum}})
                if (*text)
                    criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
            EXPECT_EQ(unreadNumberBox(criteria), QString());
            EXPECT_EQ(counts(findExaminations(criteria, Folding::Turkish, speciality)),
                      c.found ? QList<qint64>{1} : QList<qint64>{})
                << region.decimalSeparator.toLatin1() << " " << c.typedMinimum << "-" << c.typedMaximum << " "
                << c.storedFever;
        }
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
