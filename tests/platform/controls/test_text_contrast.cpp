// The contrast of a text against its ground, as the accessibility guidelines compute it, and the
// colour a text takes on a striped ground.

#include "platform/controls/TextContrast.h"

#include <gtest/gtest.h>

namespace {

struct ContrastCase {
    const char* name;
    QColor first;
    QColor second;
    double ratio;
};

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, IsTheRatioOfTheLuminancesEachPlusAFiftieth)
{
    const ContrastCase& row = GetParam();
    EXPECT_NEAR(controls::contrastRatio(row.first, row.second), row.ratio, 0.01);
    EXPECT_NEAR(controls::contrastRatio(row.second, row.first), row.ratio, 0.01);
}

const ContrastCase contrasts[] = {
    {"BlackOnWhite", Qt::black, Qt::white, 21},
    {"SameColour", QColor(48, 140, 198), QColor(48, 140, 198), 1},
    {"GreyOnWhite", QColor(118, 118, 118), Qt::white, 4.54},
    {"BlueOnWhite", QColor(0, 0, 255), Qt::white, 8.59},
    {"HighlightOnDarkStripe", QColor(48, 140, 198), QColor(60, 90, 140), 1.88},
};

INSTANTIATE_TEST_SUITE_P(Colours, Contrast, ::testing::ValuesIn(contrasts),
                         [](const ::testing::TestParamInfo<ContrastCase>& info) { return std::string(info.param.name); });

// A colour that stands out from every colour of the ground is kept; otherwise the one of black
// and white that stands out more from the colour of the ground it stands out least from.
TEST(ReadableTextColour, KeepsAColourThatStandsOutAndOtherwiseTakesBlackOrWhite)
{
    const QColor highlight(48, 140, 198);
    EXPECT_EQ(controls::readableTextColour(Qt::black, {Qt::white, QColor(200, 220, 240)}), QColor(Qt::black));
    EXPECT_EQ(controls::readableTextColour(highlight, {QColor(120, 150, 200), QColor(239, 239, 239)}),
              QColor(Qt::black));
    EXPECT_EQ(controls::readableTextColour(highlight, {QColor(20, 50, 100), QColor(30, 60, 110)}),
              QColor(Qt::white));
    EXPECT_EQ(controls::readableTextColour(highlight, {}), highlight);
}

} // namespace
