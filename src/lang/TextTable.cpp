#include "lang/TextTable.h"

TextTable::TextTable(std::span<const Row> rows) : rows_(rows)
{
    byKey_.reserve(static_cast<qsizetype>(rows.size()));
    // The first row of a key wins, as a row-by-row search from the top would find it.
    for (const Row& row : rows) {
        const QString key = QString::fromUtf8(row.key);
        if (!byKey_.contains(key))
            byKey_.insert(key, QString::fromUtf8(row.text));
    }
}

const QString* TextTable::find(const QString& key) const
{
    const auto it = byKey_.constFind(key);
    return it == byKey_.constEnd() ? nullptr : &it.value();
}

bool TextTable::apply(QString& workingText) const
{
    const QString* text = find(workingText);
    if (!text)
        return false;
    workingText = *text;
    return true;
}
