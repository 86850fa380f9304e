/*
 * Holds the fixed table of milestones and changes, stores and reads back the marks set against it.
 * The marks pass through grid rows on their way to and from text, and month m always sits at index
 * m - 1.
 */
#include "paediatrics/Milestones.h"

namespace milestones {

const std::array<Milestone, milestoneCount>& milestoneTable()
{
    static const std::array<Milestone, milestoneCount> table{{
        {"basinitutma", 1, 4, true},
        {"sesligulme", 2, 6, true},
        {"Yakalama", 3, 7, true},
        {"sagasoladonme", 4, 9, true},
        {"eldenelegecirme", 5, 10, true},
        {"Desteksiz Oturma", 5, 10, false},
        {"yardimlaayakbasma", 6, 13, false},
        {"Emekleme", 7, 14, false},
        {"siralama", 7, 15, false},
        {"Bir Kelime Söyleme", 7, 16, false},
        {"yardimlayurume", 8, 15, false},
        {"ucdortkelimesoyleme", 8, 18, false},
        {"kendiisminibilme", 9, 17, false},
        {"ikikuplekuleyapma", 10, 18, false},
        {"yurume", 11, 19, false},
        {"cumlekurma", 12, 19, false},
    }};
    return table;
}

void clickMonth(Marks& marks, int row, int month)
{
    if (row < 0 || row >= milestoneCount || month < 1 || month > monthCount)
        return;
    auto& cells = marks[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(month - 1);
    // After a click on month 5 of an empty row, months 1 to 4 are empty, 5 is "X" and 6 to 20 are
    // "/". A second click on 5 empties 5 to 20, while a click on 8 instead moves the "X" there and
    // empties 5 to 7.
    if (cells[at] == QStringLiteral("X")) {
        for (std::size_t m = at; m < cells.size(); ++m)
            cells[m].clear();
        return;
    }
    for (std::size_t m = 0; m < cells.size(); ++m)
        cells[m] = m < at ? QString() : m == at ? QStringLiteral("X") : QStringLiteral("/");
}

QString storedText(const Marks& marks)
{
    GridRows rows;
    for (const auto& row : marks)
        rows.append(QStringList(row.begin(), row.end()));
    return joinGridText(rows);
}

Marks marksOfText(const QString& text)
{
    // Built at full size first, so that the copy below finds every cell even when the text is
    // empty or short.
    GridRows rows(milestoneCount, QStringList(monthCount));
    if (!text.isEmpty())
        pasteGridRows(rows, splitGridText(text));
    Marks marks;
    for (std::size_t row = 0; row < marks.size(); ++row) {
        for (std::size_t month = 0; month < marks[row].size(); ++month)
            marks[row][month] = rows[static_cast<qsizetype>(row)][static_cast<qsizetype>(month)];
    }
    return marks;
}

} // namespace milestones
