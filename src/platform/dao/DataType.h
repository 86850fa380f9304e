#pragma once

namespace dao {

// Field types under the engine's own type codes.
enum class DataType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,  // 16-bit
    Long = 4,     // 32-bit; with dbAutoIncrField an auto-increment counter
    Currency = 5, // exact, four decimals
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,       // at most Size characters, Size 1..255
    LongBinary = 11, // here always a long text
    Memo = 12,
};

// Field attribute: the engine numbers each new row itself.
constexpr int dbAutoIncrField = 16;

inline bool isTextual(DataType type)
{
    return type == DataType::Text || type == DataType::Memo || type == DataType::LongBinary;
}

} // namespace dao
