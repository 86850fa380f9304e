// Contact-lens sales and the lens stock: every sale, change and deletion moves the stock of
// the lenses it takes or gives back, in the transaction that writes the sale.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/LensSales.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace datatest;

namespace {

qint64 addStock(const QString& lensName, const QString& stock, qint64 count)
{
    dbCorvane.Execute(QStringLiteral("INSERT INTO \"Lens Stock\" (\"Count\", \"Firm\", \"Lens\", \"Dioptr\", "
                                     "\"Diameter\", \"Color\", \"Stock\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {count, QStringLiteral("Acme"), lensName, QStringLiteral("-2.5"), QStringLiteral("14"),
                       QStringLiteral("Blue"), stock});
    return count;
}

QString stockOf(qint64 item)
{
    dao::Recordset row = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Stock\" FROM \"Lens Stock\" WHERE \"Count\" = ?"), {item});
    return row.AtEOF() ? QStringLiteral("<none>") : row.Fields(0).toString();
}

int salesCount()
{
    dao::Recordset row = dbCorvane.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"Lens\""), {});
    return static_cast<int>(row.Fields(0).toLongLong());
}

lens::LensSale saleOf(const QString& lensName, const QString& number)
{
    lens::LensSale sale;
    sale.eye = QStringLiteral("R&L");
    sale.number = number;
    sale.firm = QStringLiteral("Acme");
    sale.lens = lensName;
    sale.dioptr = QStringLiteral("-2.5");
    sale.diameter = QStringLiteral("14");
    sale.color = QStringLiteral("Blue");
    sale.costPrice = QStringLiteral("10.50");
    sale.price = QStringLiteral("1250.75");
    sale.name = QStringLiteral("Ayşe Yılmaz ");
    sale.doctor = QStringLiteral("Dr. Kaya");
    sale.date = QDate(2024, 3, 5);
    sale.speciality = 3;
    return sale;
}

} // namespace

TEST(LensSales, NewSaleIsStoredWithItsFieldsAndTakesFromTheChosenItem)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 item = addStock(QStringLiteral("Soft"), QStringLiteral("3"), 7);
    bool visitWritten = false;
    const lens::SaleResult saved =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QStringLiteral("2")), item,
                          [&visitWritten] { visitWritten = true; });
    ASSERT_EQ(saved.outcome, lens::SaleOutcome::Saved);
    EXPECT_EQ(saved.count, 1);
    EXPECT_TRUE(visitWritten);
    EXPECT_EQ(stockOf(item), QStringLiteral("1"));

    const std::optional<lens::LensSale> stored = lens::readSale(dbCorvane, saved.count);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(stored->doctor, QStringLiteral("Dr. Kaya"));
    EXPECT_EQ(stored->price, QStringLiteral("1250.75"));
    EXPECT_EQ(stored->date, QDate(2024, 3, 5));
    EXPECT_EQ(stored->speciality, 3);
    EXPECT_FALSE(lens::readSale(dbCorvane, 99));
}

// Many sales read at once, past the numbers one statement takes: each as it reads alone, the
// numbers no longer stored left out.
TEST(LensSales, SalesReadTogetherAreThoseReadOneByOne)
{
    ASSERT_TRUE(veritabanlariniac());
    std::vector<qint64> numbers;
    {
        dao::Transaction work(dbCorvane);
        for (qint64 sale = 1; sale <= 620; ++sale) {
            dbCorvane.Execute(QStringLiteral("INSERT INTO \"Lens\" (\"Count\", \"Name\", \"Date\", \"Speciality\", "
                                             "\"Lens\", \"Price\") VALUES (?, ?, ?, ?, ?, ?)"),
                              {sale, QStringLiteral("Ayşe Yılmaz"), QDate(2024, 1, 1).addDays(int(sale)),
                               dao::Value::integer(3), QStringLiteral("Lens %1").arg(sale),
                               QStringLiteral("%1,50").arg(sale)});
            numbers.push_back(sale);
        }
        work.Commit();
    }
    ASSERT_EQ(lens::deleteSale(dbCorvane, numbers[3]), lens::SaleOutcome::Saved);
    numbers.push_back(9999);
    const std::map<qint64, lens::LensSale> read = lens::readSales(numbers);
    EXPECT_EQ(read.size(), 619U);
    EXPECT_FALSE(read.contains(numbers[3]));
    EXPECT_FALSE(read.contains(9999));
    for (const qint64 number : {numbers[0], numbers[510], numbers[619]}) {
        const std::optional<lens::LensSale> alone = lens::readSale(dbCorvane, number);
        ASSERT_TRUE(alone && read.contains(number)) << number;
        const lens::LensSale& together = read.at(number);
        EXPECT_EQ(together.lens, alone->lens);
        EXPECT_EQ(together.date, alone->date);
        EXPECT_EQ(together.price, alone->price);
        EXPECT_EQ(together.name, alone->name);
        EXPECT_EQ(together.speciality, alone->speciality);
    }
    EXPECT_TRUE(lens::readSales({}).empty());
}

