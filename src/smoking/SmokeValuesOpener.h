#pragma once

#include <QString>

class QWidget;

// Opens the values window of an attempt (its table, graphs and report) modally over `parent`:
// the window's caption, the height of the visit window's height box, the patient's name and
// the attempt's number, which starts its table.
void openSmokeValues(QWidget* parent, const QString& caption, const QString& height, const QString& person,
                     const QString& attempt);
