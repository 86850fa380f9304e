#include "print/ReportFont.h"

#include "platform/controls/ColorValue.h"
#include "lang/dilmetni.h"
#include "platform/print/PictureBox.h"
#include "platform/print/ProgramFonts.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/Printer.h"
#include "platform/print/WinColor.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FontChooser.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"

#include <QVariant>
#include <QWidget>

namespace {

void applyToSelection(const ReportFont& look, richtext::RichTextBox& box)
{
    box.SetSelFont(look.font, printing::winFromColor(look.color));
}

} // namespace

namespace {

// The dynamic property of a window that holds its reports' colour value.
constexpr char reportColourProperty[] = "reportColourValue";

} // namespace

ReportFont windowReportFont(const QWidget& window)
{
    const QVariant value = window.property(reportColourProperty);
    const QColor colour =
        value.isValid() ? printing::colorFromWin(value.value<qint32>()) : printing::paperTextColour();
    return ReportFont{printing::fontStyleOf(window.font()), colour};
}

void setReportColour(QWidget& window, qint32 value)
{
    window.setProperty(reportColourProperty, QVariant::fromValue(value));
}

void applyReportFont(printing::Surface& surface, const ReportFont& look)
{
    surface.SetFontName(look.font.name);
    surface.SetFontSize(look.font.size);
    surface.SetFontBold(look.font.bold);
    surface.SetFontItalic(look.font.italic);
    surface.SetFontUnderline(look.font.underline);
    surface.SetFontStrikethru(look.font.strikethru);
    surface.SetForeColor(look.color);
}

void yaziciyaformfontu(const QWidget& window)
{
    applyReportFont(printing::Printer(), windowReportFont(window));
}

void onizlemeyeformfontu(const QWidget& window)
{
    applyReportFont(*ui::Windows::get<frmprewive>().piconiz, windowReportFont(window));
}

void kalinyazisec(const QWidget& window, richtext::RichTextBox& Yazı)
{
    ReportFont look = windowReportFont(window);
    look.font.bold = true;
    applyToSelection(look, Yazı);
}

void yazifontusec(const QWidget& window, richtext::RichTextBox& Yazı)
{
    applyToSelection(windowReportFont(window), Yazı);
}

bool chooseFont(ui::CommonDialog& dialog, printing::FontStyle& font, qint32& color, int flags)
{
    // The dialog offers the program's own fonts, which every workstation prints alike, and
    // opens on the one the font prints in: a Windows name on its stand-in, a font of another
    // workstation's desktop on the fallback, with a note that it is not among them.
    dialog.FontFamilies = printing::programFontFamilies();
    dialog.FontNote.clear();
    if (!printing::printsAsNamed(font.name))
        dialog.FontNote = dilmetni(QStringLiteral("msgyazitipiyok"))
                              .arg(ui::plainFamilyName(font.name), printing::installedFamily(font.name));
    dialog.FontName = printing::installedFamily(font.name);
    dialog.FontSize = font.size;
    dialog.FontBold = font.bold;
    dialog.FontItalic = font.italic;
    dialog.FontUnderline = font.underline;
    dialog.FontStrikethru = font.strikethru;
    dialog.Color = controls::toQColor(color);
    dialog.FontTexts = fontDialogTexts();
    dialog.DialogTitle = dialog.FontTexts.title;
    dialog.CancelError = false;
    dialog.Flags = flags;
    if (!dialog.ShowFont())
        return false;
    // A family left as it opened keeps the name it was stored under ("MS Sans Serif" stays so).
    if (dialog.FontName != printing::installedFamily(font.name) || !printing::printsAsNamed(font.name))
        font.name = dialog.FontName;
    font.size = dialog.FontSize;
    font.bold = dialog.FontBold;
    font.italic = dialog.FontItalic;
    font.underline = dialog.FontUnderline;
    font.strikethru = dialog.FontStrikethru;
    color = controls::colorValue(dialog.Color);
    return true;
}

ui::FontDialogTexts fontDialogTexts()
{
    return {dilmetni(QStringLiteral("yazitipi")), dilmetni(QStringLiteral("kalin")),
            dilmetni(QStringLiteral("italik")), dilmetni(QStringLiteral("alticizili")),
            dilmetni(QStringLiteral("ustucizili"))};
}
