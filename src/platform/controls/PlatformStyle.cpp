#include "platform/controls/PlatformStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace controls {

namespace {

// A fresh instance of the style the application draws with (a proxy owns its base): the
// application's own style, or, where that is itself a proxy, as a desktop theme's is (qt6ct's
// stands over the style its settings name), the style at the end of its chain. A style calls
// back for its measures into the one proxy directly over it alone, so over the theme's proxy a
// measure restyled here would size a control while the style under the theme's proxy drew it
// by its own. Nothing where the style cannot be made again by name, and the proxy then stands
// on the platform's default.
QStyle* drawingStyleInstance()
{
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    if (style == nullptr || style->name().isEmpty())
        return nullptr;
    return QStyleFactory::create(style->name());
}

} // namespace

PlatformProxyStyle::PlatformProxyStyle() : QProxyStyle(drawingStyleInstance()) {}

} // namespace controls
