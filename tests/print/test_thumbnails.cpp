// The picture slots' thumbnails: each fitted into a square of 750 twips with its picture's
// proportions, its top left corner kept.

#include "PrintTestSupport.h"
#include "platform/print/ImageBox.h"
#include "print/Resimleriboyutla.h"

#include <QPainter>

using namespace printtest;

namespace {

struct ThumbnailCase {
    const char* name;
    QSizeF picture; // twips; empty: a slot without a picture
    QSizeF thumbnail;
};

void PrintTo(const ThumbnailCase& c, std::ostream* out)
{
    *out << c.name;
}

// A picture of a natural size in twips: its pixels are 10 twips each, left half red, right
// half blue.
printing::Picture pictureOf(QSizeF twips)
{
    QImage image(qRound(twips.width() / 10), qRound(twips.height() / 10), QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, image.width() / 2, image.height(), Qt::red);
    return printing::Picture(image, 10);
}

// The picture window's six slots, one under the other as the window places them.
struct PictureSlots {
    QWidget window;
    QList<printing::ImageBox*> images;

    PictureSlots()
    {
        window.resize(200, 400);
        for (int slot = 1; slot <= 6; ++slot) {
            auto* image = new printing::ImageBox(&window);
            image->setObjectName(QStringLiteral("Img%1").arg(slot));
            image->SetStretch(true);
            image->SetSizeTwips(750, 750);
            image->move(120 / 15, (120 + (slot - 1) * 840) / 15);
            images << image;
        }
    }
};

class Thumbnails : public PrintTest, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(Thumbnails, FitIntoTheSquareKeepingTheirProportions)
{
    const ThumbnailCase& sample = GetParam();
    PictureSlots picturesWindow;
    printing::ImageBox& image = *picturesWindow.images[2];
    if (!sample.picture.isEmpty())
        image.SetPicture(pictureOf(sample.picture));
    const QPoint corner = image.pos();

    resimleriboyutla(picturesWindow.window);

    EXPECT_DOUBLE_EQ(image.WidthTwips(), sample.thumbnail.width());
    EXPECT_DOUBLE_EQ(image.HeightTwips(), sample.thumbnail.height());
    EXPECT_TRUE(image.Stretch());
    EXPECT_EQ(image.pos(), corner);
    // The picture is drawn into the box: red on the left, blue on the right.
    if (!sample.picture.isEmpty()) {
        const QImage shown = image.grab().toImage();
        const int middle = shown.height() / 2;
        EXPECT_EQ(shown.pixelColor(3, middle), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(shown.width() - 4, middle), QColor(Qt::blue));
    }
}

// clang-format off
const ThumbnailCase kThumbnails[] = {
    {"Landscape", QSizeF(1600, 1200), QSizeF(750, 562.5)},
    {"Portrait", QSizeF(1200, 1600), QSizeF(562.5, 750)},
    {"Square", QSizeF(3000, 3000), QSizeF(750, 750)},
    {"SmallerThanTheSquare", QSizeF(150, 100), QSizeF(750, 500)},
    {"Photograph", QSizeF(60000, 45000), QSizeF(750, 562.5)},
    {"EmptySlot", QSizeF(), QSizeF(750, 750)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pictures, Thumbnails, ::testing::ValuesIn(kThumbnails),
                         [](const auto& info) { return std::string(info.param.name); });

// All six slots are fitted in one call, each by its own picture.
using PictureWindow = PrintTest;

TEST_F(PictureWindow, AllSixSlotsAreFitted)
{
    PictureSlots picturesWindow;
    const QList<QSizeF> pictures{QSizeF(1600, 1200), QSizeF(1200, 1600), QSizeF(500, 500),
                                 QSizeF(2000, 500),  QSizeF(500, 2000),  QSizeF(150, 100)};
    for (int i = 0; i < 6; ++i)
        picturesWindow.images[i]->SetPicture(pictureOf(pictures[i]));
    resimleriboyutla(picturesWindow.window);
    for (int i = 0; i < 6; ++i) {
        const printing::ImageBox& image = *picturesWindow.images[i];
        EXPECT_DOUBLE_EQ(std::max(image.WidthTwips(), image.HeightTwips()), 750) << i;
        EXPECT_DOUBLE_EQ(image.WidthTwips() / image.HeightTwips(), pictures[i].width() / pictures[i].height())
            << i;
    }
}

} // namespace
