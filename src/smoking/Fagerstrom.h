#pragma once

#include <QString>
#include <array>
#include <optional>

// The Fagerström tolerance questionnaire: eight questions whose options score 0, 1 or 2
// points, and the answer pattern `FTTnum` that keeps which options were chosen, one character
// "1" or "0" per option in a fixed order that other windows read by position.
namespace fagerstrom {

constexpr int optionCount = 19;

// The option buttons in pattern order.
constexpr std::array<const char*, optionCount> optionNames{
    "ans1a", "ans1b", "ans2a", "ans2b", "ans3a", "ans3b", "ans4a", "ans4b", "ans4c", "ans5a",
    "ans5b", "ans6a", "ans6b", "ans7a", "ans7b", "ans7c", "ans8a", "ans8b", "ans8c"};

// The question (1 to 8) an option of the pattern answers.
int questionOf(int option);

using Selection = std::array<bool, optionCount>;

// `puansay`: the sum of the points of the chosen options (0 to 11).
int score(const Selection& chosen);
// The pattern of a selection: nineteen "1" or "0".
QString pattern(const Selection& chosen);
// What a stored pattern says of one option: chosen for "1" or any other digit, not chosen for
// "0", nothing (the option keeps its state) when the pattern is shorter or holds another
// character there.
std::optional<bool> presetOf(const QString& pattern, int option);

} // namespace fagerstrom
