#include "finder/LensSearch.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "finder/HiddenNames.h"
#include "finder/RecordScan.h"
#include "platform/dao/RepeatedTexts.h"
#include "platform/dao/RowReader.h"

#include <algorithm>
#include <vector>

namespace {

// The columns read of every sale kept.
enum Column { cCount, cDate, cName, cDoctor, cFirm, cLens, cCost, cPrice };

// A given text criterion: the place of its field among the values the row test is given.
struct TextCriterion {
    int place;
    FoldedMatcher matcher;
};

struct AmountBound {
    int place;
    bool lowest;
    double bound;
};

double storedAmount(QByteArrayView stored)
{
    return leadingStoredNumber(QString::fromUtf8(stored));
}

bool holds(TextCriterion& criterion, const dao::RowTestValues& row)
{
    const QByteArrayView stored = row.utf8(criterion.place);
    if (stored.isEmpty() && row.isNull(criterion.place))
        return false;
    return criterion.matcher.foundIn(stored);
}

bool holds(const AmountBound& bound, const dao::RowTestValues& row)
{
    const double amount = storedAmount(row.utf8(bound.place));
    return bound.lowest ? amount >= bound.bound : amount <= bound.bound;
}

QString quoted(const char* field)
{
    return QLatin1Char('"') + QString::fromUtf8(field) + QLatin1Char('"');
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
    // The row test is given the fields of the given criteria, in the order they are tested.
    QStringList tested{QStringLiteral(":rowtest")};
    std::vector<TextCriterion> texts;
    const std::pair<const char*, const QString*> textBoxes[] = {
        {"Doctor", &criteria.doctor}, {"Firm", &criteria.firm},         {"Lens", &criteria.lens},
        {"Dioptr", &criteria.dioptr}, {"Diameter", &criteria.diameter}, {"Color", &criteria.color}};
    for (const auto& [field, text] : textBoxes)
        if (!text->isEmpty()) {
            texts.push_back({int(tested.size() - 1), FoldedMatcher(*text, folding)});
            tested << quoted(field);
        }
    QList<FoundLensSale> found;
    if (!criteria.dateRange && texts.empty())
        return found;
    std::vector<AmountBound> bounds;
    const std::tuple<const char*, bool, const QString*> amountBoxes[] = {
        {"Cost price", true, &criteria.lowestCost},
        {"Cost price", false, &criteria.highestCost},
        {"Price", true, &criteria.lowestPrice},
        {"Price", false, &criteria.highestPrice}};
    for (const auto& [field, lowest, text] : amountBoxes)
        if (!text->isEmpty()) {
            bounds.push_back({int(tested.size() - 1), lowest, readTypedNumber(*text).value_or(0)});
            tested << quoted(field);
        }

    QString sql = QStringLiteral("SELECT \"Count\",\"Date\",\"Name\",\"Doctor\",\"Firm\",\"Lens\",\"Cost price\","
                                 "\"Price\" FROM \"Lens\" WHERE \"Speciality\" = ?");
    std::vector<dao::Value> parameters{dao::Value(speciality)};
    if (criteria.dateRange) {
        // Whole days: from the first day's start to before the day after the last.
        sql += QStringLiteral(" AND \"Date\" >= ? AND \"Date\" < ?");
        parameters.emplace_back(criteria.dateRange->first);
        parameters.emplace_back(criteria.dateRange->second.addDays(1));
    }
    // The criteria are tested inside the statement, so only the sales kept are read whole, and
    // only they are sorted.
    const dao::RowTest test = [&texts, &bounds](const dao::RowTestValues& values) {
        return std::all_of(texts.begin(), texts.end(),
                           [&values](TextCriterion& criterion) { return holds(criterion, values); }) &&
               std::all_of(bounds.begin(), bounds.end(),
                           [&values](const AmountBound& bound) { return holds(bound, values); });
    };
    const bool rowTest = tested.size() > 1;
    if (rowTest)
        sql += QStringLiteral(" AND row_test(%1)").arg(tested.join(QLatin1Char(',')));
    sql += QStringLiteral(" ORDER BY \"Date\", \"Count\"");
    dao::RowReader row(dbCorvane, sql, parameters, dao::RowReader::Through::DatabaseConnection,
                       rowTest ? &test : nullptr);
    // The texts that repeat from sale to sale are made once, and the amount of each price.
    dao::RepeatedTexts<> doctors, firms, lenses;
    dao::RepeatedTexts<double> costs(storedAmount), prices(storedAmount);
    // Room for every sale of the table at once: a list grown step by step would move what it
    // holds each time, and room never filled costs no memory pages.
    dao::RowReader sales(dbCorvane, QStringLiteral("SELECT count(*) FROM \"Lens\""), {},
                         dao::RowReader::Through::DatabaseConnection);
    found.reserve(sales.next() ? sales.integer(0) : 0);
    while (row.next()) {
        FoundLensSale& sale = found.emplace_back();
        sale.count = row.integer(cCount);
        sale.date = row.day(cDate);
        sale.name = QString::fromUtf8(row.utf8(cName));
        sale.doctor = doctors.text(row.utf8(cDoctor));
        sale.firm = firms.text(row.utf8(cFirm));
        sale.lens = lenses.text(row.utf8(cLens));
        const auto& cost = costs.of(row.utf8(cCost));
        sale.costPrice = cost.text;
        sale.costAmount = cost.extra;
        const auto& price = prices.of(row.utf8(cPrice));
        sale.price = price.text;
        sale.priceAmount = price.extra;
    }
    leaveOutHidden(found, [](const FoundLensSale& sale) { return sale.name; });
    return found;
}

LensTotals lensTotals(const QList<FoundLensSale>& found)
{
    LensTotals totals;
    for (const FoundLensSale& sale : found) {
        ++totals.sales;
        totals.cost += sale.costAmount;
        totals.price += sale.priceAmount;
    }
    return totals;
}
