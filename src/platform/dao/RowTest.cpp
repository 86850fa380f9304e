/*
 * Lets a SELECT statement ask a C++ predicate about each row through the SQL function row_test.
 * The predicate travels as a bound pointer in the first argument, and the others reach it as
 * RowTestValues.
 */
#include "platform/dao/RowTest.h"

#include <sqlite3.h>

namespace dao {

namespace {

// row_test(test, values...): 1 when the test bound as its first argument accepts the values.
void rowTestFunction(sqlite3_context* context, int count, sqlite3_value** values) noexcept
{
    // SQLite gives the pointer only if it was bound under the same type name, so this string must
    // match the one RowReader binds with.
    const auto* test =
        count > 0 ? static_cast<const RowTest*>(sqlite3_value_pointer(values[0], "dao::RowTest")) : nullptr;
    if (test == nullptr || !*test) {
        sqlite3_result_error(context, "row_test needs the test bound as its first argument", -1);
        return;
    }
    // Leaves out the test itself: of three arguments, the predicate sees two, at 0 and 1.
    sqlite3_result_int(context, (*test)(RowTestValues(values + 1, count - 1)) ? 1 : 0);
}

} // namespace

QByteArrayView RowTestValues::utf8(int index) const
{
    if (index < 0 || index >= count_)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values_[index]));
    return text ? QByteArrayView(text, sqlite3_value_bytes(values_[index])) : QByteArrayView();
}

bool RowTestValues::isNull(int index) const
{
    return index < 0 || index >= count_ || sqlite3_value_type(values_[index]) == SQLITE_NULL;
}

namespace detail {

int installRowTest(sqlite3* db)
{
    // -1 accepts any number of arguments; SQLITE_DIRECTONLY bars calls from views and triggers.
    return sqlite3_create_function(db, "row_test", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr,
                                   rowTestFunction, nullptr, nullptr);
}

} // namespace detail

} // namespace dao
