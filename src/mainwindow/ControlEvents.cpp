#include "mainwindow/ControlEvents.h"

#include "platform/controls/KeyCodes.h"

#include <QFocusEvent>
#include <QKeyEvent>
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

void ControlEvents::onKeyUp(QWidget* control, std::function<void(int)> handler)
{
    handlersOf(control).keyUp = std::move(handler);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = handlers_.constFind(watched);
    if (found == handlers_.constEnd())
        return QObject::eventFilter(watched, event);
    // A copy: a handler may register further handlers.
    const Handlers handlers = found.value();
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (handlers.gotFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handlers.gotFocus();
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (handlers.lostFocus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handlers.lostFocus();
        break;
    }
    case QEvent::KeyRelease:
        if (handlers.keyUp && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            handlers.keyUp(controls::windowsKeyCode(static_cast<QKeyEvent*>(event)->key()));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
