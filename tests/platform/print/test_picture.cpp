#include "platform/print/ImageSurface.h"
#include "platform/print/Picture.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/WinColor.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

using printing::Picture;

namespace {

QString fileIn(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(name);
}

// A 4 x 2 image with a red left half and a blue right half.
QImage twoColourImage()
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, x < 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    return image;
}

// The same image as a GIF: a two-colour table (red, blue) and uncompressed LZW codes.
void writeGif(const QString& path)
{
    static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00,
                                          0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x2c,
                                          0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02,
                                          0x05, 0x04, 0x98, 0x10, 0x60, 0x52, 0x00, 0x3b};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

} // namespace

// Each format loads with its pixels and a natural size at 15 twips a pixel (96 dpi).
TEST(Picture, LoadsEveryFormat)
{
    for (const char* format : {"bmp", "jpg", "png", "gif", "ico"}) {
        const QString path = fileIn(QStringLiteral("p.") + QLatin1String(format));
        QImage image = twoColourImage();
        if (QLatin1String(format) == QLatin1String("jpg")) // JPEG blurs a 4-pixel image: use a larger one
            image = image.scaled(64, 32);
        if (QLatin1String(format) == QLatin1String("gif"))
            writeGif(path); // Qt reads GIF but does not write it
        else
            ASSERT_TRUE(image.save(path, format)) << format;
        QString error;
        const Picture picture = Picture::Load(path, &error);
        ASSERT_FALSE(picture.isNull()) << format << error.toStdString();
        EXPECT_EQ(picture.Width(), image.width() * 15.0) << format;
        EXPECT_EQ(picture.Height(), image.height() * 15.0) << format;
        const QColor left = picture.image().pixelColor(0, 0);
        const QColor right = picture.image().pixelColor(image.width() - 1, image.height() - 1);
        EXPECT_GT(left.red(), 200) << format;
        EXPECT_LT(left.blue(), 60) << format;
        EXPECT_GT(right.blue(), 200) << format;
        EXPECT_LT(right.red(), 60) << format;
    }
}

// A picture's natural size follows its resolution; a missing or broken file gives a null
// picture with a reason.
TEST(Picture, NaturalSizeFromResolutionAndFailures)
{
    QImage image = twoColourImage();
    image.setDotsPerMeterX(qRound(192 / 0.0254));
    image.setDotsPerMeterY(qRound(192 / 0.0254));
    const QString path = fileIn(QStringLiteral("hires.png"));
    ASSERT_TRUE(image.save(path));
    EXPECT_NEAR(Picture::Load(path).Width(), 4 * 7.5, 0.01);

    QString error;
    EXPECT_TRUE(Picture::Load(fileIn(QStringLiteral("missing.bmp")), &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("missing.bmp")));
    QFile broken(fileIn(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_TRUE(Picture::Load(broken.fileName(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

// Stretch, copy and save as BMP keep pixels and sizes.
TEST(Picture, StretchCopyAndSaveAsBmp)
{
    const Picture picture(twoColourImage());
    const Picture stretched = picture.Stretched(1000, 333);
    EXPECT_DOUBLE_EQ(stretched.Width(), 1000);
    EXPECT_DOUBLE_EQ(stretched.Height(), 333);

    const Picture right = picture.Copy(QRectF(30, 0, 30, 30));
    EXPECT_EQ(right.image().size(), QSize(2, 2));
    EXPECT_EQ(right.image().pixelColor(0, 0), QColor(0, 0, 255));

    const QString bmp = fileIn(QStringLiteral("saved.bmp"));
    ASSERT_TRUE(picture.SaveBmp(bmp));
    QFile file(bmp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    const Picture back = Picture::Load(bmp);
    EXPECT_EQ(back.image().pixelColor(3, 1), QColor(0, 0, 255));
    EXPECT_EQ(back.Width(), 60);
    EXPECT_FALSE(Picture().SaveBmp(fileIn(QStringLiteral("null.bmp"))));
}

// PaintPicture: natural size, stretched, and a source rectangle copying one half.
TEST(Picture, PaintPictureWithASourceRectangle)
{
    const Picture picture(twoColourImage()); // 60 x 30 twips
    printing::ImageSurface page(QSizeF(1500, 1500));
    page.PaintPicture(picture, 150, 150);
    EXPECT_EQ(page.image().pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(page.image().pixelColor(13, 11), QColor(0, 0, 255));
    EXPECT_EQ(page.image().pixelColor(14, 10), QColor(Qt::white));

    // The right (blue) half stretched over 300 x 150 twips at (600, 600).
    page.PaintPicture(picture, 600, 600, 300, 150, 30, 0, 30, 30);
    for (const QPoint pixel : {QPoint(40, 40), QPoint(59, 49)})
        EXPECT_EQ(page.image().pixelColor(pixel), QColor(0, 0, 255)) << pixel.x() << "," << pixel.y();
    EXPECT_EQ(page.image().pixelColor(60, 40), QColor(Qt::white));

    printing::RecordingSurface recording;
    recording.PaintPicture(picture, 600, 600, 300, 150, 30, 0, 30, 30);
    const auto& drawn = recording.operations().last();
    EXPECT_EQ(drawn.source, QRectF(2, 0, 2, 2));
    EXPECT_EQ(drawn.size, QSizeF(300, 150));
}

// A source origin left of and above the picture (the preview's view copy): the picture is
// drawn shifted into the target and the strips where the source has no picture keep what
// was there.
TEST(Picture, NegativeSourceOriginShiftsThePicture)
{
    QImage pageImage(80, 80, QImage::Format_RGB32);
    pageImage.fill(QColor(Qt::red));
    const Picture page(pageImage); // 1200 x 1200 twips
    printing::ImageSurface view(QSizeF(600, 600));
    view.SetBackColor(QColor(Qt::gray));
    // Half size: source (-300, -150) over the whole page, into 600 x 600.
    view.PaintPicture(page, 0, 0, 600, 600, -300, -150, 1200, 1200);
    // Page point (0, 0) lands at ((0 + 300) / 2, (0 + 150) / 2) twips.
    EXPECT_EQ(view.Point(QPointF(140, 300)), printing::winFromColor(QColor(Qt::gray)));
    EXPECT_EQ(view.Point(QPointF(160, 300)), 0x0000FF);
    EXPECT_EQ(view.Point(QPointF(300, 60)), printing::winFromColor(QColor(Qt::gray)));
    EXPECT_EQ(view.Point(QPointF(300, 90)), 0x0000FF);
}

// A window printed as it looks: its image is grabbed with its children.
TEST(Picture, WidgetIsPaintedAsItLooks)
{
    QLabel label(QStringLiteral("Glasses"));
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    label.setPalette(palette);
    label.resize(120, 40);
    const Picture picture = Picture::FromWidget(label);
    EXPECT_EQ(picture.Width(), 1800);
    EXPECT_EQ(picture.Height(), 600);

    printing::ImageSurface page(QSizeF(3000, 1500));
    page.PaintWidget(label, 150, 150);
    EXPECT_EQ(page.image().pixelColor(11, 11), QColor(0, 200, 0));
    EXPECT_EQ(page.image().pixelColor(5, 5), QColor(Qt::white));
}
