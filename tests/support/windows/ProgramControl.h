#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QWidget>

namespace windowtest {

// A control of the program: named by it, and not one of Qt's own inner parts.
inline bool isProgramControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// A control of the program that stands inside its window, not a window of its own.
inline bool isControlInItsWindow(const QWidget* widget)
{
    return isProgramControl(widget) && !widget->isWindow();
}

// The controls a window (or a panel of it) shows now, Qt's inner parts left out.
inline QList<const QWidget*> shownControls(const QWidget& root)
{
    QList<const QWidget*> shown;
    for (const QWidget* control : root.findChildren<QWidget*>())
        if (isControlInItsWindow(control) && control->isVisibleTo(&root))
            shown << control;
    return shown;
}

} // namespace windowtest
