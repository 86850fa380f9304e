/*
 * Keeps the schedule as two stored texts, its size and its cells, and turns them back into rows.
 * The size is read first and decides everything: when it is missing or refused, the stored cells
 * are not looked at. A grid of the right size is then built and the cell text pasted over it. Ages
 * stay as typed text and are turned into months only when a due date is wanted.
 */
#include "paediatrics/VaccinationSchedule.h"

#include "core/TypedNumber.h"
#include "data/MotorRows.h"
#include "lang/dilmetni.h"

#include <cmath>

namespace vaccination {

namespace {

// Digits at the start of `text` from `from`, as a count; nothing without a digit.
std::optional<int> leadingCount(const QString& text, qsizetype from)
{
    qsizetype end = from;
    // At most six digits are taken, so the number always fits an int.
    while (end < text.size() && text.at(end).isDigit() && end - from < 6)
        ++end;
    if (end == from)
        return std::nullopt;
    return text.mid(from, end - from).toInt();
}

struct DefaultRow {
    const char* nameKey;
    const char* doses[4];
};

// The names are language keys, looked up when the grid is built. Each row has four dose texts to
// match the titles 1 to 4, an empty one meaning no dose, and the last character of a dose is its
// unit.
constexpr DefaultRow defaultRows[] = {
    {"BCG", {"0 m", "", "", ""}},
    {"DBT", {"3 m", "4 m", "15 m", ""}},
    {"Polio", {"3 m", "4 m", "5 m", ""}},
    {"HIB", {"0 m", "", "", ""}},
    {"kizamik", {"12 m", "", "", ""}},
    {"MMR", {"0 m", "", "", ""}},
    {"HepatitB", {"3 m", "4 m", "5 m", "17 m"}},
    {"HepatitA", {"6 m", "", "", ""}},
    {"dT", {"0 m", "", "", ""}},
    {"sucicegi", {"0 m", "", "", ""}},
    {"Tetanoz", {"3 m", "4 m", "5 m", "17 m"}},
};

} // namespace

QString sizeText(ScheduleSize size)
{
    return QString::number(size.columns) + u'X' + QString::number(size.rows);
}

std::optional<ScheduleSize> readSizeText(const QString& text)
{
    // For "5X12" the columns are 5, the X is at 1 and the rows are read from position 2 as 12. The
    // X must be a capital with a digit straight after it; text behind the second number is
    // ignored.
    const std::optional<int> columns = leadingCount(text, 0);
    const qsizetype x = text.indexOf(u'X');
    if (!columns || x < 0)
        return std::nullopt;
    const std::optional<int> rows = leadingCount(text, x + 1);
    if (!rows)
        return std::nullopt;
    const ScheduleSize size{*columns, *rows};
    // Two each way is the least that leaves one dose cell beside the name column and below the
    // title row.
    if (size.columns < 2 || size.rows < 2 || size.columns > maxScheduleColumns || size.rows > maxScheduleRows)
        return std::nullopt;
    return size;
}

GridRows defaultSchedule()
{
    GridRows grid;
    grid.append({dilmetni(QStringLiteral("Doz")), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4")});
    for (const DefaultRow& row : defaultRows) {
        QStringList cells{dilmetni(QString::fromLatin1(row.nameKey))};
        for (const char* dose : row.doses)
            cells.append(QString::fromLatin1(dose));
        grid.append(cells);
    }
    return grid;
}

ScheduleSize sizeOf(const GridRows& grid)
{
    // The width is that of the first row, so the rows are expected to be equally long.
    return {grid.isEmpty() ? 0 : static_cast<int>(grid.first().size()), static_cast<int>(grid.size())};
}

GridRows resizedGrid(const GridRows& start, ScheduleSize size)
{
    GridRows grid(size.rows, QStringList(size.columns));
    pasteGridRows(grid, start);
    return grid;
}

// Lays the stored cells over the given grid in stages: the start is fitted to the stored size,
// then the stored text is pasted on top. If only the size is stored, the start's own cells show
// through.
GridRows storedScheduleOver(const GridRows& start)
{
    const std::optional<QString> storedSize = motorrows::readText(motorrows::scheduleSizeName());
    if (!storedSize)
        return start;
    const std::optional<ScheduleSize> size = readSizeText(*storedSize);
    if (!size)
        return start;
    GridRows grid = resizedGrid(start, *size);
    if (const std::optional<QString> text = motorrows::readText(motorrows::scheduleGridName()))
        pasteGridRows(grid, splitGridText(*text));
    return grid;
}

std::optional<GridRows> storedSchedule()
{
    const std::optional<QString> storedSize = motorrows::readText(motorrows::scheduleSizeName());
    if (!storedSize)
        return std::nullopt;
    const std::optional<ScheduleSize> size = readSizeText(*storedSize);
    if (!size)
        return std::nullopt;
    // Begins blank, unlike storedScheduleOver, so cells the stored text does not reach are empty.
    GridRows grid(size->rows, QStringList(size->columns));
    if (const std::optional<QString> text = motorrows::readText(motorrows::scheduleGridName()))
        pasteGridRows(grid, splitGridText(*text));
    return grid;
}

// True as soon as a size text exists, even one that readSizeText refuses, so storedSchedule may
// still return nothing.
bool scheduleStored()
{
    return motorrows::readText(motorrows::scheduleSizeName()).has_value();
}

void storeSchedule(const GridRows& grid)
{
    // Both texts are handed over together, since the cells can only be read back into a grid of
    // the matching size.
    motorrows::writeTexts({{motorrows::scheduleSizeName(), sizeText(sizeOf(grid))},
                           {motorrows::scheduleGridName(), joinGridText(grid)}});
}

std::optional<int> cellAgeInMonths(const QString& cell)
{
    if (cell.isEmpty())
        return std::nullopt;
    const std::optional<double> number = readTypedNumber(cell.left(cell.size() - 1));
    if (!number)
        return std::nullopt;
    // The last character is the unit and is cut off before the number is read: "2y" gives 24
    // months and "4m" gives 4. Only a small y means years.
    const double months = cell.back() == u'y' ? *number * 12 : *number;
    // Checked before rounding, so the result fits an int; 12000 months, or 1000 years, is still
    // accepted.
    if (std::abs(months) > 12000)
        return std::nullopt;
    return static_cast<int>(std::lround(months));
}

} // namespace vaccination
