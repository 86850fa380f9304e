#include "data/OpeningFailure.h"

#include "core/ProgramErrors.h"
#include "data/DataFeedback.h"
#include "lang/EngineErrorTexts.h"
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
    case dao::errFileNotFound:
    case dao::errDiskFull:
    case dao::errReadOnly:
    case dao::errCannotOpenFile:
        return R::NotWritable;
    default:
        return R::Other;
    }
}

// A file this account may not write is named with its owner, group and mode, and the set-up
// that lets every account of the clinic write the folder; any other failure to write keeps the
// general words (a full disk, a missing folder).
QString notWritableReason(const QString& file)
{
    const files::FileAccess access = files::fileAccessOf(file);
    if (!access.found || access.writable)
        return dilmetni(QStringLiteral("msgdosyayazilamiyor"));
    return dilmetni(QStringLiteral("msgyazmaizniyok"))
        .arg(QDir::toNativeSeparators(file), access.owner, access.group, access.mode);
}

} // namespace

OpeningFailure OpeningFailure::from(const QString& file, const QString& object,
                                    const std::exception_ptr& error)
{
    OpeningFailure failure;
    failure.file = file;
    failure.object = object;
    failure.detail = shownErrorText(error);
    try {
        std::rethrow_exception(error);
    } catch (const dao::DaoError& e) {
        failure.reason = reasonOf(e.number());
        failure.detail = engineErrorMessage(e);
    } catch (const files::FileError&) {
        failure.reason = Reason::NotWritable;
    } catch (const basic::RuntimeError&) {
    } catch (const registry::SettingsError&) {
    }
    return failure;
}

QString openingFailureReason(const OpeningFailure& failure)
{
    QString reason;
    switch (failure.reason) {
    case OpeningFailure::Reason::InUse:
        reason = dilmetni(QStringLiteral("msgdosyakullanimda"));
        break;
    case OpeningFailure::Reason::Damaged:
        reason = dilmetni(QStringLiteral("msgdosyabozuk"));
        break;
    case OpeningFailure::Reason::MissingTable:
        reason = dilmetni(QStringLiteral("msgtabloeksik")) + failure.object;
        break;
    case OpeningFailure::Reason::NotWritable:
        reason = notWritableReason(failure.file);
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
