#include "recordkit/WindowReportFont.h"

#include "core/ProgramVariables.h"
#include "core/SettingRecords.h"
#include "data/SettingFile.h"
#include "platform/controls/ColorValue.h"
#include "platform/runtime/Text.h"
#include "platform/ui/CommonDialog.h"
#include "print/ReportFont.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cmath>

printing::FontStyle windowFontStyle(const QWidget& window)
{
    return printing::fontStyleOf(window.font());
}

void setWindowReportFont(QWidget& window, const printing::FontStyle& style, qint32 color)
{
    QFont own = printing::qtFontOf(style);
    if (style.size <= 0)
        own.setPointSizeF(8.25);
    window.setFont(own);
    QPalette colours = window.palette();
    const QColor shown = controls::toQColor(color);
    colours.setColor(QPalette::WindowText, shown.isValid() ? shown : QColor(Qt::black));
    window.setPalette(colours);
}

void chooseWindowReportFont(QWidget& window, ui::CommonDialog& dialog, qint32& color)
{
    constexpr int fontDialogFlags =
        ui::CommonDialog::BothFonts | ui::CommonDialog::Effects | ui::CommonDialog::ForceFontExist;
    printing::FontStyle font = windowFontStyle(window);
    qint32 chosen = color;
    if (chooseFont(dialog, font, chosen, fontDialogFlags)) {
        setWindowReportFont(window, font, chosen);
        color = chosen;
    }
}

void readWindowReportSettings(int record, const QString& formName, QWidget& window, QLabel* templateLabel,
                              qint32& color)
{
    readSettingRecord(record);
    if (!isOwnSettingRecord(formName))
        return;
    if (templateLabel)
        templateLabel->setText(QString::number(ayartamponu.i14));
    printing::FontStyle style = windowFontStyle(window);
    if (ayartamponu.i15 > 0)
        style.size = ayartamponu.i15;
    style.bold = ayartamponu.i16 != 0;
    style.italic = ayartamponu.i17 != 0;
    style.underline = ayartamponu.i18 != 0;
    style.strikethru = ayartamponu.i19 != 0;
    bool numeric = false;
    const qint32 stored = basic::Trim(ayartamponu.s0).toInt(&numeric);
    if (!numeric) {
        // A colour that is no number ends the reading here.
        setWindowReportFont(window, style, color);
        return;
    }
    const QString name = basic::Trim(ayartamponu.s1);
    if (!name.isEmpty())
        style.name = name;
    setWindowReportFont(window, style, stored);
    color = stored;
    imzametni = ayartamponu.s2;
}

void writeWindowReportSettings(int record, const QString& formName, const QWidget& window,
                               const QLabel* templateLabel, qint32 color)
{
    const printing::FontStyle style = windowFontStyle(window);
    ayartamponu.formadi = formName;
    if (templateLabel)
        ayartamponu.i14 = static_cast<qint16>(basic::Trim(templateLabel->text()).toInt());
    ayartamponu.i15 = static_cast<qint16>(std::nearbyint(style.size));
    ayartamponu.i16 = style.bold ? -1 : 0;
    ayartamponu.i17 = style.italic ? -1 : 0;
    ayartamponu.i18 = style.underline ? -1 : 0;
    ayartamponu.i19 = style.strikethru ? -1 : 0;
    ayartamponu.s0 = QString::number(color);
    ayartamponu.s1 = style.name;
    ayartamponu.s2 = imzametni;
    writeSettingRecord(record);
}
