#pragma once

#include <QTabBar>

namespace controls {

// A tab strip laid out as the Windows tab strip lays out its tabs: each tab as wide as its
// caption and a small padding on either side (6 pixels), where Qt's styles pad a tab about
// twice as much, so the tabs a window's design size gives room for fit its strip without
// scroll arrows; a strip wider than its tabs leaves them at that width. Everything else is the tab
// bar's own. The strip stands on the application's style (PlatformStyle.h) and measures each tab
// in the font it draws the caption in, no taller than the strip.
class TabStrip : public QTabBar {
    Q_OBJECT

public:
    // The room on either side of a caption, in pixels.
    static constexpr int captionPadding = 6;

    explicit TabStrip(QWidget* parent = nullptr);
};

// Gives the first control of the page a strip has just shown the focus, as a click on its tab
// does. A page stepped to with the arrow keys on the strip leaves the focus on the strip: the
// next Tab goes into the page at that first control, where the user types next.
void focusShownPage(const QTabBar& strip, QWidget& first);

} // namespace controls
