#pragma once

#include "core/GridText.h"

#include <QString>
#include <optional>

// The clinic's standard vaccination schedule: a grid of one heading row (the dose numbers)
// and one name column (the vaccines), each other cell the age at which that dose is due ("3 m",
// "1 y", or empty). It is stored in the two reserved rows of `Motor`: the size text
// (columns, "X", rows) and the grid text of every cell.
namespace vaccination {

inline constexpr int maxScheduleRows = 300;
inline constexpr int maxScheduleColumns = 300;

struct ScheduleSize {
    int columns = 0;
    int rows = 0;
    bool operator==(const ScheduleSize&) const = default;
};

// "5X12" for five columns and twelve rows.
QString sizeText(ScheduleSize size);
// The column count the text begins with and the row count after its first capital "X".
// Nothing for a text without them, or with a count below 2 or above the grid's limits.
std::optional<ScheduleSize> readSizeText(const QString& text);

// The grid of the default schedule: 12 rows of 5 columns, headed by the language's "Doz".
GridRows defaultSchedule();
// A grid of `size` with the cells `start` has at the same places and empty new cells.
GridRows resizedGrid(const GridRows& start, ScheduleSize size);
ScheduleSize sizeOf(const GridRows& grid);

// The stored schedule laid over `start`, as the editor opens it: `start` unchanged when no
// size row is stored; resized to the stored size, and then the stored grid text pasted over
// it from the top left when that row is stored.
GridRows storedScheduleOver(const GridRows& start);
// The stored schedule as its readers take it: nothing when no size row is stored; a grid of
// the stored size, empty or filled with the stored grid text.
std::optional<GridRows> storedSchedule();
// Whether a schedule is stored (its size row exists).
bool scheduleStored();
// Writes the size row and the grid row of `grid` in one transaction.
void storeSchedule(const GridRows& grid);

// The age of a schedule cell in whole months: the text before its last character read as a
// number (either decimal separator), times 12 when that last character is "y"; a fraction of
// a month is rounded to the nearest whole month. Nothing for an empty cell or one whose
// number cannot be read.
std::optional<int> cellAgeInMonths(const QString& cell);

} // namespace vaccination
