/*
 * Both grids begin as an unmarked copy of the schedule, and one walk over the given doses then
 * pairs each dose with its cell. For the due dates, a first pass fills a table of dates from the
 * birth date; the walk then writes the given doses over it and shifts what comes later in the row.
 * Texts, marks and dates share the same row and column numbers, so they must keep the schedule's
 * shape. Row 0 holds the column titles and is neither dated nor marked.
 */
#include "paediatrics/DueDates.h"

#include "paediatrics/VaccinationSchedule.h"

namespace vaccination {

namespace {

MarkedGrid unmarked(const GridRows& schedule)
{
    MarkedGrid grid{schedule, {}};
    grid.marked.reserve(static_cast<std::size_t>(schedule.size()));
    for (const QStringList& row : schedule)
        grid.marked.emplace_back(static_cast<std::size_t>(row.size()), false);
    return grid;
}

// Calls `given(row, column, dose)` for the k-th dose of each row's vaccine at column k, for
// every column the row has.
template <class Given>
void forEachGivenDose(const GridRows& schedule, const std::vector<GivenDose>& doses, Given given)
{
    for (qsizetype row = 1; row < schedule.size(); ++row) {
        const QString name = schedule[row].isEmpty() ? QString() : schedule[row].first().trimmed();
        qsizetype column = 0;
        for (const GivenDose& dose : doses) {
            if (dose.vaccine != name)
                continue;
            // Counted before the width check, so column 0, the name, is never handed out: in a row
            // of five cells the fourth dose gets column 4 and a fifth is dropped.
            ++column;
            if (column < schedule[row].size())
                given(row, column, dose);
        }
    }
}

void mark(MarkedGrid& grid, qsizetype row, qsizetype column)
{
    grid.marked[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
}

} // namespace

MarkedGrid markedSchedule(const GridRows& schedule, const std::vector<GivenDose>& doses)
{
    MarkedGrid grid = unmarked(schedule);
    forEachGivenDose(schedule, doses, [&grid](qsizetype row, qsizetype column, const GivenDose&) {
        mark(grid, row, column);
    });
    return grid;
}

MarkedGrid dueDateGrid(const GridRows& schedule, std::optional<QDate> birth, const std::vector<GivenDose>& doses,
                       QString (*dateText)(QDate))
{
    MarkedGrid grid = unmarked(schedule);
    // The dates of the cells that hold one, kept beside their texts so that moving them never
    // reads a date back from text.
    std::vector<std::vector<std::optional<QDate>>> dates;
    dates.reserve(static_cast<std::size_t>(schedule.size()));
    for (qsizetype row = 0; row < schedule.size(); ++row) {
        dates.emplace_back(static_cast<std::size_t>(schedule[row].size()));
        if (row == 0 || !birth || !birth->isValid())
            continue;
        for (qsizetype column = 1; column < schedule[row].size(); ++column) {
            if (const std::optional<int> months = cellAgeInMonths(schedule[row][column])) {
                const QDate due = birth->addMonths(*months);
                // A date out of range leaves the schedule's own text in the cell and no date
                // beside it, so the shifts below pass it over.
                if (!due.isValid())
                    continue;
                dates[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = due;
                grid.texts[row][column] = dateText(due);
            }
        }
    }
    forEachGivenDose(schedule, doses, [&](qsizetype row, qsizetype column, const GivenDose& dose) {
        std::vector<std::optional<QDate>>& rowDates = dates[static_cast<std::size_t>(row)];
        // Read before the cell is overwritten below, and already moved by the earlier doses. With
        // due dates 1 March, 1 April and 1 May, a first dose on 11 March moves the others to 11
        // April and 11 May; a second on 8 April is then 3 days early, and the third becomes 8 May.
        const std::optional<QDate> due = rowDates[static_cast<std::size_t>(column)];
        if (due && dose.date.isValid()) {
            const qint64 shift = due->daysTo(dose.date);
            for (qsizetype later = column + 1; later < schedule[row].size(); ++later) {
                std::optional<QDate>& moved = rowDates[static_cast<std::size_t>(later)];
                if (!moved)
                    continue;
                moved = moved->addDays(shift);
                grid.texts[row][later] = dateText(*moved);
            }
        }
        // A dose without a valid date empties its cell but still marks it, and moves nothing.
        rowDates[static_cast<std::size_t>(column)] = dose.date.isValid() ? std::optional<QDate>(dose.date) : std::nullopt;
        grid.texts[row][column] = dose.date.isValid() ? dateText(dose.date) : QString();
        mark(grid, row, column);
    });
    return grid;
}

} // namespace vaccination
