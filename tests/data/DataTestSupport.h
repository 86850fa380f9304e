#pragma once

#include "support/data/DataFiles.h"

#include <QString>
#include <QStringList>

namespace datatest {

// What the data layer tells the user (data/DataFeedback.h) is recorded during a data test.
// Every report and question must be expected by the test, in order: one nobody expected, or
// an expectation no report met, fails the test when it ends.
enum class Report {
    Error,
    Warning,
    DamagedFile, // a damaged file told with the offer of file maintenance, answered No
};

// The next report: its text goes to `text`, its kind to `kind`.
void captureReport(QString& text, Report& kind);
// The next question is answered `yes`; its text goes to `question` when given.
void answerQuestion(bool yes, QString* question = nullptr);
// The progress window's steps so far, in order: "show <caption>", "<done>/<steps>" for each
// move of its bar, and "finish".
QStringList progressSteps();

} // namespace datatest
