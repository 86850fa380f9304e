#pragma once

#include <QColor>

class QWidget;

// A control's text colour (ForeColor): the colour of a label's caption, of a button's or a
// check box's text and of a text box's text, set in the control's own palette.
namespace controls {

void setForeColor(QWidget& control, const QColor& colour);

} // namespace controls
