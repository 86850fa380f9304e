#pragma once

#include <QString>
#include <vector>

class QWidget;
namespace dao {
class Recordset;
}

// The binding table of a window that keeps a person's records in entry boxes of its own (the
// growth record and vaccination windows): each entry box and the field of the record it shows.
// The window loads a stored row into its boxes and writes its boxes into a row through the
// table, so what the table lists is what is stored and shown again.
//
// The kind of value follows from the box's class:
//   QLineEdit       its text
//   QPlainTextEdit  its text, line breaks as the box holds them
//   QDateEdit       its date, without a time of day
namespace recordkit {

struct EntryField {
    QWidget* control = nullptr;
    QString field;
    bool trimmed = true; // written without blanks at both ends; else as typed
};

using EntryFields = std::vector<EntryField>;

// Each box from its field of the row, in the table's order: a box whose field is empty (Null)
// or cannot be read is left empty; a date box whose field holds no date keeps its date.
void loadEntryFields(const EntryFields& fields, const dao::Recordset& row);

// Each field of the row from its box, in the table's order. A value the table refuses
// reaches the caller.
void writeEntryFields(const EntryFields& fields, dao::Recordset& row);

} // namespace recordkit
