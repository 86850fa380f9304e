#pragma once

#include "platform/print/FontStyle.h"

#include <QtGlobal>

class QLabel;
class QWidget;
namespace ui {
class CommonDialog;
}

// A printing window keeps its report font on itself: its own font and text colour, which its
// controls do not use. The colour is kept as its value (&H00BBGGRR, or a system colour as the
// negative number it was given) and prints as on white paper (`print/ReportFont.h`); the
// window's own palette is left to the desktop. The window's settings record holds them, with the page
// template number and the signature (`print/ReportSettingsRecord.h`).

// The window's own font as a report font style.
printing::FontStyle windowFontStyle(const QWidget& window);
// Puts a font and colour value on the window (an unset size reads as 8.25 points).
void setWindowReportFont(QWidget& window, const printing::FontStyle& font, qint32 color);

// The Font command of a printing window: the font dialog of `dialog` on the window's font and
// the colour value `color` (screen and printer fonts, effects, existing fonts only); OK puts
// the choice on the window and into `color`, Cancel changes nothing.
void chooseWindowReportFont(QWidget& window, ui::CommonDialog& dialog, qint32& color);

// The window's settings record `record` under `formName` (`print/ReportSettingsRecord.h`),
// read onto the window (the template number into `templateLabel` when given, the font and
// `color`, the signature) when the record is the window's own, and written from it.
void readWindowReportSettings(int record, const QString& formName, QWidget& window, QLabel* templateLabel,
                              qint32& color);
void writeWindowReportSettings(int record, const QString& formName, const QWidget& window,
                               const QLabel* templateLabel, qint32 color);
