#pragma once

class QWidget;

// Selects the whole text of the window's active control (a text box, or the text of an
// editable combo box). A control without text, or no active control, is left as it is.
void metnisec(QWidget& window);
