/*
 * Copies a statement's current row into one owned block and turns single cells into values on
 * request. read() records each field's storage class and packs the text bytes behind the cells;
 * value() chooses the conversion from that class and the field's type together. The image outlives
 * the statement's next step, since its text is copied. value() needs an earlier read() with the
 * same types in the same order.
 */
#include "platform/dao/RowImage.h"

#include "platform/dao/Storage.h"

#include <cstring>
#include <sqlite3.h>

namespace dao::detail {

void RowImage::read(sqlite3_stmt* statement, const std::vector<DataType>& types)
{
    const int fields = int(types.size());
    rowId = sqlite3_column_int64(statement, 0);
    // The cells go on the stack first, so the block is allocated once at its final size.
    Cell stack[64];
    std::unique_ptr<Cell[]> heap;
    Cell* cells = stack;
    // Only rows of more than 64 fields pay for a second allocation.
    if (fields > 64) {
        heap.reset(new Cell[size_t(fields)]);
        cells = heap.get();
    }
    size_t total = 0;
    for (int i = 0; i < fields; ++i) {
        Cell& cell = cells[i];
        cell.length = 0;
        if (types[size_t(i)] == DataType::Text || types[size_t(i)] == DataType::Memo ||
            types[size_t(i)] == DataType::LongBinary || types[size_t(i)] == DataType::Date) {
            // Text columns: SQLite gives no text for Null, so no separate type test is needed.
            cell.source = reinterpret_cast<const char*>(sqlite3_column_text(statement, i + 1));
            if (!cell.source) {
                cell.storage = SQLITE_NULL;
                continue;
            }
            cell.storage = SQLITE_TEXT;
            // The length is asked for after the text, because fetching the text may convert the
            // value and so change its byte count.
            cell.length = sqlite3_column_bytes(statement, i + 1);
            total += size_t(cell.length);
            continue;
        }
        cell.storage = sqlite3_column_type(statement, i + 1);
        switch (cell.storage) {
        case SQLITE_INTEGER:
            cell.integer = sqlite3_column_int64(statement, i + 1);
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_column_double(statement, i + 1);
            break;
        case SQLITE_NULL:
            break;
        // Text or a blob in a column of another type is kept as bytes, and value() converts it
        // later.
        default:
            cell.storage = SQLITE_TEXT;
            cell.source = reinterpret_cast<const char*>(sqlite3_column_text(statement, i + 1));
            cell.length = sqlite3_column_bytes(statement, i + 1);
            total += size_t(cell.length);
            break;
        }
    }
    // Rounds the text up to whole cells: with 16-byte cells, 20 bytes of text take (20 + 15) / 16
    // = 2 cells.
    const size_t textCells = (total + sizeof(Cell) - 1) / sizeof(Cell);
    block_.reset(new Cell[size_t(fields) + textCells]);
    count_ = fields;
    Cell* out = block_.get();
    char* text = reinterpret_cast<char*>(out + fields);
    qint64 offset = 0;
    for (int i = 0; i < fields; ++i) {
        out[i] = cells[i];
        if (cells[i].storage == SQLITE_TEXT) {
            if (cells[i].length)
                std::memcpy(text + offset, cells[i].source, size_t(cells[i].length));
            // Takes the place of the source pointer in the union, which is good only until the
            // statement moves on. Texts of 3 and 5 bytes get offsets 0 and 3; there is no
            // terminator, so the length must go with them.
            out[i].offset = offset;
            offset += cells[i].length;
        }
    }
}

Value RowImage::value(int field, DataType type) const
{
    const Cell& cell = cells()[field];
    switch (cell.storage) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(cells() + count_) + cell.offset;
        // Dates are parsed from the raw bytes, without making a QString first.
        if (type == DataType::Date)
            return storage::dateFromText(text, cell.length);
        const Value asText(QString::fromUtf8(text, cell.length));
        return isTextual(type) ? asText : convertForField(asText, type);
    }
    case SQLITE_FLOAT:
        if (type == DataType::Single)
            return Value::single(float(cell.real));
        if (type == DataType::Date)
            return Value::fromDaySerial(cell.real);
        return isTextual(type) ? Value(Value(cell.real).toString()) : convertForField(Value(cell.real), type);
    // What remains is SQLITE_INTEGER, as read() stores every other class as text.
    default:
        switch (type) {
        case DataType::Boolean:
            return Value(cell.integer != 0);
        case DataType::Byte:
            return Value::byte(int(cell.integer));
        case DataType::Integer:
            return Value::integer(int(cell.integer));
        case DataType::Long:
            return Value(cell.integer);
        case DataType::Currency:
            // The stored integer is handed over unscaled.
            return Value::currency(cell.integer);
        case DataType::Single:
            return Value::single(float(cell.integer));
        case DataType::Double:
            return Value(double(cell.integer));
        case DataType::Date:
            return Value::fromDaySerial(double(cell.integer));
        default:
            return Value(QString::number(cell.integer));
        }
    }
}

} // namespace dao::detail
