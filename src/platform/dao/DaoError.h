#pragma once

#include <QString>
#include <stdexcept>

namespace dao {

// The engine's error numbers that callers test, as the engine numbers them.
enum ErrorNumber : int {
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

// A refusal of the database layer: the engine's error number and its message. Callers
// test `number()` as the engine's callers test the error number. An error about a database
// file (3049 for a damaged one, 3024, 3045, 3051, 3343) names that file in `filePath()`.
class DaoError : public std::runtime_error {
public:
    DaoError(int number, const QString& message, const QString& filePath = QString());

    int number() const { return number_; }
    QString message() const { return message_; }
    QString filePath() const { return filePath_; }

private:
    int number_;
    QString message_;
    QString filePath_;
};

// Throws the error with the engine's standard message for that number; `name` fills in the
// object (field, table, index, file) that the message names, and is the error's file path
// for the numbers that name a file.
[[noreturn]] void raise(int number, const QString& name = QString());

} // namespace dao
