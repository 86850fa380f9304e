// The lens sale search: each criterion as a table of cases, the date range's ends and order,
// the speciality, hidden persons, amounts with either decimal separator and the totals.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/LensSearch.h"
#include "platform/runtime/RegionalSettings.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace servicestest;

using findertest::counts;

namespace {

using SaleFields = std::vector<std::pair<const char*, const char*>>;
using findertest::day;
// Speciality that the searches in this test ask for. A sale stored under lensSpeciality + 1 serves
// as the one that must stay out of the list.
constexpr int lensSpeciality = 7;

// Writes the row in two stages: an INSERT of the four basic columns, then one UPDATE for each pair
// in fields. A column that is not named keeps whatever the table gives it by default, which is how
// FieldWithoutValueFails gets a sale with no lens text.
void addSale(int number, const QString& name, QDate date, int ofSpeciality, const SaleFields& fields = {})
{
    dbCorvane.Execute(
        QStringLiteral(
            "INSERT INTO \"Lens\" (\"Count\", \"Name\", \"Date\", \"Speciality\") VALUES (?, ?, ?, ?)"),
        {dao::Value(number), name, dao::Value(date), dao::Value::integer(ofSpeciality)});
    // A column name cannot be bound as a parameter, so it is set into the SQL text inside quotes,
    // which "Cost price" needs because of its blank. The value is bound as text even for amounts,
    // so "1250,00" is handed over with its comma and the search has to read it.
    for (const auto& [field, value] : fields)
        dbCorvane.Execute(QStringLiteral("UPDATE \"Lens\" SET \"%1\" = ? WHERE \"Count\" = ?")
                              .arg(QString::fromUtf8(field)),
                          {QString::fromUtf8(value), dao::Value(number)});
}

// One row of the criteria table: what the user asks for, what the single stored sale holds, and
// whether the two should meet.
struct LensCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there, such as letters and digits.
    const char* name;
    LensCriteria criteria;
    Folding folding;
    SaleFields fields;
    // True expects the list to be exactly sale 1, false expects an empty list.
    bool found;
};

// A range of one day, the same day the case's sale is dated. The range therefore holds, and the
// outcome depends on the other criteria alone.
LensCriteria dated()
{
    LensCriteria criteria;
    criteria.dateRange = std::make_pair(day, day);
    return criteria;
}

// Fills one text box, chosen by a pointer to member, so the same helper serves the text fields and
// the amount bounds. The bounds list nothing by themselves, so a case that tests the comparison of
// amounts must pass withDate as true; otherwise it would expect an empty list for the wrong
// reason.
LensCriteria typed(QString LensCriteria::*box, const char* text, bool withDate = false)
{
    LensCriteria criteria = withDate ? dated() : LensCriteria{};
    criteria.*box = QString::fromUtf8(text);
    return criteria;
}

class LensCriteriaCases : public ::testing::TestWithParam<LensCase> {
protected:
    void SetUp() override { openDatabases(); }
};

// Stores one sale and compares the whole list of record numbers, so a sale listed twice fails as
// surely as one that is missing.
TEST_P(LensCriteriaCases, SaleIsListedExactlyWhenTheCriteriaHold)
{
    const LensCase& test = GetParam();
    // The date and the speciality match what is searched for, so a miss can only come from the
    // criteria of the case.
    addSale(1, QStringLiteral("Ayşe Kaya"), day, lensSpeciality, test.fields);
    EXPECT_EQ(counts(findLensSales(test.criteria, test.folding, lensSpeciality)),
              test.found ? QList<qint64>{1} : QList<qint64>{});
}

using findertest::tr;
using findertest::en;

