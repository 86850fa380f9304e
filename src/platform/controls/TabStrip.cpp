#include "platform/controls/TabStrip.h"

#include <QProxyStyle>

namespace controls {
namespace {

// The application's style with the tab padding of the Windows tab strip: the tab bar sizes its
// tabs and places their captions by this one metric, so both follow it.
class TabPaddingStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 2 * TabStrip::captionPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    auto* style = new TabPaddingStyle;
    style->setParent(this);
    setStyle(style);
    // One row of tabs keeps each tab at its caption's width, whatever room the strip has.
    setExpanding(false);
}

void focusShownPage(const QTabBar& strip, QWidget& first)
{
    if (!strip.hasFocus())
        first.setFocus();
}

} // namespace controls
