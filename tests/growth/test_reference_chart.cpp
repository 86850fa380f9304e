/*
 * Tests the reference charts from scale to finished picture. chartPoint maps an age and a value to
 * millimetres, and ageAt and valueAt map back; referenceCurve supplies the tabulated points;
 * drawReferenceChart puts grid, labels and three percentile curves on a surface. The fixture
 * records the drawing and separates its operations by kind and colour, so that grid and curve
 * lines can be counted and located apart. Ages are in months on the charts to 24 months and in
 * years on those to 18, with 5 mm per unit from x = 10 on both.
 */
#include "growth/ReferenceChart.h"

#include "platform/print/ImageSurface.h"
#include "platform/print/PictureBox.h"
#include "platform/print/RecordingSurface.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <gtest/gtest.h>

using namespace growth;
using printing::RecordingSurface;

namespace {

struct DrawnLine {
    QPointF from;
    QPointF to;
    QColor color;
};

class ReferenceChartTest : public ::testing::Test {
protected:
    void SetUp() override { surface.SetScaleMode(printing::ScaleMode::Millimeters); }

    // Collects the lines of the whole recording, so a test that draws twice has to call
    // clearRecording in between or its counts add up.
    std::vector<DrawnLine> lines() const
    {
        std::vector<DrawnLine> result;
        for (const RecordingSurface::Operation& operation : surface.operations()) {
            if (operation.kind == RecordingSurface::Kind::Line)
                result.push_back({surface.fromTwips(operation.at), surface.fromTwips(operation.to), operation.color});
        }
        return result;
    }

    // The lines in the curves' colour, in the order drawn.
    std::vector<DrawnLine> curveLines() const
    {
        std::vector<DrawnLine> result;
        for (const DrawnLine& line : lines()) {
            // Only the colour tells a curve from the grid. Grid lines are counted as lines() less
            // curveLines(), so a grid line in this colour would shift both counts.
            if (line.color == QColor(51, 0, 153))
                result.push_back(line);
        }
        return result;
    }

    // Returns the first text operation that matches exactly, or null. The pointer leads into the
    // surface's recording and must not be used after that is cleared or added to.
    const RecordingSurface::Operation* textOperation(const QString& text) const
    {
        for (const RecordingSurface::Operation& operation : surface.operations()) {
            if (operation.kind == RecordingSurface::Kind::Text && operation.text == text)
                return &operation;
        }
        return nullptr;
    }

    RecordingSurface surface;
};

// Recorded positions went through twips and back, so they are compared to a thousandth of a
// millimetre on each axis.
bool near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

} // namespace

TEST(ChartScale, MeasurementsMapToTheChartAndBack)
{
    struct Case {
        ChartKind kind;
        double months;
        double value;
        QPointF expected;
    };
    // A millimetre stands for 200 g of weight, 1 cm of length or 0.2 cm of head circumference. So
    // 2350 g lies at 80 - 350 / 200 = 78.25 and a head of 32.7 cm at 100 - 0.7 * 5 = 96.5. The
    // mapping is linear in age, so 6.5 months work as well: 10 + 6.5 * 5 = 42.5.
    const Case cases[] = {
        {ChartKind::Weight24, 0, 18000, {10, 0}},      // top left corner of the grid
        {ChartKind::Weight24, 24, 2000, {130, 80}},    // bottom right corner
        {ChartKind::Weight24, 0, 2350, {10, 78.25}},
        {ChartKind::Weight24, 13, 7650, {75, 51.75}},
        {ChartKind::Length24, 0, 100, {10, 0}},
        {ChartKind::Length24, 24, 40, {130, 60}},
        {ChartKind::Length24, 6.5, 66.3, {42.5, 33.7}}, // between two tabulated ages
        {ChartKind::Head24, 0, 52, {10, 0}},
        {ChartKind::Head24, 24, 32, {130, 100}},
        {ChartKind::Head24, 3, 32.7, {25, 96.5}},
    };
    for (const Case& c : cases) {
        const QPointF point = chartPoint(c.kind, c.months, c.value);
        EXPECT_TRUE(near(point, c.expected)) << c.months << " " << c.value << " -> " << point.x() << ", " << point.y();
        EXPECT_NEAR(ageAt(point.x()), c.months, 1e-4);
        // An error in y is multiplied by 200 when it is turned back into grams, hence the wider
        // tolerance for weights.
        EXPECT_NEAR(valueAt(c.kind, point.y()), c.value, c.kind == ChartKind::Weight24 ? 0.01 : 1e-4);
    }
}

