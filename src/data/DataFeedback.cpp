#include "data/DataFeedback.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcDataReport, "corvane.data", QtWarningMsg)

// Before a window kit is there to show them: the reports are logged, questions answered No.
class LoggedFeedback : public DataFeedback {
public:
    void reportError(const QString& text) override { qCWarning(lcDataReport).noquote() << "error:" << text; }
    void reportWarning(const QString& text) override
    {
        qCWarning(lcDataReport).noquote() << "warning:" << text;
    }
    bool askYesNo(const QString& question) override
    {
        qCWarning(lcDataReport).noquote() << "question answered No:" << question;
        return false;
    }
    void showProgress(const QString&) override {}
    void finishProgress() override {}
};

LoggedFeedback& loggedFeedback()
{
    static LoggedFeedback instance;
    return instance;
}

DataFeedback*& installed()
{
    static DataFeedback* feedback = nullptr;
    return feedback;
}

} // namespace

DataFeedback& dataFeedback()
{
    return installed() ? *installed() : loggedFeedback();
}

void setDataFeedback(DataFeedback* feedback)
{
    installed() = feedback;
}
