#pragma once

#include <QStringList>

class QWidget;

namespace windowtest {

// The buttons beside entry boxes (a dial button beside its number, "..." beside its box, a
// calculator beside a fee) that Tab stops at between two entry boxes of their panel, on every
// page of the window: a blank or a letter typed blind box after box would press them. Each
// fault names the button, the boxes before and after it, and the page.
QStringList buttonStopsBetweenBoxes(QWidget& window);

} // namespace windowtest
