/*
 * Checks the growth reference tables and the age brackets laid over them. The first suite reads
 * the rows through referencePoints and referencePoint and holds them against hand-copied samples,
 * a generated list of ages, and rules on order, gaps and number format. The second suite asks
 * which bracket an age falls in and resolves the bracket's two ends back to rows through
 * referencePoint. The tests share only the constant sample rows, so they can run in any order.
 */
#include "growth/GrowthReferenceValues.h"
#include "growth/ReferenceBrackets.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

using namespace growth;

namespace {

// Joins the stored texts rather than parsed numbers, so a comparison also catches a change of
// format: "47.0" and "47" differ.
QString joined(const ReferencePoint& point)
{
    QStringList texts;
    for (const char* value : point.values)
        texts << QString::fromUtf8(value);
    return texts.join(QLatin1Char(' '));
}

// `values` holds nine texts split by single spaces: weight, height and head, each as P3, P50, P97.
// A value the table lacks is written "----", so a row keeps nine texts at every age.
struct SampleRow {
    Sex sex;
    int months;
    const char* values;
};

// Rows copied by hand from the published tables, at the ends of each table, where the tables
// change step and at a few places between.
const SampleRow samples[] = {
    {Sex::Girl, 0, "2350 3300 4300 47.0 51.2 56.4 32.7 35.2 36.7"},
    {Sex::Girl, 2, "3500 4900 6300 52.2 57.5 62.6 35.6 38.2 40.3"},
    {Sex::Girl, 9, "6450 8700 10750 62.5 70.0 76.8 41.4 43.9 46.2"},
    {Sex::Girl, 16, "8000 10550 13250 69.1 78.5 85.8 42.9 45.8 48.0"},
    {Sex::Girl, 23, "9150 12000 14900 76.3 85.6 93.8 43.6 46.6 48.8"},
    {Sex::Girl, 24, "9300 12200 15100 77.5 86.4 95.0 43.7 46.7 48.9"},
    {Sex::Girl, 27, "9500 12650 15700 79.0 88.5 97.5 ---- ---- ----"},
    {Sex::Girl, 51, "11800 16550 21300 93.3 103.5 113.5 ---- ---- ----"},
    {Sex::Girl, 120, "22400 34000 45000 125.5 137.0 149.0 ---- ---- ----"},
    {Sex::Girl, 174, "40300 52800 67500 148.0 159.0 170.8 ---- ---- ----"},
    {Sex::Girl, 216, "43500 56400 71500 148.5 160.0 171.0 ---- ---- ----"},
    {Sex::Boy, 0, "2500 3500 4700 48.0 52.6 56.8 32.5 35.4 37.5"},
    {Sex::Boy, 12, "7450 10000 12500 68.0 74.7 82.5 42.9 46.4 49.0"},
    {Sex::Boy, 24, "9500 12650 15900 80.0 86.5 95.5 44.7 49.2 52.8"},
    {Sex::Boy, 27, "9900 13100 16300 81.5 89.0 97.5 ---- ---- ----"},
    {Sex::Boy, 45, "12000 16200 20300 91.0 101.0 110.0 ---- ---- ----"},
    {Sex::Boy, 96, "18100 26100 33800 115.0 127.0 137.0 ---- ---- ----"},
    {Sex::Boy, 150, "28300 45550 64000 137.5 153.0 167.5 ---- ---- ----"},
    {Sex::Boy, 216, "50700 67000 83300 162.0 173.5 184.5 ---- ---- ----"},
};

// Builds the expected ages from the three step widths: 25 monthly ones (0 to 24), 16 three-monthly
// ones (27 to 72) and 24 six-monthly ones (78 to 216), 65 in all. Each loop starts one new step
// past the end of the one before, so 24 and 72 are not listed twice.
std::vector<int> tabulatedAges()
{
    std::vector<int> ages;
    for (int month = 0; month <= 24; ++month)
        ages.push_back(month);
    for (int month = 27; month <= 72; month += 3)
        ages.push_back(month);
    for (int month = 78; month <= 216; month += 6)
        ages.push_back(month);
    return ages;
}

} // namespace