TEST(LensSales, ASaleBeyondTheStockIsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 item = addStock(QStringLiteral("Soft"), QStringLiteral("1"), 4);
    bool visitWritten = false;
    const lens::SaleResult refused =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QStringLiteral("2")), item,
                          [&visitWritten] { visitWritten = true; });
    EXPECT_EQ(refused.outcome, lens::SaleOutcome::StockShort);
    EXPECT_EQ(refused.shortItem, item);
    EXPECT_FALSE(visitWritten);
    EXPECT_EQ(stockOf(item), QStringLiteral("1"));
    EXPECT_EQ(salesCount(), 0);
}

TEST(LensSales, WithoutAChoiceTheMatchingItemIsTakenAndWithoutOneTheStockIsLeftAlone)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 item = addStock(QStringLiteral("Soft"), QStringLiteral("5"), 2);
    addStock(QStringLiteral("Soft"), QStringLiteral("5"), 9); // the same lens again: the lower number counts
    EXPECT_EQ(lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QStringLiteral("2")), 0).outcome,
              lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(item), QStringLiteral("3"));
    EXPECT_EQ(stockOf(9), QStringLiteral("5"));
    EXPECT_EQ(lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Hard"), QStringLiteral("2")), 0).outcome,
              lens::SaleOutcome::Saved);
    EXPECT_EQ(salesCount(), 2);
}

// A sale remembers the item its lenses came from: a change without another item chosen keeps
// it there whatever its fields say, a change to another item moves the lenses, and a delete
// gives them back to the item it names. A sale that names none (stored before sales remembered
// it) counts against the item of its fields, blanks at both ends left out; one that took from
// no item gives nothing back to an item of its fields added later.
TEST(LensSales, ASaleGivesItsLensesBackToTheItemItTookThemFrom)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 soft = addStock(QStringLiteral("Soft"), QStringLiteral("5"), 1);
    const qint64 hard = addStock(QStringLiteral("Hard"), QStringLiteral("5"), 2);
    const lens::SaleResult saved =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Hard"), QStringLiteral("2")), soft);
    ASSERT_EQ(saved.outcome, lens::SaleOutcome::Saved);
    EXPECT_EQ(lens::stockItemOfSale(dbCorvane, saved.count), soft);
    EXPECT_EQ(stockOf(soft), QStringLiteral("3"));
    EXPECT_EQ(lens::changeSale(dbCorvane, saved.count, saleOf(QStringLiteral("Hard"), QStringLiteral("2")), 0)
                  .outcome,
              lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(soft), QStringLiteral("3"));
    EXPECT_EQ(stockOf(hard), QStringLiteral("5"));
    EXPECT_EQ(
        lens::changeSale(dbCorvane, saved.count, saleOf(QStringLiteral("Hard"), QStringLiteral("2")), hard)
            .outcome,
        lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(soft), QStringLiteral("5"));
    EXPECT_EQ(stockOf(hard), QStringLiteral("3"));
    EXPECT_EQ(lens::deleteSale(dbCorvane, saved.count), lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(soft), QStringLiteral("5"));
    EXPECT_EQ(stockOf(hard), QStringLiteral("5"));

    // Stored before sales remembered their item: the item of its fields, blanks left out.
    const lens::SaleResult older =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QStringLiteral("1")), soft);
    dbCorvane.Execute(QStringLiteral("UPDATE Lens SET \"Stock Item\" = NULL, Firm = 'Acme ' WHERE Count = ?"),
                      {dao::Value(older.count)});
    EXPECT_EQ(lens::deleteSale(dbCorvane, older.count), lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(soft), QStringLiteral("5"));

    // Taken from no item: an item of its fields added later gets nothing.
    const lens::SaleResult none =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Daily"), QStringLiteral("1")), 0);
    EXPECT_EQ(lens::stockItemOfSale(dbCorvane, none.count), 0);
    const qint64 daily = addStock(QStringLiteral("Daily"), QStringLiteral("4"), 3);
    EXPECT_EQ(lens::deleteSale(dbCorvane, none.count), lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(daily), QStringLiteral("4"));
}

TEST(LensSales, DeletingASaleReturnsItsLenses)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 item = addStock(QStringLiteral("Soft"), QStringLiteral("4"), 1);
    const lens::SaleResult saved =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QStringLiteral("3")), item);
    ASSERT_EQ(stockOf(item), QStringLiteral("1"));
    EXPECT_EQ(lens::deleteSale(dbCorvane, saved.count), lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(item), QStringLiteral("4"));
    EXPECT_EQ(salesCount(), 0);
    // A sale deleted at another workstation: reported, the stock untouched.
    EXPECT_EQ(lens::deleteSale(dbCorvane, saved.count), lens::SaleOutcome::SaleGone);
    EXPECT_EQ(stockOf(item), QStringLiteral("4"));
}

