// One reading of a result against its limits for the grid, the filter and the printouts:
// numbers with either decimal separator under every regional setting, limits that are missing,
// no number or written after "<" or ">", results that are text.

#include "LaboratoryFixture.h"
#include "laboratory/ResultFlags.h"
#include "platform/runtime/RegionalSettings.h"

#include <gtest/gtest.h>

using laboratory::ResultClass;

namespace {

using labtest::Region;

// One reading of a result: the texts as stored, the regional setting in force, and the flags,
// class and shown text that must follow. Result and limits stay strings, since how they are read
// is what is tested.
struct FlagCase {
    const char* name;
    // Some cases differ in this alone: "1,4" against "0,6" and "1,2" must be High under both
    // settings, so a stored result does not change its mark with the workstation.
    Region region;
    // Must be a number as a whole to be flagged; blanks around it are allowed, but "12.5 mg", "<5"
    // and "5," count as no number.
    const char* result;
    // A limit is itself still normal: "3.5" against a minimum of "3.5" is not low. An empty limit,
    // or one such as "abc", sets no bound on its side, and the other side still counts.
    const char* min;
    // Unlike a result, a limit may carry a sign: "<200" bounds at 200, so 250 is high, and 150
    // against "< 200" is normal.
    const char* max;
    // Low and high are judged independently, so both can be true: 7 with minimum 10 and maximum 5
    // is below the one and above the other.
    bool low;
    bool high;
    // A single class even when both flags are set; High then wins. None is for results that are no
    // number, which differs from Normal, a number that breaks no limit.
    ResultClass resultClass;
    // The result text is kept as typed, blanks included, and the mark is added behind it: " 12 "
    // becomes " 12  H", and both flags give "7 L H". It cannot be worked out from the class alone:
    // "<5" and "negative" are both None, but only "<5" gets the three blanks.
    const char* shown;
};

// clang-format off
const FlagCase flagCases[] = {
    {"TurkishCommaAboveUpperLimitIsHigh", Region::Turkish, "5,8", "3,5", "5,5", false, true, ResultClass::High, "5,8 H"},
    {"TurkishCommaDecimalsBelowLowerLimitIsLow", Region::Turkish, "4,5", "4,6", "", true, false, ResultClass::Low, "4,5 L"},
    {"TurkishPointIsADecimalPoint", Region::Turkish, "5.8", "3,5", "5,5", false, true, ResultClass::High, "5.8 H"},
    {"EnglishPointAboveUpperLimitIsHigh", Region::English, "5.8", "3.5", "5.5", false, true, ResultClass::High, "5.8 H"},
    {"EnglishCommaIsADecimalPoint", Region::English, "5,8", "3.5", "5.5", false, true, ResultClass::High, "5,8 H"},
    // The same stored result flags alike on every workstation.
    {"CommaResultHighUnderTurkishSettings", Region::Turkish, "1,4", "0,6", "1,2", false, true, ResultClass::High, "1,4 H"},
    {"CommaResultHighUnderEnglishSettings", Region::English, "1,4", "0,6", "1,2", false, true, ResultClass::High, "1,4 H"},
    {"PointResultLowUnderTurkishSettings", Region::Turkish, "3.1", "3,5", "", true, false, ResultClass::Low, "3.1 L"},
    {"PointResultLowUnderEnglishSettings", Region::English, "3.1", "3,5", "", true, false, ResultClass::Low, "3.1 L"},
    {"TurkishThousandsAreGrouped", Region::Turkish, "7.500", "4.000", "10.000", false, false, ResultClass::Normal, "7.500   "},
    // A limit written after "<" or ">" bounds at its number.
    {"MaximumBelowAValue", Region::Turkish, "250", "", "<200", false, true, ResultClass::High, "250 H"},
    {"MaximumBelowAValueHoldsItsRange", Region::English, "150", "", "< 200", false, false, ResultClass::Normal, "150   "},
    {"MinimumAboveAValue", Region::English, "35", ">40", "", true, false, ResultClass::Low, "35 L"},
    {"MinimumAboveAValueHoldsItsRange", Region::Turkish, "45,5", ">40", "", false, false, ResultClass::Normal, "45,5   "},
    {"SeparatorWithoutDecimalsIsNoNumber", Region::Turkish, "5,", "1", "4", false, false, ResultClass::None, "5,"},
    {"ExponentIsNoNumber", Region::English, "1e309", "1", "4", false, false, ResultClass::None, "1e309   "},
    {"EnglishWithinLimitsIsNormal", Region::English, "12.5", "3.5", "13", false, false, ResultClass::Normal, "12.5   "},
    {"BelowLowerLimitIsLow", Region::Turkish, "2", "3", "10", true, false, ResultClass::Low, "2 L"},
    {"BoundsThemselvesAreNormal", Region::Turkish, "10", "3", "10", false, false, ResultClass::Normal, "10   "},
    {"LowerBoundItselfIsNotLow", Region::English, "3.5", "3.5", "10", false, false, ResultClass::Normal, "3.5   "},
    {"LowerBoundWithoutUpperIsNotLow", Region::Turkish, "4,6", "4,6", "", false, false, ResultClass::Normal, "4,6   "},
    {"TurkishTrailingSeparatorIsNoNumber", Region::Turkish, "5,", "3", "4", false, false, ResultClass::None, "5,"},
    {"EnglishTrailingSeparatorIsNoNumber", Region::English, "5,", "3", "4", false, false, ResultClass::None, "5,"},
    {"LimitsMissingIsNormal", Region::Turkish, "5,2", "", "", false, false, ResultClass::Normal, "5,2   "},
    {"LimitThatIsNoNumberSetsNoBound", Region::Turkish, "7", "abc", "5", false, true, ResultClass::High, "7 H"},
    {"LimitsTheWrongWayRoundGiveBoth", Region::Turkish, "7", "10", "5", true, true, ResultClass::High, "7 L H"},
    {"WordIsFlaggedNeither", Region::Turkish, "negative", "0,5", "1", false, false, ResultClass::None, "negative"},
    {"NumberBehindASignIsNoNumber", Region::English, "<5", "1", "10", false, false, ResultClass::None, "<5   "},
    {"NumberWithUnitIsNoNumber", Region::English, "12.5 mg", "1", "10", false, false, ResultClass::None, "12.5 mg"},
    {"EmptyResultIsFlaggedNeither", Region::English, "", "1", "10", false, false, ResultClass::None, ""},
    {"BlanksAroundANumberAreRead", Region::Turkish, " 12 ", "", "10", false, true, ResultClass::High, " 12  H"},
    {"NegativeNumberBelowZeroLimit", Region::English, "-1.5", "0", "", true, false, ResultClass::Low, "-1.5 L"},
};
// clang-format on

class ResultFlagsTable : public ::testing::TestWithParam<FlagCase> {};

// Checks each case from the raw strings through to the shown text. The expectations do not stop at
// the first failure, so one run tells whether the flags, the class or the text went wrong.
TEST_P(ResultFlagsTable, FlagsClassAndShownText)
{
    const FlagCase& c = GetParam();
    // resultFlags is given no region; the setting is global and must be in place before the call.
    // Every case sets its own, so none depends on the order in which they run.
    basic::setRegionalSettings(c.region == Region::Turkish ? basic::RegionalSettings::turkish()
                                                           : basic::RegionalSettings::englishUS());
    // The table's strings are UTF-8, and the arguments go in as result, lower limit, upper limit.
    const laboratory::ResultFlags flags = laboratory::resultFlags(
        QString::fromUtf8(c.result), QString::fromUtf8(c.min), QString::fromUtf8(c.max));
    EXPECT_EQ(flags.low, c.low);
    EXPECT_EQ(flags.high, c.high);
    // The class is derived from the flags object, not read from the strings a second time.
    EXPECT_EQ(flags.resultClass(), c.resultClass);
    // The mark is built from the same flags as the class, which keeps the text shown in agreement
    // with the class.
    EXPECT_EQ(laboratory::markedResult(QString::fromUtf8(c.result), flags), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Results, ResultFlagsTable, ::testing::ValuesIn(flagCases),
                         [](const ::testing::TestParamInfo<FlagCase>& info) {
                             // Two cases with the same name would clash in GoogleTest, so a new
                             // case needs a name of its own, without blanks or punctuation.
                             return std::string(info.param.name);
                         });

} // namespace
