#pragma once

#include <QString>

class QWidget;

// Opens the values window of an attempt modally over `parent`: captioned with the text of
// "dokum", given the patient's height text, the patient's name as the visit window shows it
// and the attempt's number `sm_num` as text, in that order (the number fills the table), and
// unloaded once it is closed.
void openSmokeValues(QWidget* parent, const QString& height, const QString& name, const QString& attempt);
