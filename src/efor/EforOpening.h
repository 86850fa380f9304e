#pragma once

#include <QString>

class QWidget;

// Opens the exercise-ECG window for a person, modally over `owner`: its caption the text of
// "Efor", the person's name written into `lblisim` (which takes the person up: the test
// dates, a new test dated today or today's test), the test of number `count` selected in the
// date list when it is not 0, then the window shown. A window is opened only for a person.
void openExerciseEcg(QWidget* owner, const QString& name, qint64 count = 0);
