#pragma once

#include "platform/dao/Value.h"

#include <QString>
#include <vector>

namespace dao {
class Recordset;
class RowReader;
} // namespace dao

// The fields of a person's card row that loading shows, read at once: filling a control runs
// the card's change handlers, which may move the shared recordset. Read either from the
// current row of a recordset on "IDCard" or from a row of a statement that selects
// `PersonCardRow::selectList()`, so a caller that has just found the row reads it only once.
class PersonCardRow {
public:
    // The fields besides the card's own, in the order the row holds them first.
    enum class Field { Key, Name, YearOfBirth, DateOfBirth, Sex };

    PersonCardRow() = default;
    // The current row of `card`.
    explicit PersonCardRow(const dao::Recordset& card);
    // The current row of `row`, whose columns from `firstColumn` on are selectList()'s.
    PersonCardRow(const dao::RowReader& row, int firstColumn);

    // The column of a field within selectList(), counted from its first.
    static constexpr int columnOf(Field field) { return int(field); }
    // The quoted field names of the row, separated by commas, for a SELECT of "IDCard".
    static const QString& selectList();

    bool isEmpty() const { return values_.empty(); }
    const dao::Value& value(Field field) const { return values_[size_t(field)]; }
    QString text(Field field) const { return value(field).toString(); }
    // The value of the card field at `position` in cardFields().
    QString cardText(size_t position) const;

private:
    std::vector<dao::Value> values_;
};
