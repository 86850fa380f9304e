// The main window's everyday paths on a large clinic's data folder: 100,000 persons and a
// million examinations over about three years (a thousand a day, half of them in General
// Medicine, the rest in four other specialities). Each path runs through the program
// (BM_App_*) and as the same query prepared straight on SQLite (BM_Raw_*); loading a person is
// also set against the card's controls alone given the same values (BM_Controls_*). The ratios
// are printed at the end. The data folder is built once and kept in the folder named by
// BENCH_DATA_FOLDER (default /tmp/corvane-bench-app-paths).
//
// Loading a person is also taken apart (BM_LoadPart_*): each step it takes besides setting
// the card's controls, run alone on the same persons, so the figures show where its time goes.
//
// Find-as-you-type over the person index is measured by dao_bench (PrefixWalk20): the program
// runs the same Seek and MoveNext on its held person recordset.

#include "BenchFixtures.h"
#include "CardValues.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/VisitIndex.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Windows.h"
#include "services/ExamButtonPicture.h"
#include "services/WorkstationSlots.h"
#include "services/gunlukhastalistesi.h"
#include "services/hastayiyukle.h"
#include "services/yashesapla.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using benchfixtures::mainWindow;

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

// Runs `step` on every turn of the benchmark with the person of that turn.
template <typename Step> void forEachTurn(benchmark::State& state, Step step)
{
    size_t i = 0;
    for (auto _ : state)
        step(personAt(i++));
}

void BM_App_LoadPerson(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    forEachTurn(state, [&](const QString& person) {
        hastaadi = person;
        hastayiyukle(main);
    });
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

// The card's own cost: the same controls given the same values as loading leaves them (see
// CardValues.h), those of the first persons of the loading sequence.
std::vector<QString> firstPersonsLoaded()
{
    std::vector<QString> persons;
    for (size_t i = 0; i < 256; ++i)
        persons.push_back(personAt(i));
    return persons;
}

void BM_Controls_LoadPerson(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    static const benchfixtures::BoxValues values = benchfixtures::cardValues(main, firstPersonsLoaded());
    size_t i = 0;
    for (auto _ : state)
        values.show(i++);
    state.counters["controls"] = double(values.boxCount());
}

// The steps of loading a person, each alone.

// The busy test: the other workstations' slots in Data/net.dat.
void BM_LoadPart_BusyCheck(benchmark::State& state)
{
    forEachTurn(state,
                [](const QString& person) { benchmark::DoNotOptimize(isPersonBusyElsewhere(person)); });
}

// The seek of the person's card through the held person recordset.
void BM_LoadPart_PersonSeek(benchmark::State& state)
{
    forEachTurn(state, [&](const QString& person) {
        rsIDCard.Seek(QStringLiteral("="), dao::Value(person));
        if (rsIDCard.NoMatch())
            state.SkipWithError("not found");
    });
}

// Today's date in the short form, as the age is worked out at.
void BM_LoadPart_Today(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(basic::shortDateText(basic::Date()));
}

// One read of the settings store: the language, as every caption reads it.
void BM_LoadPart_SettingsRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                                      QStringLiteral("Language")));
}

// The age caption: its text in the user's language and the age of a year of birth.
void BM_LoadPart_AgeCaption(benchmark::State& state)
{
    dogumbilgisi = QStringLiteral("1970");
    hesaptarihi = basic::shortDateText(basic::Date());
    for (auto _ : state)
        benchmark::DoNotOptimize(dilmetni(QStringLiteral("yasi")) + QStringLiteral(" :  ") + yashesapla());
}

// The person's name written into this workstation's slot.
void BM_LoadPart_SlotWrite(benchmark::State& state)
{
    forEachTurn(state, [](const QString& person) { writeLoadedPersonToSlot(person); });
}

// The visit-index seek and the examination button's picture.
void BM_LoadPart_VisitPicture(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    forEachTurn(state, [&](const QString& person) {
        hastaadi = person;
        muayeneresmiayarla(main);
    });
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

// Loading is set against the controls alone by the medians of many short runs, taken in
// turns with the other benchmarks (see main), so both sides meet the same load of the machine.
BENCHMARK(BM_App_LoadPerson)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(15)->ReportAggregatesOnly();
BENCHMARK(BM_Raw_LoadPerson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Controls_LoadPerson)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(15)->ReportAggregatesOnly();
BENCHMARK(BM_LoadPart_BusyCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPart_PersonSeek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPart_Today)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPart_SettingsRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPart_AgeCaption)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPart_SlotWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPart_VisitPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_App_DailyList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raw_DailyList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The repetitions of all benchmarks run in a shuffled order unless the command line says
    // otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(argv + 1, argv + argc, [](const char* argument) {
            return std::string_view(argument).starts_with("--benchmark_enable_random_interleaving");
        }))
        arguments.insert(arguments.begin() + 1, interleaving);
    argc = int(arguments.size());
    argv = arguments.data();

    benchfixtures::MainWindowRun run;
    run.report = [](const benchfixtures::RatioReporter& reporter) {
        reporter.printRatios("App", "program");
        reporter.printRatios("App", "program", "Controls", "controls alone");
    };
    // A clinic's visit index holds a row for each person examined in the speciality, which
    // the examination button's picture looks up on every load. The folder's examinations are
    // indexed once, by the program's own rebuild, when the first person's row is missing.
    run.prepare = [] {
        rsVisit.Seek(QStringLiteral("="), dao::Value(aktifbrans + QLatin1Char('\\') + personAt(0)));
        if (rsVisit.NoMatch())
            rebuildVisitIndex(QStringLiteral("Physical Exam"), QStringLiteral("\\"), true);
    };
    run.answerDialogs = false;
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, run);
}
