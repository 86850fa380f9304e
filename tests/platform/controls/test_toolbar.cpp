/*
 * Drives the toolbar, the image list behind it and the pictures of menu items through real Qt
 * widgets and simulated mouse clicks. An image list holds pictures under keys, the toolbar draws
 * its buttons from that list, and the tests read the outcome back as pixels, widget geometry or
 * recorded ButtonClick signals. MainToolbar builds a fresh window and toolbar wherever it is
 * declared, so no state passes from one test to the next. Tests that click show the window first,
 * and tests about places set the toolbar's geometry before reading any.
 */
#include "platform/controls/ColorValue.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/MenuPictures.h"
#include "platform/controls/Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using controls::ButtonStyle;
using controls::ImageList;
using controls::Toolbar;

namespace {

// A 16 x 16 picture in one colour with a silver (mask colour) border.
QImage picture(QColor colour)
{
    // RGB32 carries no alpha channel, so transparency has to come from the image list's mask
    // colour; the ARGB32 copy made in the ImageList test takes the other path.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    // Pixels 2 to 13 take the colour and a frame two pixels wide stays silver, so (0, 0) probes
    // the border and (8, 8) the middle.
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            image.setPixelColor(x, y, colour);
    return image;
}

// Tells which picture an icon holds by its colour, which works because the pictures used together
// in a test differ in the middle.
QColor centreOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

// The main window's toolbar in part: push buttons, the lock's buttons, a separator, the
// examination button whose picture changes, and a formatting group.
struct MainToolbar {
    // Must stay declared before toolbar, whose initializer takes its address. As the toolbar's
    // parent it also deletes it, so there is no delete here.
    QWidget window;
    ImageList images;
    Toolbar* toolbar = new Toolbar(&window);

    MainToolbar()
    {
        images.Add(QStringLiteral("new"), picture(Qt::red));
        images.Add(QStringLiteral("kilitk"), picture(Qt::green));
        images.Add(QStringLiteral("kilita"), picture(Qt::blue));
        images.Add(QStringLiteral("muayene"), picture(Qt::yellow));
        images.Add(QStringLiteral("muayenev"), picture(Qt::cyan));
        toolbar->setImageList(&images);
        toolbar->AddButton(QStringLiteral("New"), ButtonStyle::Default, QStringLiteral("new"),
                           QStringLiteral("Yeni"));
        // A separator is an entry with a key of its own, hence a ButtonCount() of 9 and "sp1" at
        // position 2.
        toolbar->AddButton(QStringLiteral("sp1"), ButtonStyle::Separator);
        toolbar->AddButton(QStringLiteral("keyclose"), ButtonStyle::Default, QStringLiteral("kilitk"));
        toolbar->AddButton(QStringLiteral("keyopen"), ButtonStyle::Default, QStringLiteral("kilita"));
        toolbar->AddButton(QStringLiteral("muayene"), ButtonStyle::Default, QStringLiteral("muayene"));
        toolbar->AddButton(QStringLiteral("Bold"), ButtonStyle::Check);
        toolbar->AddButton(QStringLiteral("Align Left"), ButtonStyle::ButtonGroup);
        toolbar->AddButton(QStringLiteral("Center"), ButtonStyle::ButtonGroup);
        toolbar->AddButton(QStringLiteral("Align Right"), ButtonStyle::ButtonGroup);
        window.resize(600, 60);
    }

