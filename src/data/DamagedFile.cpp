/*
 * Sorts database errors into damaged files and all others, and passes both kinds to the feedback
 * in use. Callers holding a dao::DaoError come in through handleDamagedFile, which builds the
 * OpeningFailure from it; the opening already has one and goes straight to repairDamagedFileNow.
 * Both routes share damagedFileMessage, so the offer of maintenance always closes the text.
 */
#include "data/DamagedFile.h"

#include "core/ProgramErrors.h"
#include "data/DataFeedback.h"
#include "data/OpeningFailure.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"

bool isDamagedFile(const dao::DaoError& error)
{
    // Only these two numbers count as damage; any other makes handleDamagedFile return false
    // without reporting.
    return error.number() == dao::errCannotOpen || error.number() == dao::errUnrecognizedFormat;
}

QString damagedFileMessage(const OpeningFailure& failure, const QString& headingKey)
{
    return openingFailureMessage(failure, headingKey) + QStringLiteral("\r\n\r\n") +
           dilmetni(QStringLiteral("msgdosyabakimisor"));
}

void reportDamagedFile(const OpeningFailure& failure, const QString& headingKey)
{
    dataFeedback().offerMaintenanceLater(failure.file, damagedFileMessage(failure, headingKey));
}

bool handleDamagedFile(const dao::DaoError& error)
{
    if (!isDamagedFile(error))
        return false;
    OpeningFailure failure;
    failure.file = error.filePath();
    failure.reason = OpeningFailure::Reason::Damaged;
    failure.detail = engineErrorMessage(error);
    failure.cause = knownFailureCause(error);
    reportDamagedFile(failure, QStringLiteral("msgdosyahasarli"));
    return true;
}

void reportDatabaseFailure(const dao::DaoError& error, const QString& headingKey)
{
    if (!handleDamagedFile(error))
        dataFeedback().reportError(dilmetni(headingKey) + QStringLiteral("\r\n") + engineErrorMessage(error));
}

bool repairDamagedFileNow(const OpeningFailure& failure)
{
    return dataFeedback().offerMaintenanceNow(
        damagedFileMessage(failure, QStringLiteral("msgacilistahasar")));
}

void noticePassedOverDamage(const std::exception_ptr& error)
{
    // Rethrowing gives the held error its type back, so the pointer must not be null. The empty
    // handlers drop failures that are no database error.
    try {
        std::rethrow_exception(error);
    } catch (const dao::DaoError& failure) {
        handleDamagedFile(failure);
    } catch (const basic::RuntimeError&) {
    } catch (const files::FileError&) {
    } catch (const registry::SettingsError&) {
    }
}
