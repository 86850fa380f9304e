#pragma once

#include "appointments/ReminderBook.h"

#include <QList>
#include <functional>

namespace controls {
class Grid;
}

// A grid of reminders as the call list and a person's reminders show them: a header row of
// fixed titles, then a row per reminder with its id as the row's data; a called reminder's
// cells in the workspace colour.
struct ReminderColumn {
    QString title;
    int width = 0; // twips
    std::function<QString(const CallReminder&)> text;
};

void layOutReminderGrid(controls::Grid& grid, const QList<ReminderColumn>& columns);
void fillReminderGrid(controls::Grid& grid, const QList<ReminderColumn>& columns,
                      const QList<CallReminder>& list);
// The id of the grid's current row; 0 without data rows.
qint64 currentReminderId(const controls::Grid& grid);

// The text colour of a called reminder's cells: the system colour of the application workspace.
constexpr std::int32_t calledColour = std::int32_t(0x8000000C);
