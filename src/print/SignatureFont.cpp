/*
 * Converts the signature font to and from settings record fields, and measures and draws the
 * signature held in the global `imzametni`. signatureFontOf and putSignatureFont work on the same
 * fields and must stay in step. signatureLeft and drawSignatureText both split the text through
 * signatureLines, so the lines measured are the lines drawn.
 */
#include "print/SignatureFont.h"

#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/files/FileError.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kOwner = QStringLiteral("frmpattern");
constexpr double signatureRight = 8000;

qint16 flag(bool on)
{
    return on ? -1 : 0;
}

} // namespace

std::optional<ReportFont> readSignatureFont()
{
    try {
        readSettingRecord(signatureFontRecord);
    } catch (const files::FileError&) {
        return std::nullopt;
    }
    if (!isOwnSettingRecord(kOwner))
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
    // Only the owner name and the font fields change here; the rest of the record stays as passed
    // in, and storing it is left to the caller.
    record.formadi = kOwner;
    record.i15 = basic::CInt(font.size);
    record.i16 = flag(font.bold);
    record.i17 = flag(font.italic);
    record.i18 = flag(font.underline);
    record.i19 = flag(font.strikethru);
    record.s0 = QString::number(windowsColor);
    record.s1 = font.name;
}

QStringList signatureLines(const QString& signature)
{
    // The pair stands first in the pattern, so "A\r\nB" splits into two lines, not three with an
    // empty one between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    static const QRegularExpression trailingBlanks(QStringLiteral(" +$"));
    QStringList lines = signature.split(lineBreak);
    for (QString& line : lines)
        line.remove(trailingBlanks);
    return lines;
}

double signatureLeft(const printing::FontStyle& windowFont)
{
    double widest = 0;
    for (const QString& line : signatureLines(imzametni))
        widest = std::max(widest, printing::TextMeasure::width(windowFont, line));
    return signatureRight - widest;
}

void drawSignatureText(printing::Surface& surface, double left)
{
    const QStringList lines = signatureLines(imzametni);
    surface.SetCurrentX(left);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // The line is ended before each further line, not after the last, so the position
            // stays on the last line drawn.
            surface.Print();
            surface.SetCurrentX(left);
        }
        for (const QChar character : lines.at(i))
            surface.Print(QString(character), printing::PrintEnd::Stay);
    }
}