TEST(GrowthReferenceValues, SampleRowsMatchThePublishedTables)
{
    for (const SampleRow& sample : samples) {
        const ReferencePoint* point = referencePoint(sample.sex, sample.months);
        // Ends the test at a missing row, because the next line dereferences the pointer.
        ASSERT_NE(point, nullptr) << sample.months;
        EXPECT_EQ(joined(*point), QString::fromUtf8(sample.values))
            << (sample.sex == Sex::Boy ? "boys " : "girls ") << sample.months;
    }
}

TEST(GrowthReferenceValues, EveryTabulatedAgeIsPresentOnceInAscendingOrder)
{
    const std::vector<int> expected = tabulatedAges();
    for (Sex sex : {Sex::Girl, Sex::Boy}) {
        std::vector<int> ages;
        for (const ReferencePoint& point : referencePoints(sex))
            ages.push_back(point.months);
        // Comparing whole lists catches a missing, repeated, extra or misplaced age at once.
        EXPECT_EQ(ages, expected);
    }
    // The lookup is exact: 25 lies between the rows 24 and 27 and finds neither, and 217 is past
    // the last row.
    EXPECT_EQ(referencePoint(Sex::Girl, 25), nullptr);
    EXPECT_EQ(referencePoint(Sex::Boy, 217), nullptr);
}

TEST(GrowthReferenceValues, PercentilesAreOrderedAndSeriesNeverFall)
{
    for (Sex sex : {Sex::Girl, Sex::Boy}) {
        // Starts anew for each sex, so the first boys' row is not compared with the last girls'
        // row.
        const ReferencePoint* previous = nullptr;
        for (const ReferencePoint& point : referencePoints(sex)) {
            for (Measure measure : {Measure::Weight, Measure::Height, Measure::Head}) {
                const auto p3 = point.number(measure, Percentile::P3);
                const auto p50 = point.number(measure, Percentile::P50);
                const auto p97 = point.number(measure, Percentile::P97);
                // A measure has all three values or none.
                ASSERT_EQ(p3.has_value(), p50.has_value()) << point.months;
                ASSERT_EQ(p50.has_value(), p97.has_value()) << point.months;
                // The two assertions above make P3 speak for all three values, so skipping here
                // keeps every dereference below valid.
                if (!p3)
                    continue;
                // Percentiles of one row must differ, while the same percentile may stay level
                // from one row to the next, hence EXPECT_LT here and EXPECT_LE below.
                EXPECT_LT(*p3, *p50) << point.months;
                EXPECT_LT(*p50, *p97) << point.months;
                if (!previous)
                    continue;
                for (Percentile percentile : {Percentile::P3, Percentile::P50, Percentile::P97}) {
                    const auto before = previous->number(measure, percentile);
                    if (before) {
                        EXPECT_LE(*before, *point.number(measure, percentile)) << point.months;
                    }
                }
            }
            // Keeps the address of the row, which relies on referencePoints yielding references to
            // stored rows and not temporaries.
            previous = &point;
        }
    }
}

TEST(GrowthReferenceValues, HeadCircumferenceIsTabulatedUpTo24MonthsOnly)
{
    for (Sex sex : {Sex::Girl, Sex::Boy}) {
        for (const ReferencePoint& point : referencePoints(sex)) {
            const bool tabulated = point.number(Measure::Head, Percentile::P50).has_value();
            // Comparing the two conditions tests both directions: the row at 24 must have a head
            // value and the row at 27 must not.
            EXPECT_EQ(tabulated, point.months <= 24) << point.months;
            if (!tabulated) {
                // Compares characters, not addresses, so the marker may be stored in more than one
                // place.
                EXPECT_STREQ(point.text(Measure::Head, Percentile::P3), noValue);
            }
        }
    }
}

TEST(GrowthReferenceValues, WeightsAreWholeGramsAndLengthsCarryOneDecimal)
{
    for (Sex sex : {Sex::Girl, Sex::Boy}) {
        for (const ReferencePoint& point : referencePoints(sex)) {
            for (int index = 0; index < valuesPerPoint; ++index) {
                const QString text = QString::fromUtf8(point.values[static_cast<std::size_t>(index)]);
                if (text == QLatin1String(noValue))
                    continue;
                // Indexes 0 to 2 are the weights, 3 to 8 the heights and heads. "2350" passes as a
                // weight where "2350.0" fails; "47.0" passes as a length where "47" fails.
                const QString pattern = index < 3 ? QStringLiteral("^[1-9][0-9]*$")
                                                  : QStringLiteral("^[1-9][0-9]*\\.[0-9]$");
                EXPECT_TRUE(QRegularExpression(pattern).match(text).hasMatch()) << point.months << " " << text.toStdString();
            }
        }
    }
}

