#pragma once

#include <QString>
#include <exception>

namespace dao {
class DaoError;
}

// The database engine's refusals in the user's language. Where the program can tell the cause
// from the file or the folder (FailureCauseTexts.h: a folder in the file's place, a journal left
// by a change cut short, a folder whose locks do not cross ...) its sentence; otherwise in
// English the engine's own message as it stands, in Turkish the text of its error number from
// the Turkish table, with the field, table, index or file the engine names in its place. A
// number the table does not hold (a refusal the program words itself, number 0) keeps its own
// message.
QString engineErrorMessage(const dao::DaoError& error);
// The Turkish text of an engine error number, "%1" standing for what the message names; empty
// for a number the table does not hold.
QString turkishEngineText(int number);

// A program error's words as the user is shown them: an engine refusal whose cause the program
// knows (knownFailureText) as that cause's sentence, with no number; any other as its number,
// ": " and engineErrorMessage; any other error as programErrorText gives it.
QString shownErrorText(const std::exception_ptr& error);
