// The body-mass index from the height and weight boxes, and the normal-range and measurement
// captions of the echocardiography window, as tables of cases.

#include "CardiologyFixture.h"
#include "recordkit/BodyMassIndex.h"
#include "platform/runtime/RegionalSettings.h"

#include <gtest/gtest.h>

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
        IndexCase{"CentimetresDecimalComma", true, "175", "70", std::nullopt, QStringLiteral("22,85")},
        IndexCase{"CentimetresDecimalPoint", false, "175", "70", std::nullopt, QStringLiteral("22.85")},
        IndexCase{"MetresWithComma", true, "1,75", "70", QStringLiteral("175"), QStringLiteral("22,85")},
        IndexCase{"MetresWithPointUnderTurkishSettings", true, "1.75", "70", QStringLiteral("175"),
                  QStringLiteral("22,85")},
        IndexCase{"MetresWithCommaUnderEnglishSettings", false, "1,8", "81", QStringLiteral("180"),
                  QStringLiteral("25")},
        IndexCase{"WeightWithComma", true, "180", "81,0", std::nullopt, QStringLiteral("25")},
        IndexCase{"HeightNeitherMetresNorCentimetres", true, "50", "70", std::nullopt, std::nullopt},
        IndexCase{"OneHundredIsCentimetres", true, "100", "70", std::nullopt, QStringLiteral("70")},
        IndexCase{"ThreeIsCentimetresCutToFive", true, "3", "70", std::nullopt, QStringLiteral("77777")},
        IndexCase{"EmptyHeightKeepsTheLabel", true, "", "70", std::nullopt, std::nullopt},
        IndexCase{"EmptyWeightKeepsTheLabel", true, "175", "", std::nullopt, std::nullopt},
        IndexCase{"HeightNotANumberGivesNoIndex", true, "abc", "70", std::nullopt, QStringLiteral("")},
        IndexCase{"HeightWithTrailingLettersGivesNoIndex", true, "175cm", "70", std::nullopt, QStringLiteral("")},
        IndexCase{"WeightNotANumberGivesNoIndex", true, "175", "x", std::nullopt, QStringLiteral("")},
        IndexCase{"ZeroHeightGivesNoIndex", true, "0", "70", std::nullopt, QStringLiteral("")}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

} // namespace
