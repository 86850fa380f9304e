#pragma once

#include "smoking/FollowUp.h"

#include <QDate>
#include <vector>

namespace controls {
class Grid;
}

// The follow-up window's grid filled with one of its lists or statistics tables: each call
// clears the grid and sets its rows, columns, headings, widths and cell formats itself.
namespace smoking {

// The three name lists, each shown as its rows come (a slice at a time, FollowUpFeed.h): the
// grid cleared to the list's headings, then rows added under those shown. addNameRows returns
// the grid row of the last result cell it formatted (0 when none), where formatting the cells
// one by one through the current cell would leave the current cell.
enum class NameList { DueControls, Concluded, DroppedOut };
void startNameList(controls::Grid& grid, NameList list);
int addNameRows(controls::Grid& grid, NameList list, const FollowUpRows& rows, QDate today);

// Each name list shown whole, the current cell as addNameRows says.
// Name, quit date, last visit, the number of the next control ("3."), its date (red when
// overdue) or "Kontrol Sayısı Doldu" when the calendar has no more controls.
void showDueControls(controls::Grid& grid, const FollowUpRows& rows, QDate today);
// Name, quit date, last visit, the controls after the first visit, the result in red.
void showConcluded(controls::Grid& grid, const FollowUpRows& rows);
// The same with "Takipten Çıktı" in red for the result.
void showDroppedOut(controls::Grid& grid, const FollowUpRows& rows);
// The participation table: counts of attempts with their shares of all attempts, of those not
// dropped out and of the concluded ones; a count of 0 stays empty (but all and followed).
void showParticipation(controls::Grid& grid, const ParticipationCounts& counts);
// The outcome table: for each class the concluded, successful and failed attempts and their
// shares of the column's total, rows shaded by group.
void showOutcomes(controls::Grid& grid, const OutcomeCounts& counts);

// The number of days a day-window text begins with; 0 when it begins with no number.
int readLeadingDays(const QString& text);

} // namespace smoking
