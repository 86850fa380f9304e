#pragma once

#include <QString>
#include <span>
#include <stdexcept>

namespace dao {

// The engine's error numbers, as the engine numbers them: every number this layer raises.
enum ErrorNumber : int {
    errOutOfMemory = 7,
    errNoTransaction = 3034,
    errBadBookmark = 3159,
    errNoFieldDefined = 3264,
    errIndexExists = 3284,
    errGeneric = 3000,
    errDatabaseExists = 3204,
    errDuplicateKey = 3022,
    errFileNotFound = 3024,
    errDiskFull = 3026,
    errReadOnly = 3027,
    errFileInUse = 3045,
    errCannotOpen = 3049,
    errCannotOpenFile = 3051,
    errTableExists = 3010,
    errIndexNotFound = 3015,
    errNoCurrentIndex = 3019,
    errUpdateWithoutEdit = 3020,
    errNoCurrentRecord = 3021,
    errNullInPrimaryKey = 3058,
    errCancelled = 3059,
    errTooFewParameters = 3061,
    errSyntax = 3075,
    errTableNotFound = 3078,
    errSqlTrailingCharacters = 3142,
    errFieldTooSmall = 3163,
    errFieldNotUpdatable = 3164,
    errRecordDeleted = 3167,
    errFieldDefinedTwice = 3191,
    errLocked = 3218,
    errNotSupported = 3251,
    errFieldNotFound = 3265,
    errRequiredIsNull = 3314,
    errZeroLength = 3315,
    errUnrecognizedFormat = 3343,
    errNumericOverflow = 3349,
    errObjectClosed = 3420,
    errConversion = 3421,
    errCriteriaMismatch = 3464,
    errInvalidArgument = 3001,
};

// Every number of ErrorNumber, each once: the errors a caller may be shown.
std::span<const int> errorNumbers();

// A refusal of the database layer: the engine's error number and its message. Callers
// test `number()` as the engine's callers test the error number. An error about a database
// file (3049 for a damaged one, 3024, 3045, 3051, 3343) names that file in `filePath()`.
// `object()` is the field, table, index or file the engine's message names (empty when it
// names none), so the message can be put in other words around it.
class DaoError : public std::runtime_error {
public:
    DaoError(int number, const QString& message, const QString& filePath = QString(),
             const QString& object = QString());

    int number() const { return number_; }
    QString message() const { return message_; }
    QString filePath() const { return filePath_; }
    QString object() const { return object_; }

private:
    int number_;
    QString message_;
    QString filePath_;
    QString object_;
};

// Throws the error with the engine's standard message for that number; `name` fills in the
// object (field, table, index, file) that the message names, and is the error's file path
// for the numbers that name a file.
[[noreturn]] void raise(int number, const QString& name = QString());

} // namespace dao
