/*
 * Computes the target heart rate and its ratio to the rate reached, without touching a window or a
 * record. An empty optional means the input gave no figure, and the caller decides what to show
 * then.
 */
#include "efor/HeartRates.h"

#include "platform/runtime/Numbers.h"
#include "services/BirthEntry.h"

using namespace Qt::StringLiterals;

namespace efor {

namespace {

constexpr int maximumRate = 220;
constexpr int ratioCharacters = 5;

} // namespace

std::optional<int> targetHeartRate(const QString& birthEntry, QDate testDate)
{
    const BirthEntry birth = readBirthEntry(birthEntry);
    if (birth.isNone() || !testDate.isValid())
        return std::nullopt;
    // Born in 1960 and tested in 2024: 220 - 64 = 156, even before that year's birthday.
    return maximumRate - (testDate.year() - birth.year);
}

std::optional<QString> heartRateRatio(const QString& target, const QString& reached)
{
    const std::optional<double> targetRate = basic::parseNumber(target);
    const std::optional<double> reachedRate = basic::parseNumber(reached);
    if (!targetRate || !reachedRate || *reachedRate == 0.0)
        return std::nullopt;
    // The text is cut, not rounded: 166 / 140 = 1.1857 keeps 1.185.
    return basic::CStr(*targetRate / *reachedRate).left(ratioCharacters);
}

} // namespace efor
