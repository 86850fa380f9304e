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
            if (line.color == QColor(51, 0, 153))
                result.push_back(line);
        }
        return result;
    }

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
        EXPECT_NEAR(valueAt(c.kind, point.y()), c.value, c.kind == ChartKind::Weight24 ? 0.01 : 1e-4);
    }
}

TEST(ChartCurves, CurvesAreTheReferenceValuesFromBirthTo24Months)
{
    const std::vector<CurvePoint> weights = referenceCurve(Sex::Boy, ChartKind::Weight24, Percentile::P3);
    ASSERT_EQ(weights.size(), 25U);
    EXPECT_EQ(weights.front().value, 2500);
    EXPECT_EQ(weights[13].value, 7650);
    EXPECT_EQ(weights.back().months, 24);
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
    EXPECT_EQ(lines().size(), 244U + 72U);
    const std::vector<DrawnLine> curve = curveLines();
    ASSERT_EQ(curve.size(), 72U);
    EXPECT_TRUE(near(curve[0].from, {10, 77.5}));
    EXPECT_TRUE(near(curve[0].to, {15, 75}));
    EXPECT_TRUE(near(curve[12].to, {75, 51.75}));
    EXPECT_TRUE(near(curve[13].from, {75, 51.75}));
    EXPECT_TRUE(near(curve[13].to, {80, 51}));
    EXPECT_TRUE(near(curve[23].to, {130, 42.5}));
    // Every curve passes through each of its points in turn.
    for (std::size_t index = 0; index < curve.size(); ++index) {
        if (index % 24 != 0) {
            EXPECT_TRUE(near(curve[index - 1].to, curve[index].from)) << index;
        }
    }
    const RecordingSurface::Operation* label = textOperation(QStringLiteral("%3"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(near(surface.fromTwips(label->at), {75, 51.75}));
    EXPECT_TRUE(label->font.bold);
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
        EXPECT_TRUE(near(surface.fromTwips(lastAge->at), {129, chartFrame(c.kind).gridBottom}));
    }
    EXPECT_EQ(chartFrame(ChartKind::Head24).measureLabels.size(), 20U);
}

TEST_F(ReferenceChartTest, MeasureLabelsTakeTheBoldStateOfTheSurface)
{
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
    for (printing::Surface* surface : std::initializer_list<printing::Surface*>{&box, &image}) {
        surface->SetBackColor(QColor(Qt::white));
        surface->SetScaleMode(printing::ScaleMode::Millimeters);
        drawReferenceChart(*surface, Sex::Boy, ChartKind::Weight24);
    }
    ASSERT_FALSE(image.image().isNull());
    EXPECT_EQ(box.image().size(), image.image().size());
    EXPECT_TRUE(box.image() == image.image());
    QImage blank(image.image().size(), image.image().format());
    blank.fill(Qt::white);
    EXPECT_FALSE(image.image() == blank);
}
