/*
 * Copies values between entry boxes and a recordset row, walking the binding table once in each
 * direction. The box's class, tested with qobject_cast, picks the conversion: dates first, then
 * the two kinds of text box. Reading guards each field by itself, so one unreadable field does not
 * stop the boxes after it. Writing has no such guard: an error ends the loop and reaches the
 * caller with the earlier fields already set in the row.
 */
#include "recordkit/EntryFields.h"

#include "core/IgnoringFailure.h"
#include "platform/dao/Recordset.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace recordkit {

void loadEntryFields(const EntryFields& fields, const dao::Recordset& row)
{
    for (const EntryField& entry : fields) {
        if (auto* date = qobject_cast<QDateEdit*>(entry.control)) {
            // A date box takes no date that is not one, so it keeps what it held.
            ignoringFailure([&] { date->setDate(row.Fields(entry.field).toDate()); });
            continue;
        }
        // Starts empty for each box, so a Null or unreadable field clears the text left from the
        // record shown before.
        QString text;
        ignoringFailure([&] {
            const dao::Value value = row.Fields(entry.field);
            if (!value.isNull())
                text = value.toString();
        });
        if (auto* box = qobject_cast<QLineEdit*>(entry.control))
            box->setText(text);
        else if (auto* box = qobject_cast<QPlainTextEdit*>(entry.control))
            box->setPlainText(text);
    }
}

void writeEntryFields(const EntryFields& fields, dao::Recordset& row)
{
    for (const EntryField& entry : fields) {
        if (const auto* date = qobject_cast<const QDateEdit*>(entry.control)) {
            row.SetField(entry.field, dao::Value(date->date()));
            continue;
        }
        QString text;
        if (const auto* box = qobject_cast<const QLineEdit*>(entry.control))
            text = box->text();
        else if (const auto* box = qobject_cast<const QPlainTextEdit*>(entry.control))
            text = box->toPlainText();
        row.SetField(entry.field, dao::Value(entry.trimmed ? text.trimmed() : text));
    }
}

} // namespace recordkit
