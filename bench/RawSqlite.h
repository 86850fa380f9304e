// The raw side of the benchmarks: a database file opened through SQLite alone, with the
// layer's text collation registered under the same name (the indexes on text columns need it).

#pragma once

#include "platform/dao/TextCollation.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <benchmark/benchmark.h>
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

// Steps a statement to its row and reads every column as text, as a window shows a record.
inline void readRow(sqlite3_stmt* row)
{
    if (sqlite3_step(row) != SQLITE_ROW)
        return;
    for (int column = 0; column < sqlite3_column_count(row); ++column) {
        QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                         sqlite3_column_bytes(row, column));
        benchmark::DoNotOptimize(text);
    }
}

// A record saved straight on SQLite as the record windows save one, in one transaction: the
// next number after the table's highest (`highest`), the new row (`insert`, whose first four
// parameters are number, name, date and speciality; further ones bound by the caller), the
// person's records read again (`records`: name, speciality) and their index row rewritten
// (`index`: count, numbers, date, key).
inline void saveWithIndexRow(RawConnection& raw, sqlite3_stmt* highest, sqlite3_stmt* insert, sqlite3_stmt* records,
                             sqlite3_stmt* index, const QByteArray& person, int speciality, const QByteArray& date,
                             const QByteArray& key)
{
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_step(highest);
    const qint64 number = sqlite3_column_int64(highest, 0) + 1;
    sqlite3_reset(highest);
    sqlite3_bind_int64(insert, 1, number);
    sqlite3_bind_text(insert, 2, person.constData(), int(person.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 4, speciality);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_bind_text(records, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(records, 2, speciality);
    QString numbers;
    int count = 0;
    while (sqlite3_step(records) == SQLITE_ROW) {
        numbers += QString::number(sqlite3_column_int64(records, 0)) + u';';
        ++count;
    }
    sqlite3_reset(records);
    const QByteArray written = numbers.toUtf8();
    sqlite3_bind_int(index, 1, count);
    sqlite3_bind_text(index, 2, written.constData(), int(written.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(index, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(index, 4, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(index);
    sqlite3_reset(index);
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
}

// The raw side of a record window's Save benchmark: the statements of `saveWithIndexRow` for
// one table, records saved for one person of the raw side, each a day before the last, and
// that person's records deleted again at the end. The person's index row stands from the start,
// as the program's person has one, so every save rewrites a row as the program's saves do.
class RawRecordSaves {
public:
    struct Table {
        // The record table, unquoted.
        QByteArray name;
        // Columns written beside number, name, date and speciality, with their values in SQL
        // (literals, or parameters from ?5 on, which the caller binds on `insert()`).
        QByteArray extraColumns;
        QByteArray extraValues;
        // The statement giving the highest number; the table's max(Count) when empty.
        QByteArray highestSql;
        // The index row's rewrite; count, numbers, last date and key when empty.
        QByteArray indexSql;
    };

    RawRecordSaves(RawConnection& raw, const Table& table, const QByteArray& person, int speciality,
                   const QByteArray& key, QDate firstDay = QDate(2020, 12, 31))
        : raw_(raw), table_('"' + table.name + '"'), person_(person), speciality_(speciality), key_(key),
          day_(firstDay)
    {
        runWithText("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 0)", key_);
        highest_ = raw.prepare(table.highestSql.isEmpty() ? ("SELECT max(Count) FROM " + table_).constData()
                                                          : table.highestSql.constData());
        const QByteArray columns = table.extraColumns.isEmpty() ? QByteArray() : ", " + table.extraColumns;
        const QByteArray values = table.extraValues.isEmpty() ? QByteArray() : ", " + table.extraValues;
        insert_ = raw.prepare(("INSERT INTO " + table_ + " (Count, Name, Date, Speciality" + columns +
                               ") VALUES (?, ?, ?, ?" + values + ")")
                                  .constData());
        records_ = raw.prepare(
            ("SELECT Count, Date, Name FROM " + table_ + " WHERE Name = ? AND Speciality = ?").constData());
        index_ = raw.prepare(table.indexSql.isEmpty()
                                 ? "UPDATE Visit SET \"Visit Count\" = ?, \"Visit Numbers\" = ?, "
                                   "\"Last Visit Date\" = ? WHERE spname = ?"
                                 : table.indexSql.constData());
    }

    ~RawRecordSaves()
    {
        runWithText("DELETE FROM " + table_ + " WHERE Name = ?", person_);
        runWithText("DELETE FROM Visit WHERE spname = ?", key_);
        for (sqlite3_stmt* statement : {highest_, insert_, records_, index_})
            sqlite3_finalize(statement);
    }

    RawRecordSaves(const RawRecordSaves&) = delete;
    RawRecordSaves& operator=(const RawRecordSaves&) = delete;

    // The statements whose own parameters the caller binds: the highest number's, and the
    // insert's for the values of the extra columns.
    sqlite3_stmt* highest() const { return highest_; }
    sqlite3_stmt* insert() const { return insert_; }

    // Saves a record dated `date`.
    void save(const QByteArray& date)
    {
        saveWithIndexRow(raw_, highest_, insert_, records_, index_, person_, speciality_, date, key_);
    }

    // Saves a record dated a day before the last one saved (the first on 31 December 2020).
    void saveADayEarlier()
    {
        save(day_.toString(Qt::ISODate).toUtf8() + " 00:00:00");
        day_ = day_.addDays(-1);
    }

private:
    // Runs a statement once with one text bound.
    void runWithText(const QByteArray& sql, const QByteArray& text)
    {
        sqlite3_stmt* statement = raw_.prepare(sql.constData());
        sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }

    RawConnection& raw_;
    QByteArray table_;
    QByteArray person_;
    int speciality_;
    QByteArray key_;
    QDate day_;
    sqlite3_stmt* highest_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* records_ = nullptr;
    sqlite3_stmt* index_ = nullptr;
};

} // namespace benchfixtures
