/*
 * Reads one field of the stock rows, optionally for a single firm, and folds the texts into a
 * sorted list for the lens windows.
 */
#include "lenses/StockValues.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Recordset.h"

#include <algorithm>

namespace lens {

QStringList distinctValues(QStringList values)
{
    // Spellings differing only in case end up adjacent, in exact order, so the loop compares with
    // the last kept value alone: "acme", "ACME", "Acme" yields "ACME".
    std::stable_sort(values.begin(), values.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    QStringList distinct;
    for (const QString& value : values)
        if (!value.isEmpty() && (distinct.isEmpty() || distinct.last().compare(value, Qt::CaseInsensitive) != 0))
            distinct << value;
    return distinct;
}

QStringList distinctStockValues(const QString& field, const std::optional<QString>& firm)
{
    static const QStringList fields{QStringLiteral("Firm"), QStringLiteral("Lens"), QStringLiteral("Dioptr"),
                                    QStringLiteral("Diameter"), QStringLiteral("Color")};
    // A column name cannot be bound as a parameter and goes into the SQL text, so any name but
    // these five returns an empty list.
    if (!fields.contains(field))
        return {};
    // The database compares names without regard to letter case; a firm is compared exactly
    // here, so the lenses of "ACME" are not those of "Acme".
    QString sql = QStringLiteral("SELECT \"%1\", \"Firm\" FROM \"Lens Stock\"").arg(field);
    std::vector<dao::Value> parameters;
    if (firm) {
        sql += QStringLiteral(" WHERE \"Firm\" = ?");
        parameters.push_back(dao::Value(*firm));
    }
    QStringList values;
    dao::Recordset rows = dbCorvane.OpenRecordset(sql, parameters);
    for (; !rows.AtEOF(); rows.MoveNext()) {
        // Firm is selected second whatever the field, so this check works for each of them.
        if (firm && (rows.Fields(1).isNull() || rows.Fields(1).toString() != *firm))
            continue;
        if (!rows.Fields(0).isNull())
            values << rows.Fields(0).toString();
    }
    return distinctValues(values);
}

} // namespace lens
