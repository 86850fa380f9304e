// The main window's layout as the user resizes it: fonts follow the height with the places,
// the letterhead card keeps its size in the middle of its frame, and a background picture
// from a file keeps its own size, centred in its area and cut evenly when larger.

#include "MainWindowTestSupport.h"
#include "lang/dilmetni.h"
#include "options/FrmOption.h"
#include "options/LetterheadFiles.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "print/frmpattern.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace mainwindowtest;

namespace {

class PictureAreas : public ::testing::Test {
protected:
    void SetUp() override { saveMain(QStringLiteral("Language"), QStringLiteral("en")); }

    // The window shown in its normal state at an outer size in twips.
    static void showAt(FrmMain& main, QSize twips)
    {
        const QSize frame = main.frameGeometry().size() - main.geometry().size();
        main.resize(controls::twipsToPixels(twips) - frame);
        ASSERT_EQ(controls::ProportionalLayout::outerSizeInTwips(&main), twips);
    }

    static FrmMain& shownMainWindow()
    {
        FrmMain& main = startMainWindow();
        ui::show(&main);
        main.setWindowState(Qt::WindowNoState);
        return main;
    }

    static QString picture(const char* name, QSize size)
    {
        const QString path = testsupport::programFolder() + QLatin1Char('/') + QString::fromLatin1(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    static QPoint centredIn(const QWidget& inner, const QWidget& outer)
    {
        return QPoint((outer.width() - inner.width()) / 2, (outer.height() - inner.height()) / 2);
    }
};

TEST_F(PictureAreas, FontsFollowTheHeightFromTheirRecordedWholeSizes)
{
    FrmMain& main = shownMainWindow();
    // At the base size every control has its recorded font size, a whole number of points.
    showAt(main, QSize(9720, 6900));
    const double recorded = main.lisim->font().pointSizeF();
    EXPECT_EQ(recorded, std::round(recorded));
    EXPECT_GT(recorded, 0);
    showAt(main, QSize(19440, 13800));
    EXPECT_EQ(main.lisim->font().pointSizeF(), 2 * recorded);
    // The width alone does not change the font.
    showAt(main, QSize(19440, 6900));
    EXPECT_EQ(main.lisim->font().pointSizeF(), recorded);
}

TEST_F(PictureAreas, TheLetterheadCardKeepsItsSizeInTheMiddleOfItsFrame)
{
    FrmMain& main = shownMainWindow();
    for (const QSize size : {QSize(19440, 13800), QSize(12000, 7200), QSize(9720, 6900)}) {
        showAt(main, size);
        EXPECT_EQ(main.PBaslik->size(), controls::twipsToPixels(QSize(3315, 1575)));
        EXPECT_EQ(main.PBaslik->pos(), centredIn(*main.PBaslik, *main.PBaslik1));
    }
    EXPECT_GT(main.PBaslik1->width(), main.PBaslik->width() / 2);
}

TEST_F(PictureAreas, ABackgroundPictureLargerThanItsAreaIsCentredAndCutEvenly)
{
    saveMain(QStringLiteral("Picture"), picture("large.png", QSize(2000, 1000)));
    FrmMain& main = shownMainWindow();
    for (const QSize size : {QSize(9720, 6900), QSize(19440, 13800)}) {
        showAt(main, size);
        EXPECT_EQ(main.PResim->size(), QSize(2000, 1000));
        EXPECT_EQ(main.PResim->pos(), centredIn(*main.PResim, *main.panoresim));
        EXPECT_LT(main.PResim->x(), 0);
    }
}

TEST_F(PictureAreas, ADoubleClickChoosesTheBackgroundPicture)
{
    FrmMain& main = shownMainWindow();
    const QString small = picture("small.png", QSize(40, 30));
    const QString notAPicture = testsupport::programFolder() + QStringLiteral("/notes.txt");
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // Cancel, then a file that holds no picture: nothing changes.
    ui::testing::cancelFileDialog();
    QTest::mouseDClick(main.PResim, Qt::LeftButton);
    ui::testing::answerFileDialog(notAPicture);
    QTest::mouseDClick(main.PResim, Qt::LeftButton);
    EXPECT_EQ(mainSetting(QStringLiteral("Picture")), QStringLiteral("<none>"));
    EXPECT_GT(main.PResim->width(), 40);

    // A picture: shown at its size, centred, and kept for the next start.
    ui::testing::answerFileDialog([&small](const ui::FileDialogRequest& request) {
        EXPECT_EQ(request.kind, ui::FileDialogRequest::Open);
        EXPECT_FALSE(request.filters.isEmpty());
        return std::optional<ui::FileDialogAnswer>({small, 0});
    });
    QTest::mouseDClick(main.PResim, Qt::LeftButton);
    EXPECT_EQ(mainSetting(QStringLiteral("Picture")), small);
    EXPECT_EQ(main.PResim->size(), QSize(40, 30));
    EXPECT_EQ(main.PResim->pos(), centredIn(*main.PResim, *main.panoresim));
}

} // namespace

namespace {

// A double click on the letterhead card opens the options window, captioned as from the options
// item; a letterhead written there is drawn on the card at once.
TEST(LetterheadCard, ADoubleClickOpensTheOptionsWindowAndItsLetterheadIsDrawn)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    ui::show(&main);
    const QImage before = main.PBaslik->grab().toImage();
    QString caption;
    ui::testing::answerModal<FrmOption>([&caption](FrmOption& options) {
        caption = options.windowTitle();
        options.rtfText->SetText(u"Dr Ece Tan"_s);
        options.ButTamam->click();
    });
    QTest::mouseDClick(main.PBaslik, Qt::LeftButton);
    EXPECT_EQ(caption, dilmetni(u"secenek"_s));
    EXPECT_TRUE(QFile::exists(letterheadFiles().rtf));
    EXPECT_NE(main.PBaslik->grab().toImage(), before);
}

// The template chooser's sample letterhead and its icon open the options window over the
// chooser, captioned as from the options item; the letterhead written there reaches the card.
TEST(LetterheadCard, TheTemplateChoosersSampleLetterheadAndIconOpenTheOptionsWindow)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    ui::show(&main);
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    for (QWidget* sample : {static_cast<QWidget*>(chooser.ImgBaşlık), static_cast<QWidget*>(chooser.Imgicon)}) {
        SCOPED_TRACE(sample->objectName().toStdString());
        const QImage before = main.PBaslik->grab().toImage();
        QString caption;
        QWidget* over = nullptr;
        ui::testing::answerModal<FrmOption>([&](FrmOption& options) {
            caption = options.windowTitle();
            over = options.parentWidget();
            options.rtfText->SetText(u"Dr Ece Tan "_s + sample->objectName());
            options.ButTamam->click();
        });
        QTest::mouseClick(sample, Qt::LeftButton);
        EXPECT_EQ(caption, dilmetni(u"secenek"_s));
        EXPECT_EQ(over, &chooser);
        EXPECT_NE(main.PBaslik->grab().toImage(), before);
    }
    ui::unload(&chooser);
}

} // namespace
