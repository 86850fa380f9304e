#include "platform/print/PictureBox.h"
#include "platform/print/WinColor.h"
#include "Twips.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using printing::PictureBox;
using printing::ScaleMode;

namespace {

// A shown window with a 200 x 100 pixel picture box at (50, 50).
struct BoxInWindow {
    QWidget window;
    PictureBox* box = new PictureBox(&window);

    BoxInWindow()
    {
        window.resize(400, 300);
        box->setGeometry(50, 50, 200, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

struct MouseReport {
    int button;
    int shift;
    double x;
    double y;
};

MouseReport reportOf(const QList<QVariant>& arguments)
{
    return {arguments.at(0).toInt(), arguments.at(1).toInt(), arguments.at(2).toDouble(),
            arguments.at(3).toDouble()};
}

} // namespace

// Mouse positions come in the box's scale: millimetres here; a drag that leaves the box
// keeps reporting to it, with the button held and positions beyond its edges.
TEST(PictureBox, MouseEventsInScaleUnitsAlsoOutsideTheBox)
{
    BoxInWindow fixture;
    PictureBox& box = *fixture.box;
    box.SetScaleMode(ScaleMode::Millimeters);
    EXPECT_NEAR(box.ScaleWidth(), 200 * 15 / twipsPerMillimetre, 1e-9);
    QSignalSpy down(&box, &PictureBox::MouseDown);
    QSignalSpy move(&box, &PictureBox::MouseMove);
    QSignalSpy up(&box, &PictureBox::MouseUp);
    QSignalSpy click(&box, &PictureBox::Click);

    // Without a button held, the pointer outside the box is not the box's.
    QTest::mouseMove(&box, QPoint(-20, -10));
    EXPECT_TRUE(move.isEmpty());
    QTest::mouseMove(&box, QPoint(60, 30));
    ASSERT_EQ(move.size(), 1);
    EXPECT_EQ(reportOf(move.first()).button, 0);

    // The user presses the left button with Shift at pixel (100, 40) of the box ...
    QTest::mousePress(&box, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 40));
    ASSERT_EQ(down.size(), 1);
    MouseReport pressed = reportOf(down.first());
    EXPECT_EQ(pressed.button, PictureBox::LeftButton);
    EXPECT_EQ(pressed.shift, PictureBox::ShiftKey);
    EXPECT_NEAR(pressed.x, 100 * 15 / twipsPerMillimetre, 1e-9);
    EXPECT_NEAR(pressed.y, 40 * 15 / twipsPerMillimetre, 1e-9);

    // ... drags above and left of the box, still holding it ...
    QTest::mouseMove(&box, QPoint(-20, -10));
    ASSERT_FALSE(move.isEmpty());
    MouseReport dragged = reportOf(move.last());
    EXPECT_EQ(dragged.button, PictureBox::LeftButton);
    EXPECT_NEAR(dragged.x, -20 * 15 / twipsPerMillimetre, 1e-9);
    EXPECT_NEAR(dragged.y, -10 * 15 / twipsPerMillimetre, 1e-9);

    // ... and lets go there: the box hears it, and it is no click.
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -10));
    ASSERT_EQ(up.size(), 1);
    EXPECT_NEAR(reportOf(up.first()).x, -20 * 15 / twipsPerMillimetre, 1e-9);
    EXPECT_EQ(click.size(), 0);

