#include "platform/print/ImageSurface.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/WinColor.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using printing::LineShape;
using printing::RecordingSurface;
using printing::ScaleMode;
using Kind = RecordingSurface::Kind;

namespace {

const RecordingSurface::Operation& lastOf(const RecordingSurface& surface)
{
    return surface.operations().last();
}

} // namespace

// Windows colour values (&H00BBGGRR) convert both ways; negative values are system colours,
// which print as on a light desktop whatever the desktop's palette is: window text black on a
// white window, under a dark application palette too.
TEST(WinColor, ConvertsBothWaysAndPrintsSystemColoursOnWhitePaper)
{
    EXPECT_EQ(printing::colorFromWin(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(printing::colorFromWin(0xFF8000), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(printing::winFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark(QColor(230, 230, 230), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    for (const QPalette& palette : {desktop, dark}) {
        QGuiApplication::setPalette(palette);
        EXPECT_EQ(printing::colorFromWin(qint32(0x80000005)), QColor(Qt::white)) << "window background";
        EXPECT_EQ(printing::colorFromWin(qint32(0x80000008)), QColor(Qt::black)) << "window text";
        EXPECT_EQ(printing::colorFromWin(qint32(0x80000012)), QColor(Qt::black)) << "button text";
        EXPECT_EQ(printing::colorFromWin(qint32(0x8000000E)), QColor(Qt::white)) << "highlight text";
        EXPECT_EQ(printing::paperColour(), QColor(Qt::white));
        EXPECT_EQ(printing::paperTextColour(), QColor(Qt::black));
    }
    QGuiApplication::setPalette(desktop);

    RecordingSurface page;
    page.SetForeColor(0x00FF00);
    EXPECT_EQ(page.ForeQColor(), QColor(0, 255, 0));
    page.SetForeColor(QColor(255, 0, 0));
    EXPECT_EQ(page.ForeColor(), 0xFF);
}

// Scale modes: twips, millimetres, pixels and a user scale map to the same device twips.
TEST(SurfaceScale, ModesMapToTwips)
{
    RecordingSurface page(QSizeF(12000, 17000), QSizeF(12000, 17000), 15);
    EXPECT_EQ(page.ScaleWidth(), 12000);

    page.SetScaleMode(ScaleMode::Millimeters);
    EXPECT_NEAR(page.ScaleWidth(), 12000 / twipsPerMillimetre, 1e-9);
    page.Line(QPointF(10, 20), QPointF(30, 20));
    EXPECT_NEAR(lastOf(page).at.x(), 10 * twipsPerMillimetre, 1e-9);
    EXPECT_NEAR(lastOf(page).to.y(), 20 * twipsPerMillimetre, 1e-9);
    EXPECT_NEAR(page.CurrentX(), 30, 1e-9);
    // DrawWidth is in device pixels whatever the scale.
    page.SetDrawWidth(3);
    page.Line(QPointF(0, 0), QPointF(1, 1));
    EXPECT_EQ(lastOf(page).widthTwips, 45);

    page.SetScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(page.ScaleHeight(), 17000 / 15.0);
    page.SetCurrentX(10);
    page.Print(QStringLiteral("x"), printing::PrintEnd::Stay);
    EXPECT_EQ(lastOf(page).at.x(), 150);

    // A user scale: 0..100 across and 100..0 upwards.
    page.SetScaleLeft(0);
    page.SetScaleWidth(100);
    page.SetScaleTop(100);
    page.SetScaleHeight(-100);
    EXPECT_EQ(page.ScaleMode(), ScaleMode::User);
    page.PSet(QPointF(25, 75));
    EXPECT_EQ(lastOf(page).at, QPointF(3000, 17000 * 0.25));
    EXPECT_NEAR(page.CurrentY(), 75, 1e-9);

    page.SetScaleMode(ScaleMode::Twips);
    EXPECT_EQ(page.ScaleLeft(), 0);
    EXPECT_EQ(page.ScaleTop(), 0);
    EXPECT_EQ(page.ScaleHeight(), 17000);
}

// Lines, boxes, filled boxes and the current point; Step is an offset from CurrentX/Y.
TEST(SurfaceGraphics, LinesAndBoxesMoveTheCurrentPoint)
{
    RecordingSurface page;
    page.SetForeColor(QColor(Qt::blue));
    page.Line(QPointF(1000, 2000), QPointF(3000, 2000));
    EXPECT_EQ(lastOf(page).kind, Kind::Line);
    EXPECT_EQ(lastOf(page).color, QColor(Qt::blue));
    EXPECT_EQ(page.CurrentX(), 3000);

    // From the current point, by a step.
    page.LineTo(QPointF(page.CurrentX() + 0, page.CurrentY() + 500), QColor(Qt::red));
    EXPECT_EQ(lastOf(page).at, QPointF(3000, 2000));
    EXPECT_EQ(lastOf(page).to, QPointF(3000, 2500));
    EXPECT_EQ(lastOf(page).color, QColor(Qt::red));

    // A box given by any two opposite corners, filled by FillStyle.
    page.SetFillStyle(printing::FillStyle::Cross);
    page.SetFillColor(QColor(Qt::green));
    page.Line(QPointF(5000, 6000), QPointF(4000, 5000), std::nullopt, LineShape::Box);
    EXPECT_EQ(lastOf(page).kind, Kind::Rect);
    EXPECT_EQ(lastOf(page).at, QPointF(4000, 5000));
    EXPECT_EQ(lastOf(page).size, QSizeF(1000, 1000));
    EXPECT_EQ(lastOf(page).fillStyle, printing::FillStyle::Cross);
    EXPECT_EQ(lastOf(page).fillColor, QColor(Qt::green));
    EXPECT_EQ(page.CurrentX(), 4000);

    // BF fills with the line's own colour.
    page.Line(QPointF(0, 0), QPointF(100, 100), QColor(Qt::magenta), LineShape::FilledBox);
    EXPECT_EQ(lastOf(page).fillStyle, printing::FillStyle::Solid);
    EXPECT_EQ(lastOf(page).fillColor, QColor(Qt::magenta));

    page.SetDrawStyle(printing::DrawStyle::Dot);
    page.Line(QPointF(0, 0), QPointF(100, 0));
    EXPECT_EQ(lastOf(page).drawStyle, printing::DrawStyle::Dot);
}

// Circle: below aspect 1 the radius is horizontal, above it vertical.
TEST(SurfaceGraphics, CircleAspect)
{
    const struct {
        double aspect;
        QSizeF radii;
    } cases[] = {{1.0, {1000, 1000}}, {0.5, {1000, 500}}, {2.0, {500, 1000}}};
    for (const auto& c : cases) {
        RecordingSurface page;
        page.Circle(QPointF(3000, 4000), 1000, std::nullopt, c.aspect);
        EXPECT_EQ(lastOf(page).kind, Kind::Ellipse);
        EXPECT_EQ(lastOf(page).at, QPointF(3000, 4000));
        EXPECT_EQ(lastOf(page).size, c.radii) << c.aspect;
        EXPECT_EQ(page.CurrentX(), 3000);
    }
}

// On the page image: PSet and Point read back colours; outside the page Point is -1, as on
// a printer everywhere.
TEST(ImageSurface, PSetAndPointReadBackWindowsColours)
{
    printing::ImageSurface page(QSizeF(1500, 1500));
    page.PSet(QPointF(150, 300), QColor(255, 0, 0));
    EXPECT_EQ(page.image().pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(page.Point(QPointF(150, 300)), 0x0000FF);
    EXPECT_EQ(page.Point(QPointF(165, 300)), 0xFFFFFF);
    EXPECT_EQ(page.Point(QPointF(-1, 0)), -1);
    EXPECT_EQ(page.Point(QPointF(1500, 0)), -1);
    RecordingSurface printer;
    EXPECT_EQ(printer.Point(QPointF(100, 100)), -1);

    page.SetBackColor(QColor(Qt::yellow));
    EXPECT_EQ(page.Point(QPointF(150, 300)), printing::winFromColor(QColor(Qt::yellow)));
    page.SetCurrentX(700);
    page.Cls();
    EXPECT_EQ(page.CurrentX(), 0);
}

// The preview page: 12000 x 17000 twips at 15 twips a pixel, drawn in the same twips as
// the printer page, with text where the model puts it.
TEST(ImageSurface, PreviewPageHasThePrinterScale)
{
    printing::ImageSurface page;
    EXPECT_EQ(page.image().size(), QSize(800, 1133));
    EXPECT_EQ(page.Width(), 12000);
    EXPECT_EQ(page.Height(), 17000);
    EXPECT_EQ(page.ScaleWidth(), 12000);
    page.SetFontName(QStringLiteral("Arial"));
    page.SetFontSize(20);
    page.SetCurrentX(1500);
    page.SetCurrentY(3000);
    const QString text = QStringLiteral("HHHH");
    const double width = page.TextWidth(text);
    page.Print(text);

    // The ink of the text lies within its measured box.
    QRect ink;
    QPoint dark;
    for (int y = 0; y < page.image().height(); ++y)
        for (int x = 0; x < page.image().width(); ++x)
            if (qGray(page.image().pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
                dark = QPoint(x, y);
            }
    ASSERT_FALSE(ink.isEmpty());
    // The glyphs' side bearings keep the ink a few pixels inside the advance.
    EXPECT_NEAR(ink.left(), 1500 / 15.0 + 2, 3);
    EXPECT_NEAR(ink.right(), (1500 + width) / 15.0 - 2, 3);
    EXPECT_GE(ink.top(), 3000 / 15);
    EXPECT_LE(ink.bottom(), (3000 + page.TextHeight(text)) / 15);

    // NewPage sets the finished page aside and starts a clean one.
    page.NewPage();
    ASSERT_EQ(page.finishedPages().size(), 1);
    EXPECT_LT(qGray(page.finishedPages().first().image().pixel(dark)), 128);
    EXPECT_EQ(page.Point(QPointF(dark) * 15), 0xFFFFFF);
}

// A page kept as its drawing is, once painted, the same image as the page drawn at once:
// text a character at a time and in runs, underlined, lines, boxes, circles, points and a
// picture, over three pages.
TEST(ImageSurface, PagesKeptAsDrawingsPaintAsTheyWereDrawn)
{
    const auto drawDocument = [](printing::ImageSurface& page) {
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        for (int number = 1; number <= 3; ++number) {
            page.SetCurrentX(1200);
            page.SetCurrentY(900 * number);
            page.SetFontName(QStringLiteral("Arial"));
            page.SetFontSize(10 + number);
            for (const QChar character : QStringLiteral("Şağlık %1: ").arg(number))
                page.Print(QString(character), printing::PrintEnd::Stay);
            page.SetFontUnderline(number == 2);
            page.SetForeColor(QColor(200, 0, 0));
            page.Print(QStringLiteral("sol ventrikül ığüşöç"));
            page.SetForeColor(QColor(0, 0, 0));
            page.SetDrawStyle(printing::DrawStyle::Dot);
            page.Line(QPointF(600, 3000), QPointF(9000, 3300 + 200 * number));
            page.SetDrawStyle(printing::DrawStyle::Solid);
            page.SetFillStyle(printing::FillStyle::Cross);
            page.SetFillColor(QColor(0, 120, 0));
            page.Line(QPointF(1000, 4000), QPointF(4000, 6000), std::nullopt, LineShape::Box);
            page.Circle(QPointF(7000, 8000), 900 + 100 * number, QColor(0, 0, 200), 0.6);
            page.SetDrawWidth(3);
            page.PSet(QPointF(500 + 37 * number, 10000));
            page.SetDrawWidth(1);
            page.PaintPicture(printing::Picture(logo, 15), 2000, 12000, 1200, 900);
            if (number < 3)
                page.NewPage();
        }
    };
    printing::ImageSurface drawnAtOnce(QSizeF(12000, 17000));
    printing::ImageSurface kept(QSizeF(12000, 17000));
    kept.SetKeepsPageDrawings(true);
    drawDocument(drawnAtOnce);
    drawDocument(kept);

    ASSERT_EQ(kept.finishedPages().size(), 2);
    ASSERT_EQ(drawnAtOnce.finishedPages().size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        const printing::Picture& page = kept.finishedPages().at(i);
        EXPECT_TRUE(page.isUnmadeDrawing()) << "the page is painted only when it is asked for";
        EXPECT_EQ(page.Width(), drawnAtOnce.finishedPages().at(i).Width());
        EXPECT_EQ(page.Height(), drawnAtOnce.finishedPages().at(i).Height());
        EXPECT_TRUE(page.image() == drawnAtOnce.finishedPages().at(i).image());
        EXPECT_FALSE(page.isUnmadeDrawing());
    }
    EXPECT_TRUE(kept.image() == drawnAtOnce.image());
}

// A page that grew after it was drawn on (its drawing no longer says what it holds) is kept
// as a copy of its image.
TEST(ImageSurface, APageWithoutAWholeDrawingIsKeptAsItsImage)
{
    printing::ImageSurface page(QSizeF(1500, 1500));
    page.SetKeepsPageDrawings(true);
    page.Line(QPointF(0, 0), QPointF(1500, 1500));
    page.resizeTwips(QSizeF(3000, 3000));
    page.Line(QPointF(0, 1500), QPointF(1500, 0));
    page.NewPage();
    ASSERT_EQ(page.finishedPages().size(), 1);
    EXPECT_FALSE(page.finishedPages().first().isUnmadeDrawing());
    EXPECT_LT(qGray(page.finishedPages().first().image().pixel(50, 50)), 128);
}
