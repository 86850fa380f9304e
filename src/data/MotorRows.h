#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The rows of table `Motor` of the main database, each a name and one long text: a person's
// development milestones under the person's name, and the clinic's standard vaccination
// schedule in two reserved rows.
namespace motorrows {

// The size row of the standard schedule ("5X12": columns, "X", rows).
QString scheduleSizeName();
// The grid text of the standard schedule.
QString scheduleGridName();
// Whether `name` is one of the two schedule rows, which no person's row may take.
bool isScheduleRowName(const QString& name);

// The text of the row named `name`, or nothing when there is no such row. A row whose text
// is Null reads as the empty text.
std::optional<QString> readText(const QString& name);

// Writes each text into the row of its name, adding the rows that are missing, all in one
// write transaction: either every row is written or, on a failure (thrown as the data
// layer's error), none. No other row is touched.
void writeTexts(const std::vector<std::pair<QString, QString>>& rows);

} // namespace motorrows
