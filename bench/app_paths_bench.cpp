// The main window's everyday paths on a large clinic's data folder: 100,000 persons and a
// million examinations over about three years (a thousand a day, half of them in General
// Medicine, the rest in four other specialities). Each path runs through the program
// (BM_App_*) and as the same query prepared straight on SQLite (BM_Raw_*); the ratios are
// printed at the end. The data folder is built once and kept in /tmp/corvane-bench-app-paths.
//
// Find-as-you-type over the person index is measured by dao_bench (PrefixWalk20): the program
// runs the same Seek and MoveNext on its held person recordset.

#include "BenchFixtures.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "services/gunlukhastalistesi.h"
#include "services/hastayiyukle.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const qint16 generalMedicine = 20;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-app-paths"));
    folder.examsPerDay = 1000;
    folder.firstDay = QDate(2023, 1, 1);
    folder.specialities = {generalMedicine, 10, generalMedicine, 6, generalMedicine, 5, generalMedicine, 7};
    return folder;
}();

// A day in the middle of the three years.
const QDate listedDay = clinic.dayOf(clinic.examCount / 2);

// The person loaded on the i-th turn: spread over the whole index.
QString personAt(size_t i)
{
    return benchfixtures::personName(int((i * 7919) % size_t(clinic.personCount)));
}

FrmMain& mainWindow()
{
    return ui::Windows::get<FrmMain>();
}

void BM_App_LoadPerson(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    size_t i = 0;
    for (auto _ : state) {
        hastaadi = personAt(i++);
        hastayiyukle(main);
    }
    if (main.Txtİsim->text() != hastaadi)
        state.SkipWithError("the person was not loaded");
}

void BM_Raw_LoadPerson(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* statement = raw.prepare("SELECT * FROM IDCard WHERE Name = ?");
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray name = personAt(i++).toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_ROW)
            state.SkipWithError("not found");
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                  sqlite3_column_bytes(statement, column));
            benchmark::DoNotOptimize(text);
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void BM_App_DailyList(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    bransturu = generalMedicine;
    main.txttarih->setDate(listedDay);
    for (auto _ : state)
        gunlukhastalistesi(*main.Liste, main.txttarih->date());
    state.counters["lines"] = main.Liste->ItemCount();
}

void BM_Raw_DailyList(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* statement =
        raw.prepare("SELECT Name FROM \"Physical Exam\" WHERE Speciality = ? AND Date = ? ORDER BY Count");
    const QByteArray day = listedDay.toString(Qt::ISODate).toUtf8() + " 00:00:00";
    int lines = 0;
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, generalMedicine);
        sqlite3_bind_text(statement, 2, day.constData(), int(day.size()), SQLITE_TRANSIENT);
        QStringList names;
        while (sqlite3_step(statement) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                       sqlite3_column_bytes(statement, 0));
        sqlite3_reset(statement);
        lines = int(names.size());
    }
    state.counters["lines"] = lines;
}

BENCHMARK(BM_App_LoadPerson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raw_LoadPerson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_App_DailyList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raw_DailyList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings go to a folder of this run, never the user's.
    QTemporaryDir settings;
    qputenv("CORVANE_CONFIG", settings.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    benchfixtures::ensureClinicFolder(clinic);
    // Loading the main window opens the databases on the data folder, as the program's start does.
    if (!mainWindow().isLoaded()) {
        std::fprintf(stderr, "The main window did not load on %s\n", qPrintable(clinic.folder));
        return 1;
    }

    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("App", "program");
    ui::unload(&mainWindow());
    closeDatabases();
    benchmark::Shutdown();
    return 0;
}
