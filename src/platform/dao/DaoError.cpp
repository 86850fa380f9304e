/*
 * Turns an error number and an optional name into a thrown DaoError with its standard message.
 * Callers go through raise, which has standardMessage build the text and then decides whether the
 * name is also recorded as a file path. The numbers known here are kept in one array, which
 * errorNumbers exposes, while the message switch is separate, so a new number has to be entered in
 * both places to be listed and to have its own text.
 */
#include "platform/dao/DaoError.h"

namespace dao {

// The text for what() is the number and the message in UTF-8, as in "3024: Couldn't find file
// 'a.db'.", while the separate members keep the parts for callers that need them. The message is
// filled in last, so a "%1" inside it, from a file or field name for example, is left as it is and
// not taken for a placeholder.
DaoError::DaoError(int number, const QString& message, const QString& filePath, const QString& object)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(message).toStdString()), number_(number),
      message_(message), filePath_(filePath), object_(object)
{
}

namespace {

// Holds constants from the header, in no order that the code here relies on. Being listed does not
// imply a fixed text: errGeneric and errSyntax have no case in standardMessage and take its
// default branch.
constexpr int numbers[] = {
    errOutOfMemory,
    errGeneric,
    errInvalidArgument,
    errTableExists,
    errIndexNotFound,
    errNoCurrentIndex,
    errUpdateWithoutEdit,
    errNoCurrentRecord,
    errDuplicateKey,
    errFileNotFound,
    errDiskFull,
    errReadOnly,
    errNoTransaction,
    errFileInUse,
    errCannotOpen,
    errCannotOpenFile,
    errNullInPrimaryKey,
    errCancelled,
    errTooFewParameters,
    errSyntax,
    errTableNotFound,
    errSqlTrailingCharacters,
    errBadBookmark,
    errFieldTooSmall,
    errFieldNotUpdatable,
    errRecordDeleted,
    errFieldDefinedTwice,
    errDatabaseExists,
    errLocked,
    errNotSupported,
    errNoFieldDefined,
    errFieldNotFound,
    errIndexExists,
    errRequiredIsNull,
    errZeroLength,
    errUnrecognizedFormat,
    errNumericOverflow,
    errObjectClosed,
    errConversion,
    errCriteriaMismatch,
};

// The meaning of `name` depends on the number: a path, a table, a field, an index, or a whole
// message. Messages without a placeholder ignore it, though raise still stores it in the error as
// the object. An empty name leaves empty quotes in the text, as in "Table '' already exists."
QString standardMessage(int number, const QString& name)
{
    switch (number) {
    case errDatabaseExists:
        return QStringLiteral("Database already exists.");
    case errDuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful because they "
                              "would create duplicate values in the index, primary key, or relationship.");
    case errFileNotFound:
        return QStringLiteral("Couldn't find file '%1'.").arg(name);
    case errDiskFull:
        return QStringLiteral("Not enough space on disk.");
    case errReadOnly:
        return QStringLiteral("Cannot update. Database or object is read-only.");
    case errFileInUse:
        return QStringLiteral("Couldn't use '%1'; file already in use.").arg(name);
    case errCannotOpen:
        return QStringLiteral("Can't open database '%1'. It may be damaged.").arg(name);
    case errCannotOpenFile:
        return QStringLiteral("Couldn't open the file '%1'.").arg(name);
    case errTableExists:
        return QStringLiteral("Table '%1' already exists.").arg(name);
    case errIndexNotFound:
        return QStringLiteral("'%1' isn't an index in this table.").arg(name);
    case errNoCurrentIndex:
        return QStringLiteral("Operation invalid without a current index.");
    case errUpdateWithoutEdit:
        return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case errNoCurrentRecord:
        return QStringLiteral("No current record.");
    case errNullInPrimaryKey:
        return QStringLiteral("Index or primary key can't contain a Null value.");
    case errCancelled:
        return QStringLiteral("Operation canceled by user.");
    case errTableNotFound:
        return QStringLiteral("Couldn't find input table or query '%1'.").arg(name);
    case errSqlTrailingCharacters:
        return QStringLiteral("Characters found after end of SQL statement.");
    case errFieldTooSmall:
        return QStringLiteral("The field is too small to accept the amount of data you attempted to add.");
    case errFieldNotUpdatable:
        return QStringLiteral("Field '%1' can't be updated.").arg(name);
    case errRecordDeleted:
        return QStringLiteral("Record is deleted.");
    case errFieldDefinedTwice:
        return QStringLiteral("Can't define field '%1' more than once.").arg(name);
    case errLocked:
        return QStringLiteral("Could not update; currently locked.");
    case errNotSupported:
        return QStringLiteral("Operation is not supported for this type of object.");
    case errFieldNotFound:
        return QStringLiteral("Item '%1' not found in this collection.").arg(name);
    case errRequiredIsNull:
        return QStringLiteral("The field '%1' can't contain a Null value because the Required property "
                              "for this field is set to True.")
            .arg(name);
    case errZeroLength:
        return QStringLiteral("Field '%1' can't be a zero-length string.").arg(name);
    case errUnrecognizedFormat:
        return QStringLiteral("Unrecognized database format '%1'.").arg(name);
    case errNumericOverflow:
        return QStringLiteral("Numeric field overflow.");
    case errObjectClosed:
        return QStringLiteral("Object invalid or no longer set.");
    case errConversion:
        return QStringLiteral("Data type conversion error.");
    case errCriteriaMismatch:
        return QStringLiteral("Data type mismatch in criteria expression.");
    case errInvalidArgument:
        return QStringLiteral("Invalid argument.");
    case errOutOfMemory:
        return QStringLiteral("Out of memory.");
    case errNoTransaction:
        return QStringLiteral(
            "You tried to commit or rollback a transaction without first beginning a transaction.");
    case errBadBookmark:
        return QStringLiteral("Not a valid bookmark.");
    case errNoFieldDefined:
        return QStringLiteral("No field defined--cannot append TableDef or Index.");
    case errIndexExists:
        return QStringLiteral("Index already exists.");
    // Here the name carries the expected count as text: "2" gives "Too few parameters. Expected
    // 2."
    case errTooFewParameters:
        return QStringLiteral("Too few parameters. Expected %1.").arg(name);
    default:
        // For a number without its own case, the name is the complete message, so a caller can
        // pass on words of its own; the general sentence stands in when there are none.
        return name.isEmpty() ? QStringLiteral("Database engine error.") : name;
    }
}

} // namespace

// The span views an array that lives as long as the program, so callers may keep it without
// copying.
std::span<const int> errorNumbers()
{
    return numbers;
}

// Does not return: both branches throw, so code after a call is not reached.
void raise(int number, const QString& name)
{
    switch (number) {
    case errFileNotFound:
    case errFileInUse:
    case errCannotOpen:
    case errCannotOpenFile:
    case errUnrecognizedFormat:
        // In these cases the name is a file's path, so it fills both the path and the object of
        // the error. A new number whose name is a path belongs in this group, or its error will
        // carry no path.
        throw DaoError(number, standardMessage(number, name), name, name);
    default:
        // The path stays null here, because the name is not known to be a file; it is still kept
        // as the object, even where it served as the whole message.
        throw DaoError(number, standardMessage(number, name), QString(), name);
    }
}

} // namespace dao
