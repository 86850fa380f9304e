#pragma once

#include "platform/print/FontStyle.h"
#include "platform/ui/DialogRequests.h"

#include <QColor>

class QWidget;

namespace printing {
class Surface;
}
namespace richtext {
class RichTextBox;
}
namespace ui {
class CommonDialog;
}

// A printing window's own font and text colour are the font of its reports: the window
// keeps them in its settings record and changes them through its font menu.
struct ReportFont {
    printing::FontStyle font;
    QColor color = Qt::black;

    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

// The font and text colour of a window's reports: its own font, and the colour value put on it
// by setReportColour as it prints (a system colour as on white paper, printing/WinColor.h);
// a window given none prints in the window text colour, black. The desktop's palette plays no
// part, so a report prints and previews alike on a dark desktop.
ReportFont windowReportFont(const QWidget& window);

// Keeps the colour value (&H00BBGGRR or a system colour) of a window's reports on the window.
void setReportColour(QWidget& window, qint32 value);

// Puts a font and colour on a drawing surface: name, size (fractions kept), bold, italic,
// underline, strike-through, colour.
void applyReportFont(printing::Surface& surface, const ReportFont& font);

// The window's font onto the printer.
void yaziciyaformfontu(const QWidget& window);
// The window's font onto the preview page `piconiz` of `frmprewive` (loading the window).
void onizlemeyeformfontu(const QWidget& window);

// The window's font onto the selection of its report box `Yazı`, with bold on; text typed
// next (or put in through SetSelText) takes it. A report composer writes captions so.
void kalinyazisec(const QWidget& window, richtext::RichTextBox& Yazı);
// The same with the window's own bold: the composer writes values so.
void yazifontusec(const QWidget& window, richtext::RichTextBox& Yazı);

// The font dialog of a common dialog, opened on a font and its colour value (&H00BBGGRR or a
// system colour) with the given flags and the system's own title. It offers the program's own
// fonts alone and opens on the one the font prints in (a stored font of another desktop noted
// as not among them, on the fallback it prints in). On OK the choice replaces them and true is
// returned; Cancel (or Esc) leaves both as they were.
bool chooseFont(ui::CommonDialog& dialog, printing::FontStyle& font, qint32& color, int flags);

// The font dialog's title and the words of its boxes in the user's language.
ui::FontDialogTexts fontDialogTexts();
