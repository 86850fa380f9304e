#pragma once

#include <QSize>

class QMenuBar;
class QWidget;

namespace media {

// Gives a fixed-size window of `innerTwips` below its menu bar `bar` its size, puts the bar
// across its top and moves every other control of the window down by the bar's height.
void placeBelowMenuBar(QWidget& window, QMenuBar& bar, QSize innerTwips);

} // namespace media