// "1250" as lowest cost against a stored "1250,00" shows that a bound includes its own value.
// Highest cost "1250,40" against "1250.50" must miss; with the decimals dropped, both would be
// 1250 and the sale would be listed. The price "free" counts as 0 and so falls below a lowest
// price of 1. Under Turkish folding "ali" finds "ALİ" but not "ALI", while plain folding finds
// "ALI".
INSTANTIATE_TEST_SUITE_P(
    Kinds, LensCriteriaCases,
    ::testing::Values(
        LensCase{"NothingGiven", {}, tr, {{"Doctor", "Ali"}}, false},
        LensCase{"DateRangeAlone", dated(), tr, {}, true},
        LensCase{
            "DoctorTurkishDottedI", typed(&LensCriteria::doctor, "ali"), tr, {{"Doctor", "Dr. ALİ"}}, true},
        LensCase{"DoctorTurkishDotlessIMisses",
                 typed(&LensCriteria::doctor, "ali"),
                 tr,
                 {{"Doctor", "ALI"}},
                 false},
        LensCase{"DoctorPlainFolding", typed(&LensCriteria::doctor, "ali"), en, {{"Doctor", "ALI"}}, true},
        LensCase{
            "DotlessIFindsCapitalI", typed(&LensCriteria::firm, "ışık"), tr, {{"Firm", "IŞIK Optik"}}, true},
        LensCase{"FirmMissing", typed(&LensCriteria::firm, "acme"), tr, {{"Firm", "Optima"}}, false},
        LensCase{"FieldWithoutValueFails", typed(&LensCriteria::lens, "soft"), tr, {}, false},
        LensCase{"LensInside", typed(&LensCriteria::lens, "oft"), tr, {{"Lens", "Soft 30"}}, true},
        LensCase{"Dioptre", typed(&LensCriteria::dioptr, "-2.5"), tr, {{"Dioptr", "-2.50"}}, true},
        LensCase{"Diameter", typed(&LensCriteria::diameter, "14"), tr, {{"Diameter", "13.8"}}, false},
        LensCase{"Colour", typed(&LensCriteria::color, "mav"), tr, {{"Color", "Mavi"}}, true},
        LensCase{"BoundsAloneListNothing",
                 typed(&LensCriteria::lowestCost, "1"),
                 tr,
                 {{"Cost price", "5"}},
                 false},
        LensCase{"LowestCostCommaStored",
                 typed(&LensCriteria::lowestCost, "1250", true),
                 tr,
                 {{"Cost price", "1250,00"}},
                 true},
        LensCase{"HighestCostKeepsDecimals",
                 typed(&LensCriteria::highestCost, "1250,40", true),
                 tr,
                 {{"Cost price", "1250.50"}},
                 false},
        LensCase{"LowestPriceBelow",
                 typed(&LensCriteria::lowestPrice, "100", true),
                 tr,
                 {{"Price", "99,99"}},
                 false},
        LensCase{"HighestPriceWithin",
                 typed(&LensCriteria::highestPrice, "100.5", true),
                 tr,
                 {{"Price", "100,50"}},
                 true},
        LensCase{"PriceNotANumberIsZero",
                 typed(&LensCriteria::lowestPrice, "1", true),
                 tr,
                 {{"Price", "free"}},
                 false}),
    [](const ::testing::TestParamInfo<LensCase>& info) { return std::string(info.param.name); });

class LensScan : public ::testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// The range holds its first and last day; the list is in date order; another speciality's
// sales never show; a range that ends before it begins lists nothing.
TEST_F(LensScan, DateRangeKeepsBothEndsInDateOrderForTheSpecialityOnly)
{
    // Stored first but dated on the last day of the range, so a list in order of insertion or of
    // record number would fail.
    addSale(1, QStringLiteral("A"), day.addDays(2), lensSpeciality);
    addSale(2, QStringLiteral("B"), day, lensSpeciality);
    // One day past the last day of the range.
    addSale(3, QStringLiteral("C"), day.addDays(3), lensSpeciality);
    // Dated inside the range, so only its speciality keeps it out.
    addSale(4, QStringLiteral("D"), day.addDays(1), lensSpeciality + 1);
    // One day before the first day of the range.
    addSale(5, QStringLiteral("E"), day.addDays(-1), lensSpeciality);
    LensCriteria criteria;
    criteria.dateRange = std::make_pair(day, day.addDays(2));
    EXPECT_EQ(counts(findLensSales(criteria, Folding::Turkish, lensSpeciality)), (QList<qint64>{2, 1}));
    // The same two days exchanged: the search must not put them back in order, or sales 2 and 1
    // would be listed again.
    criteria.dateRange = std::make_pair(day.addDays(2), day);
    EXPECT_TRUE(findLensSales(criteria, Folding::Turkish, lensSpeciality).isEmpty());
}

