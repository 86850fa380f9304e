#include "platform/dao/SqliteErrors.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"

#include <sqlite3.h>

namespace dao::detail {

// SQLite's results as the engine's errors. Rule violations name their CHECK constraint
// ("kind:Field", see SchemaSql.h), which tells which refusal it is. A damaged file, whatever
// SQLite was doing when it found the damage, is the engine's 3049 naming the file.
void failWith(sqlite3* db, int code, const QString& object)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        raise(errDuplicateKey);
    case SQLITE_READONLY_ROLLBACK: // a change cut short, which a reader only cannot undo
    case SQLITE_READONLY_RECOVERY:
        raise(errFileInUse, object);
    case SQLITE_CONSTRAINT_NOTNULL:
        raise(errRequiredIsNull, message.section(QLatin1Char('.'), -1));
    case SQLITE_CONSTRAINT_CHECK: {
        const QString name = message.section(QStringLiteral("failed: "), 1);
        const QString kind = name.section(QLatin1Char(':'), 0, 0);
        const QString field = name.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("size"))
            raise(errFieldTooSmall, field);
        if (kind == QLatin1String("zero"))
            raise(errZeroLength, field);
        if (kind == QLatin1String("required"))
            raise(errRequiredIsNull, field);
        if (kind == QLatin1String("primary"))
            raise(errNullInPrimaryKey, field);
        if (kind == QLatin1String("range"))
            raise(errNumericOverflow, field);
        if (kind == QLatin1String("type"))
            raise(errConversion, field);
        throw DaoError(errGeneric, message);
    }
    default:
        break;
    }
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        raise(errLocked);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        raise(errCannotOpen, object);
    case SQLITE_TOOBIG:
        raise(errFieldTooSmall);
    case SQLITE_MISMATCH: // anything but a whole number into a counter
        raise(errConversion);
    case SQLITE_FULL:
        raise(errDiskFull);
    case SQLITE_READONLY:
        raise(errReadOnly);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        raise(errCannotOpenFile, object);
    case SQLITE_NOMEM:
        raise(errOutOfMemory);
    case SQLITE_INTERRUPT: // the connection's interruption check asked to stop
        raise(errCancelled);
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such table: ")))
            raise(errTableNotFound, message.mid(15));
        if (message.startsWith(QLatin1String("no such column: ")))
            throw DaoError(errTooFewParameters, QStringLiteral("Too few parameters. %1").arg(message));
        if (message.contains(QLatin1String("syntax error")))
            throw DaoError(errSyntax, message);
        break;
    default:
        break;
    }
    throw DaoError(errGeneric, message.isEmpty() ? QString::fromUtf8(sqlite3_errstr(code)) : message);
}

} // namespace dao::detail
