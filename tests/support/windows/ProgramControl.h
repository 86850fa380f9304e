#pragma once

#include <QLatin1String>
#include <QString>
#include <QWidget>

namespace windowtest {

// A control of the program: named by it, and not one of Qt's own inner parts.
inline bool isProgramControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace windowtest
