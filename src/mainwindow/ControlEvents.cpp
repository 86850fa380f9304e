#include "mainwindow/ControlEvents.h"

#include <QFocusEvent>
#include <QWidget>

ControlEvents::ControlEvents(QObject* parent) : QObject(parent) {}

ControlEvents::Handlers& ControlEvents::handlersOf(QWidget* control)
{
    if (!handlers_.contains(control))
        control->installEventFilter(this);
    return handlers_[control];
}

void ControlEvents::onGotFocus(QWidget* control, std::function<void()> handler)
{
    handlersOf(control).gotFocus = std::move(handler);
}

void ControlEvents::onLostFocus(QWidget* control, std::function<void()> handler)
{
    handlersOf(control).lostFocus = std::move(handler);
}

namespace {

// Focus that moves because the window was deactivated, a pop-up opened or the menu bar was
// entered comes back to the control afterwards: it neither leaves nor enters the control.
bool movesWithinTheControl(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

} // namespace

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = handlers_.constFind(watched);
    if (found == handlers_.constEnd())
        return QObject::eventFilter(watched, event);
    // A copy: a handler may register further handlers.
    const Handlers handlers = found.value();
    switch (event->type()) {
    case QEvent::FocusIn:
        if (handlers.gotFocus && !movesWithinTheControl(event))
            handlers.gotFocus();
        break;
    case QEvent::FocusOut:
        if (handlers.lostFocus && !movesWithinTheControl(event))
            handlers.lostFocus();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
