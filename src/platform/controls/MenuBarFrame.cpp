#include "platform/controls/MenuBarFrame.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace controls {

void placeBelowMenuBar(QWidget& window, QMenuBar& bar, QWidget& body)
{
    bar.setNativeMenuBar(false);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(&bar);
    layout->addWidget(&body);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace controls
