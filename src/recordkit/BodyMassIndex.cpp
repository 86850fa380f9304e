/*
 * Reads both typed texts, brings the height to centimetres, then divides; each rejected input
 * returns an empty result early.
 */
#include "recordkit/BodyMassIndex.h"

#include "core/TypedNumber.h"
#include "platform/runtime/RegionalSettings.h"

namespace recordkit {

namespace {

// A number in the regional form, without grouping and with as many decimals as it has.
QString regionalNumber(double value)
{
    // Fifteen significant digits hide binary residue: 1.1 metres times 100 prints as 110, not
    // 110.00000000000001.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), basic::regionalSettings().decimalSeparator);
    return text;
}

} // namespace

BodyMassIndex bodyMassIndex(const QString& heightText, const QString& weightText)
{
    const std::optional<double> typedHeight = readTypedNumber(heightText);
    const std::optional<double> weight = readTypedNumber(weightText);
    if (!typedHeight || !weight || *typedHeight <= 0 || *weight <= 0)
        return {};
    double height = *typedHeight;
    if (height > 3 && height < 100)
        return {};
    BodyMassIndex result;
    if (height < 3) {
        height *= 100;
        result.height = regionalNumber(height);
    }
    // For 175 cm and 70 kg the divisor is 3.0625 and the index 22.857..., which is cut, not
    // rounded, to 22.85.
    const double index = *weight / (height * (height / 100) / 100);
    result.index = regionalNumber(index).left(5);
    return result;
}

} // namespace recordkit
