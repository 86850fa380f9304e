/*
 * Places a window by its outer frame at the middle of its screen's full geometry.
 */
#include "windowkit/formuortala.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void formuortala(QWidget& window)
{
    if (window.isMinimized() || window.isMaximized())
        return;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    // The screen's origin is added for a second monitor: origin 1920, width 1920 and frame 800
    // give left 2480.
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}
