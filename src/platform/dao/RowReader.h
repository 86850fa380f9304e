#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/RowTest.h"
#include "platform/dao/Value.h"

#include <QByteArrayView>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace dao {

namespace detail {
class Connection;
}

// Reads the rows of one SELECT statement in a single forward pass, holding only the current
// row, for walks over very many rows (an SQL recordset copies every row before the first is
// read). By default it reads through a connection of its own to the database's file, so it sees
// only what is committed there and may run beside changes the caller makes meanwhile through the
// database. A caller that only reads while the walk lasts may read through the database's own
// connection instead: it keeps the pages read before in its cache, so a repeated walk does not
// start cold, and it sees the program's own changes not yet committed. Errors are the layer's
// own (DaoError). A statement that calls row_test(:rowtest, ...) is given the test to bind
// there (see RowTest.h); it must outlive the reader, and the parameters fill the other places.
class RowReader {
public:
    enum class Through { OwnConnection, DatabaseConnection };
    RowReader(const Database& database, const QString& sql, const std::vector<Value>& parameters = {},
              Through through = Through::OwnConnection, const RowTest* test = nullptr);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Moves to the next row; false when there is none left.
    bool next();
    // The current row's value in a column (from 0), of the column's field type.
    Value value(int column) const;
    // The current row's text in a column as stored (UTF-8), valid until the next move; empty
    // for Null. For callers that compare or hash many texts without making a value of each.
    QByteArrayView utf8(int column) const;
    // The current row's value in a column as a whole number (0 for Null), for row numbers.
    qint64 integer(int column) const;
    // The current row's day in a column (dayOf its value, without the local time zone).
    QDate day(int column) const;
    // Whether the current row holds Null in a column.
    bool isNull(int column) const;
    // Whether the current row holds text in a column, which utf8 then gives as stored.
    bool isText(int column) const;
    // The field type of a column, when its declaration names one (value reads it as that type).
    std::optional<DataType> fieldType(int column) const;

private:
    // Called for every value read: inline, the error out of line.
    void checkColumn(int column) const
    {
        if (column < 0 || column >= int(types_.size()))
            raiseMissingColumn(column);
    }
    [[noreturn]] static void raiseMissingColumn(int column);
    // A connection of the reader's own to the database's file, opened as the database's is and
    // asking the database's interruption check.
    static std::shared_ptr<detail::Connection> ownConnectionTo(const Database& database);

    std::shared_ptr<detail::Connection> connection_;
    bool ownConnection_;
    sqlite3_stmt* statement_ = nullptr;
    QByteArray sql_; // through the database's connection: the statement's SQL, to give it back
    std::vector<std::optional<DataType>> types_;
};

} // namespace dao
