// The image control: a picture at its natural size, or stretched into its box.

#include "platform/print/ImageBox.h"

#include <QPainter>
#include <gtest/gtest.h>

using printing::ImageBox;

namespace {

// Left half red, right half blue; pixels of 15 twips.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::red);
    return image;
}

TEST(ImageBox, TakesItsPicturesSizeUnlessStretched)
{
    ImageBox box;
    box.SetSizeTwips(750, 750);
    box.SetPicture(printing::Picture(halves(80, 40), 15));
    EXPECT_EQ(box.WidthTwips(), 1200);
    EXPECT_EQ(box.HeightTwips(), 600);
    EXPECT_EQ(box.size(), QSize(80, 40));

    box.SetStretch(true);
    box.SetSizeTwips(750, 562.5);
    EXPECT_EQ(box.HeightTwips(), 562.5);
    EXPECT_EQ(box.size(), QSize(50, 38));
    // A new picture in a stretching box keeps the box.
    box.SetPicture(printing::Picture(halves(10, 10), 15));
    EXPECT_EQ(box.WidthTwips(), 750);

    // Without a picture the box keeps its size when stretching goes off.
    ImageBox empty;
    empty.SetSizeTwips(750, 750);
    empty.SetStretch(false);
    EXPECT_EQ(empty.WidthTwips(), 750);
}

TEST(ImageBox, DrawsTheStretchedPictureInsideItsBorder)
{
    ImageBox box;
    box.SetStretch(true);
    box.SetPicture(printing::Picture(halves(4000, 3000), 15));
    box.SetSizeTwips(750, 562.5);
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), box.palette().color(QPalette::WindowText));
    EXPECT_EQ(shown.pixelColor(5, 19), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(44, 19), QColor(Qt::blue));
}

// A large picture shrinks smoothly, keeping what stands where.
TEST(ImageBox, ScalesALargePictureDownToItsThumbnail)
{
    const QImage thumbnail = printing::scaledPicture(halves(4000, 3000), QSize(48, 36));
    ASSERT_EQ(thumbnail.size(), QSize(48, 36));
    EXPECT_EQ(thumbnail.pixelColor(10, 18), QColor(Qt::red));
    EXPECT_EQ(thumbnail.pixelColor(38, 18), QColor(Qt::blue));
    EXPECT_TRUE(printing::scaledPicture(QImage(), QSize(10, 10)).isNull());
}

} // namespace
