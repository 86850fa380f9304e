#include "smoking/Fagerstrom.h"

namespace fagerstrom {
namespace {

// clang-format off
constexpr std::array<int, optionCount> points{
    0, 1,     // 1: after 30 minutes, within 30 minutes
    1, 0,     // 2: smokes where forbidden: yes, no
    1, 0,     // 3: the first in the morning, any other
    0, 1, 2,  // 4: 1-15, 16-25, more than 25 a day
    1, 0,     // 5: more in the morning: yes, no
    1, 0,     // 6: smokes when ill: yes, no
    0, 1, 2,  // 7: nicotine low, medium, high
    0, 1, 2}; // 8: inhales never, sometimes, always
constexpr std::array<int, optionCount> questions{1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8};
// clang-format on

} // namespace

int questionOf(int option)
{
    return questions.at(static_cast<std::size_t>(option));
}

int score(const Selection& chosen)
{
    int sum = 0;
    for (std::size_t option = 0; option < chosen.size(); ++option)
        if (chosen[option])
            sum += points[option];
    return sum;
}

QString pattern(const Selection& chosen)
{
    QString text;
    for (const bool on : chosen)
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

std::optional<bool> presetOf(const QString& pattern, int option)
{
    if (option < 0 || option >= pattern.size() || !pattern.at(option).isDigit())
        return std::nullopt;
    return pattern.at(option) != QLatin1Char('0');
}

} // namespace fagerstrom
