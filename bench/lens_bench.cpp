// The contact-lens sales as a clinic's sales grow: BENCH_SALES lens sales (2,000, 20,000 or
// 200,000; default 200,000) on a folder of 100,000 persons and 5,000 stock lines. Each piece of
// work runs through the program (BM_App_*) and as the same work put straight to SQLite
// (BM_Raw_*, what the program cannot go below); the ratios are printed at the end. The window
// and the list are timed as the user waits for them: until they have painted.
//
//   OpenLensWindow     the lens record window opened for a person with 30 sales and painted:
//                      the sales listed, the 5,000 stock lines in their grid (those the window
//                      does not show may join while it is idle, outside the timing), the
//                      doctors (under 20 ms)
//   SaveSaleFromStock  a new sale stored, its lenses taken from a stock line, in one
//                      transaction
//   SearchAllSales     the lens sale search over every sale of the speciality, without a window
//   ListAllSales       "Find" pressed in the search window over every sale, every column chosen:
//                      the search, the list and its totals row filled and painted (under 200 ms
//                      at 200,000 sales); beside the same rows read on SQLite
//
// Each run appends its medians to the file named by BENCH_GROWTH_FILE (default
// /tmp/corvane-bench-lens.txt) and prints the growth from the smaller sizes found there, so
// three runs at 2,000, 20,000 and 200,000 sales print the growth per step. The data folder of
// each size is built once and kept in BENCH_DATA_FOLDER (default /tmp/corvane-bench-lens-<sales>).

#include "GrowthFile.h"
#include "MainWindowBench.h"
#include "PaintWait.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "data/LensSales.h"
#include "finder/LensSearch.h"
#include "lenses/frmlens.h"
#include "lenses/frmsearchlens.h"
#include "platform/controls/Grid.h"
#include "platform/controls/RowListView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int speciality = 20;
const QString section = QStringLiteral("GenMed");
const int saleCount =
    qEnvironmentVariableIntValue("BENCH_SALES") > 0 ? qEnvironmentVariableIntValue("BENCH_SALES") : 200000;
constexpr int stockLines = 5000;
constexpr int buyersSales = 30;
const QDate firstDay{2010, 1, 1};
// The person whose lens window is opened: 30 sales of the speciality, listed in the visit index.
const QString buyer = QStringLiteral("Lens Alıcısı Deniz");

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-lens-%1").arg(saleCount));
    folder.examCount = 1000;
    return folder;
}();

QString stockLens(int line)
{
    return QStringLiteral("Lens %1").arg(line);
}

// The sales and the stock; done once on the shared folder.
void fillLenses()
{
    const QString marker = clinic.dataFile("lens-filled");
    if (QFile::exists(marker))
        return;
    {
        dao::Transaction work(dbCorvane);
        for (int line = 1; line <= stockLines; ++line)
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO \"Lens Stock\" (\"Count\", \"Firm\", \"Lens\", \"Dioptr\", "
                               "\"Diameter\", \"Color\", \"Cost price\", \"Price\", \"Stock\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {line, QStringLiteral("Firm %1").arg(line % 40), stockLens(line), QStringLiteral("-2.5"),
                 QStringLiteral("14"), QStringLiteral("Blue"), QStringLiteral("100,00"),
                 QStringLiteral("250,50"), QStringLiteral("1000000000")});
        for (int sale = 1; sale <= saleCount; ++sale)
            dbCorvane.Execute(
                QStringLiteral(
                    "INSERT INTO \"Lens\" (\"Count\", \"Name\", \"Date\", \"Speciality\", \"Eye\", "
                    "\"number\", \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", \"Cost price\", "
                    "\"Price\", \"Doctor\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {sale, benchfixtures::personName((sale * 7919) % clinic.personCount),
                 firstDay.addDays(sale / 60), dao::Value::integer(sale % 2 == 0 ? speciality : 10),
                 QStringLiteral("R&L"), QStringLiteral("2"), QStringLiteral("Firm %1").arg(sale % 40),
                 stockLens(sale % stockLines + 1), QStringLiteral("-2.5"), QStringLiteral("14"),
                 QStringLiteral("Blue"), QStringLiteral("100,00"), QStringLiteral("250,50"),
                 QStringLiteral("Dr. Kaya")});
        work.Commit();
    }
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