TEST(ChartCurves, CurvesAreTheReferenceValuesFromBirthTo24Months)
{
    const std::vector<CurvePoint> weights = referenceCurve(Sex::Boy, ChartKind::Weight24, Percentile::P3);
    // One point per month with both ends included, which makes the index the age in months.
    ASSERT_EQ(weights.size(), 25U);
    EXPECT_EQ(weights.front().value, 2500);
    EXPECT_EQ(weights[13].value, 7650);
    EXPECT_EQ(weights.back().age, 24);
    EXPECT_EQ(weights.back().value, 9500);
    const std::vector<CurvePoint> heads = referenceCurve(Sex::Girl, ChartKind::Head24, Percentile::P97);
    ASSERT_EQ(heads.size(), 25U);
    EXPECT_DOUBLE_EQ(heads.front().value, 36.7);
    EXPECT_DOUBLE_EQ(heads.back().value, 48.9);
    const std::vector<CurvePoint> lengths = referenceCurve(Sex::Girl, ChartKind::Length24, Percentile::P50);
    ASSERT_EQ(lengths.size(), 25U);
    EXPECT_DOUBLE_EQ(lengths[12].value, 73.4);
}

TEST_F(ReferenceChartTest, TheBoysWeightChartIsDrawnLineByLine)
{
    drawReferenceChart(surface, Sex::Boy, ChartKind::Weight24);
    // Three curves of 25 points add 3 * 24 = 72 segments to the grid's 244 lines.
    EXPECT_EQ(lines().size(), 244U + 72U);
    const std::vector<DrawnLine> curve = curveLines();
    ASSERT_EQ(curve.size(), 72U);
    // The 3rd percentile is drawn first: 2500 g at birth is 80 - 500 / 200 = 77.5. Segment i runs
    // from month i to month i + 1, so segment 12 ends at month 13, the point where the %3 label is
    // placed.
    EXPECT_TRUE(near(curve[0].from, {10, 77.5}));
    EXPECT_TRUE(near(curve[0].to, {15, 75}));
    EXPECT_TRUE(near(curve[12].to, {75, 51.75}));
    EXPECT_TRUE(near(curve[13].from, {75, 51.75}));
    EXPECT_TRUE(near(curve[13].to, {80, 51}));
    EXPECT_TRUE(near(curve[23].to, {130, 42.5}));
    // Every curve passes through each of its points in turn.
    for (std::size_t index = 0; index < curve.size(); ++index) {
        // Each multiple of 24 starts a new curve, which is not joined to the end of the one
        // before. Skipping 0 also keeps index - 1 from wrapping.
        if (index % 24 != 0) {
            EXPECT_TRUE(near(curve[index - 1].to, curve[index].from)) << index;
        }
    }
    const RecordingSurface::Operation* label = textOperation(QStringLiteral("%3"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(near(surface.fromTwips(label->at), {75, 51.75}));
    EXPECT_TRUE(label->font.bold);
    // Value labels stand 2 mm above their grid line: 10000 g is at 80 - 8000 / 200 = 40, its label
    // at 38.
    EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("10000"))->at), {0, 38}));
    EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("gr"))->at), {2, 2}));
    EXPECT_FALSE(textOperation(QStringLiteral("gr"))->font.bold);
}

