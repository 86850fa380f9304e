#pragma once

#include "data/schema/SchemaTypes.h"
#include "platform/dao/Database.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace datatest {

inline std::string str(const QString& text)
{
    return text.toStdString();
}

// The path of a file in the test's Data folder (made when missing).
QString dataFile(const QString& name);
QByteArray fileBytes(const QString& path);

// Builds a database file from the schema tables, leaving out the table named `without`.
void buildDatabase(const schema::DatabaseLayout& database, const QString& without = QString());

// Compares a built database with its schema table by table: table names and order,
// fields (name, order, type, size, zero-length, required, counter), indexes and the
// collating order. Adds a test failure for every difference. A table added to an older file
// comes after the file's other tables, so the order is checked only when `inCreationOrder`.
void expectMatchesSchema(const dao::Database& built, const schema::DatabaseLayout& database,
                         bool inCreationOrder = true);

// The engine's file layer with waiting taken out: while it is the default, a connection that
// meets another's lock goes through its whole busy time at once, so the test does not sit out
// the real seconds. Everything else is the system's own file layer.
class NoWaitingFileLayer {
public:
    NoWaitingFileLayer()
    {
        layer_ = *sqlite3_vfs_find(nullptr);
        layer_.zName = "no-waiting";
        layer_.xSleep = [](sqlite3_vfs*, int microseconds) { return microseconds; };
        sqlite3_vfs_register(&layer_, 1);
    }
    ~NoWaitingFileLayer() { sqlite3_vfs_unregister(&layer_); }

private:
    sqlite3_vfs layer_;
};

// Overwrites `bytes` bytes of the file with random bytes (the same for the same seed), from the
// fraction `at` of its length on, as a failing disk or network leaves a file.
void writeNoise(const QString& path, double at, int bytes, quint32 seed = 7);

// The main database with many examinations and growth records, their pages interleaved, closed
// and then damaged by 64 KB of noise in its middle. Returns the damaged file's bytes.
inline constexpr int damagedTableRows = 20000;
QByteArray fillAndDamageTheMainDatabase();

// Answers the next message box with `answer` (OK unless told) and returns its text through
// `text`.
void captureMessageBox(QString& text, int& style, QString& title, int answer = 1);

} // namespace datatest
