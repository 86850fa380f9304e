/*
 * Keeps the pointer to the feedback in use and answers with a logging one while it is null.
 * Installing a feedback also connects two hooks, one for errors that were passed over and one for
 * settings files that could not be written; passing null disconnects both. What the hooks report
 * comes back through dataFeedback().
 */
#include "data/DataFeedback.h"

#include "core/ProgramErrors.h"
#include "data/DamagedFile.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "platform/settings/Registry.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSet>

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
    void setProgress(int, int) override {}
    void finishProgress() override {}
    void offerMaintenanceLater(const QString&, const QString& text) override
    {
        qCWarning(lcDataReport).noquote() << "damaged file, maintenance not offered:" << text;
    }
    bool offerMaintenanceNow(const QString& text) override
    {
        // The path can be empty because the logging version ignores it. The false below travels
        // through repairDamagedFileNow to veritabanlariniac, which returns it as a failed opening.
        offerMaintenanceLater(QString(), text);
        return false;
    }
};

LoggedFeedback& loggedFeedback()
{
    static LoggedFeedback instance;
    return instance;
}

// Returns a reference to the pointer itself, so setDataFeedback can assign through it.
DataFeedback*& installed()
{
    static DataFeedback* feedback = nullptr;
    return feedback;
}

// A settings file that cannot be written is told once per run; the program goes on with the
// settings kept in memory.
void tellUnwritableSettings(const QString& file)
{
    static QSet<QString> told;
    if (told.contains(file))
        return;
    // Noted before the warning is shown, so a second failure on the same file meanwhile is already
    // silent.
    told.insert(file);
    dataFeedback().reportWarning(writeFailureReason(file, u"msgayaryazilamadi") + QStringLiteral("\r\n") +
                                 QDir::toNativeSeparators(file));
}

} // namespace

DataFeedback& dataFeedback()
{
    return installed() ? *installed() : loggedFeedback();
}

void setDataFeedback(DataFeedback* feedback)
{
    // Only the pointer is kept and nothing here deletes it: the installer must keep the object
    // alive until it installs another or null.
    installed() = feedback;
    setPassedOverWatcher(feedback ? noticePassedOverDamage : nullptr);
    registry::setWriteFailureHandler(feedback ? tellUnwritableSettings : std::function<void(const QString&)>());
}