// Every age from 0 to 216 months falls in exactly one bracket of its table, and every bracket
// shows tabulated points, the right one following the left one.
TEST(GrowthReferenceBrackets, EveryAgeHasOneBracketOfTabulatedPoints)
{
    for (Sex sex : {Sex::Girl, Sex::Boy}) {
        // Runs past both ends, so that ages such as -1 and 217 are shown to fall in no bracket.
        for (int age = -3; age <= 220; ++age) {
            const ReferenceTable table = referenceTableFor(age);
            int holding = 0;
            for (const ReferenceBracket& bracket : referenceBrackets(sex, table))
                holding += bracket.holds(age) ? 1 : 0;
            EXPECT_EQ(holding, age >= 0 && age <= 216 ? 1 : 0) << age;
        }
        for (ReferenceTable table : {ReferenceTable::Infant, ReferenceTable::Child}) {
            for (const ReferenceBracket& bracket : referenceBrackets(sex, table)) {
                const ReferencePoint* left = referencePoint(sex, bracket.leftPoint);
                ASSERT_NE(left, nullptr) << bracket.upper;
                // A bracket has to hold the age of its own left point. Left point 24 is excused,
                // as it is where monthly rows give way to three-monthly ones.
                EXPECT_TRUE(bracket.holds(bracket.leftPoint) || bracket.leftPoint == 24) << bracket.upper;
                // A negative right point means there is no later row to show, as at 216, and then
                // there must be no caption for it either.
                if (bracket.rightPoint < 0) {
                    EXPECT_EQ(bracket.rightCaption, nullptr);
                    continue;
                }
                const ReferencePoint* right = referencePoint(sex, bracket.rightPoint);
                ASSERT_NE(right, nullptr) << bracket.upper;
                // Pointer equality demands neighbouring rows in one contiguous table, so a bracket
                // cannot skip a row.
                EXPECT_EQ(right, left + 1) << bracket.upper;
            }
        }
    }
}

TEST(GrowthReferenceBrackets, AgesChooseTheirPoints)
{
    // `left` and `right` are the expected rows in months, with -1 for no right row. An age without
    // a row of its own takes the rows around it: 26 gives 24 and 27, 71 gives 69 and 72. An age
    // with a row starts its bracket: 72 gives 72 and 78.
    struct Case {
        Sex sex;
        int age;
        int left;
        int right;
    };
    const Case cases[] = {
        {Sex::Girl, 0, 0, 1},    {Sex::Girl, 23, 23, 24},   {Sex::Boy, 24, 24, 27},  {Sex::Girl, 25, 24, 27},
        {Sex::Boy, 26, 24, 27},  {Sex::Girl, 27, 27, 30},   {Sex::Boy, 71, 69, 72},  {Sex::Girl, 72, 72, 78},
        {Sex::Boy, 215, 210, 216}, {Sex::Girl, 216, 216, -1},
    };
    for (const Case& c : cases) {
        const ReferenceBracket* bracket = findReferenceBracket(c.sex, referenceTableFor(c.age), c.age);
        ASSERT_NE(bracket, nullptr) << c.age;
        EXPECT_EQ(bracket->leftPoint, c.left) << c.age;
        EXPECT_EQ(bracket->rightPoint, c.right) << c.age;
    }
    // These calls name the table themselves instead of asking referenceTableFor. Age 30 has a
    // bracket in the child table, yet the search in the infant table must not fall through to it.
    EXPECT_EQ(findReferenceBracket(Sex::Girl, ReferenceTable::Child, 217), nullptr);
    EXPECT_EQ(findReferenceBracket(Sex::Boy, ReferenceTable::Infant, -1), nullptr);
    EXPECT_EQ(findReferenceBracket(Sex::Boy, ReferenceTable::Infant, 30), nullptr);
}
