#include "recordkit/FeeText.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/Text.h"

std::optional<QString> typedDecimal(const QString& text)
{
    QString digits = basic::Trim(text);
    QString sign;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        sign = digits.left(1);
        digits.remove(0, 1);
    }
    bool anyDigit = false;
    for (const QChar c : digits) {
        if (c.isDigit() && c.unicode() < 128)
            anyDigit = true;
        else if (c != u'.' && c != u',')
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;

    const qsizetype lastPoint = digits.lastIndexOf(u'.');
    const qsizetype lastComma = digits.lastIndexOf(u',');
    QChar decimal;
    if (lastPoint >= 0 && lastComma >= 0) {
        // The later one is the decimal point; it stands once, after every grouping mark.
        decimal = lastPoint > lastComma ? u'.' : u',';
        if (digits.count(decimal) > 1)
            return std::nullopt;
    } else if (lastPoint >= 0 || lastComma >= 0) {
        const QChar separator = lastPoint >= 0 ? u'.' : u',';
        const qsizetype at = std::max(lastPoint, lastComma);
        const bool groupsThousands =
            digits.count(separator) > 1 || (separator == basic::regionalSettings().thousandsSeparator &&
                                            at > 0 && digits.size() - at - 1 == 3);
        if (!groupsThousands)
            decimal = separator;
    }
    QString plain;
    for (const QChar c : digits) {
        if (c == decimal)
            plain += u'.';
        else if (c.isDigit())
            plain += c;
    }
    return sign == QLatin1String("-") ? QLatin1Char('-') + plain : plain;
}

std::optional<double> readTypedNumber(const QString& text)
{
    const std::optional<QString> plain = typedDecimal(text);
    if (!plain)
        return std::nullopt;
    bool read = false;
    const double value = plain->toDouble(&read);
    return read ? std::optional<double>(value) : std::nullopt;
}

QString feeText(const QString& typed, int fieldSize)
{
    const std::optional<double> amount = readTypedNumber(typed);
    if (!amount)
        return typed;
    const QString written = basic::Format(*amount, QStringLiteral("0.00"));
    return fieldSize > 0 && written.size() > fieldSize ? typed : written;
}
