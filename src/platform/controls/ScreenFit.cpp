/*
 * Fits a window in two steps, size first and then position, since the place it is held at depends
 * on the size it ends up with. The deferred form does this at once and, for a hidden window,
 * leaves an event filter that repeats it at the first show.
 */
#include "platform/controls/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace controls {

namespace {

QScreen* screenOf(const QWidget& window)
{
    if (QScreen* screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// Where a span of `length` starting at `start` lies within [low, low + room): moved onto it,
// its start first where it is longer.
int heldStart(int start, int length, int low, int room)
{
    // On [0, 1920), a start of 1900 with length 400 becomes 1520; with length 2500 the inner
    // result is -580, which the outer max lifts to 0.
    return std::max(low, std::min(start, low + room - length));
}

// Acts once, at the window's first show, and then removes itself.
class FirstShowFit : public QObject {
public:
    explicit FirstShowFit(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            keepWithinScreen(window_);
            // Deferred, because this object is still running its own method and calls its base
            // class below.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

} // namespace

void keepWithinScreen(QWidget& window)
{
    if (!window.isWindow())
        return;
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    // The minimum size wins over the screen's room, and the last step keeps the size positive
    // where the frame alone exceeds the area.
    const QSize room = (available.size() - frame).expandedTo(window.minimumSize()).expandedTo(QSize(1, 1));
    const QSize inner = window.size().boundedTo(room);
    if (inner != window.size())
        window.resize(inner);

    // Until it is shown or moved, its position is no real place, and moving it would override the
    // window manager's choice.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved))
        return;
    const QPoint at = window.frameGeometry().topLeft();
    const QSize outer = inner + frame;
    const QPoint held(heldStart(at.x(), outer.width(), available.left(), available.width()),
                      heldStart(at.y(), outer.height(), available.top(), available.height()));
    if (held != at)
        window.move(held);
}

void keepWithinScreenWhenShown(QWidget& window)
{
    keepWithinScreen(window);
    if (!window.isVisible())
        new FirstShowFit(window);
}

} // namespace controls
