#include "platform/ui/TypedEntries.h"

#include <QCoreApplication>
#include <QWidget>

namespace ui {

ReadTypedEntryEvent::ReadTypedEntryEvent() : QEvent(eventType())
{
    setAccepted(false);
}

QEvent::Type ReadTypedEntryEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool readTypedEntries(QWidget& window)
{
    // The control with the focus, or the box it is the inner part of, holds what is typed: a
    // control left reads its text as it is left.
    for (QWidget* at = window.focusWidget(); at != nullptr; at = at->parentWidget()) {
        ReadTypedEntryEvent read;
        QCoreApplication::sendEvent(at, &read);
        if (read.isAccepted())
            return !read.refused();
        if (at == &window)
            break;
    }
    return true;
}

} // namespace ui
