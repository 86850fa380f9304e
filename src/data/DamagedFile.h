#pragma once

#include <QString>
#include <exception>

struct OpeningFailure;

namespace dao {
class DaoError;
}

// The one answer of the program to a database file found damaged: the user is told which
// file and why, and is offered file maintenance (through DataFeedback, which asks and runs
// it: see DataFeedback::offerMaintenanceLater and offerMaintenanceNow).

// Whether the error is the database layer's report of a damaged file.
bool isDamagedFile(const dao::DaoError& error);

// The message about a damaged file: the file and the reason under the opening line of the
// language key `headingKey`, then the offer of file maintenance.
QString damagedFileMessage(const OpeningFailure& failure, const QString& headingKey);

// When `error` reports a damaged file met in the middle of some work: tells the user which file
// and why, and offers file maintenance, which on Yes runs as soon as the current action has
// ended (never in the middle of it, since it closes and reopens every database). A file
// already reported during the same action is not reported again. Returns true for a
// damaged-file error, which is then dealt with; false for any other error, which the caller
// reports its own way.
bool handleDamagedFile(const dao::DaoError& error);

// Reports a failed read or write of the databases: a damaged file as handleDamagedFile does,
// any other failure as an error under the language key `headingKey`, with the engine's own
// words.
void reportDatabaseFailure(const dao::DaoError& error,
                           const QString& headingKey = QStringLiteral("msgdegisiklikyazilamadi"));

// The same report and offer for a file that could not be opened because it is damaged, under
// the opening line of the language key `headingKey`.
void reportDamagedFile(const OpeningFailure& failure, const QString& headingKey);

// For the opening of the databases, which has closed everything when a file is damaged: the
// report and the offer, and on Yes file maintenance at once. Returns whether maintenance ran
// and the databases are open again.
bool repairDamagedFileNow(const OpeningFailure& failure);

// Watches the steps that may fail (core/IgnoringFailure.h): a damaged file one of them met is
// handled as above instead of being passed over in silence. DataFeedback installs it with a
// feedback.
void noticePassedOverDamage(const std::exception_ptr& error);
