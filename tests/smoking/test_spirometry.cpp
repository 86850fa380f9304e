// The predicted spirometry values against worked cases, the two-decimal form, FER, the lamps
// and the colour rule.

#include "smoking/SpirometryPredicted.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace spirometry;

namespace {

// Checks the spirometry functions from prediction to colour rule, mostly on texts with a decimal
// comma. Sex, age and height go into `predictedValues`, which answers with four optional texts,
// and `shown` puts three of them into the visit window's form before they are compared. An absent
// text and an empty one are different answers: absent is written "<kept>" here, while a missing
// height gives empty texts. The remaining tests take the helpers one at a time: cutting, reading,
// FER, lamps, colour and age.
struct Prediction {
    const char* what;
    // 1 takes the male figures and 0 the female ones; other values predict no FVC, FEV1 or PEF.
    int sex;
    int age;
    // In centimetres. Under 20 years the band follows c, the height less 90 rounded with halves
    // going to the even number: 100.5 gives 10.5 and so 10, but 101.5 gives 11.5 and so 12.
    double height;
    const char* fvc;
    const char* fev1;
    const char* pef;
    // Compared as it comes, without the two-decimal form, hence "83" and not "83,00".
    const char* fer;
};

// The visit window's labels: the cut texts, FEV1, FVC and PEF in the "#.00" form.
QString shown(const std::optional<QString>& text)
{
    return text ? twoDecimalForm(*text) : u"<kept>"_s;
}

// Inside this namespace the fixture hides the library type of the same name, which is why the
// tests write `spirometry::PredictedValues` in full.
class PredictedValues : public ::testing::TestWithParam<Prediction> {};

TEST_P(PredictedValues, MatchTheWorkedCases)
{
    const Prediction& c = GetParam();
    const spirometry::PredictedValues values = predictedValues(c.sex, c.age, c.height);
    EXPECT_EQ(shown(values.fvc), QString::fromUtf8(c.fvc)) << c.what;
    EXPECT_EQ(shown(values.fev1), QString::fromUtf8(c.fev1)) << c.what;
    EXPECT_EQ(shown(values.pef), QString::fromUtf8(c.pef)) << c.what;
    // `value_or` turns an absent FER into the same marker that `shown` uses.
    EXPECT_EQ(values.fer.value_or(u"<kept>"_s), QString::fromUtf8(c.fer)) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PredictedValues, ::testing::Values(
    Prediction{"man 45, 175 cm", 1, 45, 175, "4,55", "3,72", "537,00", "79,4"},
    Prediction{"woman 45, 160 cm", 0, 45, 160, "3,01", "2,65", "379,00", "80,4"},
    Prediction{"man 25, 155 cm", 1, 25, 155, "3,90", "3,40", "515,00", "83"},
    Prediction{"woman 25, 145 cm", 0, 25, 145, "2,90", "2,50", "365,00", "84"},
    Prediction{"boy of 135 cm (c = 45)", 1, 12, 135, "2,15", "1,80", "272,00", "85"},
    Prediction{"girl of 95 cm (c = 5)", 0, 6, 95, ",75", ",65", "124,00", "85"},
    Prediction{"boy of 50 cm continues the first band", 1, 1, 50, "-,30", "-,20", "-22,00", "85"},
    Prediction{"19 years take the table", 1, 19, 175, "4,60", "3,80", "531,00", "85"},
    Prediction{"20 years take the equations", 1, 20, 175, "5,16", "4,47", "601,00", "83,8"},
    Prediction{"height 100.5 gives c = 10, the first band", 1, 10, 100.5, ",89", ",76", "128,00", "85"},
    Prediction{"height 101.5 gives c = 12, the second band", 1, 10, 101.5, ",94", ",80", "134,00", "85"},
    Prediction{"band edge c = 90 (male PEF ends at 575)", 1, 15, 180, "4,99", "4,11", "575,00", "85"},
    Prediction{"above the last band edge (c = 91)", 1, 15, 181, "5,06", "4,17", "574,00", "85"},
    Prediction{"another sex index predicts nothing", 2, 45, 175, "<kept>", "<kept>", "<kept>", "<kept>"},
    Prediction{"another sex under 20 still gets FER 85", -1, 10, 140, "<kept>", "<kept>", "<kept>", "85"}));
// clang-format on

TEST(PredictedValuesOfNoHeight, AreFourEmptyTexts)
{
    for (const std::optional<double> height : {std::optional<double>(), std::optional<double>(0.0)}) {
        const spirometry::PredictedValues values = predictedValues(1, 45, height);
        // An absent optional would not equal `QString()`, so this also proves that a text was
        // returned.
        EXPECT_EQ(values.fvc, QString());
        EXPECT_EQ(values.fev1, QString());
        EXPECT_EQ(values.pef, QString());
        EXPECT_EQ(values.fer, QString());
    }
}

TEST(LabelTexts, AreCutNotRoundedAndWrittenWithTwoDecimals)
{
    // The limit counts characters, comma included: "4,554" cut to four is "4,55".
    EXPECT_EQ(cutNumberText(4.554, 4), u"4,55"_s);
    EXPECT_EQ(cutNumberText(537.1, 3), u"537"_s);
    // The cut can fall right after the comma; `twoDecimalForm` below completes such a text to
    // "272,00".
    EXPECT_EQ(cutNumberText(272.5, 4), u"272,"_s);
    EXPECT_EQ(numberText(0.65), u"0,65"_s);
    EXPECT_EQ(numberText(-0.2), u"-0,2"_s);
    EXPECT_EQ(twoDecimalForm(u"3,9"_s), u"3,90"_s);
    EXPECT_EQ(twoDecimalForm(u"272,"_s), u"272,00"_s);
    // The form drops a zero before the comma, also behind a minus sign.
    EXPECT_EQ(twoDecimalForm(u"0,65"_s), u",65"_s);
    EXPECT_EQ(twoDecimalForm(u"-0,2"_s), u"-,20"_s);
    EXPECT_EQ(twoDecimalForm(QString()), QString());
    // Text that is no number passes through unchanged.
    EXPECT_EQ(twoDecimalForm(u"abc"_s), u"abc"_s);
}

TEST(MeasuredNumbers, ReadEitherDecimalSeparator)
{
    EXPECT_EQ(measuredNumber(u"172,5"_s), 172.5);
    EXPECT_EQ(measuredNumber(u"172.5"_s), 172.5);
    EXPECT_EQ(measuredNumber(u"172"_s), 172.0);
    EXPECT_FALSE(measuredNumber(u"boy"_s));
    EXPECT_FALSE(measuredNumber(QString()));
}

TEST(Fer, IsTheFirstTwoCharactersOfTheRatio)
{
    // 3.25 / 4 is 81.25 percent, cut to "81".
    EXPECT_EQ(ferText(u"3,25"_s, u"4,00"_s), u"81"_s);
    // 105 percent keeps its first two characters as well, giving "10".
    EXPECT_EQ(ferText(u"4,2"_s, u"4"_s), u"10"_s);
    // 9.5 percent gives "9,", since the comma counts as a character.
    EXPECT_EQ(ferText(u"0,38"_s, u"4"_s), u"9,"_s);
    EXPECT_FALSE(ferText(QString(), u"4"_s));
    EXPECT_FALSE(ferText(u"3"_s, QString()));
    // A zero FVC gives no text instead of a division by zero.
    EXPECT_FALSE(ferText(u"3"_s, u"0"_s));
    EXPECT_FALSE(ferText(u"x"_s, u"4"_s));
}

TEST(CoLamps, LightByTheReading)
{
    // The cases sit on the limits: 6 is still green and 6,5 yellow, 10 still yellow, 20 still
    // orange and 21 red. Empty, zero and negative readings light no lamp.
    const std::pair<const char*, CoLamp> cases[] = {
        {"6", CoLamp::Green},   {"6,5", CoLamp::Yellow}, {"6.5", CoLamp::Yellow}, {"10", CoLamp::Yellow},
        {"11", CoLamp::Orange}, {"20", CoLamp::Orange},  {"21", CoLamp::Red},     {"", CoLamp::None},
        {"0", CoLamp::None},    {"-3", CoLamp::None},    {"0,5", CoLamp::Green}};
    for (const auto& [text, lamp] : cases)
        EXPECT_EQ(coLamp(QString::fromUtf8(text)), lamp) << text;
}

TEST(MeasuredValues, AreRedBelowTheirPrediction)
{
    EXPECT_TRUE(belowPrediction(u"3,5"_s, u"3,90"_s));
    EXPECT_FALSE(belowPrediction(u"4"_s, u"3,90"_s));
    // The prediction arrives in the label form without its leading zero, so ",95" has to be read
    // as 0.95.
    EXPECT_TRUE(belowPrediction(u"0,90"_s, u",95"_s));
    EXPECT_TRUE(belowPrediction(u"79"_s, u"79,4"_s));
    EXPECT_TRUE(belowPrediction(u"536,9"_s, u"537,00"_s));
    EXPECT_FALSE(belowPrediction(u"537,5"_s, u"537,00"_s));
    // With nothing measured and nothing predicted, nothing is marked red.
    EXPECT_FALSE(belowPrediction(QString(), QString()));
}

TEST(Ages, CountWholeYearsFromADateOrAYear)
{
    // A bare year is simply subtracted: 2004 - 1960 = 44.
    EXPECT_EQ(ageInYears(u"1960"_s, QDate(2004, 3, 1)), 44);
    // With a full date the birthday counts: one day before it the age is 19, on the day itself 20.
    EXPECT_EQ(ageInYears(u"12.05.1985"_s, QDate(2005, 5, 11)), 19);
    EXPECT_EQ(ageInYears(u"12.05.1985"_s, QDate(2005, 5, 12)), 20);
    EXPECT_FALSE(ageInYears(QString(), QDate(2005, 5, 12)));
    EXPECT_FALSE(ageInYears(u"soon"_s, QDate(2005, 5, 12)));
}

} // namespace
