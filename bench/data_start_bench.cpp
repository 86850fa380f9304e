// The program's start on a large clinic's data folder (100,000 persons, a million
// examinations): opening the person and main databases with all their recordsets and the
// settings file, and the visit-index rebuild over every examination; and making the databases
// on an empty folder. Beside each, the same files read straight through SQLite. The data
// folder is built once and kept in /tmp/corvane-bench-data between runs.

#include "BenchFixtures.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/FeeConversion.h"
#include "data/VisitIndex.h"
#include "platform/ui/Windows.h"
#include "windowkit/frmtamir.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-data"));
    if (qEnvironmentVariableIntValue("BENCH_PERSONS") > 0)
        folder.personCount = qEnvironmentVariableIntValue("BENCH_PERSONS");
    if (qEnvironmentVariableIntValue("BENCH_EXAMS") > 0)
        folder.examCount = qEnvironmentVariableIntValue("BENCH_EXAMS");
    return folder;
}();
const QString& benchFolder = clinic.folder;

void ensureFixture()
{
    benchfixtures::ensureClinicFolder(clinic);
}

void BM_Start_OpenAllDatabases(benchmark::State& state)
{
    ensureFixture();
    for (auto _ : state) {
        if (!veritabanlariniac())
            state.SkipWithError("the databases could not be opened");
        state.PauseTiming();
        closeDatabases();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Start_OpenAllDatabases)->Unit(benchmark::kMillisecond)->Iterations(20);

// SQLite's count of the write transactions committed to a database file, from its header.
double committedTransactions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(28);
    if (header.size() < 28)
        return 0;
    return double(quint32(quint8(header[24])) << 24 | quint32(quint8(header[25])) << 16 |
                  quint32(quint8(header[26])) << 8 | quint32(quint8(header[27])));
}

const char* const madeFiles[] = {"Personal.mdb", "Corvane.mdb"};

// A workstation's first start on an empty data folder: both databases made with every table of
// the program. The counter gives the transactions committed to the two files.
void BM_Start_MakeAllDatabases(benchmark::State& state)
{
    const QByteArray kept = qgetenv("CORVANE_HOME");
    double transactions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir empty;
        qputenv("CORVANE_HOME", empty.path().toUtf8());
        state.ResumeTiming();
        if (!veritabanlariniac())
            state.SkipWithError("the databases could not be made");
        state.PauseTiming();
        closeDatabases();
        transactions = 0;
        for (const char* name : madeFiles)
            transactions += committedTransactions(empty.path() + QStringLiteral("/Data/") + QString::fromLatin1(name));
        state.ResumeTiming();
    }
    state.counters["transactions"] = transactions;
    qputenv("CORVANE_HOME", kept);
}
BENCHMARK(BM_Start_MakeAllDatabases)->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor of a first start: the same tables and indexes (the statements SQLite keeps for the
// files the program made) made straight on SQLite in two new files, one transaction each.
void BM_Raw_MakeAllDatabases(benchmark::State& state)
{
    const QByteArray kept = qgetenv("CORVANE_HOME");
    QTemporaryDir made;
    qputenv("CORVANE_HOME", made.path().toUtf8());
    if (!veritabanlariniac())
        state.SkipWithError("the databases could not be made");
    closeDatabases();
    qputenv("CORVANE_HOME", kept);
    std::vector<std::vector<QByteArray>> schemas;
    for (const char* name : madeFiles) {
        benchfixtures::RawConnection file(made.path() + QStringLiteral("/Data/") + QString::fromLatin1(name));
        sqlite3_stmt* statements = file.prepare("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
        std::vector<QByteArray>& schema = schemas.emplace_back();
        while (sqlite3_step(statements) == SQLITE_ROW)
            schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statements, 0)));
        sqlite3_finalize(statements);
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir empty;
        state.ResumeTiming();
        for (std::size_t i = 0; i < schemas.size(); ++i) {
            const QString path = empty.path() + QStringLiteral("/") + QString::fromLatin1(madeFiles[i]);
            QFile(path).open(QIODevice::WriteOnly);
            benchfixtures::RawConnection file(path);
            sqlite3_exec(file.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const QByteArray& sql : schemas[i])
                sqlite3_exec(file.db, sql.constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(file.db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}
BENCHMARK(BM_Raw_MakeAllDatabases)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same two files opened through SQLite, with their schema read.
void BM_Raw_OpenBothFiles(benchmark::State& state)
{
    ensureFixture();
    for (auto _ : state) {
        for (const char* name : {"Personal.mdb", "Corvane.mdb"}) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(qPrintable(benchFolder + QStringLiteral("/Data/") + QString::fromLatin1(name)),
                            &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
        }
    }
}
BENCHMARK(BM_Raw_OpenBothFiles)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_VisitRebuild_Examinations(benchmark::State& state)
{
    ensureFixture();
    if (!veritabanlariniac()) {
        state.SkipWithError("the databases could not be opened");
        return;
    }
    aktifbrans = QStringLiteral("GenMed");
    int rows = 0;
    for (auto _ : state)
        rows = rebuildVisitIndex(QStringLiteral("Physical Exam"), QStringLiteral("\\"), true);
    state.counters["visit rows"] = rows;
    closeDatabases();
}
BENCHMARK(BM_VisitRebuild_Examinations)->Unit(benchmark::kSecond)->Iterations(2);

// The person-record repair over every examination: every examined person has a card, so the
// run reads and looks up only.
void BM_PersonRepair_Examinations(benchmark::State& state)
{
    ensureFixture();
    if (!veritabanlariniac()) {
        state.SkipWithError("the databases could not be opened");
        return;
    }
    for (auto _ : state) {
        frmtamir& window = ui::Windows::get<frmtamir>();
        window.Command1_Click();
        if (window.Label1->text() != QStringLiteral("0"))
            state.SkipWithError("the fixture lacks cards");
        ui::unload(&window);
    }
    closeDatabases();
}
BENCHMARK(BM_PersonRepair_Examinations)->Unit(benchmark::kSecond)->Iterations(2);

// The old-fee conversion over every examination; the fixture's fees are current ones, so the
// run reads only.
void BM_FeeConversion_NothingOld(benchmark::State& state)
{
    ensureFixture();
    if (!veritabanlariniac()) {
        state.SkipWithError("the databases could not be opened");
        return;
    }
    for (auto _ : state) {
        ucretmetni = QStringLiteral("150,00");
        if (!ucretleridonustur())
            state.SkipWithError("the conversion failed");
    }
    closeDatabases();
}
BENCHMARK(BM_FeeConversion_NothingOld)->Unit(benchmark::kSecond)->Iterations(2);

// The read half of the rebuild straight through SQLite: the three fields of every examination
// in record-number order.
void BM_Raw_ReadExaminationsInOrder(benchmark::State& state)
{
    ensureFixture();
    sqlite3* db = nullptr;
    sqlite3_open_v2(qPrintable(benchFolder + QStringLiteral("/Data/Corvane.mdb")), &db,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT Name, Date, Count FROM \"Physical Exam\" ORDER BY Count", -1,
                           &statement, nullptr);
        qint64 sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            sum += sqlite3_column_bytes(statement, 0) + sqlite3_column_int64(statement, 2);
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close_v2(db);
}
BENCHMARK(BM_Raw_ReadExaminationsInOrder)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Start", "program");
    benchmark::Shutdown();
    return 0;
}
