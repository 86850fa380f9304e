#pragma once

#include <QByteArrayView>
#include <functional>

struct sqlite3;
struct sqlite3_value;

namespace dao {

// The values a row test is given: the columns its call names, in that order.
class RowTestValues {
public:
    RowTestValues(sqlite3_value** values, int count) : values_(values), count_(count) {}

    int count() const { return count_; }
    // The value's text as stored (UTF-8), valid while the test runs; empty for Null and for a
    // place the call does not have.
    QByteArrayView utf8(int index) const;
    bool isNull(int index) const;

private:
    sqlite3_value** values_;
    int count_;
};

// A test of each row made inside a SELECT statement, for walks that keep few of many rows:
// SQLite reads the statement's result columns only of the rows that pass. The statement calls
// it in its WHERE clause as `row_test(:rowtest, "Column", ...)`; a RowReader given the test
// binds it there. The test runs inside SQLite and must not throw.
using RowTest = std::function<bool(const RowTestValues&)>;

namespace detail {
// Makes row_test known to a connection.
int installRowTest(sqlite3* db);
} // namespace detail

} // namespace dao
