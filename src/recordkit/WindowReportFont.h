#pragma once

#include "platform/print/FontStyle.h"

#include <QtGlobal>

class QWidget;

// A printing window keeps its report font on itself: its own font and text colour, which its
// controls do not use. The colour is kept as its value (&H00BBGGRR, or a system colour as the
// negative number it was given). The window's settings record holds them, with the page
// template number and the signature (`print/ReportSettingsRecord.h`).

// The window's own font as a report font style.
printing::FontStyle windowFontStyle(const QWidget& window);
// Puts a font and colour value on the window (an unset size reads as 8.25 points).
void setWindowReportFont(QWidget& window, const printing::FontStyle& font, qint32 color);
