/*
 * Holds what the reminder windows share: writing a reminder into a text box and contact panel,
 * reading an id from a label, and limiting a text box. An absent reminder empties both the text
 * and the contacts, so nothing of an earlier one remains.
 */
#include "appointments/ReminderView.h"

#include "appointments/ReminderContacts.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

void insert(QTextCursor& cursor, const QString& text, bool bold)
{
    // The weight is set for both cases, so normal text after a bold heading does not depend on the
    // format left at the cursor.
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.insertText(text, format);
}

} // namespace

void showReminder(const std::optional<CallReminder>& reminder, ReminderContacts& contacts, QTextEdit& text,
                  bool withOutcome)
{
    text.clear();
    if (!reminder) {
        contacts.showPerson(QString());
        return;
    }
    QTextCursor cursor(text.document());
    insert(cursor, u"Konu\n"_s, true);
    insert(cursor, reminder->subject + u'\n', false);
    insert(cursor, u"Açıklama\n"_s, true);
    insert(cursor, reminder->explanation, false);
    if (withOutcome) {
        insert(cursor, u"\nSonuç\n"_s, true);
        insert(cursor, reminder->outcome, false);
    }
    contacts.showPerson(reminder->name);
}

qint64 reminderIdOf(const QString& label)
{
    bool number = false;
    // "42" gives 42; an empty label or one with other characters fails the conversion and gives 0.
    const qint64 id = label.trimmed().toLongLong(&number);
    return number ? id : 0;
}

void limitPlainText(QPlainTextEdit& box, int length)
{
    box.setTabChangesFocus(true);
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [&box, length] {
        const QString text = box.toPlainText();
        if (text.size() > length) {
            // Setting the text fires `textChanged` again; that second run finds exactly `length`
            // characters and stops. It also puts the cursor at the start, hence the move to the
            // end.
            box.setPlainText(text.left(length));
            box.moveCursor(QTextCursor::End);
        }
    });
}
