#pragma once

#include <array>
#include <optional>
#include <span>

// The growth reference values: the 3rd, 50th and 97th percentiles of weight (grams), height
// (centimetres) and head circumference (centimetres) of girls and boys at the tabulated ages
// from birth to 216 months. They are constants of the program, kept here once and read by the
// reference panel and by the growth charts alike.
namespace growth {

enum class Sex { Girl, Boy };

// The nine values of one age point, in this order.
enum class Measure { Weight, Height, Head };
enum class Percentile { P3, P50, P97 };
inline constexpr int valuesPerPoint = 9;

// The text that stands where a table holds no value (head circumference after 24 months).
inline constexpr const char* noValue = "----";

struct ReferencePoint {
    int months = 0;
    // The values as texts, printed exactly as tabulated: weights in whole grams, heights and
    // head circumferences with one decimal after a point; noValue where none is tabulated.
    std::array<const char*, valuesPerPoint> values{};

    const char* text(Measure measure, Percentile percentile) const
    {
        return values[static_cast<std::size_t>(static_cast<int>(measure) * 3 + static_cast<int>(percentile))];
    }
    // The value as a number, or nothing where the table has none.
    std::optional<double> number(Measure measure, Percentile percentile) const;
};

// Every age point of one sex in ascending order: each month from 0 to 24, every three months
// from 24 to 72 and every six months from 72 to 216.
std::span<const ReferencePoint> referencePoints(Sex sex);
// The age point of exactly that age in months, or null when the ages hold none.
const ReferencePoint* referencePoint(Sex sex, int months);

} // namespace growth
