/*
 * Puts program errors into words and reports the failures a step passed over. passOverFailure
 * takes its text from programErrorText, logs it, then hands the same exception pointer to the one
 * watcher held here. The watcher starts as null, so until setPassedOverWatcher is called a failure
 * is at most logged.
 */
#include "core/ProgramErrors.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcIgnoredFailure, "corvane.ignored", QtWarningMsg)

QString programErrorText(const std::exception_ptr& error)
{
    if (!error)
        return QString();
    try {
        // The pointer does not show its type, so rethrowing lets the handlers pick by type; an
        // exception none of them names leaves this function.
        std::rethrow_exception(error);
    } catch (const dao::DaoError& failure) {
        // Number 0 carries the program's own words (a refusal of its write gate): no number.
        if (failure.number() == 0)
            return failure.message();
        return QStringLiteral("%1: %2").arg(failure.number()).arg(failure.message());
    } catch (const basic::RuntimeError& failure) {
        return QString::fromUtf8(failure.what());
    } catch (const files::FileError& failure) {
        return QString::fromUtf8(failure.what());
    } catch (const registry::SettingsError& failure) {
        return QString::fromUtf8(failure.what());
    }
    return QString();
}

namespace {

PassedOverWatcher& watcher()
{
    static PassedOverWatcher installed = nullptr;
    return installed;
}

} // namespace

void setPassedOverWatcher(PassedOverWatcher passedOverWatcher)
{
    watcher() = passedOverWatcher;
}

void passOverFailure(const std::exception_ptr& error, const std::source_location& where)
{
    // Switching the category off drops only the log line; the watcher below still gets the error.
    if (lcIgnoredFailure().isWarningEnabled())
        QMessageLogger(where.file_name(), int(where.line()), where.function_name(),
                       lcIgnoredFailure().categoryName())
            .warning("ignored at %s:%u: %s",
                     qUtf8Printable(QFileInfo(QString::fromUtf8(where.file_name())).fileName()),
                     unsigned(where.line()), qUtf8Printable(programErrorText(error)));
    if (watcher())
        watcher()(error);
}
