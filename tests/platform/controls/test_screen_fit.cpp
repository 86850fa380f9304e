/*
 * Checks that windows are fitted to the primary screen's available area, both when the fit is
 * requested ahead of show() and when it is applied at once. Sizes and positions derive from that
 * area, so the cases hold on any screen size.
 */
#include "platform/controls/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool inside(const QWidget& window)
{
    // The frame counts too: a window whose contents fit but whose title bar sticks out fails.
    return availableArea().contains(window.frameGeometry());
}

} // namespace

TEST(ScreenFit, AStoredSizeLargerThanTheScreenIsHeldInsideItWhenShown)
{
    const QRect area = availableArea();
    const struct {
        const char* what;
        QSize size;
        QPoint at;
    } cases[] = {
        {"wider and taller", area.size() * 2, area.topLeft()},
        {"wider only", QSize(area.width() + 300, area.height() / 2), area.topLeft()},
        {"placed off the right and bottom", area.size() / 2, area.bottomRight() - QPoint(20, 20)},
        {"placed above and left of it", area.size() / 2, area.topLeft() - QPoint(400, 300)},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(c.size);
        window.move(c.at);
        // Requested before show(), and checked straight after it with no event processing between.
        controls::keepWithinScreenWhenShown(window);
        window.show();
        EXPECT_TRUE(inside(window)) << c.what << ": " << window.frameGeometry().x() << ","
                                    << window.frameGeometry().y() << " " << window.frameGeometry().width()
                                    << "x" << window.frameGeometry().height();
    }
}

TEST(ScreenFit, AWindowThatFitsKeepsItsSizeAndPlace)
{
    const QRect area = availableArea();
    QWidget window;
    window.resize(area.size() / 3);
    window.move(area.topLeft() + QPoint(10, 10));
    window.show();
    // Read after show(), so a shift caused by showing is not blamed on the fit.
    const QRect before = window.geometry();
    controls::keepWithinScreen(window);
    EXPECT_EQ(window.geometry(), before);
}

TEST(ScreenFit, ShrinksNoFurtherThanTheWindowsMinimumSize)
{
    const QRect area = availableArea();
    QWidget window;
    // On a 1920-wide area the minimum is 2020: the width drops from 2420 to 2020 and stays too
    // wide, while the height can still shrink to fit.
    window.setMinimumSize(area.width() + 100, 10);
    window.resize(area.width() + 500, area.height() * 2);
    controls::keepWithinScreen(window);
    EXPECT_EQ(window.width(), area.width() + 100);
    EXPECT_LE(window.height(), area.height());
}
