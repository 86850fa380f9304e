/*
 * Writes the follow-up's rows and counts, already read from the database, into a grid as formatted
 * cells. A name list is made in two steps: startNameList clears the grid to its headings, then
 * addNameRows appends rows and may be called again for each further slice, as FollowUpFeed does;
 * the show functions for name lists do both steps at once. The two count tables are written whole
 * in one call. Cell texts go through a GridBatch held in its own block, and the current cell is
 * moved only after that block has ended. Nothing is remembered here between calls: the grid's row
 * count tells where the next rows go.
 */
#include "smoking/FollowUpTables.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridBatch.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Numbers.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace smoking {
namespace {

const QColor red(255, 0, 0);
const QColor lightYellow(255, 255, 192);
const QColor white(255, 255, 255);

// Makes a cell the grid's current cell, where formatting the cells one by one through the
// current cell leaves it.
void moveToCell(controls::Grid& grid, int row, int column)
{
    grid.setRow(row);
    grid.setCol(column);
}

// Clears the grid to its header row of `headerKeys` (bold) with the widths given. The current
// cell is the last heading's.
void resetNameList(controls::Grid& grid, const QStringList& headerKeys, const std::vector<int>& widths)
{
    // Emptying the grid ends a feeding still under way, so FollowUpFeed::show has this run before
    // it starts its own.
    grid.Clear();
    // The heading row alone remains, so the first batch of fillNameList begins at row 1.
    grid.setRows(1);
    // The count tables fix their first column; this undoes it when the same grid showed one of
    // them before.
    grid.setFixedCols(0);
    grid.setCols(int(headerKeys.size()));
    {
        controls::GridBatch cells(grid, 0);
        for (int column = 0; column < headerKeys.size(); ++column) {
            cells.setText(0, column, dilmetni(headerKeys[column]));
            cells.setBold(0, column, true);
        }
    }
    // The widths are indexed without a check, so the caller must give at least one for each
    // heading; startNameList gives five of both.
    for (int column = 0; column < headerKeys.size(); ++column)
        grid.setColWidth(column, widths[std::size_t(column)]);
    // With five headings this is row 0, column 4. Later moves by showNameList and the feed set the
    // row only, so the current cell stays in the result column.
    moveToCell(grid, 0, int(headerKeys.size()) - 1);
    // A name of any length and the longest result show whole, the grid then scrolling sideways.
    grid.setWidensColumnsToTexts(true);
}

// The texts of the days of a list, each made once: long lists repeat their days. A day's slot
// is its number in the calendar modulo the slots, so eleven years of days never meet.
class DayTexts {
public:
    // Valid until the next day asked for.
    const QString& text(QDate day)
    {
        // An invalid date gives a negative number here. The cast to unsigned below comes before
        // the mask, so that number finds a slot within range too.
        const qint64 julian = day.toJulianDay();
        // The mask keeps the remainder by 4096: day 2460000 falls on slot 2400, and so does day
        // 2464096, which then replaces it.
        Slot& slot = slots_[std::size_t(julian) & (slotCount - 1)];
        if (!slot.made || slot.julian != julian)
            slot = Slot{julian, true, basic::shortDateText(day)};
        return slot.text;
    }

private:
    // Must stay a power of two, since text() masks with slotCount - 1 instead of dividing.
    static constexpr std::size_t slotCount = 4096;
    // `made` tells a slot never filled from one that holds day 0, as both have `julian` 0.
    struct Slot {
        qint64 julian = 0;
        bool made = false;
        QString text;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(slotCount);
};

// Adds a name list's rows under the grid's rows in one batch: name, quit date, last visit,
// `controls` of the row in column 3, and column 4 by `result`, which tells whether it formatted
// the cell. Returns the grid row of the last formatted result cell, 0 when none was formatted.
template <class Controls, class Result>
int fillNameList(controls::Grid& grid, const FollowUpRows& rows, Controls controls, Result result)
{
    // Made anew for each call, so a list fed in slices shares its day texts within a slice, not
    // across slices.
    DayTexts days;
    // Row 0 holds the headings and can't be a result row, so 0 is free to mean that none was
    // formatted.
    int lastFormatted = 0;
    // Taken before the grid grows: with the headings and 200 rows present it is 201, and 2000 more
    // rows then fill 201 to 2200. No rows leave the grid as it is.
    const int first = grid.Rows();
    grid.setRows(first + int(rows.size()));
    {
        controls::GridBatch cells(grid, first);
        int index = first - 1;
        for (const FollowUpRow& row : rows) {
            ++index;
            cells.setText(index, 0, row.name);
            // An attempt without a quit date leaves its cell empty; the row is newly added, so no
            // older text has to be cleared.
            if (row.quitDate)
                cells.setText(index, 1, days.text(*row.quitDate));
            cells.setText(index, 2, days.text(row.lastVisit));
            cells.setText(index, 3, controls(row));
            if (result(cells, index, row))
                lastFormatted = index;
        }
    }
    return lastFormatted;
}

// The controls an attempt's visits after the first make, each count's text made once.
auto controlsDone()
{
    // The lambda owns the hash, so the texts last as long as the lambda does. The reference it
    // returns points into the hash and may be used only until the next call, which can insert and
    // move the entries.
    return [texts = QHash<int, QString>()](const FollowUpRow& row) mutable -> const QString& {
        // The first visit is not a control: one visit shows 0, four visits show 3. The lists using
        // this hold attempts with at least one visit, so the number is not negative.
        const int controls = row.visitCount - 1;
        if (const auto known = texts.constFind(controls); known != texts.constEnd())
            return *known;
        return *texts.insert(controls, QString::number(controls));
    };
}

// A count cell: empty while the count is 0.
QString countText(int count)
{
    return count == 0 ? QString() : QString::number(count);
}

// A share of the participation table: the number's ordinary text cut to five characters; none
// for a base of 0.
QString cutShare(int count, int base)
{
    if (base == 0)
        return QString();
    // The cast comes first because dividing two ints would give 0 for every share below the whole.
    // Cutting does not round: 2 of 3 is 66.666... and keeps the digits 66.66, where roundedShare
    // gives 66.67.
    return basic::CStr(double(count) / base * 100).left(5);
}

// A share of the outcome table: two decimals, rounded half away from zero.
QString roundedShare(int count, int total)
{
    // The caller must rule out a total of 0. Scaling by 100 once more puts two decimals before the
    // point for rounding: 2 of 3 becomes 6666.67, then 6667, then 66.67.
    const double share = std::round(double(count) / total * 100 * 100) / 100;
    return basic::Format(share, QStringLiteral("#.00"));
}

} // namespace

// Must run before addNameRows and with the same list, which relies on the five columns and the
// single heading row left here.
void startNameList(controls::Grid& grid, NameList list)
{
    // Column 4 holds the next control's date in the due list and a result in the other two, so
    // only its heading depends on the list.
    const QStringList headings = {QStringLiteral("isim"), QStringLiteral("sigarabrakma"),
                                  QStringLiteral("sonmuayene"), QStringLiteral("kontrol"),
                                  list == NameList::DueControls ? QStringLiteral("Tarih") : QStringLiteral("Sonuc")};
    switch (list) {
    case NameList::DueControls:
        resetNameList(grid, headings, {1300, 1300, 1300, 800, 1300});
        for (int column = 1; column <= 4; ++column)
            grid.setFixedAlignment(column, controls::GridAlignment::CenterCenter);
        break;
    case NameList::Concluded:
        resetNameList(grid, headings, {1300, 1300, 1300, 800, 1000});
        break;
    case NameList::DroppedOut:
        resetNameList(grid, headings, {1300, 1300, 1300, 800, 1300});
        break;
    }
}

// Appends below whatever rows the grid has and leaves the current cell alone. The row returned
// lets the caller decide on the move: showNameList makes it at once, the feed only if the user has
// not moved meanwhile. `today` is read for the due controls only.
int addNameRows(controls::Grid& grid, NameList list, const FollowUpRows& rows, QDate today)
{
    const std::int32_t redText = printing::winFromColor(red);
    switch (list) {
    case NameList::DueControls: {
        const QString usedUp = dilmetni(QStringLiteral("kontrolsayısıdoldu"));
        // The visit count is also the number of the control to come: three visits are the first
        // one and two controls, so the next is shown as "3.".
        return fillNameList(
            grid, rows, [](const FollowUpRow& row) { return QString::number(row.visitCount) + u'.'; },
            [&](controls::GridBatch& cells, int index, const FollowUpRow& row) {
                // Used-up controls count as not formatted, so a list of nothing else leaves the
                // current cell on the headings.
                if (!row.nextControl) {
                    cells.setText(index, 4, usedUp);
                    return false;
                }
                cells.setText(index, 4, basic::shortDateText(*row.nextControl));
                // A control due today is not yet overdue: with today the 10th, the 10th stays
                // plain and the 9th turns red.
                if (*row.nextControl >= today)
                    return false;
                cells.setForeColor(index, 4, redText);
                return true;
            });
    }
    case NameList::Concluded: {
        const QString successful = dilmetni(QStringLiteral("basarili"));
        const QString failed = dilmetni(QStringLiteral("basarisiz"));
        // Long lists repeat their results: each result's text is made once.
        QHash<QString, QString> resultTexts;
        const auto resultText = [&](const QString& stored) -> const QString& {
            if (const auto known = resultTexts.constFind(stored); known != resultTexts.constEnd())
                return *known;
            // The signs are replaced wherever they stand in the text, so a longer stored result
            // keeps its other characters, and one without a sign shows as stored.
            QString shown = stored;
            shown.replace(u'+', successful);
            shown.replace(u'-', failed);
            return *resultTexts.insert(stored, shown);
        };
        // Each row here, as in the dropped-out list, is formatted, so the row returned is the last
        // one added, or 0 for no rows.
        return fillNameList(grid, rows, controlsDone(),
                            [&](controls::GridBatch& cells, int index, const FollowUpRow& row) {
                                cells.setText(index, 4, resultText(row.result));
                                cells.setAlignment(index, 4, controls::GridAlignment::CenterCenter);
                                cells.setForeColor(index, 4, redText);
                                return true;
                            });
    }
    case NameList::DroppedOut: {
        const QString droppedOut = QStringLiteral("Takipten Çıktı");
        return fillNameList(grid, rows, controlsDone(),
                            [&](controls::GridBatch& cells, int index, const FollowUpRow&) {
                                cells.setText(index, 4, droppedOut);
                                cells.setForeColor(index, 4, redText);
                                return true;
                            });
    }
    }
    // Reached only by a value outside the enumerators; 0 reports that nothing was formatted.
    return 0;
}

namespace {

// The whole list shown, the current cell on the last formatted result cell, where a format set
// through the current cell would have left it (it stays on the headings when none was formatted).
void showNameList(controls::Grid& grid, NameList list, const FollowUpRows& rows, QDate today)
{
    startNameList(grid, list);
    if (const int lastFormatted = addNameRows(grid, list, rows, today); lastFormatted > 0)
        grid.setRow(lastFormatted);
}

} // namespace

void showDueControls(controls::Grid& grid, const FollowUpRows& rows, QDate today)
{
    showNameList(grid, NameList::DueControls, rows, today);
}

void showConcluded(controls::Grid& grid, const FollowUpRows& rows)
{
    // The null date stands in for a day this list does not use.
    showNameList(grid, NameList::Concluded, rows, QDate());
}

void showDroppedOut(controls::Grid& grid, const FollowUpRows& rows)
{
    showNameList(grid, NameList::DroppedOut, rows, QDate());
}

// The three share columns have different bases: column 2 all attempts, column 3 those not dropped
// out, column 4 the concluded. With 100 in all, 20 dropped out and 50 concluded, of them 30
// successful, 30 are still followed; column 2 then reads 20, 30, 50, 30, 20 from row 2 down, and
// column 4 reads 60 and 40.
void showParticipation(controls::Grid& grid, const ParticipationCounts& counts)
{
    grid.Clear();
    grid.setRows(7);
    grid.setCols(5);
    grid.setFixedCols(1);
    const int widths[] = {2000, 800, 800, 800, 800};
    for (int column = 0; column < 5; ++column)
        grid.setColWidth(column, widths[column]);
    const int followed = counts.followed();
    {
        controls::GridBatch cells(grid, 0);
        const QString headings[] = {QString(), dilmetni(QStringLiteral("kisi")), QStringLiteral("%"),
                                    QStringLiteral("%"), QStringLiteral("%")};
        for (int column = 0; column < 5; ++column) {
            cells.setText(0, column, headings[column]);
            cells.setBold(0, column, true);
        }
        const char* const labels[] = {"programakatilan", "takiptencikan", "takibidevameden",
                                      "sonuclanan",      "basarili",      "basarisiz"};
        for (int row = 1; row <= 6; ++row) {
            cells.setText(row, 0, dilmetni(QString::fromLatin1(labels[row - 1])));
            cells.setBold(row, 0, true);
        }
        // In the order of the labels, so that row r takes its count from index r - 1.
        const int byRow[] = {counts.all, counts.droppedOut, followed, counts.concluded, counts.successful, counts.failed};
        // All and followed show a 0 as a digit, while the other counts go through countText and
        // stay blank.
        cells.setText(1, 1, QString::number(counts.all));
        cells.setText(2, 1, countText(counts.droppedOut));
        cells.setText(3, 1, QString::number(followed));
        cells.setText(4, 1, countText(counts.concluded));
        cells.setText(5, 1, countText(counts.successful));
        cells.setText(6, 1, countText(counts.failed));

        // Fixed text, written even when there are no attempts; the shares below it are then blank.
        cells.setText(1, 2, QStringLiteral("100"));
        for (int row = 2; row <= 6; ++row)
            cells.setText(row, 2, cutShare(byRow[row - 1], counts.all));
        cells.setText(3, 3, QStringLiteral("100"));
        // Followed and concluded together are all less the dropped out: 30 and 50 make a base of
        // 80, so the concluded show 62.5.
        cells.setText(4, 3, cutShare(counts.concluded, followed + counts.concluded));
        cells.setText(4, 4, QStringLiteral("100"));
        cells.setText(5, 4, cutShare(counts.successful, counts.concluded));
        cells.setText(6, 4, cutShare(counts.failed, counts.concluded));
    }
    moveToCell(grid, 6, 0);
}

// Each kind (concluded, successful, failed) has a pair of columns: its count in 1 + 2 * kind and
// its share in 2 + 2 * kind. Row numbers are those of OutcomeCounts::cells, so table and counts
// must keep the same order.
void showOutcomes(controls::Grid& grid, const OutcomeCounts& counts)
{
    constexpr int rows = OutcomeCounts::rowCount;
    grid.Clear();
    grid.setRows(rows);
    grid.setCols(7);
    grid.setFixedCols(1);
    const int widths[] = {1600, 800, 600, 800, 600, 900, 600};
    for (int column = 0; column < 7; ++column)
        grid.setColWidth(column, widths[column]);
    {
        controls::GridBatch cells(grid, 0);
        const QString headings[] = {QString(),
                                    dilmetni(QStringLiteral("toplam")),
                                    QStringLiteral("%"),
                                    dilmetni(QStringLiteral("basarili")),
                                    QStringLiteral("%"),
                                    dilmetni(QStringLiteral("basarisiz")),
                                    QStringLiteral("%")};
        for (int column = 0; column < 7; ++column) {
            cells.setText(0, column, headings[column]);
            cells.setBold(0, column, true);
        }
        // Indexed by table row; the first entry is null because the headings fill row 0 and the
        // loop below starts at 1.
        const char* const labels[rows] = {nullptr,         "sonuclanan",      "Erkek",          "kadin",
                                          "belirtilmemis", "FTT <  8",        "FTT =  8",       "FTT =  9",
                                          "FTT = 10",      "FTT = 11",        "belirtilmemis",  "Sigara (1-15)",
                                          "Sigara (16-25)", "Sigara > 25 ",   "belirtilmemis",  "Süre 1-10 yıl",
                                          "Süre 11-20 yıl", "Süre 21- 30 yıl", "Süre 30 < yıl", "belirtilmemis",
                                          "CO  7<",        "CO  7-10",        "CO  11-20",      "CO  > 20 ",
                                          "belirtilmemis"};
        for (int row = 1; row < rows; ++row) {
            // These labels hold letters beyond ASCII, so they are read as UTF-8.
            cells.setText(row, 0, dilmetni(QString::fromUtf8(labels[row])));
            cells.setBold(row, 0, true);
            // Shading sets neighbouring groups of classes apart: the total, the score and the
            // years of smoking are yellow, the groups between them white.
            const bool shaded = row == 1 || (row >= 5 && row <= 10) || (row >= 15 && row <= 19);
            for (int column = 0; column < 7; ++column)
                cells.setBackColor(row, column, printing::winFromColor(shaded ? lightYellow : white));
            for (const int share : {2, 4, 6})
                cells.setForeColor(row, share, printing::winFromColor(red));
        }
        for (int row = 1; row < rows; ++row)
            for (int kind = 0; kind < 3; ++kind)
                cells.setText(row, 1 + 2 * kind, countText(counts.cells[std::size_t(row)][std::size_t(kind)]));
        // Starts at row 2, as row 1 is the base and has no share of its own.
        for (int row = 2; row < rows; ++row)
            for (int kind = 0; kind < 3; ++kind) {
                const int count = counts.cells[std::size_t(row)][std::size_t(kind)];
                // The base is the same kind's total in row 1, not the class's own row. With totals
                // of 40, 25 and 15, a class of 12, 10 and 2 shows 30.00, 40.00 and 13.33.
                const int total = counts.cells[1][std::size_t(kind)];
                // A blank count gets no share beside it, and a total of 0 never reaches the
                // division.
                if (count != 0 && total != 0)
                    cells.setText(row, 2 + 2 * kind, roundedShare(count, total));
            }
    }
    moveToCell(grid, rows - 1, 6);
}

// Gives the whole days at the start of a typed text, 0 where no number is read.
int readLeadingDays(const QString& text)
{
    const double days = readLeadingTypedNumber(text.trimmed()).value_or(0);
    // The range is tested before the conversion, since a double too large for an int has no
    // defined result. A number outside it gives 0, not the nearest limit: 100000 is kept, 100001
    // becomes 0. Fractions are dropped towards zero, so 7.9 gives 7.
    return days > 100000 || days < -100000 ? 0 : int(days);
}

} // namespace smoking