TEST(LensSales, ChangingASalesLensMovesBothStocks)
{
    ASSERT_TRUE(veritabanlariniac());
    const qint64 soft = addStock(QStringLiteral("Soft"), QStringLiteral("5"), 1);
    const qint64 hard = addStock(QStringLiteral("Hard"), QStringLiteral("2"), 2);
    const lens::SaleResult saved =
        lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QStringLiteral("2")), soft);
    ASSERT_EQ(stockOf(soft), QStringLiteral("3"));

    // The same lens with another price: the stock stays as it is.
    lens::LensSale repriced = saleOf(QStringLiteral("Soft"), QStringLiteral("2"));
    repriced.price = QStringLiteral("99.00");
    EXPECT_EQ(lens::changeSale(dbCorvane, saved.count, repriced, 0).outcome, lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(soft), QStringLiteral("3"));

    // Another lens: the first item gets its lenses back, the second gives them.
    EXPECT_EQ(
        lens::changeSale(dbCorvane, saved.count, saleOf(QStringLiteral("Hard"), QStringLiteral("2")), hard)
            .outcome,
        lens::SaleOutcome::Saved);
    EXPECT_EQ(stockOf(soft), QStringLiteral("5"));
    EXPECT_EQ(stockOf(hard), QStringLiteral("0"));
    EXPECT_EQ(lens::readSale(dbCorvane, saved.count)->lens, QStringLiteral("Hard"));

    // A change the new item cannot serve is refused whole: both stocks and the sale stay.
    EXPECT_EQ(
        lens::changeSale(dbCorvane, saved.count, saleOf(QStringLiteral("Soft"), QStringLiteral("9")), soft)
            .outcome,
        lens::SaleOutcome::StockShort);
    EXPECT_EQ(stockOf(soft), QStringLiteral("5"));
    EXPECT_EQ(stockOf(hard), QStringLiteral("0"));
    EXPECT_EQ(lens::readSale(dbCorvane, saved.count)->lens, QStringLiteral("Hard"));

    EXPECT_EQ(lens::changeSale(dbCorvane, 77, repriced, 0).outcome, lens::SaleOutcome::SaleGone);
}

TEST(LensSales, StockTextsReadByTheirLeadingNumber)
{
    struct Case {
        const char* stock;
        const char* number;
        lens::SaleOutcome outcome;
        const char* left;
    };
    const Case cases[] = {
        {"10", "1", lens::SaleOutcome::Saved, "9"},
        {"2,5", "2", lens::SaleOutcome::Saved, "0"},   // a comma is no decimal point: 2
        {"2.5", "1", lens::SaleOutcome::Saved, "1.5"}, // a fraction written as such
        {"", "1", lens::SaleOutcome::StockShort, ""},  // no number: none in stock
        {" 3 pcs", "3", lens::SaleOutcome::Saved, "0"},
        {"1", "x", lens::SaleOutcome::Saved, "1"}, // a count that is no number takes none
    };
    ASSERT_TRUE(veritabanlariniac());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        const qint64 item = addStock(QStringLiteral("Soft"), QString::fromUtf8(c.stock), 1);
        EXPECT_EQ(
            lens::saveNewSale(dbCorvane, saleOf(QStringLiteral("Soft"), QString::fromUtf8(c.number)), item)
                .outcome,
            c.outcome);
        EXPECT_EQ(stockOf(item), QString::fromUtf8(c.left));
        dbCorvane.Execute(QStringLiteral("DELETE FROM \"Lens Stock\""));
        dbCorvane.Execute(QStringLiteral("DELETE FROM \"Lens\""));
    }
}

// Two workstations, each with its own connection to the shared file, sell the last lens at once.
TEST(LensSales, TwoWorkstationsSellingTheLastLensAtOnceExactlyOneSucceeds)
{
    ASSERT_TRUE(veritabanlariniac());
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round)
        addStock(QStringLiteral("Soft"), QStringLiteral("1"), round + 1);
    const QString path = dataFile(QStringLiteral("Corvane.mdb"));
    std::atomic<int> sold{0};
    std::atomic<int> refused{0};
    std::atomic<int> failures{0};
    auto workstation = [&] {
        try {
            dao::Database db = dao::OpenDatabase(path);
            for (int round = 0; round < rounds; ++round) {
                const lens::SaleResult result =
                    lens::saveNewSale(db, saleOf(QStringLiteral("Soft"), QStringLiteral("1")), round + 1);
                (result.outcome == lens::SaleOutcome::Saved ? sold : refused)++;
            }
            db.Close();
        } catch (const dao::DaoError&) {
            ++failures;
        }
    };
    std::thread one(workstation);
    std::thread two(workstation);
    one.join();
    two.join();
    ASSERT_EQ(failures, 0);
    EXPECT_EQ(sold, rounds);
    EXPECT_EQ(refused, rounds);
    EXPECT_EQ(salesCount(), rounds);
    for (int round = 0; round < rounds; ++round)
        EXPECT_EQ(stockOf(round + 1), QStringLiteral("0"));
}