QString buyersKey()
{
    return section + QStringLiteral("Lens\\") + buyer;
}

// The buyer's sales and "Lens\" row; done once on the shared folder.
void addBuyersSales()
{
    dao::Recordset row = dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit WHERE spname = ?"),
                                                 {dao::Value(buyersKey())});
    if (row.Fields(0).toLongLong() > 0)
        return;
    dao::Transaction work(dbCorvane);
    dao::Recordset highest = dbCorvane.OpenRecordset(QStringLiteral("SELECT max(\"Count\") FROM \"Lens\""), {});
    qint64 next = highest.Fields(0).toLongLong();
    QString numbers;
    for (int sale = 0; sale < buyersSales; ++sale) {
        ++next;
        dbCorvane.Execute(
            QStringLiteral("INSERT INTO \"Lens\" (\"Count\", \"Name\", \"Date\", \"Speciality\", \"Eye\", "
                           "\"number\", \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", "
                           "\"Cost price\", \"Price\", \"Doctor\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {dao::Value(next), buyer, firstDay.addDays(30 * sale), dao::Value::integer(speciality),
             QStringLiteral("R&L"), QStringLiteral("2"), QStringLiteral("Firm %1").arg(sale % 40),
             stockLens(sale + 1), QStringLiteral("-2.5"), QStringLiteral("14"), QStringLiteral("Blue"),
             QStringLiteral("100,00"), QStringLiteral("250,50"), QStringLiteral("Dr. Kaya")});
        numbers += QString::number(next) + u';';
    }
    dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\", "
                                     "\"Last Visit Date\") VALUES (?, ?, ?, ?)"),
                      {dao::Value(buyersKey()), dao::Value(qint64(buyersSales)), dao::Value(numbers),
                       dao::Value(firstDay.addDays(30 * (buyersSales - 1)))});
    work.Commit();
}

void prepareLensBench()
{
    fillLenses();
    addBuyersSales();
    bransturu = speciality;
    aktifbrans = section;
    benchfixtures::putOnCard(buyer);
}

QString textColumn(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Every column of every row as text; the number of rows.
int readRows(sqlite3_stmt* statement)
{
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            QString text = textColumn(statement, column);
            benchmark::DoNotOptimize(text);
        }
        ++rows;
    }
    sqlite3_reset(statement);
    return rows;
}

// The window as the user waits for it: loaded, shown, and both grids painted.
void BM_App_OpenLensWindow(benchmark::State& state)
{
    benchfixtures::PaintWatch watch;
    for (auto _ : state) {
        frmlens& window = ui::Windows::get<frmlens>();
        watch.forget();
        watch.watch(*window.msgrid1->viewport());
        watch.watch(*window.msgrid2->viewport());
        window.show();
        const bool painted = benchfixtures::untilPainted(watch, {window.msgrid1->viewport(), window.msgrid2->viewport()});
        state.PauseTiming();
        // The stock lines not shown join while the window is idle.
        benchfixtures::runIdleWork();
        if (!painted || window.msgrid1->Rows() != buyersSales + 1 || window.msgrid2->Rows() < stockLines + 1) {
            state.SkipWithError(painted ? "the sales or the stock were not listed" : "the window did not paint");
            break;
        }
        benchfixtures::closeWindow<frmlens>();
        state.ResumeTiming();
    }
}

