#pragma once

#include "appointments/ReminderBook.h"

#include <optional>

class QPlainTextEdit;
class QTextEdit;
class ReminderContacts;

// What the outcome and detail windows show of a reminder: the person's contacts and, in the
// text box, "Konu" and "Açıklama" in bold, each over its text in normal weight, and in the
// detail window "Sonuç" over the outcome. A reminder that is not stored shows nothing.
void showReminder(const std::optional<CallReminder>& reminder, ReminderContacts& contacts, QTextEdit& text,
                  bool withOutcome);

// The reminder id handed to a window in its hidden label: the label's number, 0 for none.
qint64 reminderIdOf(const QString& label);

// Keeps a many-line box to the length of its field: text typed or pasted beyond it is cut.
void limitPlainText(QPlainTextEdit& box, int length);
