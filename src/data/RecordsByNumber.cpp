/*
 * Looks records up by number through IN lists with one placeholder per number, split into batches
 * that keep each statement's count of bound values limited.
 */
#include "data/RecordsByNumber.h"

#include "core/DatabaseHandles.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t numbersPerQuery = 500;

} // namespace

void readRecordsByNumber(const QString& table, const QString& columns, std::span<const qint64> numbers,
                         const std::function<void(dao::Recordset&)>& row)
{
    // 1200 numbers make three statements, for positions 0 to 499, 500 to 999 and 1000 to 1199; an
    // empty span makes none. A number repeated in two batches has its row handed over twice.
    for (std::size_t first = 0; first < numbers.size(); first += numbersPerQuery) {
        const std::size_t last = std::min(numbers.size(), first + numbersPerQuery);
        std::vector<dao::Value> keys;
        QStringList marks;
        for (std::size_t i = first; i < last; ++i) {
            keys.emplace_back(numbers[i]);
            marks << QStringLiteral("?");
        }
        dao::Recordset rows =
            dbCorvane.OpenRecordset(QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"Count\" IN (%3)")
                                        .arg(columns, table, marks.join(u',')),
                                    keys);
        for (; !rows.AtEOF(); rows.MoveNext())
            row(rows);
    }
}
