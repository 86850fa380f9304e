/*
 * Carries a report window's look between its settings record and the shared buffer `ayartamponu`.
 * Reading fills the buffer and then copies fields out of it; writing overlays the window's fields
 * on the buffer and stores the whole. Both directions use the same fields, so a change to one
 * needs the other.
 */
#include "print/ReportSettingsRecord.h"

#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/runtime/Text.h"

#include <QLabel>
#include <cmath>

bool readReportSettings(int number, const QString& className, QLabel* lblsablonno, ReportSettings& settings,
                        bool takeSignature)
{
    readSettingRecord(number);
    // With another window's record, the label, settings and signature stay untouched, though the
    // buffer has already been read into.
    if (!isOwnSettingRecord(className))
        return false;
    if (lblsablonno != nullptr)
        lblsablonno->setText(QString::number(ayartamponu.i14));
    printing::FontStyle& style = settings.font;
    // A stored size of 0 or less keeps the caller's size.
    if (ayartamponu.i15 > 0)
        style.size = ayartamponu.i15;
    style.bold = ayartamponu.i16 != 0;
    style.italic = ayartamponu.i17 != 0;
    style.underline = ayartamponu.i18 != 0;
    style.strikethru = ayartamponu.i19 != 0;
    bool numeric = false;
    const qint32 color = basic::Trim(ayartamponu.s0).toInt(&numeric);
    if (!numeric)
        return true;
    settings.color = color;
    const QString name = basic::Trim(ayartamponu.s1);
    if (!name.isEmpty())
        style.name = name;
    if (takeSignature)
        imzametni = ayartamponu.s2;
    return true;
}

void writeReportSettings(int number, const QString& className, const QLabel* lblsablonno,
                         const ReportSettings& settings)
{
    const printing::FontStyle& style = settings.font;
    ayartamponu.formadi = className;
    if (lblsablonno != nullptr)
        ayartamponu.i14 = static_cast<qint16>(basic::Trim(lblsablonno->text()).toInt());
    // Only whole points survive a round trip: 8.25 is stored as 8 and read back as 8.
    ayartamponu.i15 = static_cast<qint16>(std::nearbyint(style.size));
    ayartamponu.i16 = style.bold ? -1 : 0;
    ayartamponu.i17 = style.italic ? -1 : 0;
    ayartamponu.i18 = style.underline ? -1 : 0;
    ayartamponu.i19 = style.strikethru ? -1 : 0;
    ayartamponu.s0 = QString::number(settings.color);
    ayartamponu.s1 = style.name;
    ayartamponu.s2 = imzametni;
    writeSettingRecord(number);
}