    // Clicks the button's widget as a user would. ASSERT_NE needs a void function and returns from
    // click() alone, so after an unknown key the calling test goes on with the failure recorded.
    void click(const QString& key)
    {
        QWidget* button = toolbar->ButtonWidget(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace

// Positions count from 1: "Color", added second, is at 2, and 3 is past the end of a list of two.
// A missing key and a position past the end both give a null picture.
TEST(ImageList, PicturesByKeyAndPositionWithTheMaskColourTransparent)
{
    ImageList images;
    EXPECT_TRUE(images.Add(QStringLiteral("New"), picture(Qt::red)));
    EXPECT_TRUE(images.Add(QStringLiteral("Color"), picture(Qt::blue)));
    EXPECT_FALSE(images.Add(QStringLiteral("New"), picture(Qt::green))); // keys are unique
    EXPECT_EQ(images.Count(), 2);
    EXPECT_EQ(images.Index(QStringLiteral("Color")), 2);
    EXPECT_EQ(images.Key(1), QStringLiteral("New"));
    const QImage red = images.Picture(QStringLiteral("New")).toImage();
    EXPECT_EQ(red.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(red.pixelColor(0, 0).alpha(), 0); // silver is the mask colour
    EXPECT_EQ(images.Picture(2).toImage().pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_TRUE(images.Picture(QStringLiteral("none")).isNull());
    EXPECT_TRUE(images.Picture(3).isNull());

    // From here red is the transparent colour and silver an ordinary one: the same drawing loses
    // its middle and keeps its border.
    images.setMaskColor(controls::colorValue(255, 0, 0));
    images.Add(QStringLiteral("red mask"), picture(Qt::red));
    const QImage masked = images.Picture(QStringLiteral("red mask")).toImage();
    EXPECT_EQ(masked.pixelColor(8, 8).alpha(), 0);
    EXPECT_EQ(masked.pixelColor(0, 0), QColor(192, 192, 192));

    // A picture with its own transparency keeps the mask colour's pixels.
    QImage drawn = picture(Qt::red).convertToFormat(QImage::Format_ARGB32);
    images.Add(QStringLiteral("drawn"), drawn);
    // The mask colour is still red here, yet the red middle stays, because the ARGB32 image brings
    // its own alpha channel.
    EXPECT_EQ(images.Picture(QStringLiteral("drawn")).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(Toolbar, ButtonsAreFoundByKeyAndReportTheirClicks)
{
    MainToolbar main;
    main.window.show();
    QSignalSpy clicks(main.toolbar, &Toolbar::ButtonClick);
    main.click(QStringLiteral("New"));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), QStringLiteral("New"));
    EXPECT_EQ(main.toolbar->ButtonToolTip(QStringLiteral("New")), QStringLiteral("Yeni"));
    EXPECT_EQ(main.toolbar->ButtonCount(), 9);
    EXPECT_EQ(main.toolbar->ButtonKey(2), QStringLiteral("sp1"));

    // A disabled button does not report a click.
    main.toolbar->setButtonEnabled(QStringLiteral("New"), false);
    EXPECT_FALSE(main.toolbar->ButtonEnabled(QStringLiteral("New")));
    main.click(QStringLiteral("New"));
    // Still the 1 from the first click: the spy is not cleared, so a report from the disabled
    // button would make it 2.
    EXPECT_EQ(clicks.count(), 1);

    main.toolbar->setButtonToolTip(QStringLiteral("keyclose"), QStringLiteral("Güvenlik"));
    EXPECT_EQ(main.toolbar->ButtonToolTip(QStringLiteral("keyclose")), QStringLiteral("Güvenlik"));
    EXPECT_EQ(main.toolbar->Button(QStringLiteral("none")), nullptr);
    EXPECT_EQ(main.toolbar->AddButton(QStringLiteral("New")), nullptr);
}

TEST(Toolbar, VisibilityIsTheButtonsOwnStateAlsoInAHiddenWindow)
{
    // The hidden-patients lock is read from the visibility of "keyclose", also while the
    // main window is hidden at start-up.
    MainToolbar main;
    main.toolbar->setButtonVisible(QStringLiteral("keyopen"), false);
    // The window was never shown, so QWidget::isVisible() would be false for every button in it;
    // ButtonVisible() has to answer with the state set for the button itself.
    EXPECT_TRUE(main.toolbar->ButtonVisible(QStringLiteral("keyclose")));
    EXPECT_FALSE(main.toolbar->ButtonVisible(QStringLiteral("keyopen")));
    main.toolbar->setButtonVisible(QStringLiteral("keyclose"), false);
    main.toolbar->setButtonVisible(QStringLiteral("keyopen"), true);
    EXPECT_FALSE(main.toolbar->ButtonVisible(QStringLiteral("keyclose")));
    EXPECT_TRUE(main.toolbar->ButtonVisible(QStringLiteral("keyopen")));
    EXPECT_FALSE(main.toolbar->ButtonVisible(QStringLiteral("none")));
}

TEST(Toolbar, PicturesAreSwappedByKey)
{
    MainToolbar main;
    EXPECT_EQ(centreOf(main.toolbar->Button(QStringLiteral("muayene"))->icon()), QColor(Qt::yellow));
    EXPECT_TRUE(main.toolbar->setButtonImage(QStringLiteral("muayene"), QStringLiteral("muayenev")));
    EXPECT_EQ(main.toolbar->ButtonImage(QStringLiteral("muayene")), QStringLiteral("muayenev"));
    EXPECT_EQ(centreOf(main.toolbar->Button(QStringLiteral("muayene"))->icon()), QColor(Qt::cyan));

    // A key the image list lacks leaves the picture as it was.
    EXPECT_FALSE(main.toolbar->setButtonImage(QStringLiteral("muayene"), QStringLiteral("raporv")));
    EXPECT_EQ(main.toolbar->ButtonImage(QStringLiteral("muayene")), QStringLiteral("muayenev"));
    EXPECT_EQ(centreOf(main.toolbar->Button(QStringLiteral("muayene"))->icon()), QColor(Qt::cyan));

    // Back and forth, and again the picture it shows: each time the button shows its key's.
    main.toolbar->setButtonImage(QStringLiteral("muayene"), QStringLiteral("muayene"));
    main.toolbar->setButtonImage(QStringLiteral("muayene"), QStringLiteral("muayene"));
    EXPECT_EQ(centreOf(main.toolbar->Button(QStringLiteral("muayene"))->icon()), QColor(Qt::yellow));

    // Another image list with the same keys: the buttons take its pictures.
    ImageList other;
    // This list holds just the one key, and setButtonImage is not called again: setImageList
    // itself has to redraw the button from the key it keeps.
    other.Add(QStringLiteral("muayene"), picture(Qt::magenta));
    main.toolbar->setImageList(&other);
    EXPECT_EQ(centreOf(main.toolbar->Button(QStringLiteral("muayene"))->icon()), QColor(Qt::magenta));
}

TEST(Toolbar, CheckButtonsToggleAndGroupButtonsReleaseEachOther)
{
    MainToolbar main;
    main.window.show();
    main.click(QStringLiteral("Bold"));
    EXPECT_TRUE(main.toolbar->ButtonValue(QStringLiteral("Bold")));
    main.click(QStringLiteral("Bold"));
    EXPECT_FALSE(main.toolbar->ButtonValue(QStringLiteral("Bold")));

    main.click(QStringLiteral("Center"));
    EXPECT_TRUE(main.toolbar->ButtonValue(QStringLiteral("Center")));
    main.click(QStringLiteral("Align Right"));
    EXPECT_TRUE(main.toolbar->ButtonValue(QStringLiteral("Align Right")));
    EXPECT_FALSE(main.toolbar->ButtonValue(QStringLiteral("Center")));
    main.click(QStringLiteral("Align Right")); // the pressed one of a group stays pressed
    EXPECT_TRUE(main.toolbar->ButtonValue(QStringLiteral("Align Right")));

    // From code: pressing one releases the others, and a mixed selection releases all three.
    QSignalSpy clicks(main.toolbar, &Toolbar::ButtonClick);
    // The spy starts after the mouse clicks above, so its count covers only changes made from
    // code, which must not be reported as clicks.
    main.toolbar->setButtonValue(QStringLiteral("Align Left"), true);
    EXPECT_TRUE(main.toolbar->ButtonValue(QStringLiteral("Align Left")));
    EXPECT_FALSE(main.toolbar->ButtonValue(QStringLiteral("Align Right")));
    // Code can release the pressed button and leave the group with none pressed, which a click on
    // that button does not do.
    main.toolbar->setButtonValue(QStringLiteral("Align Left"), false);
    for (const char* key : {"Align Left", "Center", "Align Right"})
        EXPECT_FALSE(main.toolbar->ButtonValue(QString::fromLatin1(key))) << key;
    EXPECT_EQ(clicks.count(), 0);
    main.toolbar->setButtonValue(QStringLiteral("New"), true); // a push button has no pressed state
    EXPECT_FALSE(main.toolbar->ButtonValue(QStringLiteral("New")));
}

// Where the buttons stand: each button of 16 x 16 pictures 23 x 22 pixels, a separator a gap of
// 8 inside a row, rows as wide as the toolbar, and the toolbar as tall as its rows need.
TEST(Toolbar, ButtonsRunInRowsAsWideAsTheToolbarWhichGrowsToShowThemAll)
{
    // One toolbar width and what it should give: the buttons to hide first, the top left corners
    // of some buttons in toolbar coordinates, and the final height.
    struct Case {
        const char* name;
        int width;
        std::vector<const char*> hidden;
        QList<std::pair<const char*, QPoint>> places;
        int height;
    };
    // At 600 the places add up from the left: New ends at 23, the separator at 31, keyclose at 54
    // and keyopen at 77, where muayene starts. At 100 muayene ends exactly at the edge and still
    // fits, so Bold wraps. At 30 each of the eight buttons has its own row, 8 x 22 = 176. With New
    // hidden the separator would open the row, so it takes no room and keyclose stands at 0.
    const Case cases[] = {
        {"all on one row, under a margin of two pixels",
         600,
         {},
         {{"New", {0, 2}}, {"keyclose", {31, 2}}, {"muayene", {77, 2}}, {"Align Right", {169, 2}}},
         26},
        {"the fifth button starts a second row",
         100,
         {},
         {{"muayene", {77, 0}}, {"Bold", {0, 22}}, {"Align Right", {69, 22}}},
         44},
        {"one button a row",
         30,
         {},
         {{"New", {0, 0}}, {"keyclose", {0, 22}}, {"Align Right", {0, 154}}},
         176},
        {"a hidden button takes no room, a separator none at a row's start",
         600,
         {"New", "keyopen"},
         {{"keyclose", {0, 2}}, {"muayene", {23, 2}}, {"Bold", {46, 2}}},
         26},
    };
    for (const Case& c : cases) {
        MainToolbar main;
        main.window.show();
        for (const char* key : c.hidden)
            main.toolbar->setButtonVisible(QString::fromLatin1(key), false);
        // The height passed is 26 in each case, one row of 22 with 2 above and below. Where more
        // rows are needed the toolbar has to raise it by itself, to 44 for two.
        main.toolbar->setGeometry(0, 0, c.width, 26);
        for (const auto& [key, place] : c.places) {
            const QWidget* button = main.toolbar->ButtonWidget(QString::fromLatin1(key));
            ASSERT_NE(button, nullptr) << c.name << ": " << key;
            EXPECT_EQ(button->geometry(), QRect(place, QSize(23, 22))) << c.name << ": " << key;
            EXPECT_TRUE(button->isVisible()) << c.name << ": " << key;
        }
        EXPECT_EQ(main.toolbar->height(), c.height) << c.name;
        EXPECT_EQ(main.toolbar->width(), c.width) << c.name;
        for (const char* key : c.hidden)
            EXPECT_FALSE(main.toolbar->ButtonWidget(QString::fromLatin1(key))->isVisible()) << c.name << ": " << key;
    }
}

// Controls put on a toolbar stand in its rows at their own size, after the buttons before them.
TEST(Toolbar, ControlsPutOnItTakeTheirPlaceInTheRows)
{
    MainToolbar main;
    auto* box = new QWidget;
    box->setFixedSize(40, 18);
    main.toolbar->addWidget(box);
    main.window.show();
    main.toolbar->setGeometry(0, 0, 600, 26);
    EXPECT_EQ(box->parentWidget(), main.toolbar);
    // The entries before it end at 8 x 23 + 8 = 192, where the box begins. Being 18 high in a row
    // of 22, it sits 2 below the row's top, itself at 2, so y is 4.
    EXPECT_EQ(box->geometry(), QRect(192, 4, 40, 18));
    // The box would now end at 192 + 40 = 232, past the width of 200, so it wraps to the row
    // starting at 22.
    main.toolbar->setGeometry(0, 0, 200, 26);
    EXPECT_EQ(box->geometry(), QRect(0, 24, 40, 18)); // a second row, the box centred in it
    EXPECT_EQ(main.toolbar->height(), 44);
}

// A toolbar too narrow for its buttons in one row puts the rest in further rows, grows
// to their height, gives a hidden button's place to the next, and its buttons still click and
// keep their states.
TEST(Toolbar, ATooNarrowToolbarShowsEveryButtonInRowsThatStillClick)
{
    QWidget window;
    ImageList images;
    images.Add(QStringLiteral("red"), picture(Qt::red));
    auto* toolbar = new Toolbar(&window);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setImageList(&images);
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                           QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")};
    for (const QString& key : keys)
        toolbar->AddButton(key, key == u"c" ? ButtonStyle::Check : ButtonStyle::Default, QStringLiteral("red"));
    // Finds a button's widget through its default action, the one Button() returns for the key, so
    // this test does not depend on ButtonWidget().
    const auto shownOf = [toolbar](const QString& key) {
        for (QToolButton* button : toolbar->findChildren<QToolButton*>())
            if (button->defaultAction() == toolbar->Button(key))
                return button;
        // The cast gives both returns the type QToolButton*; with a plain nullptr the lambda's
        // return type could not be deduced.
        return static_cast<QToolButton*>(nullptr);
    };
    ASSERT_TRUE(shownOf(QStringLiteral("a")));
    const int buttonWidth = shownOf(QStringLiteral("a"))->sizeHint().width();
    // Three and a half buttons wide, so three fit and a fourth cannot, whatever width the style
    // gives. A width of 23 makes 69 + 11 = 80, short of the 92 for four. The height of 20 is too
    // small for the rows, so the toolbar has to grow.
    toolbar->setGeometry(0, 0, buttonWidth * 3 + buttonWidth / 2, 20);
    window.show();
    QApplication::processEvents();
    QList<QRect> places;
    for (const QString& key : keys) {
        QToolButton* shown = shownOf(key);
        ASSERT_TRUE(shown) << key.toStdString();
        EXPECT_TRUE(shown->isVisible()) << key.toStdString();
        // For the lower rows this holds only if the toolbar has grown. The loop after it rules out
        // overlap with the buttons already placed.
        EXPECT_TRUE(toolbar->rect().contains(shown->geometry())) << key.toStdString();
        for (const QRect& other : places)
            EXPECT_FALSE(other.intersects(shown->geometry())) << key.toStdString();
        places << shown->geometry();
    }
    // The seven buttons run a b c, then d e f, then g.
    EXPECT_EQ(shownOf(QStringLiteral("d"))->x(), shownOf(QStringLiteral("a"))->x()) << "the fourth begins a row";
    EXPECT_GT(shownOf(QStringLiteral("g"))->y(), shownOf(QStringLiteral("d"))->y()) << "a third row";
    toolbar->setButtonVisible(QStringLiteral("b"), false);
    EXPECT_FALSE(toolbar->ButtonVisible(QStringLiteral("b")));
    EXPECT_FALSE(shownOf(QStringLiteral("b"))->isVisible());
    // The first row is now a c d. No events are processed between hiding b and this check, so the
    // new places must not wait for the event loop.
    EXPECT_EQ(shownOf(QStringLiteral("d"))->y(), shownOf(QStringLiteral("a"))->y()) << "d takes b's place in the row";

    QSignalSpy clicks(toolbar, &Toolbar::ButtonClick);
    QTest::mouseClick(shownOf(QStringLiteral("c")), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), QStringLiteral("c"));
    EXPECT_TRUE(toolbar->ButtonValue(QStringLiteral("c")));
    toolbar->setButtonEnabled(QStringLiteral("e"), false);
    EXPECT_FALSE(shownOf(QStringLiteral("e"))->isEnabled());
}

TEST(MenuPictures, ThePictureStandsWhereTheCheckMarkWould)
{
    ImageList mnuimg;
    mnuimg.Add(QStringLiteral("save"), picture(Qt::magenta));
    QMenu menu;
    QAction* mnukaydet = menu.addAction(QStringLiteral("Kaydet"));
    EXPECT_TRUE(controls::setMenuPicture(mnukaydet, mnuimg, QStringLiteral("save")));
    EXPECT_EQ(centreOf(mnukaydet->icon()), QColor(Qt::magenta));
    EXPECT_TRUE(mnukaydet->isIconVisibleInMenu());

    mnukaydet->setCheckable(true);
    mnukaydet->setChecked(true);
    // Nothing but the checked state changed since the picture was set, so the icon's visibility
    // has to follow the action's toggling without another call to setMenuPicture.
    EXPECT_FALSE(mnukaydet->isIconVisibleInMenu());
    mnukaydet->setChecked(false);
    EXPECT_TRUE(mnukaydet->isIconVisibleInMenu());

    QAction* other = menu.addAction(QStringLiteral("Sil"));
    EXPECT_FALSE(controls::setMenuPicture(other, mnuimg, QStringLiteral("delete")));
    EXPECT_TRUE(other->icon().isNull());
}
