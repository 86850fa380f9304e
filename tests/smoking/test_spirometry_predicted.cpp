// The spirometry predictions: the adult equations of each sex, the children's height bands
// below 20 years, the cut texts, the height read with either separator, and the visit window's
// two-decimal form.

#include "smoking/SpirometryPredicted.h"

#include <gtest/gtest.h>

using namespace spirometry;

namespace {

// Checks the predictions from the height as it is typed to the texts as they are cut.
// `measuredNumber` reads each case's height, and `predictedValues` picks the adult equations or
// the children's bands by age. The results are compared without the two-decimal form, so a
// trailing comma or a leading zero stays visible. The later tests cover heights that give nothing,
// unknown sexes, and the reading and writing helpers.
struct PredictionCase {
    // Also becomes the test's name, so two cases must still differ once their spaces and signs
    // have become underscores.
    const char* what;
    int sex;
    int age;
    // Kept as text so that each case passes through `measuredNumber` too, among them one with a
    // decimal comma.
    const char* height;
    const char* fvc;
    const char* fev1;
    // A PEF such as "272," is right here: 272.5 cut to four characters ends at the comma.
    const char* pef;
    const char* fer;
};

// The labels as the values window keeps them (cut, no two-decimal form).
// clang-format off
const PredictionCase predictionCases[] = {
    {"man of 45 and 175 cm",         1, 45, "175",   "4,55", "3,72", "537",  "79,4"},
    {"woman of 45 and 160 cm",       0, 45, "160",   "3,01", "2,65", "379",  "80,4"},
    {"man at the reference",         1, 25, "155",   "3,9",  "3,4",  "515",  "83"},
    {"woman at the reference",       0, 25, "145",   "2,9",  "2,5",  "365",  "84"},
    {"man of 20 takes the equations",1, 20, "175",   "5,16", "4,47", "601",  "83,8"},
    {"boy of 19 takes the bands",    1, 19, "135",   "2,15", "1,80", "272,", "85"},
    {"girl of 95 cm",                0, 10, "95",    "0,75", "0,65", "124",  "85"},
    {"boy of 50 cm below the bands", 1, 10, "50",    "-0,3", "-0,2", "-22",  "85"},
    {"100.5 cm is the first band",   1, 10, "100.5", "0,89", "0,76", "128",  "85"},
    {"101.5 cm is the second band",  1, 10, "101.5", "0,94", "0,80", "134,", "85"},
    {"band 71-80 has a whole PEF",   1, 10, "165",   "3,87", "3,21", "453",  "85"},
    {"above 90 goes on",             0, 15, "185",   "5,41", "4,01", "558",  "85"},
    {"height typed with a comma",    1, 45, "172,5", "4,41", "3,60", "527",  "79,4"},
};
// clang-format on

class Predictions : public ::testing::TestWithParam<PredictionCase> {};

TEST_P(Predictions, FollowTheEquationsAndBands)
{
    const PredictionCase& c = GetParam();
    const spirometry::PredictedValues values =
        predictedValues(c.sex, c.age, measuredNumber(QString::fromUtf8(c.height)));
    // The expected text is compared with an optional, so an absent prediction fails here as well.
    EXPECT_EQ(values.fvc, QString::fromUtf8(c.fvc));
    EXPECT_EQ(values.fev1, QString::fromUtf8(c.fev1));
    EXPECT_EQ(values.pef, QString::fromUtf8(c.pef));
    EXPECT_EQ(values.fer, QString::fromUtf8(c.fer));
}

INSTANTIATE_TEST_SUITE_P(Cases, Predictions, ::testing::ValuesIn(predictionCases),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "100.5 cm is the first band" becomes
                             // "100_5_cm_is_the_first_band". The cast is needed because `isalnum`
                             // is undefined for negative `char` values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(PredictionsWithoutHeight, AreEmptyForAnEmptyZeroOrLetteredHeight)
{
    // Zero is a number and the letters are not, yet both have to end in the same four empty texts.
    for (const char* height : {"", "0", "abc", " "}) {
        const spirometry::PredictedValues values =
            predictedValues(1, 45, measuredNumber(QString::fromUtf8(height)));
        // Empty but present: absent optionals would not equal `QString()`.
        for (const std::optional<QString>& value : {values.fvc, values.fev1, values.pef, values.fer})
            EXPECT_EQ(value, QString()) << height;
    }
}

TEST(PredictionsOfAnUnknownSex, ComputeNothingButTheYoungFer)
{
    // Neither value stands for a man or a woman.
    for (const int sex : {2, -1}) {
        const spirometry::PredictedValues adult = predictedValues(sex, 45, 175);
        // At 45 years even FER depends on the sex, so all four are absent.
        EXPECT_FALSE(adult.fvc || adult.fev1 || adult.pef || adult.fer);
        const spirometry::PredictedValues young = predictedValues(sex, 12, 150);
        // Below 20 years FER is the fixed 85 for either sex, so it needs no known one.
        EXPECT_EQ(young.fer, QStringLiteral("85"));
        EXPECT_FALSE(young.fvc || young.fev1 || young.pef);
    }
}

TEST(HeightText, IsReadWithEitherSeparatorUpToTheFirstOtherCharacter)
{
    EXPECT_EQ(measuredNumber(QStringLiteral("172")), 172);
    EXPECT_EQ(measuredNumber(QStringLiteral("172.5")), 172.5);
    EXPECT_EQ(measuredNumber(QStringLiteral("172,5")), 172.5);
    // Reading stops at the space, so a typed unit does no harm.
    EXPECT_EQ(measuredNumber(QStringLiteral("172 cm")), 172);
    // Nothing typed gives no value, which the predictions treat like a zero height.
    EXPECT_EQ(measuredNumber(QString()), std::nullopt);
}

TEST(ClinicNumbers, AreWrittenWithTheDecimalComma)
{
    EXPECT_EQ(numberText(537.1), QStringLiteral("537,1"));
    // Whole numbers get neither a comma nor zeros.
    EXPECT_EQ(numberText(515), QStringLiteral("515"));
    // The zero before the comma is written here; it is `twoDecimalForm` that drops it.
    EXPECT_EQ(numberText(0.65), QStringLiteral("0,65"));
    EXPECT_EQ(numberText(-0.24), QStringLiteral("-0,24"));
    EXPECT_EQ(numberText(0), QStringLiteral("0"));
}

TEST(TwoDecimalForm, IsTheVisitWindowsLabelForm)
{
    // The pairs cover padding, the comma left by a cut, the dropped zero, a whole number, a
    // finished text, and the two inputs that stay as they are.
    const std::pair<const char*, const char*> cases[] = {{"3,9", "3,90"},   {"272,", "272,00"}, {"0,65", ",65"},
                                                         {"-0,2", "-,20"},  {"537", "537,00"},  {"4,55", "4,55"},
                                                         {"", ""},         {"abc", "abc"}};
    for (const auto& [text, form] : cases)
        EXPECT_EQ(twoDecimalForm(QString::fromUtf8(text)), QString::fromUtf8(form)) << text;
}

} // namespace
