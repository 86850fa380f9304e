// The picture slots window as a record window opens it: the paths handed back after OK, Cancel
// and an emptied slot; thumbnails and the large view fitted, centred, zoomed and scrolled; an
// unreadable picture told and its path kept.

#include "MediaTestSupport.h"
#include "core/ProgramVariables.h"
#include "media/DrawingHandOver.h"
#include "lang/dilmetni.h"
#include "media/MediaOpeners.h"
#include "media/ViewFitting.h"
#include "media/frmpicture.h"
#include "platform/files/NativeNames.h"
#include "platform/print/ImageBox.h"
#include "platform/print/Picture.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/FileWindow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A record's six path boxes on a window of their own.
struct Record {
    QWidget window;
    std::array<QLineEdit*, 6> paths{};
    Record()
    {
        for (QLineEdit*& path : paths)
            path = new QLineEdit(&window);
    }
    void open(std::function<void(frmpicture&)> act)
    {
        ui::testing::answerModal<frmpicture>(std::move(act));
        openPictureSlots(window, paths, u"Resim..."_s, QDate(2024, 5, 6));
    }
};

TEST(PictureSlots, OkHandsBackEverySlotAnEmptiedOneAsEmpty)
{
    Record record;
    record.paths[0]->setText(mediatest::writePicture(u"a.png"_s, {64, 48}));
    record.paths[1]->setText(mediatest::writePicture(u"b.png"_s, {48, 64}));
    const QString third = mediatest::writePicture(u"c.bmp"_s, {30, 30});
    record.open([&](frmpicture& window) {
        EXPECT_EQ(window.windowTitle(), u"Resim..."_s);
        // Slot 1 is emptied, slot 3 takes a file.
        window.selectSlot(1);
        window.menuItem(u"mnusil"_s)->trigger();
        ui::testing::answerFileDialog(third);
        window.openSlot(3);
        window.buttamam->click();
    });
    EXPECT_EQ(record.paths[0]->text(), QString());
    EXPECT_TRUE(record.paths[1]->text().endsWith(u"b.png"_s));
    EXPECT_EQ(record.paths[2]->text(), third);
    EXPECT_TRUE(secilenresim2.isEmpty());
    EXPECT_FALSE(picturesConfirmed);
    EXPECT_FALSE(ui::Windows::isLoaded<frmpicture>());
}

TEST(PictureSlots, CancelAndTheCloseBoxHandBackNothing)
{
    for (const bool closeBox : {false, true}) {
        Record record;
        const QString first = mediatest::writePicture(u"a.png"_s, {64, 48});
        record.paths[0]->setText(first);
        record.open([closeBox](frmpicture& window) {
            window.selectSlot(1);
            window.menuItem(u"mnusil"_s)->trigger();
            if (closeBox)
                window.close();
            else
                window.Butİptal->click();
        });
        EXPECT_EQ(record.paths[0]->text(), first) << closeBox;
        EXPECT_FALSE(picturesConfirmed);
    }
}

TEST(PictureSlots, ThumbnailsTakeThePicturesProportions)
{
    Record record;
    record.paths[0]->setText(mediatest::writePicture(u"wide.png"_s, {640, 480}));
    record.paths[1]->setText(mediatest::writePicture(u"tall.png"_s, {480, 640}));
    record.paths[2]->setText(mediatest::writePicture(u"square.png"_s, {200, 200}));
    record.open([](frmpicture& window) {
        EXPECT_DOUBLE_EQ(window.slot(1).WidthTwips(), 750);
        EXPECT_DOUBLE_EQ(window.slot(1).HeightTwips(), 562.5);
        EXPECT_DOUBLE_EQ(window.slot(2).WidthTwips(), 562.5);
        EXPECT_DOUBLE_EQ(window.slot(2).HeightTwips(), 750);
        EXPECT_DOUBLE_EQ(window.slot(3).WidthTwips(), 750);
        EXPECT_DOUBLE_EQ(window.slot(3).HeightTwips(), 750);
        // An empty slot keeps its square.
        EXPECT_DOUBLE_EQ(window.slot(4).WidthTwips(), 750);
        EXPECT_TRUE(window.slot(4).Picture().isNull());
        window.close();
    });
}

