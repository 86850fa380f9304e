#pragma once

#include <QString>
#include <functional>

// Giving a person's records a new name: the rows of the record tables, the reminders, the
// warning and the visit-index keys kept under the old name. The card's save calls it when the
// user confirms a change of name; the procedure that does the work registers itself here.
using PersonRecordsRenamer = std::function<void(const QString& oldName, const QString& newName)>;

// Registers the procedure (an empty function for none).
void setPersonRecordsRenamer(PersonRecordsRenamer renamer);

// Gives the records of `oldName` the name `newName`. Throws basic::RuntimeError when no
// procedure is registered, so a card is never renamed while its records keep the old name;
// the registered procedure's own failures reach the caller as they are thrown.
void renamePersonRecords(const QString& oldName, const QString& newName);
