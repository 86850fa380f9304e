// The pictures of the main window's toolbar and menus: every key its own picture from the
// program's resources, and the two states of the hidden-patients lock told apart at a glance.

#include "windowkit/MainPictures.h"
#include "mainwindow/MainToolbar.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Walks the toolbar's keys at 22 pixels and the menus' at 16, loading each picture through
// mainPicture and checking its size, its alpha channel and that no other in its list looks the
// same. The lock tests reduce each picture to one average colour and compare channels, at both
// sizes.
struct PictureList {
    const char* name;
    std::span<const char* const> (*keys)();
    int size;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureList.
void PrintTo(const PictureList& list, std::ostream* os)
{
    *os << list.name;
}

class MainPictures : public ::testing::TestWithParam<PictureList> {};

TEST_P(MainPictures, EveryKeyHasAPictureOfItsOwn)
{
    const PictureList& list = GetParam();
    // Compared by pixel content and started afresh for each list, so a toolbar picture may equal a
    // menu one.
    QList<QImage> seen;
    for (const char* key : list.keys()) {
        const QImage picture = mainPicture(QString::fromLatin1(key), list.size);
        ASSERT_FALSE(picture.isNull()) << key;
        EXPECT_EQ(picture.size(), QSize(list.size, list.size)) << key;
        EXPECT_TRUE(picture.hasAlphaChannel()) << key;
        EXPECT_FALSE(seen.contains(picture)) << key << " looks like another key's picture";
        seen << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, MainPictures,
                         ::testing::Values(PictureList{"Toolbar", toolbarPictureKeys, 22},
                                           PictureList{"Menus", menuPictureKeys, 16}),
                         [](const ::testing::TestParamInfo<PictureList>& info) {
                             // Becomes part of the test's name: only letters, digits and
                             // underscores, and unique.
                             return std::string(info.param.name);
                         });

// The mean colour of a picture's opaque pixels.
QColor meanColour(const QImage& picture)
{
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Weighting by alpha lets soft edges count in part: red 200 at alpha 1 and red 100 at
            // 0.5 give 250 / 1.5, cut to 166.
            const double alpha = pixel.alphaF();
            red += alpha * pixel.red();
            green += alpha * pixel.green();
            blue += alpha * pixel.blue();
            weight += alpha;
        }
    // A null or fully transparent picture gives an invalid colour, whose channels read 0, so the
    // lock comparisons fail.
    return weight > 0 ? QColor(int(red / weight), int(green / weight), int(blue / weight)) : QColor();
}

TEST(LockPictures, TheClosedLockIsGreenTheOpenOneRed)
{
    for (int size : {16, 22}) {
        const QColor closed = meanColour(mainPicture(QStringLiteral("kilitk"), size));
        const QColor open = meanColour(mainPicture(QStringLiteral("kilita"), size));
        EXPECT_GT(closed.green(), closed.red() + 40) << size;
        EXPECT_GT(open.red(), open.green() + 40) << size;
    }
}

TEST(LockPictures, AnUnknownKeyHasNoPicture)
{
    EXPECT_TRUE(mainPicture(QStringLiteral("nothing"), 16).isNull());
}

} // namespace
