/*
 * Turns a caught program error into a reason, a detail text and, where one is known, a cause, and
 * then into a message for the user. The error is sorted by its type first and, for database
 * errors, by its number. A known cause outranks both, in the stored reason and in the wording.
 */
#include "data/OpeningFailure.h"

#include "core/ProgramErrors.h"
#include "data/DataFeedback.h"
#include "lang/EngineErrorTexts.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "platform/files/SharedFolder.h"

#include <QDir>

namespace {

OpeningFailure::Reason reasonOf(int number)
{
    using R = OpeningFailure::Reason;
    switch (number) {
    case dao::errFileInUse:
    case dao::errLocked:
        return R::InUse;
    case dao::errCannotOpen:
    case dao::errUnrecognizedFormat:
        return R::Damaged;
    case dao::errTableNotFound:
    case dao::errIndexNotFound:
        return R::MissingTable;
    // A missing file and a full disk share this reason, since the wording is worked out later from
    // the file's path, not from the number.
    case dao::errFileNotFound:
    case dao::errDiskFull:
    case dao::errReadOnly:
    case dao::errCannotOpenFile:
        return R::NotWritable;
    default:
        return R::Other;
    }
}

} // namespace

OpeningFailure OpeningFailure::from(const QString& file, const QString& object,
                                    const std::exception_ptr& error)
{
    OpeningFailure failure;
    failure.file = file;
    failure.object = object;
    // Set before the sorting, so the error types whose handlers are empty still have a text to
    // show under Other.
    failure.detail = shownErrorText(error);
    // Rethrowing is the way to reach the type behind the pointer, so `error` must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const dao::DaoError& e) {
        failure.reason = reasonOf(e.number());
        failure.detail = engineErrorMessage(e);
        failure.cause = knownFailureCause(e);
    } catch (const files::FileError&) {
        failure.reason = Reason::NotWritable;
        failure.cause = knownFailureCause(file);
    } catch (const basic::RuntimeError&) {
    } catch (const registry::SettingsError&) {
    }
    // Replaces the reason chosen above: a locked file gives InUse, but with ForeignFile as its
    // cause it ends as Damaged.
    if (failure.cause)
        failure.reason = failure.cause == FailureCause::DamagedFile || failure.cause == FailureCause::ForeignFile
                             ? Reason::Damaged
                             : Reason::Other;
    return failure;
}

QString openingFailureReason(const OpeningFailure& failure)
{
    if (failure.cause)
        return failureCauseSentence(*failure.cause, failure.file);
    QString reason;
    switch (failure.reason) {
    case OpeningFailure::Reason::InUse:
        reason = dilmetni(QStringLiteral("msgdosyakullanimda"));
        break;
    case OpeningFailure::Reason::Damaged:
        reason = dilmetni(QStringLiteral("msgdosyabozuk"));
        break;
    case OpeningFailure::Reason::MissingTable:
        // The object's name is joined on without a separator; an empty one leaves the bare text.
        reason = dilmetni(QStringLiteral("msgtabloeksik")) + failure.object;
        break;
    case OpeningFailure::Reason::NotWritable:
        reason = writeFailureReason(failure.file);
        break;
    case OpeningFailure::Reason::Other:
        reason = failure.detail;
        break;
    }
    return QDir::toNativeSeparators(failure.file) + QStringLiteral("\r\n") + reason;
}

QString openingFailureMessage(const OpeningFailure& failure, const QString& headingKey)
{
    return dilmetni(headingKey) + QStringLiteral("\r\n\r\n") + openingFailureReason(failure);
}

void reportOpeningFailure(const OpeningFailure& failure, const QString& headingKey)
{
    dataFeedback().reportError(openingFailureMessage(failure, headingKey));
}
