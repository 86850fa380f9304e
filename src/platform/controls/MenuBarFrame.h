#pragma once

class QMenuBar;
class QWidget;

// A window of fixed size whose menu bar stands above its body. The bar takes the height its
// menus need, measured again whenever they change (menus built after the frame, captions
// given by the language), so the body never covers it; the window is the body's fixed size
// plus that height. A window changes its body's fixed size (QWidget::setFixedSize) to grow
// or shrink.
namespace controls {

void placeBelowMenuBar(QWidget& window, QMenuBar& bar, QWidget& body);

} // namespace controls
