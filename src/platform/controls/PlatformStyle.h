#pragma once

#include <QProxyStyle>

class QWidget;

namespace controls {

// The base of a control that restyles a few of its measures: the application's own style (the
// platform's, or the one a desktop theme set), so the control draws, measures and polishes as
// every other control of the desktop does and differs only where it says. A proxy built without
// a base would stand on a style of its own, which measures in other fonts and margins than the
// application's draws in under a theme. Where the application's style is itself a proxy (a
// desktop theme's, as qt6ct's is), the base is the style that proxy stands on: a style asks the
// proxy directly over it for its measures, so the control's own measures reach the style that
// draws it only when that proxy is this one.
class PlatformProxyStyle : public QProxyStyle {
public:
    PlatformProxyStyle();
};

} // namespace controls
