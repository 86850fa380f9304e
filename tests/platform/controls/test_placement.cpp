/*
 * Checks twip conversion and the building of a window from a table of rows. placeControls fills
 * the window's null pointers with new controls, and the tests read back the names, parents and
 * pixel geometry Qt holds for them.
 */
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Twips, FifteenTwipsArePixel)
{
    // At 15 twips a pixel, 7 twips (0.47) round down, 8 (0.53) round up, and the half at 22.5
    // (1.5) gives 2.
    const struct {
        double twips;
        int pixels;
    } cases[] = {{0, 0}, {15, 1}, {1440, 96}, {9720, 648}, {7, 0}, {8, 1}, {22.5, 2}, {-15, -1}, {2295, 153}};
    for (const auto& c : cases)
        EXPECT_EQ(controls::twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(controls::pixelsToTwips(96), 1440);
    EXPECT_EQ(controls::twipsToPixels(1440, 180, 2295, 285), QRect(96, 12, 153, 19));
}

namespace {

// A small window that lists its controls as data.
struct CardWindow : QWidget {
    QFrame* Picture1 = nullptr;
    QLineEdit* Txtİsim = nullptr;
    QPushButton* ButKaydet = nullptr;
    controls::Label* lblisim = nullptr;

    CardWindow()
    {
        controls::placeControls(this, {
                                          {Picture1, "Picture1", 0, 0, 9600, 1500},
                                          {Txtİsim, "Txtİsim", 1440, 180, 2295, 285, "Picture1"},
                                          {ButKaydet, "ButKaydet", 7200, 1800, 1215, 375},
                                          {lblisim, "lblisim", 0, 0, 0, 0},
                                      });
    }
};

} // namespace

TEST(ControlPlacement, CreatesNamesAndPlacesEveryRowInItsContainer)
{
    CardWindow window;
    // The checks below dereference this pointer, so a null one must end the test here.
    ASSERT_NE(window.Txtİsim, nullptr);
    ASSERT_NE(window.lblisim, nullptr);
    EXPECT_EQ(window.Txtİsim->objectName(), QStringLiteral("Txtİsim"));
    EXPECT_EQ(window.Txtİsim->parentWidget(), window.Picture1);
    // Measured from Picture1's corner, not the window's: 1440 / 15 = 96, 180 / 15 = 12.
    EXPECT_EQ(window.Txtİsim->geometry(), QRect(96, 12, 153, 19));
    EXPECT_EQ(window.ButKaydet->parentWidget(), &window);
    EXPECT_EQ(window.ButKaydet->geometry(), QRect(480, 120, 81, 25));
    // findChild searches nested children too, so it reaches this box inside Picture1.
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Txtİsim")), window.Txtİsim);
    EXPECT_EQ(window.findChild<controls::Label*>(QStringLiteral("lblisim")), window.lblisim);
}
