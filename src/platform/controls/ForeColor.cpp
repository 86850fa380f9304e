#include "platform/controls/ForeColor.h"

#include <QPalette>
#include <QWidget>

namespace controls {

void setForeColor(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    control.setPalette(palette);
}

} // namespace controls