// The same reads on SQLite: the buyer's "Lens\" row, the sales it names by date, the stock
// lines the window reads at its opening (the first 64 by number; the others join while it is
// idle) and the doctors by name.
void BM_Raw_OpenLensWindow(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?1");
    sqlite3_stmt* stock = raw.prepare("SELECT \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", "
                                      "\"Price\", \"Stock\", \"Count\" FROM \"Lens Stock\" ORDER BY \"Count\" LIMIT 64");
    sqlite3_stmt* doctors = raw.prepare("SELECT \"Doctor\" FROM \"Doctors\" ORDER BY \"Doctor\"");
    const QByteArray key = buyersKey().toUtf8();
    int listed = 0;
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_step(index);
        const QStringList pieces = textColumn(index, 0).split(u';', Qt::SkipEmptyParts);
        sqlite3_reset(index);
        QStringList places;
        for (qsizetype i = 0; i < pieces.size(); ++i)
            places << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("SELECT \"Date\", \"Eye\", \"Dioptr\", \"Diameter\", "
                                              "\"Color\", \"Firm\", \"Lens\", \"Price\", \"number\", "
                                              "\"Count\" FROM \"Lens\" WHERE \"Count\" IN (%1) ORDER BY \"Date\"")
                                   .arg(places.join(u','))
                                   .toUtf8();
        sqlite3_stmt* sales = raw.prepare(sql.constData());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            sqlite3_bind_int64(sales, int(i + 1), pieces[i].toLongLong());
        listed = readRows(sales);
        sqlite3_finalize(sales);
        readRows(stock);
        readRows(doctors);
    }
    if (listed != buyersSales)
        state.SkipWithError("the sales were not read");
    for (sqlite3_stmt* statement : {index, stock, doctors})
        sqlite3_finalize(statement);
}

lens::LensSale newSale(int line)
{
    lens::LensSale sale;
    sale.eye = QStringLiteral("R&L");
    sale.number = QStringLiteral("1");
    sale.firm = QStringLiteral("Firm %1").arg(line % 40);
    sale.lens = stockLens(line);
    sale.dioptr = QStringLiteral("-2.5");
    sale.diameter = QStringLiteral("14");
    sale.color = QStringLiteral("Blue");
    sale.costPrice = QStringLiteral("100,00");
    sale.price = QStringLiteral("250,50");
    sale.name = benchfixtures::personName(42);
    sale.doctor = QStringLiteral("Dr. Kaya");
    sale.date = QDate(2024, 5, 6);
    sale.speciality = speciality;
    return sale;
}

void BM_App_SaveSaleFromStock(benchmark::State& state)
{
    int line = 0;
    for (auto _ : state) {
        line = line % stockLines + 1;
        if (lens::saveNewSale(dbCorvane, newSale(line), line).outcome != lens::SaleOutcome::Saved)
            state.SkipWithError("the sale was not saved");
    }
}