// Sales are tied to persons by name alone here. A person whose "Key" is "¬" is hidden while the
// lock is closed, and a sale whose name has no person card is never treated as hidden.
TEST_F(LensScan, HiddenPersonsFollowTheLock)
{
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(QStringLiteral("¬"))}});
    addPerson(QStringLiteral("Açık Kişi"));
    addSale(1, QStringLiteral("Gizli Kişi"), day, lensSpeciality);
    addSale(2, QStringLiteral("Açık Kişi"), day, lensSpeciality);
    addSale(3, QStringLiteral("Kartı Yok"), day, lensSpeciality);
    // The same three sales are searched under both states, so only the lock can account for sale 1
    // appearing in the second list.
    setLockOpen(false);
    EXPECT_EQ(counts(findLensSales(dated(), Folding::Turkish, lensSpeciality)), (QList<qint64>{2, 3}));
    setLockOpen(true);
    EXPECT_EQ(counts(findLensSales(dated(), Folding::Turkish, lensSpeciality)), (QList<qint64>{1, 2, 3}));
}

// The totals keep their decimals, whichever separator the amounts were stored with and under
// every regional setting.
TEST_F(LensScan, TotalsKeepDecimalsUnderEveryRegionalSetting)
{
    // The prices use different separators on purpose: 1250,60 + 100.75 = 1351.35. Reading only the
    // whole part of either one would change the sum.
    addSale(1, QStringLiteral("A"), day, lensSpeciality, {{"Price", "1250,60"}, {"Cost price", "10.25"}});
    // The cost "abc" adds nothing, so the cost total stays at 10.25, yet the sale still counts
    // towards the number of sales.
    addSale(2, QStringLiteral("B"), day, lensSpeciality, {{"Price", "100.75"}, {"Cost price", "abc"}});
    for (const basic::RegionalSettings& region :
         {basic::RegionalSettings::turkish(), basic::RegionalSettings::englishUS()}) {
        // Set before both the scan and the totals, so a dependence on the regional decimal sign in
        // either step would show.
        basic::setRegionalSettings(region);
        const LensTotals totals = lensTotals(findLensSales(dated(), Folding::Turkish, lensSpeciality));
        EXPECT_EQ(totals.sales, 2);
        EXPECT_DOUBLE_EQ(totals.price, 1351.35);
        EXPECT_DOUBLE_EQ(totals.cost, 10.25);
    }
}

// The check returns the name of the box whose text cannot be read as an amount, or an empty string
// when there is nothing to refuse.
TEST_F(LensScan, ABoundThatIsNoNumberIsNamed)
{
    struct BoundCase {
        QString LensCriteria::*box;
        const char* text;
        const char* refused;
    };
    // "1e309" has the form of a number but exceeds the range of a double, so it is refused.
    // "12,5.3" mixes the separators in a way that fits no grouping, while "1.250,75" and "1.250"
    // are accepted. An empty box is simply no bound.
    const BoundCase cases[] = {
        {&LensCriteria::lowestCost, "12,5", ""},
        {&LensCriteria::lowestCost, "abc", "txtmaliyet0"},
        {&LensCriteria::highestCost, "1e309", "txtmaliyet1"},
        {&LensCriteria::lowestPrice, "5 TL", "txtfiyat0"},
        {&LensCriteria::highestPrice, "12,5.3", "txtfiyat1"},
        {&LensCriteria::highestPrice, "1.250,75", ""},
        {&LensCriteria::highestPrice, "1.250", ""},
        {&LensCriteria::highestPrice, "", ""},
    };
    // No date range is given, since the check looks at the amount boxes only. The typed text is
    // added to the failure message because the cases share one test.
    for (const BoundCase& c : cases)
        EXPECT_EQ(unreadAmountBox(typed(c.box, c.text)), QString::fromUtf8(c.refused)) << c.text;
}

} // namespace