TEST(PictureSlots, AnUnreadablePictureIsToldItsSlotStaysEmptyAndItsPathIsKept)
{
    Record record;
    const QString broken = mediatest::writePicture(u"broken.jpg"_s, {10, 10});
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture");
    }
    const QString missing = u"/no/such/folder/x.jpg"_s;
    record.paths[0]->setText(broken);
    record.paths[1]->setText(missing);
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(dilmetni(u"msgresimokunamadi"_s)));
        EXPECT_TRUE(box.text.contains(u"broken.jpg"_s));
        EXPECT_TRUE(box.text.contains(u"x.jpg"_s));
        return int(ui::vbOK);
    });
    record.open([](frmpicture& window) {
        EXPECT_TRUE(window.slot(1).Picture().isNull());
        window.selectSlot(1);
        window.buttamam->click();
    });
    EXPECT_EQ(record.paths[0]->text(), broken);
    EXPECT_EQ(record.paths[1]->text(), missing);
}

TEST(PictureSlots, TheLargeViewIsFittedCentredAndZoomedFromItsFittedSize)
{
    Record record;
    record.paths[0]->setText(mediatest::writePicture(u"wide.png"_s, {640, 480}));
    record.open([](frmpicture& window) {
        window.selectSlot(1);
        EXPECT_EQ(window.lblImg->text(), u"1"_s);
        EXPECT_EQ(window.viewTwips(), QSizeF(4000, 3000));
        EXPECT_TRUE(window.VSlfoto->isHidden());
        EXPECT_TRUE(window.HSlFoto->isHidden());
        EXPECT_FALSE(window.menuItem(u"mnu100"_s)->isEnabled());
        window.zoom(4);
        EXPECT_EQ(window.viewTwips(), QSizeF(16000, 12000));
        window.zoom(1.5);
        EXPECT_EQ(window.viewTwips(), QSizeF(6000, 4500));
        EXPECT_FALSE(window.HSlFoto->isHidden());
        EXPECT_EQ(window.HSlFoto->maximum(), 1960);
        EXPECT_EQ(window.HSlFoto->value(), 980);
        EXPECT_FALSE(window.menuItem(u"mnu150"_s)->isEnabled());
        EXPECT_TRUE(window.menuItem(u"mnu100"_s)->isEnabled());
        // Another slot's picture comes back at 100 %.
        window.selectSlot(2);
        EXPECT_EQ(window.viewTwips(), QSizeF(media::frameInner, media::frameInner));
        EXPECT_FALSE(window.menuItem(u"mnu100"_s)->isEnabled());
        window.close();
    });
}

// Centring a view in its frame of inner size 4040: the bar's maximum, changes and value, and
// whether it shows.
TEST(PictureSlots, ScrollBarsCentreTheView)
{
    struct Case {
        double view;
        int maximum, smallChange, largeChange, value;
        bool visible;
    };
    const Case cases[] = {
        {4000, -40, 100, 200, -20, false}, // 640 x 480 at 100 %: centred, 20 from the left
        {3000, -1040, 75, 150, -520, false}, // ... and 520 from the top
        {6000, 1960, 150, 300, 980, true},   // 150 % across
        {4500, 460, 112, 225, 230, true},    // 150 % down: 112.5 rounds to even
        {4040, 0, 101, 202, 0, false},       // as large as the frame: no bar
    };
    for (const Case& c : cases) {
        const media::ScrollSetting setting = media::centringScroll(c.view, media::frameInner);
        EXPECT_EQ(setting.maximum, c.maximum) << c.view;
        EXPECT_EQ(setting.smallChange, c.smallChange) << c.view;
        EXPECT_EQ(setting.largeChange, c.largeChange) << c.view;
        EXPECT_EQ(setting.value, c.value) << c.view;
        EXPECT_EQ(setting.visible, c.visible) << c.view;
    }
    EXPECT_EQ(media::fittedSize({9600, 7200}), QSizeF(4000, 3000));
    EXPECT_EQ(media::fittedSize({7200, 9600}), QSizeF(3000, 4000));
    EXPECT_EQ(media::fittedSize({}), QSizeF(4000, 4000));
}

