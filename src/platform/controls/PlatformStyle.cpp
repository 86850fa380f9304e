#include "platform/controls/PlatformStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace controls {

namespace {

// A fresh instance of the application's style (a proxy owns its base); nothing where the
// style cannot be made again by name, and the proxy then stands on the platform's default.
QStyle* applicationStyleInstance()
{
    const QStyle* application = QApplication::style();
    if (application == nullptr || application->name().isEmpty())
        return nullptr;
    return QStyleFactory::create(application->name());
}

} // namespace

PlatformProxyStyle::PlatformProxyStyle() : QProxyStyle(applicationStyleInstance()) {}

} // namespace controls
