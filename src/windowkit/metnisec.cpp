/*
 * Hands the window's focus widget, if any, to the text selection.
 */
#include "windowkit/metnisec.h"

#include "platform/controls/ControlText.h"

#include <QWidget>

void metnisec(QWidget& window)
{
    if (QWidget* active = window.focusWidget())
        controls::selectAllText(*active);
}
