// The program's start on a large clinic's data folder (100,000 persons, a million
// examinations): opening the person and main databases with all their recordsets and the
// settings file, and the visit-index rebuild over every examination; and making the databases
// on an empty folder. Beside each, the same files read straight through SQLite. The data
// folder is built once and kept in /tmp/corvane-bench-data between runs.

#include "BenchFixtures.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/FeeConversion.h"
#include "data/VisitIndex.h"
#include "platform/ui/Windows.h"
#include "windowkit/frmtamir.h"

#include <QApplication>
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

// A workstation's first start on an empty data folder: both databases made with every table of
// the program.
void BM_Start_MakeAllDatabases(benchmark::State& state)
{
    const QByteArray kept = qgetenv("CORVANE_HOME");
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir empty;
        qputenv("CORVANE_HOME", empty.path().toUtf8());
        state.ResumeTiming();
        if (!veritabanlariniac())
            state.SkipWithError("the databases could not be made");
        state.PauseTiming();
        closeDatabases();
        state.ResumeTiming();
    }
    qputenv("CORVANE_HOME", kept);
}
BENCHMARK(BM_Start_MakeAllDatabases)->Unit(benchmark::kMillisecond)->Iterations(10);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