// The same work on SQLite: the stock line read and lowered, the highest number read and the
// sale inserted under the next one, in one immediate transaction.
void BM_Raw_SaveSaleFromStock(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* stock = raw.prepare("SELECT \"Stock\" FROM \"Lens Stock\" WHERE \"Count\" = ?1");
    sqlite3_stmt* lower = raw.prepare("UPDATE \"Lens Stock\" SET \"Stock\" = ?1 WHERE \"Count\" = ?2");
    sqlite3_stmt* highest = raw.prepare("SELECT MAX(\"Count\") FROM \"Lens\"");
    sqlite3_stmt* insert = raw.prepare(
        "INSERT INTO \"Lens\" (\"Count\", \"Name\", \"Date\", \"Speciality\", \"Eye\", \"number\", \"Firm\", "
        "\"Lens\", "
        "\"Dioptr\", \"Diameter\", \"Color\", \"Cost price\", \"Price\", \"Doctor\") VALUES (?1, 'Ali Yılmaz "
        "42', "
        "'2024-05-06 00:00:00', ?2, 'R&L', '1', 'Firm 1', ?3, '-2.5', '14', 'Blue', '100,00', '250,50', 'Dr. Kaya')");
    int line = 0;
    for (auto _ : state) {
        line = line % stockLines + 1;
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int(stock, 1, line);
        sqlite3_step(stock);
        const double left = sqlite3_column_double(stock, 0) - 1;
        sqlite3_reset(stock);
        const QByteArray leftText = QByteArray::number(qint64(left));
        sqlite3_bind_text(lower, 1, leftText.constData(), int(leftText.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(lower, 2, line);
        sqlite3_step(lower);
        sqlite3_reset(lower);
        sqlite3_step(highest);
        const qint64 next = sqlite3_column_int64(highest, 0) + 1;
        sqlite3_reset(highest);
        const QByteArray lensName = stockLens(line).toUtf8();
        sqlite3_bind_int64(insert, 1, next);
        sqlite3_bind_int(insert, 2, speciality);
        sqlite3_bind_text(insert, 3, lensName.constData(), int(lensName.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE)
            state.SkipWithError("the raw insert failed");
        sqlite3_reset(insert);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : {stock, lower, highest, insert})
        sqlite3_finalize(statement);
}

LensCriteria allSales()
{
    LensCriteria criteria;
    criteria.dateRange = std::make_pair(firstDay, firstDay.addYears(20));
    return criteria;
}

void BM_App_SearchAllSales(benchmark::State& state)
{
    const LensCriteria criteria = allSales();
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<FoundLensSale> sales = findLensSales(criteria, Folding::Turkish, speciality);
        found = sales.size();
        benchmark::DoNotOptimize(lensTotals(sales));
    }
    state.counters["found"] = double(found);
}

// "Find" pressed with every sale's dates and every column chosen, until the list has painted;
// what the list does when idle afterwards runs outside the timing (its longest turn a counter).
void BM_App_ListAllSales(benchmark::State& state)
{
    frmsearchlens& window = ui::Windows::get<frmsearchlens>();
    window.show();
    window.ChkTariharalığı->setChecked(true);
    window.dpt1->setDate(allSales().dateRange->first);
    window.dpt2->setDate(allSales().dateRange->second);
    for (QCheckBox* column : {window.LDoktor, window.LFirma1, window.LLens1, window.LMaliyet1, window.LFiyat1})
        column->setChecked(true);
    benchfixtures::PaintWatch watch;
    watch.watch(*window.lstbul->viewport());
    int listed = 0;
    double longestIdle = 0;
    bool hidden = false;
    for (auto _ : state) {
        state.PauseTiming();
        window.butbul->setEnabled(true);
        benchfixtures::runIdleWork();
        watch.forget();
        state.ResumeTiming();
        window.butbul->click();
        // A window that leaves its list below its edge (as builds before did) paints nothing
        // of it: the event loop then runs until the list's layout is done.
        QCoreApplication::sendPostedEvents();
        bool painted = true;
        if (window.lstbul->visibleRegion().isEmpty()) {
            QCoreApplication::processEvents();
            hidden = true;
        } else {
            painted = benchfixtures::untilPainted(watch, {window.lstbul->viewport()});
        }
        state.PauseTiming();
        if (!painted) {
            state.SkipWithError("the list did not paint");
            break;
        }
        listed = window.lstbul->ItemCount();
        longestIdle = std::max(longestIdle, benchfixtures::runIdleWork());
        state.ResumeTiming();
    }
    state.counters["found"] = double(listed - 1);
    state.counters["idle_turn_ms"] = longestIdle;
    state.counters["list_hidden"] = hidden ? 1 : 0;
    benchfixtures::closeWindow<frmsearchlens>();
}

void readAllSales(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* rows = raw.prepare(
        "SELECT \"Count\", \"Date\", \"Name\", \"Doctor\", \"Firm\", \"Lens\", \"Cost price\", \"Price\" "
        "FROM \"Lens\" WHERE \"Speciality\" = ?1 ORDER BY \"Date\", \"Count\"");
    sqlite3_bind_int(rows, 1, speciality);
    int found = 0;
    for (auto _ : state)
        found = readRows(rows);
    state.counters["found"] = found;
    sqlite3_finalize(rows);
}

void BM_Raw_SearchAllSales(benchmark::State& state)
{
    readAllSales(state);
}
// The list's floor: the same rows read, which the list shows.
void BM_Raw_ListAllSales(benchmark::State& state)
{
    readAllSales(state);
}

BENCHMARK(BM_App_OpenLensWindow)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_OpenLensWindow)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_SaveSaleFromStock)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_SaveSaleFromStock)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_SearchAllSales)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_SearchAllSales)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_ListAllSales)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_ListAllSales)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(
        argc, argv, clinic,
        {.prepare = prepareLensBench,
         .report =
             [](const benchfixtures::RatioReporter& reporter) {
                 reporter.printRatios("App", "program");
                 benchfixtures::printGrowth(
                     reporter, qEnvironmentVariable("BENCH_GROWTH_FILE", QStringLiteral("/tmp/corvane-bench-lens.txt")),
                     saleCount, "sales");
             }});
}
