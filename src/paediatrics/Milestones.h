#pragma once

#include "core/GridText.h"

#include <QString>
#include <array>

// A child's sixteen motor and mental milestones against the months 1 to 20 of age: each
// month cell empty, "X" (the month the milestone was reached) or "/" (the months after it).
// The marks are kept per person in the row of `Motor` under the person's name, as the grid
// text of the sixteen rows of twenty months.
namespace milestones {

inline constexpr int milestoneCount = 16;
inline constexpr int monthCount = 20;

struct Milestone {
    const char* key; // language key of its text
    int firstMonth;
    int lastMonth;
    bool lastMonthButtonFace; // its last month in the button-face colour, else silver
};

// The milestones in their grid order, each with its band of months.
const std::array<Milestone, milestoneCount>& milestoneTable();

using Marks = std::array<std::array<QString, monthCount>, milestoneCount>;

// A click on month `month` (1 to 20) of milestone `row` (0 to 15): on a cell that is not "X"
// the row becomes empty before it, "X" at it and "/" after it; on an "X" the months from it
// on become empty. Other rows never change, and a place outside the months marks nothing.
void clickMonth(Marks& marks, int row, int month);

// The stored text of the marks (an unmarked grid is 319 characters of tabs and carriage
// returns), and the marks a stored text gives: cells it does not reach stay empty, text beyond
// the sixteen rows of twenty months is ignored.
QString storedText(const Marks& marks);
Marks marksOfText(const QString& text);

} // namespace milestones
