/*
 * Asks the SQLite library in use, not the header compiled against.
 */
#include "platform/dao/EngineVersion.h"

#include <sqlite3.h>

namespace dao {

QString engineVersion()
{
    return QString::fromLatin1(sqlite3_libversion());
}

} // namespace dao
