/*
 * Stands in for the user in the data tests: one recorder receives the data layer's reports,
 * questions and progress, and matches them in order with what the test queued beforehand.
 * captureReport and answerQuestion each queue one expectation, so they must be called before the
 * code that reports or asks. A message that meets an empty queue fails the test, and so does an
 * expectation still queued when the hooks clean up.
 */
#include "DataTestSupport.h"

#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <queue>

namespace {

// Records what the data layer tells the user; reports and questions are met in order by what
// the test expects.
class RecordingFeedback : public DataFeedback {
public:
    void reportError(const QString& text) override { meet(datatest::Report::Error, text); }
    void reportWarning(const QString& text) override { meet(datatest::Report::Warning, text); }

    bool askYesNo(const QString& question) override
    {
        if (answers.empty()) {
            ADD_FAILURE() << "A question nobody answered: " << question.toStdString();
            return false;
        }
        // Taken off the queue before it is called, so an answer that queues another one leaves the
        // queue in order.
        const std::function<bool(const QString&)> answer = std::move(answers.front());
        answers.pop();
        return answer(question);
    }

    void showProgress(const QString& caption) override { progress << QStringLiteral("show ") + caption; }
    void setProgress(int done, int steps) override
    {
        progress << QStringLiteral("%1/%2").arg(done).arg(steps);
    }
    void finishProgress() override { progress << QStringLiteral("finish"); }

    // The offer of file maintenance is a report of its own kind; the data tests answer it No
    // (the windows' tests run maintenance on Yes).
    void offerMaintenanceLater(const QString&, const QString& text) override
    {
        meet(datatest::Report::DamagedFile, text);
    }
    bool offerMaintenanceNow(const QString& text) override
    {
        meet(datatest::Report::DamagedFile, text);
        return false;
    }

    void meet(datatest::Report kind, const QString& text)
    {
        if (reports.empty()) {
            ADD_FAILURE() << "A report nobody expected: " << text.toStdString();
            return;
        }
        reports.front()(kind, text);
        reports.pop();
    }

    void reset()
    {
        while (!reports.empty()) {
            ADD_FAILURE() << "A report was expected but none came.";
            reports.pop();
        }
        while (!answers.empty()) {
            ADD_FAILURE() << "A question was expected but none came.";
            answers.pop();
        }
        progress.clear();
    }

    std::queue<std::function<void(datatest::Report, const QString&)>> reports;
    std::queue<std::function<bool(const QString&)>> answers;
    QStringList progress;
};

RecordingFeedback& recording()
{
    static RecordingFeedback feedback;
    return feedback;
}

// The shared databases and the settings file belong to one test: closed after each.
const testsupport::PerTestHooks dataHooks([] { setDataFeedback(&recording()); },
                                          [] {
                                              // Closing comes first, while the recorder is still
                                              // installed, so a report made during it is still
                                              // matched with the queue before reset looks for
                                              // leftovers.
                                              closeDatabases();
                                              closeSmokeDatabase();
                                              recording().reset();
                                              setDataFeedback(nullptr);
                                          });

} // namespace

namespace datatest {

void captureReport(QString& text, Report& kind)
{
    // Both references are kept until the report arrives, so the variables must live that long;
    // without a report they stay unchanged.
    recording().reports.push([&text, &kind](Report made, const QString& said) {
        text = said;
        kind = made;
    });
}

void answerQuestion(bool yes, QString* question)
{
    recording().answers.push([yes, question](const QString& asked) {
        // The question's text is optional: with a null pointer only the answer is given.
        if (question)
            *question = asked;
        return yes;
    });
}

QStringList progressSteps()
{
    // A copy, to be taken within the test, since the clean-up empties the list.
    return recording().progress;
}

} // namespace datatest
