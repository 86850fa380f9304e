#pragma once

#include "platform/dao/Value.h"

#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace dao::detail {

// One table row as SQLite returned it, kept undecoded in one block (a cell per field, then
// the bytes of all its text) until a field is asked for, so that rows read ahead cost little.
class RowImage {
public:
    qint64 rowId = 0;

    // Takes the statement's current row: column 0 the row id, then one column per field of
    // the given types.
    void read(sqlite3_stmt* statement, const std::vector<DataType>& types);
    Value value(int field, DataType type) const;
    int size() const { return count_; }

private:
    struct Cell {
        int storage; // SQLite's storage class
        int length;  // bytes of text
        union {
            qint64 integer;
            double real;
            qint64 offset;      // of the text within the block
            const char* source; // while reading: the statement's text
        };
    };
    const Cell* cells() const { return reinterpret_cast<const Cell*>(block_.get()); }

    std::unique_ptr<Cell[]> block_; // cells, then the text bytes (as further cells' room)
    int count_ = 0;
};

} // namespace dao::detail
