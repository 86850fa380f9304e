/*
 * Carries a report font and its colour between the window, the font dialog and the settings
 * record. The font is read back from the window whenever it is needed, while the colour lives in
 * the caller's `color`. Both ways of changing them therefore go through setWindowReportFont and
 * then update `color`.
 */
#include "recordkit/WindowReportFont.h"

#include "platform/ui/CommonDialog.h"
#include "print/ReportFont.h"
#include "print/ReportSettingsRecord.h"

#include <QFont>
#include <QWidget>

printing::FontStyle windowFontStyle(const QWidget& window)
{
    return printing::fontStyleOf(window.font());
}

void setWindowReportFont(QWidget& window, const printing::FontStyle& style, qint32 color)
{
    QFont own = printing::qtFontOf(style);
    // A size of 0 or below counts as unset; only the size is replaced, the rest of the style stays
    // as converted.
    if (style.size <= 0)
        own.setPointSizeF(8.25);
    window.setFont(own);
    // The colour is the reports' alone: the window's captions keep the desktop's colours.
    setReportColour(window, color);
}

void chooseWindowReportFont(QWidget& window, ui::CommonDialog& dialog, qint32& color)
{
    constexpr int fontDialogFlags =
        ui::CommonDialog::BothFonts | ui::CommonDialog::Effects | ui::CommonDialog::ForceFontExist;
    printing::FontStyle font = windowFontStyle(window);
    // The dialog works on copies, so the window and the caller's colour change together or not at
    // all.
    qint32 chosen = color;
    if (chooseFont(dialog, font, chosen, fontDialogFlags)) {
        setWindowReportFont(window, font, chosen);
        color = chosen;
    }
}

void readWindowReportSettings(int record, const QString& formName, QWidget& window, QLabel* templateLabel,
                              qint32& color)
{
    ReportSettings settings{windowFontStyle(window), color};
    if (readReportSettings(record, formName, templateLabel, settings, true)) {
        setWindowReportFont(window, settings.font, settings.color);
        color = settings.color;
    }
}

void writeWindowReportSettings(int record, const QString& formName, const QWidget& window,
                               const QLabel* templateLabel, qint32 color)
{
    writeReportSettings(record, formName, templateLabel, {windowFontStyle(window), color});
}