TEST(PictureSlots, TheEditorsSavedFileBecomesTheSelectedSlotsPath)
{
    Record record;
    const QString drawn = mediatest::writePicture(u"drawn.bmp"_s, {40, 30});
    record.open([&](frmpicture& window) {
        window.selectSlot(2);
        ui::testing::answerModal([&](QWidget& editor) {
            resimyolu = drawn; // the editor saved a new file
            ui::unload(&editor);
        });
        window.picfoto_DblClick();
        EXPECT_EQ(window.slotPath(2), drawn);
        EXPECT_EQ(window.txtfoto->text(), drawn);
        EXPECT_TRUE(resimyolu.isEmpty());
        window.buttamam->click();
    });
    EXPECT_EQ(record.paths[1]->text(), drawn);
}

// The drawing editor, opened from the large view as the program opens it, carries a caption of
// its own in the user's language, never the program's bare name an untitled window shows.
TEST(PictureSlots, TheDrawingEditorIsCaptionedInTheUsersLanguage)
{
    const struct {
        const char* language;
        QString caption;
    } cases[] = {{"tr", u"Çizim"_s}, {"en", u"Drawing"_s}};
    for (const auto& c : cases) {
        servicestest::useLanguage(QString::fromLatin1(c.language));
        Record record;
        record.paths[0]->setText(mediatest::writePicture(u"a.png"_s, {64, 48}));
        QString title = u"not shown"_s;
        record.open([&](frmpicture& window) {
            window.selectSlot(1);
            ui::testing::answerModal([&](QWidget& editor) {
                title = editor.windowTitle();
                ui::unload(&editor);
            });
            window.picfoto_DblClick();
            window.buttamam->click();
        });
        EXPECT_EQ(title, c.caption) << c.language;
        EXPECT_NE(title, QCoreApplication::applicationName()) << c.language;
    }
}

} // namespace

namespace {

// A picture named in Windows-1254 ("Resim_Ş.bmp" from an older system, the byte DE), chosen in
// the slot's Open window as a person does (its folder typed, the picture picked with the
// arrow keys): the window lists it with a replacement mark, the slot shows the picture read by
// its name's bytes, and OK hands back the path that names that very file.
TEST(PictureSlots, APictureNamedInAnotherSystemsEncodingIsListedAndShown)
{
    const QString written = mediatest::writePicture(u"resim.bmp"_s, {64, 48});
    const QByteArray folder = files::nativePath(QFileInfo(written).absolutePath());
    const QByteArray named = folder + "/Resim_\xDE.bmp";
    ASSERT_EQ(std::rename(files::nativePath(written).constData(), named.constData()), 0);
    Record record;
    QStringList listed;
    record.open([&](frmpicture& window) {
        ui::testing::answerModal<ui::FileWindow>([&](ui::FileWindow& files) {
            files.nameBox->setFocus();
            QTest::keyClicks(files.nameBox, files::pathFromNative(folder));
            QTest::keyClick(files.nameBox, Qt::Key_Return);
            for (int row = 0; row < files.entries->count(); ++row)
                listed << files.entries->item(row)->text();
            files.entries->setFocus();
            QTest::keyClick(files.entries, Qt::Key_Home);
            for (int step = 0; step < files.entries->count() &&
                               files.entries->currentItem()->text() != u"Resim_\uFFFD.bmp"_s;
                 ++step)
                QTest::keyClick(files.entries, Qt::Key_Down);
            QTest::keyClick(files.entries, Qt::Key_Return);
        });
        window.openSlot(1);
        EXPECT_GT(window.slot(1).WidthTwips(), 0);
        window.buttamam->click();
    });
    EXPECT_TRUE(listed.contains(u"Resim_\uFFFD.bmp"_s)) << listed.join(u", "_s).toStdString();
    EXPECT_EQ(files::nativePath(record.paths[0]->text()), named);
    EXPECT_FALSE(printing::Picture::Load(record.paths[0]->text()).isNull());
}

} // namespace
