/*
 * Tests how dated visit records become dots on a growth chart. A row of texts goes through
 * measurementPoints, which takes the column that belongs to the chart's kind, turns date and birth
 * into an age, and yields a point in millimetres, an entry in leftOff with row index and reason,
 * or nothing. The points then go to drawMeasurements, whose output is read back from a
 * RecordingSurface. Expected coordinates are written as arithmetic on the chart scales, so a
 * change of scale shows up here.
 */
#include "growth/ChartMeasurements.h"

#include "platform/print/RecordingSurface.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace growth;

namespace {

// The last two fields, length and head circumference, stay null strings, so only a weight chart
// finds a value in this row.
MeasurementRow weighing(const char* date, const char* weight)
{
    return {QString::fromUtf8(date), QString::fromUtf8(weight), QString(), QString()};
}

} // namespace

TEST(ChartMeasurements, CompletedMonths)
{
    const QDate birth(2020, 1, 15);
    // A month counts once its day is reached: from the 15th, the 14th of February two years on
    // still gives 24 and the 15th gives 25. A date before the birth gives a negative count, not 0.
    EXPECT_EQ(completedMonths(birth, QDate(2022, 2, 14)), 24);
    EXPECT_EQ(completedMonths(birth, QDate(2022, 2, 15)), 25);
    EXPECT_EQ(completedMonths(birth, QDate(2020, 1, 1)), -1);
    EXPECT_EQ(completedMonths(QDate(2020, 3, 1), QDate(2020, 9, 1)), 6);
}

TEST(ChartMeasurements, RecordsBecomePointsOfTheirChart)
{
    struct Case {
        ChartKind kind;
        QDate birth;
        const char* date;
        const char* weight;
        double x;
        double y;
    };
    // The infant charts place age by days, 5 mm to a month of 30.416 days from x = 10, while the
    // charts to 18 years use completed months, 5 mm to a year. The first pair of dates is 184 days
    // or 6 months apart, hence 10 + 5 * 6 / 12 = 12.5 on Weight18. Infant weights rise 1 mm per
    // 200 g from 2000 g at y = 80: 80 - 5200 / 200 = 54. A weight of 0 is still plotted, at 90,
    // below the grid.
    const Case cases[] = {
        {ChartKind::Weight24, {2020, 3, 1}, "01.09.2020", "7200", 10 + 5 * 184 / 30.416, 54},
        {ChartKind::Weight18, {2020, 3, 1}, "01.09.2020", "7200", 12.5, 77.8},
        {ChartKind::Weight24, {2020, 1, 15}, "14.02.2022", "12000", 10 + 5 * 761 / 30.416, 30},
        {ChartKind::Weight24, {2020, 1, 1}, "01.01.2022", "12000", 10 + 5 * 731 / 30.416, 30},
        {ChartKind::Weight24, {2020, 1, 1}, "01.01.2020", "0", 10, 90},
        {ChartKind::Weight18, {2020, 1, 1}, "20.07.2022", "13000", 22.5, 72},
    };
    for (const Case& c : cases) {
        const MeasurementPoints plot = measurementPoints(c.kind, c.birth, {weighing(c.date, c.weight)});
        ASSERT_EQ(plot.points.size(), 1U) << c.date;
        EXPECT_NEAR(plot.points[0].x(), c.x, 1e-4) << c.date;
        EXPECT_NEAR(plot.points[0].y(), c.y, 1e-4) << c.date;
        EXPECT_TRUE(plot.leftOff.empty());
    }
}

