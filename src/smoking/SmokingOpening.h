#pragma once

#include <QString>

class QWidget;

// Opens the smoking clinic's visit window modally over `owner` for a person, captioned with
// the caption of the command that opened it.
void openSmokingClinic(QWidget* owner, const QString& person, const QString& caption);
// Opens the control calendar modally over `owner`.
void openControlCalendar(QWidget* owner);
