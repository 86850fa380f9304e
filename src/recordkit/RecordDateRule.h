#pragma once

#include <QDate>

namespace recordkit {

// The record date rule of the windows that keep a person's records: no date after today and
// none before the birth on the main window's card (a year of birth allows any day of that
// year; a birth text that is neither a date nor a year allows none, an empty one any).
bool recordDateBreaksBirthRule(QDate date);

} // namespace recordkit
