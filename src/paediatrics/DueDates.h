#pragma once

#include "core/GridText.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The schedule grid with the child's given doses marked, and the due-date grid: the schedule
// turned into dates from the birth date, the given doses written in with their dates and the
// later doses of the same vaccine moved by as many days as the last given dose was early or
// late. Neither is stored; both are computed afresh from the schedule and the saved doses.
namespace vaccination {

// The back colour of a cell of a given dose (red 255, green 192, blue 192). The printouts
// print the cells of exactly this colour in red.
inline constexpr std::int32_t givenDoseMark = 12632319;

// A saved dose, in the order the record grid lists them (oldest first).
struct GivenDose {
    QString vaccine;
    QDate date;
};

struct MarkedGrid {
    GridRows texts;
    // marked[r][c]: the cell (r, c) holds a given dose.
    std::vector<std::vector<bool>> marked;
};

// The schedule with the cells of the given doses marked: the k-th dose of a vaccine marks
// column k of every row whose name, trimmed, equals the dose's vaccine name (letter case
// counts), when the grid has that column. The texts stay the schedule's.
MarkedGrid markedSchedule(const GridRows& schedule, const std::vector<GivenDose>& doses);

// The due-date grid: each age cell becomes the birth date plus its months (the day of the
// month kept, or the month's last day when it is shorter), as a date text of `dateText`; a
// cell stays as it is without a birth date or when its age cannot be read. Then each given
// dose, in order, is written into its column with its date and marked, and when its cell held
// a due date the later due dates of the row move by the dose's days early or late.
MarkedGrid dueDateGrid(const GridRows& schedule, std::optional<QDate> birth, const std::vector<GivenDose>& doses,
                       QString (*dateText)(QDate));

} // namespace vaccination
