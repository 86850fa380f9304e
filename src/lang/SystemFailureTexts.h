#pragma once

#include <QString>

// The operating system's failures as the user is shown them. The system words its failures in
// English ("No space left on device"); the user reads the program's own words in the user's
// language first, the cause in that language where it is a common one (a full disk, a denied
// permission, a missing file or folder, a read-only disk), and the system's own words at most
// after them, in parentheses.

// The cause of a failure in the user's language followed by the system's text in parentheses,
// or the system's text alone in parentheses when its cause is not one of the common ones;
// empty for an empty system text.
QString systemFailureReason(const QString& systemText);

// `programText` (the user's language), a line break and systemFailureReason when the system
// gave a text.
QString systemFailureMessage(const QString& programText, const QString& systemText);