TEST(ChartMeasurements, RowsPassedOverAndLeftOff)
{
    const QDate birth(2020, 1, 15);
    const std::vector<MeasurementRow> rows = {
        {QStringLiteral("15.02.2020"), QStringLiteral("4000"), QStringLiteral("55"), QStringLiteral("35.5")},
        {QStringLiteral("15.03.2020"), QStringLiteral("5000"), QStringLiteral("57"), QString()},
        {QStringLiteral("15.04.2020"), QStringLiteral("5600"), QStringLiteral("abc"), QStringLiteral("35,5")},
        {QStringLiteral("no date"), QStringLiteral("6000"), QString(), QString()},
        {QStringLiteral("01.01.2020"), QStringLiteral("3000"), QString(), QString()},
        {QStringLiteral("15.02.2022"), QStringLiteral("12000"), QString(), QString()},
        {QStringLiteral("15.02.2050"), QStringLiteral("70000"), QString(), QString()},
    };
    // Head circumference on the first and third records only, with either decimal separator.
    const MeasurementPoints heads = measurementPoints(ChartKind::Head24, birth, rows);
    // Row 3 has an unreadable date but no head value, and it is not reported: an empty cell is
    // passed over whatever its date.
    ASSERT_EQ(heads.points.size(), 2U);
    EXPECT_DOUBLE_EQ(heads.points[0].y(), 82.5);
    EXPECT_DOUBLE_EQ(heads.points[1].y(), 82.5);
    EXPECT_TRUE(heads.leftOff.empty());

    const MeasurementPoints lengths = measurementPoints(ChartKind::Length24, birth, rows);
    EXPECT_EQ(lengths.points.size(), 2U);
    ASSERT_EQ(lengths.leftOff.size(), 1U);
    EXPECT_EQ(lengths.leftOff[0].row, 2);
    EXPECT_EQ(lengths.leftOff[0].reason, LeftOffReason::NotANumber);

    // 25 months is passed over on the infant charts; before the birth is off every chart, and
    // so is an age past the years axis.
    const MeasurementPoints infantWeights = measurementPoints(ChartKind::Weight24, birth, rows);
    EXPECT_EQ(infantWeights.points.size(), 3U);
    ASSERT_EQ(infantWeights.leftOff.size(), 2U);
    EXPECT_EQ(infantWeights.leftOff[0].row, 3);
    EXPECT_EQ(infantWeights.leftOff[0].reason, LeftOffReason::NotADate);
    EXPECT_EQ(infantWeights.leftOff[1].row, 4);
    EXPECT_EQ(infantWeights.leftOff[1].reason, LeftOffReason::OutsideTheChart);

    const MeasurementPoints weights = measurementPoints(ChartKind::Weight18, birth, rows);
    // Row 5, at 25 months, becomes the fourth point here. Row 6 was passed over on the infant
    // chart and is now reported, since 30 years lies past the axis.
    EXPECT_EQ(weights.points.size(), 4U);
    EXPECT_NEAR(weights.points.back().x(), 10 + 5 * 25 / 12.0, 1e-4);
    ASSERT_EQ(weights.leftOff.size(), 3U);
    EXPECT_EQ(weights.leftOff[2].row, 6);
    EXPECT_EQ(weights.leftOff[2].reason, LeftOffReason::OutsideTheChart);
}

TEST(ChartMeasurements, DotsAreJoinedInRecordOrder)
{
    printing::RecordingSurface surface;
    surface.SetScaleMode(printing::ScaleMode::Millimeters);
    drawMeasurements(surface, {QPointF(20, 50), QPointF(30, 40), QPointF(25, 45)});
    std::vector<printing::RecordingSurface::Kind> kinds;
    for (const auto& operation : surface.operations())
        kinds.push_back(operation.kind);
    using Kind = printing::RecordingSurface::Kind;
    // The line to a point is drawn before its dot, so three points give five operations and a
    // single point gives just its dot.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Ellipse, Kind::Line, Kind::Ellipse, Kind::Line, Kind::Ellipse}));
    const auto& dot = surface.operations().at(0);
    EXPECT_EQ(dot.color, QColor(255, 0, 0));
    EXPECT_EQ(dot.fillColor, QColor(255, 0, 0));
    EXPECT_EQ(dot.fillStyle, printing::FillStyle::Solid);
    // 4 screen pixels across (60 twips) whatever the surface's resolution.
    EXPECT_NEAR(dot.size.width(), 30, 0.01);
    EXPECT_NEAR(dot.size.height(), 30, 0.01);
    EXPECT_EQ(surface.operations().at(1).color, QColor(255, 150, 100));
    EXPECT_EQ(surface.DrawWidth(), 1);
    EXPECT_EQ(surface.FillStyle(), printing::FillStyle::Transparent) << "the surface's fill is left as it was";

    surface.clearRecording();
    drawMeasurements(surface, {QPointF(20, 50)});
    EXPECT_EQ(surface.operations().size(), 1U);
    surface.clearRecording();
    drawMeasurements(surface, {});
    EXPECT_TRUE(surface.operations().empty());
}
