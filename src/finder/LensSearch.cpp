#include "finder/LensSearch.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "finder/ExamSearch.h"
#include "finder/HiddenNames.h"
#include "platform/dao/RowReader.h"

#include <vector>

namespace {

enum Column { cCount, cDate, cName, cDoctor, cFirm, cLens, cDioptr, cDiameter, cColor, cCost, cPrice };

struct TextCriterion {
    int column;
    FoldedMatcher matcher;
};

struct AmountBound {
    int column;
    bool lowest;
    double bound;
};

bool holds(TextCriterion& criterion, const dao::RowReader& row)
{
    const QByteArrayView stored = row.utf8(criterion.column);
    if (stored.isEmpty() && row.value(criterion.column).isNull())
        return false;
    return criterion.matcher.foundIn(stored);
}

bool holds(const AmountBound& bound, const dao::RowReader& row)
{
    const double amount = leadingStoredNumber(QString::fromUtf8(row.utf8(bound.column)));
    return bound.lowest ? amount >= bound.bound : amount <= bound.bound;
}

} // namespace

QString unreadAmountBox(const LensCriteria& criteria)
{
    const std::pair<const char*, const QString*> boxes[] = {{"txtmaliyet0", &criteria.lowestCost},
                                                            {"txtmaliyet1", &criteria.highestCost},
                                                            {"txtfiyat0", &criteria.lowestPrice},
                                                            {"txtfiyat1", &criteria.highestPrice}};
    for (const auto& [box, text] : boxes)
        if (!text->isEmpty() && !readTypedNumber(*text))
            return QString::fromLatin1(box);
    return {};
}

QList<FoundLensSale> findLensSales(const LensCriteria& criteria, Folding folding, int speciality)
{
    std::vector<TextCriterion> texts;
    const std::pair<int, const QString*> textBoxes[] = {
        {cDoctor, &criteria.doctor}, {cFirm, &criteria.firm},         {cLens, &criteria.lens},
        {cDioptr, &criteria.dioptr}, {cDiameter, &criteria.diameter}, {cColor, &criteria.color}};
    for (const auto& [column, text] : textBoxes)
        if (!text->isEmpty())
            texts.push_back({column, FoldedMatcher(*text, folding)});
    QList<FoundLensSale> found;
    if (!criteria.dateRange && texts.empty())
        return found;
    std::vector<AmountBound> bounds;
    const std::tuple<int, bool, const QString*> amountBoxes[] = {{cCost, true, &criteria.lowestCost},
                                                                 {cCost, false, &criteria.highestCost},
                                                                 {cPrice, true, &criteria.lowestPrice},
                                                                 {cPrice, false, &criteria.highestPrice}};
    for (const auto& [column, lowest, text] : amountBoxes)
        if (!text->isEmpty())
            bounds.push_back({column, lowest, readTypedNumber(*text).value_or(0)});

    QString sql = QStringLiteral("SELECT \"Count\",\"Date\",\"Name\",\"Doctor\",\"Firm\",\"Lens\",\"Dioptr\","
                                 "\"Diameter\",\"Color\",\"Cost price\",\"Price\" FROM \"Lens\" WHERE "
                                 "\"Speciality\" = ?");
    std::vector<dao::Value> parameters{dao::Value(speciality)};
    if (criteria.dateRange) {
        // Whole days: from the first day's start to before the day after the last.
        sql += QStringLiteral(" AND \"Date\" >= ? AND \"Date\" < ?");
        parameters.emplace_back(criteria.dateRange->first);
        parameters.emplace_back(criteria.dateRange->second.addDays(1));
    }
    sql += QStringLiteral(" ORDER BY \"Date\", \"Count\"");
    dao::RowReader row(dbCorvane, sql, parameters, dao::RowReader::Through::DatabaseConnection);
    while (row.next()) {
        bool kept = true;
        for (TextCriterion& criterion : texts)
            if (!(kept = holds(criterion, row)))
                break;
        for (const AmountBound& bound : bounds)
            if (kept && !(kept = holds(bound, row)))
                break;
        if (!kept)
            continue;
        FoundLensSale sale;
        sale.count = row.integer(cCount);
        sale.date = row.day(cDate);
        sale.name = row.value(cName).toString();
        sale.doctor = row.value(cDoctor).toString();
        sale.firm = row.value(cFirm).toString();
        sale.lens = row.value(cLens).toString();
        sale.costPrice = row.value(cCost).toString();
        sale.price = row.value(cPrice).toString();
        found.append(sale);
    }
    leaveOutHidden(found, [](const FoundLensSale& sale) { return sale.name; });
    return found;
}

LensTotals lensTotals(const QList<FoundLensSale>& found)
{
    LensTotals totals;
    for (const FoundLensSale& sale : found) {
        ++totals.sales;
        totals.cost += leadingStoredNumber(sale.costPrice);
        totals.price += leadingStoredNumber(sale.price);
    }
    return totals;
}
