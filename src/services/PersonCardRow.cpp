/*
 * Copies a card's values into one vector, whose order fieldNames() alone sets: five row fields,
 * then the card fields. Both constructors and selectList() follow that list, so positions agree
 * whether the row comes from a recordset or a statement.
 */
#include "services/PersonCardRow.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "services/CardFields.h"

#include <iterator>

namespace {

// Must keep the order of the enum Field, whose values index the row directly.
constexpr const char* rowFieldNames[] = {"Key", "Name", "Year of Birth", "Date of Birth", "Sex"};
constexpr size_t rowFieldCount = std::size(rowFieldNames);

// The names of the fields the row holds, made once: the row fields, then the card fields.
const std::vector<QString>& fieldNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (const char* name : rowFieldNames)
            all.push_back(QString::fromUtf8(name));
        for (const CardField& field : cardFields())
            all.push_back(QString::fromUtf8(field.field));
        return all;
    }();
    return names;
}

} // namespace

PersonCardRow::PersonCardRow(const dao::Recordset& card)
{
    const std::vector<QString>& names = fieldNames();
    values_.reserve(names.size());
    for (const QString& name : names)
        values_.push_back(card.Fields(name));
}

PersonCardRow::PersonCardRow(const dao::RowReader& row, int firstColumn)
{
    const size_t count = fieldNames().size();
    values_.reserve(count);
    // With `firstColumn` 2, Key is read from column 2 and Name from column 3.
    for (size_t i = 0; i < count; ++i)
        values_.push_back(row.value(firstColumn + int(i)));
}

const QString& PersonCardRow::selectList()
{
    static const QString list = [] {
        QStringList quoted;
        // Names such as "Year of Birth" contain blanks, so SQL needs the quotes.
        for (const QString& name : fieldNames())
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        return quoted.join(QStringLiteral(", "));
    }();
    return list;
}

QString PersonCardRow::cardText(size_t position) const
{
    // Position 0 reads value 5, just past the row fields; the row must not be empty.
    return values_[rowFieldCount + position].toString();
}
