#include "recordkit/WindowGeometry.h"

#include "core/ProgramVariables.h"
#include "platform/controls/ScreenFit.h"
#include "platform/controls/Twips.h"
#include "platform/settings/Registry.h"

#include <QEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace recordkit {

namespace {

const QString appName = u"Corvane"_s;

QSize frameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

} // namespace

WindowGeometry::WindowGeometry(QWidget& window, QString words)
    : QObject(&window), window_(window), words_(std::move(words))
{
    window.installEventFilter(this);
}

void WindowGeometry::read()
{
    const QString prefix = aktifbrans + words_;
    const auto setting = [&prefix](const QString& suffix) -> std::optional<int> {
        bool whole = false;
        const int value = registry::GetSetting(appName, aktifbrans, prefix + suffix).trimmed().toInt(&whole);
        return whole ? std::optional<int>(value) : std::nullopt;
    };
    frame_ = frameOf(window_);
    // The size the window has at its first reading is the one it was designed at.
    if (!design_)
        design_ = window_.size();
    const QSize outer = window_.size() + frame_;
    const std::optional<int> width = setting(u" Width"_s);
    const std::optional<int> height = setting(u" Height"_s);
    if (width || height) {
        storedOuter_ = QSize(width ? controls::twipsToPixels(*width) : outer.width(),
                             height ? controls::twipsToPixels(*height) : outer.height());
        window_.resize(innerOfStored());
    }
    // A size stored under a larger screen is held inside this one.
    controls::keepWithinScreen(window_);
    sizeRead_ = window_.size();
    const int state = setting(u" WindowState"_s).value_or(0);
    if (state == 2)
        window_.setWindowState(Qt::WindowMaximized);
    else if (state == 1)
        window_.setWindowState(Qt::WindowMinimized);
}

void WindowGeometry::write() const
{
    const QString prefix = aktifbrans + words_;
    const auto save = [&prefix](const QString& suffix, int value) {
        registry::SaveSetting(appName, aktifbrans, prefix + suffix, QString::number(value));
    };
    if (!window_.isMaximized()) {
        const QSize outer = window_.size() + frame_;
        save(u" Width"_s, static_cast<int>(controls::pixelsToTwips(outer.width())));
        save(u" Height"_s, static_cast<int>(controls::pixelsToTwips(outer.height())));
    }
    save(u" WindowState"_s, window_.isMaximized() ? 2 : window_.isMinimized() ? 1 : 0);
}

bool WindowGeometry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        takeFrameAtFirstShow();
        controls::keepWithinScreen(window_);
    }
    return QObject::eventFilter(watched, event);
}

void WindowGeometry::takeFrameAtFirstShow()
{
    // A maximised or minimised window keeps the frame of the reading, which its normal size
    // was given with; a window sized since the reading keeps that size and that frame too.
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    if (window_.size() != sizeRead_)
        return;
    const QSize frame = frameOf(window_);
    if (frame == frame_)
        return;
    frame_ = frame;
    if (storedOuter_)
        window_.resize(innerOfStored());
}

QSize WindowGeometry::innerOfStored() const
{
    // A stored side below the design (none, negative, or a few hundred twips) would show the
    // window's controls cut off or not at all: that side opens at its design size.
    return (*storedOuter_ - frame_).expandedTo(design_.value_or(QSize(1, 1)));
}

} // namespace recordkit
