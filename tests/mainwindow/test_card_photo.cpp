// The patient card's photo: chosen through the open-file dialog, fitted into its frame keeping
// its proportions, removed through its pop-up menu; any picture the platform reads.

#include "MainWindowTestSupport.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Twips.h"
#include "platform/ui/DialogAnswers.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PhotoCase {
    const char* name;
    int width;
    int height;
    const char* format;
};

class CardPhoto : public testing::TestWithParam<PhotoCase> {
protected:
    void SetUp() override { main = &mainwindowtest::startMainWindow(); }

    QString picture(const PhotoCase& photo)
    {
        const QString path =
            folder.filePath(QString::fromLatin1(photo.name) + u'.' + QString::fromLatin1(photo.format));
        QImage image(photo.width, photo.height, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        EXPECT_TRUE(image.save(path, photo.format));
        return path;
    }

    QSizeF frame() const
    {
        return QSizeF(controls::pixelsToTwips(main->Panofoto->width()),
                      controls::pixelsToTwips(main->Panofoto->height()));
    }

    FrmMain* main = nullptr;
    QTemporaryDir folder;
};

} // namespace

TEST_P(CardPhoto, ChosenPictureFillsTheFrameAlongTheSideItsShapeDecides)
{
    const PhotoCase& photo = GetParam();
    const QString path = picture(photo);
    ui::testing::answerFileDialog([&](const ui::FileDialogRequest& request) {
        // The first entry of the filter lets every kind the program reads through.
        EXPECT_FALSE(request.filters.isEmpty());
        if (!request.filters.isEmpty()) {
            for (const char* kind : {"*.bmp", "*.jpg", "*.jpeg", "*.png", "*.gif"}) {
                EXPECT_TRUE(request.filters.front().patterns.contains(QString::fromLatin1(kind))) << kind;
            }
        }
        return std::optional<ui::FileDialogAnswer>(ui::FileDialogAnswer{path, 0});
    });
    main->Butfoto->click();

    EXPECT_EQ(main->txtfoto->text(), path);
    ASSERT_FALSE(main->ImgFoto->pixmap().isNull());
    // The frame is square at the window's design size.
    EXPECT_EQ(main->Panofoto->size(), controls::twipsToPixels(QSize(1350, 1350)));
    const double ratio = double(photo.height) / photo.width;
    const QSizeF expected = ratio >= 1 ? QSizeF(frame().height() / ratio, frame().height())
                                       : QSizeF(frame().width(), ratio * frame().width());
    // The whole picture lies inside the frame.
    EXPECT_TRUE(main->Panofoto->rect().contains(main->ImgFoto->geometry()));
    EXPECT_NEAR(main->photoSizeTwips().width(), expected.width(), 0.5);
    EXPECT_NEAR(main->photoSizeTwips().height(), expected.height(), 0.5);
    EXPECT_EQ(main->ImgFoto->pos(), QPoint(0, 0));
    EXPECT_NEAR(main->ImgFoto->width(), controls::twipsToPixels(expected.width()), 1);
    EXPECT_NEAR(main->ImgFoto->height(), controls::twipsToPixels(expected.height()), 1);

    // Removing it through the pop-up menu's "Sil" empties the frame.
    main->menuItem(QStringLiteral("mnupicdel"))->trigger();
    EXPECT_TRUE(main->txtfoto->text().isEmpty());
    EXPECT_TRUE(main->ImgFoto->pixmap().isNull());
    EXPECT_TRUE(main->photoSizeTwips().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, CardPhoto,
                         testing::Values(PhotoCase{"PortraitPng", 300, 400, "png"},
                                         PhotoCase{"LandscapeJpeg", 400, 300, "jpg"},
                                         PhotoCase{"SquareBitmap", 200, 200, "bmp"}),
                         [](const testing::TestParamInfo<PhotoCase>& info) { return std::string(info.param.name); });

// A window resized wider than high scales the frame by separate factors: a picture fits inside
// it by its own ratio, whichever side that fills.
TEST_P(CardPhoto, ThePictureStaysInsideAFrameTheResizingMadeOtherThanSquare)
{
    const PhotoCase& photo = GetParam();
    main->resize(main->width() * 2, main->height());
    main->txtfoto->setText(picture(photo));
    main->ResimBoyutla();
    const QSizeF shown = main->photoSizeTwips();
    EXPECT_LE(shown.width(), frame().width() + 0.5);
    EXPECT_LE(shown.height(), frame().height() + 0.5);
    EXPECT_NEAR(shown.height() / shown.width(), double(photo.height) / photo.width, 0.01);
    EXPECT_TRUE(std::abs(shown.width() - frame().width()) < 0.5 || std::abs(shown.height() - frame().height()) < 0.5)
        << "one side fills the frame";
}

namespace {

// A small picture in the folder, shown on the card.
QString showPicture(FrmMain& main, const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("shown.png"));
    QImage(40, 60, QImage::Format_RGB32).save(path, "png");
    main.txtfoto->setText(path);
    return path;
}

} // namespace

TEST(CardPhotoChoice, CancellingTheDialogKeepsThePhoto)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    QTemporaryDir folder;
    const QString path = showPicture(main, folder);
    ui::testing::cancelFileDialog();
    main.menuItem(QStringLiteral("mnupicopen"))->trigger();
    EXPECT_EQ(main.txtfoto->text(), path);
    EXPECT_FALSE(main.ImgFoto->pixmap().isNull());
}

TEST(CardPhotoChoice, AFileThatIsNoPictureLeavesTheFrameEmpty)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    QTemporaryDir folder;
    showPicture(main, folder);
    ASSERT_FALSE(main.ImgFoto->pixmap().isNull());
    const QString notAPicture = folder.filePath(QStringLiteral("notes.jpg"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    main.txtfoto->setText(notAPicture);
    // The path stays, so the card can still be saved with it; no earlier picture is shown.
    EXPECT_EQ(main.txtfoto->text(), notAPicture);
    EXPECT_TRUE(main.ImgFoto->pixmap().isNull());
}
