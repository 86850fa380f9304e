#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the windows store them: a signed 32-bit value &H00BBGGRR with red in the low
// byte, or a negative system colour (&H80000000 + index) that stands for a palette role.
namespace printing {

QColor colorFromWin(qint32 value);
qint32 winFromColor(const QColor& color);

} // namespace printing
