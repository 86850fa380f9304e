#pragma once

#include <QString>

struct sqlite3;

namespace dao::detail {

// Maps a SQLite result to the engine's error and throws it; `object` names the file (or
// other object) for the messages that name one.
[[noreturn]] void failWith(sqlite3* db, int code, const QString& object = QString());

} // namespace dao::detail
