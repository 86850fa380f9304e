// The graphs of the values window: the scale from the largest value (and, for the spirometry
// graphs, the predictions), bars side by side without gaps, the red lines at the predictions,
// the captions of the last prediction and of the tallest bar; and the drawing on surfaces.

#include "smoking/ValueGraph.h"

#include "platform/print/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace smoking;

namespace {

// Checks where the bars, prediction lines and captions of a graph are placed, and on which surface
// they are drawn. `layoutGraph` turns dated rows of measured and predicted texts into positions
// within the width and height it is given. `drawGraph` returns such a layout too, after drawing on
// two surfaces. Positions count downwards from the top, so a taller bar has a smaller `top`.
constexpr double width = 100;
// Also the y of the foot. The largest value takes up four fifths of it, 28, so a value stands at
// 35 - value * scale.
constexpr double height = 35;

GraphRow row(QDate date, const char* value, const char* predicted)
{
    return {date, QString::fromUtf8(value), QString::fromUtf8(predicted)};
}

TEST(ValueGraph, Fev1OfTwoVisitsAgainstTheirPrediction)
{
    // `false` marks a spirometry graph, whose predictions count towards the scale.
    const GraphLayout layout = layoutGraph({row(QDate(2004, 3, 5), "2,5", "3,72"), row(QDate(2004, 4, 2), "3,1", "3,72")},
                                           false, width, height);
    // 3.72 is the largest of all the numbers and is rounded to a whole 4.
    EXPECT_EQ(layout.largest, 4);
    // 28 / 4 = 7, so 2.5 reaches up to 35 - 17.5 = 17.5 and the prediction to 35 - 26.04 = 8.96.
    EXPECT_DOUBLE_EQ(layout.scale, 7);
    EXPECT_DOUBLE_EQ(layout.barWidth, 50);
    ASSERT_EQ(layout.bars.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.bars[0].top, 17.5);
    EXPECT_NEAR(layout.bars[1].top, 13.3, 1e-9);
    EXPECT_NEAR(layout.bars[0].predicted, 8.96, 1e-9);
    // Day and month carry no leading zero and the year has two digits.
    EXPECT_EQ(layout.bars[0].date, QStringLiteral("5.3.04"));
    EXPECT_EQ(layout.predictedCaption, QStringLiteral("3,72"));
    EXPECT_NEAR(layout.predictedY, 8.96, 1e-9);
    EXPECT_EQ(layout.largestCaption, QStringLiteral("3,1"));
    EXPECT_NEAR(layout.largestY, 13.3, 1e-9);
}

TEST(ValueGraph, CoTakesItsScaleFromTheMeasuredValuesAlone)
{
    // `true` marks the CO graph, which leaves the predicted 6 out of the scale but still draws its
    // line.
    const GraphLayout layout = layoutGraph({row(QDate(2004, 1, 1), "25", "6"), row(QDate(2004, 2, 1), "12", "6"),
                                            row(QDate(2004, 3, 1), "4", "6")},
                                           true, width, height);
    EXPECT_EQ(layout.largest, 25);
    // 28 / 25 = 1.12, which puts the line for 6 at 35 - 6.72 = 28.28.
    EXPECT_NEAR(layout.scale, 1.12, 1e-12);
    EXPECT_NEAR(layout.barWidth, 33.333, 1e-3);
    ASSERT_EQ(layout.bars.size(), 3u);
    EXPECT_NEAR(layout.bars[0].top, 7, 1e-9);
    EXPECT_NEAR(layout.bars[1].top, 21.56, 1e-9);
    EXPECT_NEAR(layout.bars[2].top, 30.52, 1e-9);
    EXPECT_NEAR(layout.predictedY, 28.28, 1e-9);
    EXPECT_EQ(layout.predictedCaption, QStringLiteral("6"));
    EXPECT_EQ(layout.largestCaption, QStringLiteral("25"));
    EXPECT_NEAR(layout.largestY, 7, 1e-9);
}

TEST(ValueGraph, AVisitWithoutTheValueLeavesNoGap)
{
    const GraphLayout layout = layoutGraph({row(QDate(2004, 1, 1), "3", "3"), row(QDate(2004, 2, 1), "", "5,4"),
                                            row(QDate(2004, 3, 1), "3", "3")},
                                           false, width, height);
    // The width is shared among the drawn bars, so two of them take 50 each.
    ASSERT_EQ(layout.bars.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.bars[0].right, layout.bars[1].left);
    EXPECT_DOUBLE_EQ(layout.bars[1].right, 100);
    // The visit without the value still lends its prediction to the scale.
    EXPECT_EQ(layout.largest, 5);
}

TEST(ValueGraph, OfEqualTallestBarsTheFirstKeepsTheCaption)
{
    const GraphLayout layout =
        layoutGraph({row(QDate(2004, 1, 1), "12", "6"), row(QDate(2004, 2, 1), "12,0", "6")}, true, width, height);
    // "12" and "12,0" are equal as numbers but differ as text, so the caption shows which bar won.
    EXPECT_EQ(layout.largestCaption, QStringLiteral("12"));
}

TEST(ValueGraph, ValuesBelowOneLieFlatOnTheFoot)
{
    const GraphLayout layout =
        layoutGraph({row(QDate(2004, 1, 1), "0,4", "0,3"), row(QDate(2004, 2, 1), "0,2", "0,3")}, false, width, height);
    // 0.4 rounds to 0, so the scale has to be set to 0 instead of being divided out.
    EXPECT_EQ(layout.largest, 0);
    EXPECT_DOUBLE_EQ(layout.scale, 0);
    for (const GraphBar& bar : layout.bars)
        EXPECT_DOUBLE_EQ(bar.top, height);
}

TEST(ValueGraph, IsDrawnOnThePlotAndItsCaptionsOnThePanel)
{
    // Recording surfaces keep what is drawn on them, so the texts can be checked without a screen.
    printing::RecordingSurface panel(QSizeF(7215, 2295), QSizeF(7215, 2295));
    printing::RecordingSurface plot(QSizeF(5669, 1984), QSizeF(5669, 1984));
    const GraphLayout layout = drawGraph(panel, plot, QStringLiteral("FEV1"), QStringLiteral("Tarih"),
                                         {row(QDate(2004, 3, 5), "2,5", "3,72"), row(QDate(2004, 4, 2), "3,1", "3,72")},
                                         false, 10.583);
    EXPECT_EQ(layout.bars.size(), 2u);
    const QStringList panelTexts = panel.texts();
    for (const char* caption : {"FEV1", "Tarih", "3,72", "3,1"})
        EXPECT_TRUE(panelTexts.contains(QString::fromUtf8(caption))) << caption;
    // The dates belong to the bars, so they are looked for on the plot, not on the panel.
    const QStringList plotTexts = plot.texts();
    EXPECT_TRUE(plotTexts.contains(QStringLiteral("5.3.04")));
    EXPECT_TRUE(plotTexts.contains(QStringLiteral("2.4.04")));
}

} // namespace
