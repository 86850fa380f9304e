/*
 * Turns a comma-separated line settings text into a LineSettings value, or into nothing when a
 * part cannot be read. The text is split into its parts, lookup helpers translate parity and stop
 * bits, and one combined check passes judgement before any optional is dereferenced, so a
 * half-filled result never gets out.
 */
#include "platform/comm/LineSettings.h"

#include <QStringList>

namespace comm {

namespace {

std::optional<LineSettings::Parity> parityOf(const QString& letter)
{
    const QString upper = letter.toUpper();
    if (upper == QLatin1String("N"))
        return LineSettings::Parity::None;
    if (upper == QLatin1String("E"))
        return LineSettings::Parity::Even;
    if (upper == QLatin1String("O"))
        return LineSettings::Parity::Odd;
    if (upper == QLatin1String("M"))
        return LineSettings::Parity::Mark;
    if (upper == QLatin1String("S"))
        return LineSettings::Parity::Space;
    return std::nullopt;
}

std::optional<LineSettings::StopBits> stopBitsOf(const QString& text)
{
    // Compared as text, not as a number: "1.0" is refused although it equals 1.
    if (text == QLatin1String("1"))
        return LineSettings::StopBits::One;
    if (text == QLatin1String("1.5"))
        return LineSettings::StopBits::OneAndHalf;
    if (text == QLatin1String("2"))
        return LineSettings::StopBits::Two;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> LineSettings::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Guards the fixed indexes below: "300,N,8" splits into three parts and stops here, while
    // "300,,8,1" still has four and fails on its empty parity.
    if (parts.size() != 4)
        return std::nullopt;
    bool baudRead = false;
    bool bitsRead = false;
    LineSettings settings;
    settings.baudRate = parts[0].trimmed().toInt(&baudRead);
    settings.dataBits = parts[2].trimmed().toInt(&bitsRead);
    const auto parity = parityOf(parts[1].trimmed());
    const auto stopBits = stopBitsOf(parts[3].trimmed());
    if (!baudRead || settings.baudRate <= 0 || !bitsRead || settings.dataBits < 5 || settings.dataBits > 8 ||
        !parity || !stopBits)
        return std::nullopt;
    settings.parity = *parity;
    settings.stopBits = *stopBits;
    return settings;
}

} // namespace comm
