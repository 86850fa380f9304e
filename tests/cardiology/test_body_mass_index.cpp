// The body-mass index from the height and weight boxes, and the normal-range and measurement
// captions of the echocardiography window, as tables of cases.

#include "CardiologyFixture.h"
#include "recordkit/BodyMassIndex.h"
#include "platform/runtime/RegionalSettings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct IndexCase {
    const char* name;
    bool turkish;
    QString height;
    QString weight;
    std::optional<QString> newHeight; // none: the height box stays as typed
    std::optional<QString> index;     // none: the label keeps its text; "": it is emptied
};

std::ostream& operator<<(std::ostream& out, const IndexCase& c)
{
    return out << c.name;
}

class BodyMassIndexTable : public ::testing::TestWithParam<IndexCase> {};

TEST_P(BodyMassIndexTable, ReadsEitherSeparatorAndGivesNoWrongIndex)
{
    const IndexCase& c = GetParam();
    basic::setRegionalSettings(c.turkish ? basic::RegionalSettings::turkish() : basic::RegionalSettings::englishUS());
    const recordkit::BodyMassIndex result = recordkit::bodyMassIndex(c.height, c.weight);
    EXPECT_EQ(result.height, c.newHeight);
    EXPECT_EQ(result.index, c.index);
}

const QString unchanged;

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMassIndexTable,
    ::testing::Values(
        IndexCase{"CentimetresDecimalComma", true, u"175"_s, u"70"_s, std::nullopt, QStringLiteral("22,85")},
        IndexCase{"CentimetresDecimalPoint", false, u"175"_s, u"70"_s, std::nullopt, QStringLiteral("22.85")},
        IndexCase{"MetresWithComma", true, u"1,75"_s, u"70"_s, QStringLiteral("175"), QStringLiteral("22,85")},
        IndexCase{"MetresWithPointUnderTurkishSettings", true, u"1.75"_s, u"70"_s, QStringLiteral("175"),
                  QStringLiteral("22,85")},
        IndexCase{"MetresWithCommaUnderEnglishSettings", false, u"1,8"_s, u"81"_s, QStringLiteral("180"),
                  QStringLiteral("25")},
        IndexCase{"WeightWithComma", true, u"180"_s, u"81,0"_s, std::nullopt, QStringLiteral("25")},
        IndexCase{"HeightNeitherMetresNorCentimetres", true, u"50"_s, u"70"_s, std::nullopt, std::nullopt},
        IndexCase{"OneHundredIsCentimetres", true, u"100"_s, u"70"_s, std::nullopt, QStringLiteral("70")},
        IndexCase{"ThreeIsCentimetresCutToFive", true, u"3"_s, u"70"_s, std::nullopt, QStringLiteral("77777")},
        IndexCase{"EmptyHeightKeepsTheLabel", true, u""_s, u"70"_s, std::nullopt, std::nullopt},
        IndexCase{"EmptyWeightKeepsTheLabel", true, u"175"_s, u""_s, std::nullopt, std::nullopt},
        IndexCase{"HeightNotANumberGivesNoIndex", true, u"abc"_s, u"70"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"HeightWithTrailingLettersGivesNoIndex", true, u"175cm"_s, u"70"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"WeightNotANumberGivesNoIndex", true, u"175"_s, u"x"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"ZeroHeightGivesNoIndex", true, u"0"_s, u"70"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"ZeroWeightGivesNoIndex", true, u"175"_s, u"0"_s, std::nullopt, QStringLiteral("")}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

} // namespace