    // In twips, a right-button press at pixel (10, 20) is (150, 300); a left click inside clicks.
    box.SetScaleMode(ScaleMode::Twips);
    QTest::mousePress(&box, Qt::RightButton, Qt::ControlModifier, QPoint(10, 20));
    pressed = reportOf(down.last());
    EXPECT_EQ(pressed.button, PictureBox::RightButton);
    EXPECT_EQ(pressed.shift, PictureBox::ControlKey);
    EXPECT_EQ(pressed.x, 150);
    EXPECT_EQ(pressed.y, 300);
    QTest::mouseRelease(&box, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(click.size(), 1);
}

// What is drawn stays in the box's image and on its screen until Cls; Cls and a new
// BackColor return to the background and the picture.
TEST(PictureBox, KeepsItsDrawingAndRedrawsItself)
{
    BoxInWindow fixture;
    PictureBox& box = *fixture.box;
    box.SetBackColor(QColor(Qt::white));
    box.SetScaleMode(ScaleMode::Pixels);
    box.SetForeColor(0x0000FF);
    box.SetDrawWidth(3);
    box.Line(QPointF(10, 50), QPointF(190, 50));
    EXPECT_EQ(box.Point(QPointF(100, 50)), 0x0000FF);
    fixture.window.repaint();
    EXPECT_EQ(box.grab().toImage().pixelColor(100, 51), QColor(Qt::red));

    QImage photo(20, 10, QImage::Format_RGB32);
    photo.fill(QColor(Qt::green));
    box.SetPicture(printing::Picture(photo));
    EXPECT_EQ(box.Point(QPointF(100, 50)), 0xFFFFFF);
    EXPECT_EQ(box.Point(QPointF(5, 5)), printing::winFromColor(QColor(Qt::green)));
    box.Line(QPointF(0, 80), QPointF(199, 80));
    box.Cls();
    EXPECT_EQ(box.Point(QPointF(50, 80)), 0xFFFFFF);
    EXPECT_EQ(box.Point(QPointF(5, 5)), printing::winFromColor(QColor(Qt::green)));

    box.SetPicture(printing::Picture());
    box.SetBackColor(QColor(Qt::yellow));
    EXPECT_EQ(box.Point(QPointF(5, 5)), printing::winFromColor(QColor(Qt::yellow)));
    EXPECT_EQ(box.Image().image().size(), QSize(200, 100));
}

// A hidden box set to the preview page's size draws in page twips; a box with AutoSize
// takes the size of its picture.
TEST(PictureBox, HiddenPageSizeAndAutoSize)
{
    PictureBox page;
    page.SetSizeTwips(12000, 17000);
    EXPECT_EQ(page.Width(), 12000);
    EXPECT_EQ(page.ScaleHeight(), 17000);
    EXPECT_EQ(page.image().size(), QSize(800, 1133));
    page.PSet(QPointF(6000, 8500), QColor(Qt::blue));
    EXPECT_EQ(page.image().pixelColor(400, 566), QColor(Qt::blue));

    PictureBox icon;
    icon.SetAutoSize(true);
    QImage logo(32, 24, QImage::Format_RGB32);
    logo.fill(QColor(Qt::cyan));
    icon.SetPicture(printing::Picture(logo));
    EXPECT_EQ(icon.size(), QSize(32, 24));
    EXPECT_EQ(icon.Width(), 480);
    EXPECT_EQ(icon.Height(), 360);
    EXPECT_EQ(icon.Image().image().pixelColor(31, 23), QColor(Qt::cyan));
}

// With AutoRedraw off the box asks its window to draw at every repaint.
TEST(PictureBox, WithoutAutoRedrawRaisesPaintOnRepaint)
{
    BoxInWindow fixture;
    PictureBox& box = *fixture.box;
    QSignalSpy paint(&box, &PictureBox::Paint);
    box.repaint();
    EXPECT_EQ(paint.size(), 0);
    box.SetAutoRedraw(false);
    box.repaint();
    EXPECT_EQ(paint.size(), 1);
}

// A single border takes the outermost pixel on each side; the drawing, its scale and the
// mouse positions start inside it. Taking the border off gives the whole box back.
TEST(PictureBox, ASingleBorderFramesTheDrawingInsideIt)
{
    BoxInWindow fixture;
    PictureBox& box = *fixture.box;
    box.SetBorderStyle(1);
    EXPECT_EQ(box.ScaleWidth(), 198 * 15);
    EXPECT_EQ(box.ScaleHeight(), 98 * 15);
    box.SetBackColor(QColor(Qt::white));
    box.Cls();
    box.PSet(QPointF(0, 0), QColor(Qt::red));

    const QImage shown = box.grab().toImage();
    const QColor border = box.palette().color(QPalette::WindowText);
    for (const QPoint edge : {QPoint(0, 0), QPoint(100, 0), QPoint(0, 50), QPoint(199, 99)})
        EXPECT_EQ(shown.pixelColor(edge), border) << edge.x() << "," << edge.y();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::red)) << "the drawing's origin lies inside the border";

    QSignalSpy down(&box, &PictureBox::MouseDown);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(reportOf(down.first()).x, 0);
    EXPECT_EQ(reportOf(down.first()).y, 0);

    box.SetBorderStyle(0);
    EXPECT_EQ(box.ScaleWidth(), 200 * 15);
    EXPECT_EQ(box.Image().image().size(), QSize(200, 100));
}

// A box of pixel ratio 2 keeps two image pixels per screen pixel: what is drawn lands at the
// same twips, in twice the detail, its size and mouse positions unchanged; on screen the
// image fills the box's own size.
TEST(PictureBox, APixelRatioOfTwoKeepsTwiceThePixelsAtTheSameTwips)
{
    BoxInWindow fixture;
    PictureBox& box = *fixture.box;
    box.SetPixelRatio(2);
    EXPECT_EQ(box.size(), QSize(200, 100));
    EXPECT_EQ(box.image().size(), QSize(400, 200));
    EXPECT_EQ(box.sizeTwips(), QSizeF(3000, 1500));

    box.SetForeColor(QColor(Qt::black));
    box.Line(QPointF(0, 750), QPointF(3000, 750));
    // The line lies at half the height in both the image and the box on screen.
    EXPECT_EQ(box.image().pixelColor(200, 100), QColor(Qt::black));
    EXPECT_NE(box.image().pixelColor(200, 90), QColor(Qt::black));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(200, 100));
    EXPECT_EQ(shown.pixelColor(100, 50), QColor(Qt::black));

    QSignalSpy down(&box, &PictureBox::MouseDown);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    ASSERT_EQ(down.size(), 1);
    EXPECT_DOUBLE_EQ(reportOf(down.at(0)).x, 1500);
    EXPECT_DOUBLE_EQ(reportOf(down.at(0)).y, 750);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
}
