#pragma once

#include <QString>

struct AcilisHatasi;

namespace dao {
class DaoError;
}

// The one answer of the program to a database file found damaged: the user is told which
// file and why, and is offered file maintenance.

// Whether the error is the database layer's report of a damaged file.
bool isDamagedFile(const dao::DaoError& error);

// When `error` reports a damaged file met in the middle of some work: tells the user which file
// and why, and offers file maintenance. On Yes, maintenance runs as soon as the current action
// has ended (never in the middle of it, since it closes and reopens every database), provided
// no other workstation is running; otherwise the user is told to close the others first. A file
// already reported during the same action is not reported again. Returns true for a
// damaged-file error, which is then dealt with; false for any other error, which the caller
// reports its own way.
bool handleDamagedFile(const dao::DaoError& error);

// Reports a failed read or write of the databases: a damaged file as handleDamagedFile does,
// any other failure in a critical box under the language key `baslik`, with the engine's own
// words.
void reportDatabaseFailure(const dao::DaoError& error,
                           const QString& baslik = QStringLiteral("msgdegisiklikyazilamadi"));

// The same report and offer for a file that could not be opened because it is damaged, under
// the opening line of the language key `baslik`.
void reportDamagedFile(const AcilisHatasi& hata, const QString& baslik);

// For the opening of the databases, which has closed everything when a file is damaged: the
// report and the offer, and on Yes file maintenance at once. Returns whether maintenance ran
// and the databases are open again.
bool repairDamagedFileNow(const AcilisHatasi& hata);