TEST_F(ReferenceChartTest, GridsAndLabelsOfEachKind)
{
    struct Case {
        ChartKind kind;
        std::size_t gridLines;
        const char* label;
        QPointF labelAt;
    };
    const Case cases[] = {
        {ChartKind::Weight24, 244, "2000", {2, 78}},
        {ChartKind::Length24, 220, "90", {5, 8}},
        {ChartKind::Head24, 268, "51", {5, 3}},
    };
    for (const Case& c : cases) {
        surface.clearRecording();
        drawReferenceChart(surface, Sex::Girl, c.kind);
        EXPECT_EQ(lines().size() - curveLines().size(), c.gridLines);
        const RecordingSurface::Operation* label = textOperation(QString::fromUtf8(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_TRUE(near(surface.fromTwips(label->at), c.labelAt)) << c.label;
        const RecordingSurface::Operation* lastAge = textOperation(QStringLiteral("24"));
        ASSERT_NE(lastAge, nullptr);
        // 24 months lie at x = 130; the age label starts 1 mm to the left of that, at the grid's
        // lower edge.
        EXPECT_TRUE(near(surface.fromTwips(lastAge->at), {129, chartFrame(c.kind).gridBottom}));
    }
    EXPECT_EQ(chartFrame(ChartKind::Head24).measureLabels.size(), 20U);
}

TEST_F(ReferenceChartTest, MeasureLabelsTakeTheBoldStateOfTheSurface)
{
    // The value labels are drawn before the chart turns bold on, in whatever state the surface
    // brings. Bold is not put back at the end, so the second drawing has bold labels;
    // clearRecording drops the operations but not the font.
    drawReferenceChart(surface, Sex::Girl, ChartKind::Length24);
    EXPECT_FALSE(textOperation(QStringLiteral("40"))->font.bold);
    EXPECT_TRUE(surface.FontBold());
    surface.clearRecording();
    drawReferenceChart(surface, Sex::Girl, ChartKind::Length24);
    EXPECT_TRUE(textOperation(QStringLiteral("40"))->font.bold);
}

// The window's picture box and an image of a page draw the same chart pixel for pixel.
TEST(ReferenceChartSurfaces, PictureBoxAndImageDrawTheSameChart)
{
    const QSizeF sizeTwips(150 * 56.7, 90 * 56.7);
    printing::PictureBox box;
    box.SetSizeTwips(sizeTwips.width(), sizeTwips.height());
    printing::ImageSurface image(sizeTwips);
    // The list type is spelled out because a braced list of two different pointer types gives the
    // loop nothing to deduce.
    for (printing::Surface* surface : std::initializer_list<printing::Surface*>{&box, &image}) {
        surface->SetBackColor(QColor(Qt::white));
        surface->SetScaleMode(printing::ScaleMode::Millimeters);
        drawReferenceChart(*surface, Sex::Boy, ChartKind::Weight24);
    }
    ASSERT_FALSE(image.image().isNull());
    EXPECT_EQ(box.image().size(), image.image().size());
    EXPECT_TRUE(box.image() == image.image());
    QImage blank(image.image().size(), image.image().format());
    // Two surfaces left empty would be equal as well, so the picture must also differ from a plain
    // white one.
    blank.fill(Qt::white);
    EXPECT_FALSE(image.image() == blank);
}

TEST(ChartCurves18, QuarterYearsFromBirthTo18YearsInOrder)
{
    for (Sex sex : {Sex::Girl, Sex::Boy}) {
        for (ChartKind kind : {ChartKind::Height18, ChartKind::Weight18}) {
            const std::vector<CurvePoint> p3 = referenceCurve(sex, kind, Percentile::P3);
            const std::vector<CurvePoint> p50 = referenceCurve(sex, kind, Percentile::P50);
            const std::vector<CurvePoint> p97 = referenceCurve(sex, kind, Percentile::P97);
            // Four points a year for 18 years and one more for the birth: 4 * 18 + 1 = 73.
            ASSERT_EQ(p3.size(), 73U);
            ASSERT_EQ(p50.size(), 73U);
            ASSERT_EQ(p97.size(), 73U);
            for (std::size_t index = 0; index < p3.size(); ++index) {
                EXPECT_DOUBLE_EQ(p3[index].age, 0.25 * static_cast<double>(index));
                // The percentiles must be strictly apart at each age, while neighbours along one
                // curve may be equal, as in the flat last half-year of the girls' weights.
                EXPECT_LT(p3[index].value, p50[index].value) << p3[index].age;
                EXPECT_LT(p50[index].value, p97[index].value) << p3[index].age;
                if (index == 0)
                    continue;
                EXPECT_LE(p3[index - 1].value, p3[index].value) << p3[index].age;
                EXPECT_LE(p50[index - 1].value, p50[index].value) << p3[index].age;
                EXPECT_LE(p97[index - 1].value, p97[index].value) << p3[index].age;
            }
        }
    }
}

TEST(ChartCurves18, SampleValuesOfTheTables)
{
    struct Case {
        Sex sex;
        ChartKind kind;
        Percentile percentile;
        std::size_t index;
        double value;
    };
    // The index divided by 4 is the age in years: 29 is 7.25 and 72 is 18. Heights are in
    // centimetres and weights in grams, although the weight chart is labelled in kg.
    const Case cases[] = {
        {Sex::Girl, ChartKind::Height18, Percentile::P3, 0, 47},
        {Sex::Girl, ChartKind::Height18, Percentile::P97, 2, 71.6},
        {Sex::Boy, ChartKind::Height18, Percentile::P50, 1, 60},
        {Sex::Boy, ChartKind::Height18, Percentile::P97, 72, 184.5},
        {Sex::Girl, ChartKind::Height18, Percentile::P3, 60, 148.5},
        {Sex::Girl, ChartKind::Weight18, Percentile::P3, 0, 2350},
        {Sex::Girl, ChartKind::Weight18, Percentile::P3, 29, 15750},
        {Sex::Girl, ChartKind::Weight18, Percentile::P97, 72, 71500},
        {Sex::Boy, ChartKind::Weight18, Percentile::P3, 1, 4100},
        {Sex::Boy, ChartKind::Weight18, Percentile::P97, 1, 7500},
    };
    for (const Case& c : cases) {
        const std::vector<CurvePoint> curve = referenceCurve(c.sex, c.kind, c.percentile);
        ASSERT_LT(c.index, curve.size());
        EXPECT_DOUBLE_EQ(curve[c.index].value, c.value) << c.index;
    }
    // The girls' weights from 4 years on: a point 3 or 9 months past a birthday lies midway
    // between its neighbours, give or take the table's 50 g steps (the 97th percentile at
    // 11.25 years stands 50 g above); the last half-year is flat.
    for (Percentile percentile : {Percentile::P3, Percentile::P50, Percentile::P97}) {
        const std::vector<CurvePoint> curve = referenceCurve(Sex::Girl, ChartKind::Weight18, percentile);
        // Index 17 is 4.25 years, and the odd indexes are the quarter points between whole and
        // half years. Twice the value less both neighbours is double the distance from the
        // midpoint, so 100 allows 50 g. The loop ends at 71, whose right neighbour is the last
        // point.
        for (std::size_t index = 17; index < 72; index += 2)
            EXPECT_LE(std::abs(2 * curve[index].value - curve[index - 1].value - curve[index + 1].value), 100) << index;
        EXPECT_EQ(curve[70].value, curve[72].value);
    }
}

TEST_F(ReferenceChartTest, ChartsTo18YearsLabelTheirCurvesAndTheYears)
{
    struct Case {
        Sex sex;
        ChartKind kind;
        std::size_t gridLines;
        QPointF p3;
        QPointF p50;
        QPointF p97;
    };
    // x = 70 is 12 years on the height charts and x = 50 is 8 years on the weight chart. Read back
    // through the scales, 29.75 is 200 - 2 * 29.75 = 140.5 cm and 67.7 is 85 - 67.7 = 17.3 kg.
    const Case cases[] = {
        {Sex::Girl, ChartKind::Height18, 244, {70, 29.75}, {70, 23.75}, {70, 17.5}},
        {Sex::Boy, ChartKind::Height18, 244, {70, 32.5}, {70, 25}, {70, 17.5}},
        {Sex::Girl, ChartKind::Weight18, 250, {50, 67.7}, {50, 59.6}, {50, 51}},
    };
    for (const Case& c : cases) {
        surface.clearRecording();
        drawReferenceChart(surface, c.sex, c.kind);
        EXPECT_EQ(curveLines().size(), 216U);
        EXPECT_EQ(lines().size() - curveLines().size(), c.gridLines);
        EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("%3"))->at), c.p3));
        EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("%50"))->at), c.p50));
        EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("%97"))->at), c.p97));
        const RecordingSurface::Operation* years = textOperation(QStringLiteral("Yaş "));
        ASSERT_NE(years, nullptr);
        EXPECT_TRUE(near(surface.fromTwips(years->at), {135, chartFrame(c.kind).gridBottom}));
        // The 97th percentile is drawn last, so the final segment must end on its value at 18
        // years, at x = 10 + 5 * 18 = 100.
        EXPECT_TRUE(near(curveLines().back().to, chartPoint(c.kind, 18, referenceCurve(c.sex, c.kind,
                                                                                       Percentile::P97).back().value)));
        EXPECT_NEAR(curveLines().back().to.x(), 100, 1e-6);
    }
    // These checks read the recording of the last case, the girls' weights. The 80 kg line is at
    // 85 - 80 = 5 and its label 2 mm higher, at 3.
    EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("80"))->at), {5, 3}));
    EXPECT_TRUE(near(surface.fromTwips(textOperation(QStringLiteral("kg"))->at), {1, 0}));
    EXPECT_EQ(textOperation(QStringLiteral("85")), nullptr);
}

