#include "print/SignatureFont.h"

#include "app/ProgramVariables.h"
#include "data/AyarDosyasi.h"
#include "platform/files/FileError.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"

namespace {

const QString kOwner = QStringLiteral("frmpattern");

qint16 flag(bool on)
{
    return on ? -1 : 0;
}

} // namespace

std::optional<ReportFont> readSignatureFont()
{
    try {
        ayarkaydinioku(signatureFontRecord);
    } catch (const files::FileError&) {
        return std::nullopt;
    }
    if (!ayarkaydisahibimi(kOwner))
        return std::nullopt;
    return signatureFontOf(ayartamponu);
}

ReportFont signatureFontOf(const ayarkaydi& record)
{
    ReportFont look;
    look.font.size = record.i15;
    look.font.bold = record.i16 != 0;
    look.font.italic = record.i17 != 0;
    look.font.underline = record.i18 != 0;
    look.font.strikethru = record.i19 != 0;
    look.color = printing::colorFromWin(static_cast<qint32>(basic::Val(record.s0)));
    look.font.name = record.s1.trimmed();
    return look;
}

void putSignatureFont(ayarkaydi& record, const printing::FontStyle& font, qint32 windowsColor)
{
    record.formadi = kOwner;
    record.i15 = basic::CInt(font.size);
    record.i16 = flag(font.bold);
    record.i17 = flag(font.italic);
    record.i18 = flag(font.underline);
    record.i19 = flag(font.strikethru);
    record.s0 = QString::number(windowsColor);
    record.s1 = font.name;
}
