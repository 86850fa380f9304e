#pragma once

#include "lang/FailureCauseTexts.h"

#include <QString>
#include <exception>
#include <optional>

// Why a database or the settings file could not be opened, even after its builder ran.
struct OpeningFailure {
    enum class Reason { InUse, Damaged, MissingTable, NotWritable, Other };

    QString file;   // the file's path
    QString object; // the table or index that could not be opened, when it was one
    Reason reason = Reason::Other;
    QString detail; // the engine's own words
    // The cause the program tells (FailureCauseTexts.h): a damaged or foreign file is Damaged,
    // any other known cause Other.
    std::optional<FailureCause> cause;

    // From the program error a step raised (see core/ProgramErrors.h): the reason from the
    // database's error number, a file that cannot be opened as not writable, any other error
    // in its own words.
    static OpeningFailure from(const QString& file, const QString& object, const std::exception_ptr& error);
};

// The file and the reason, in the current language, on two lines; where the cause is known, its
// sentence alone, which names the file.
QString openingFailureReason(const OpeningFailure& failure);

// The message that names the file and the reason, in the current language, after the
// opening line of the language key `headingKey`.
QString openingFailureMessage(const OpeningFailure& failure,
                              const QString& headingKey = QStringLiteral("msgveritabaniacilamadi"));

// Reports that message as an error (DataFeedback: a critical box titled with the main
// window's caption).
void reportOpeningFailure(const OpeningFailure& failure,
                          const QString& headingKey = QStringLiteral("msgveritabaniacilamadi"));
