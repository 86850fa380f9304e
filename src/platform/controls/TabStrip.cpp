#include "platform/controls/TabStrip.h"

#include "platform/controls/PlatformStyle.h"

#include <QStyleOptionTab>
#include <algorithm>

namespace controls {
namespace {

// The application's style with the tab padding of the Windows tab strip: the tab bar sizes its
// tabs and places their captions by this one metric, so both follow it. A tab is never narrower
// than its caption in the font the strip draws it in, with that padding on either side, whatever
// the style measured it in.
class TabPaddingStyle : public PlatformProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 2 * TabStrip::captionPadding;
        return PlatformProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = PlatformProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (type != CT_TabBarTab || tab == nullptr || widget == nullptr)
            return size;
        const bool across = tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::RoundedSouth ||
                            tab->shape == QTabBar::TriangularNorth || tab->shape == QTabBar::TriangularSouth;
        int caption = widget->fontMetrics().horizontalAdvance(tab->text) + 2 * TabStrip::captionPadding;
        if (!tab->icon.isNull())
            caption += tab->iconSize.width() + 4;
        // A style whose tabs stand taller than the strip the window gives room for draws them in
        // that room, where the caption still has its line.
        const int line = widget->fontMetrics().height() + 4;
        if (across) {
            size.setWidth(std::max(size.width(), caption));
            if (widget->height() >= line)
                size.setHeight(std::min(size.height(), widget->height()));
        } else {
            size.setHeight(std::max(size.height(), caption));
            if (widget->width() >= line)
                size.setWidth(std::min(size.width(), widget->width()));
        }
        return size;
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
