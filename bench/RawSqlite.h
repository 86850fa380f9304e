// The raw side of the benchmarks: a database file opened through SQLite alone, with the
// layer's text collation registered under the same name (the indexes on text columns need it).

#pragma once

#include "platform/dao/TextCollation.h"

#include <QString>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace benchfixtures {

struct RawConnection {
    sqlite3* db = nullptr;
    std::unique_ptr<dao::TextCollation> collation;

    explicit RawConnection(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        collation = std::make_unique<dao::TextCollation>(dao::CollatingOrder::General);
        sqlite3_create_collation(db, "JET", SQLITE_UTF8, collation.get(),
                                 [](void* c, int n1, const void* a, int n2, const void* b) {
                                     return static_cast<dao::TextCollation*>(c)->compare(
                                         static_cast<const char*>(a), n1, static_cast<const char*>(b), n2);
                                 });
        sqlite3_exec(db, "PRAGMA cache_size=-16384", nullptr, nullptr, nullptr);
    }
    ~RawConnection() { sqlite3_close_v2(db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
        return statement;
    }
};

} // namespace benchfixtures