TEST(ChartScale, ChartsTo18YearsHandSinglePrecisionCoordinates)
{
    struct Case {
        ChartKind kind;
        double value;
        double y;
    };
    const Case cases[] = {
        {ChartKind::Height18, 51.2, 74.4}, {ChartKind::Height18, 138.7, 30.65}, {ChartKind::Height18, 148.2, 25.9},
        {ChartKind::Height18, 200, 0},     {ChartKind::Weight18, 2350, 82.65},  {ChartKind::Weight18, 17300, 67.7},
        {ChartKind::Weight18, 34000, 51},  {ChartKind::Weight18, 0, 85},
    };
    for (const Case& c : cases) {
        const QPointF point = chartPoint(c.kind, 18, c.value);
        // Exact equality is meant. 74.4 has no exact binary form and its float differs from its
        // double, so the expected value is narrowed to float and widened again; a coordinate kept
        // in double would fail.
        EXPECT_EQ(point.y(), static_cast<double>(static_cast<float>(c.y))) << c.value;
        EXPECT_EQ(point.x(), 100);
        // At 1000 g per millimetre, float rounding of up to about 4e-6 mm near y = 82 comes back
        // as about 0.004 g.
        EXPECT_NEAR(valueAt(c.kind, point.y()), c.value, 0.01);
        EXPECT_NEAR(ageAt(point.x()), 18, 1e-9);
    }
}
