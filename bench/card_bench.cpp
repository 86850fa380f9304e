// The patient card on a large clinic's registry of 100,000 persons. Each path runs through the
// program (BM_App_*) and as the same work prepared straight on SQLite (BM_Raw_*); the ratios
// are printed at the end.
//
//   FindOneLetter  one letter typed into the name box ("a"), up to the list holding every
//                  name that begins with it (20,000 of them); BM_Part_FindOneLetterNamesOnly
//                  is the reading of those names alone, without the list box
//   FindTwoLetters two letters ("ay"), 10,000 names
//   FindName       a whole name, one person listed
//   Next           Next from a person: the following person loaded onto the card
//   Previous       the same backwards; for both steps BM_Floor_* is what no step can go
//                  below: the raw read of the neighbouring row and the card's controls set
//                  straight with Qt from the one person's values to the other's
//   SaveCard       a changed card saved (the row, the lookup values, the card reloaded)
//
// The data folder is built once (persons only; few examinations) and kept in the folder named
// by BENCH_DATA_FOLDER (default /tmp/corvane-bench-card).

#include "BenchFixtures.h"
#include "CardValues.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Windows.h"
#include "services/PersonIndex.h"
#include "services/hastayiyukle.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using benchfixtures::mainWindow;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-card"));
    folder.examCount = 1000;
    return folder;
}();

// The user types `text` into the name box and the next timer tick runs the lookup.
int typeAndTick(const QString& text)
{
    FrmMain& main = mainWindow();
    main.Txtİsim->setText(text);
    main.Txtİsim_KeyUp();
    main.Timer1_Timer();
    return main.Lstdat->count();
}

void findThroughProgram(benchmark::State& state, const QString& typed, int expected)
{
    mainWindow().Yeni();
    for (auto _ : state)
        if (typeAndTick(typed) != expected)
            state.SkipWithError("the list does not hold the expected names");
    mainWindow().Yeni();
}

// The same on SQLite: the stretch of the name index read in order into a list of names.
void findThroughSqlite(benchmark::State& state, const QString& typed, int expected)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* rows = raw.prepare("SELECT Name, \"Key\" FROM IDCard WHERE Name >= ? ORDER BY Name");
    const QByteArray key = typed.toUtf8();
    for (auto _ : state) {
        QStringList names;
        sqlite3_bind_text(rows, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), sqlite3_column_bytes(rows, 0));
            if (!name.startsWith(typed, Qt::CaseInsensitive))
                break;
            names << name;
        }
        sqlite3_reset(rows);
        if (names.size() != expected)
            state.SkipWithError("the list does not hold the expected names");
    }
    sqlite3_finalize(rows);
}

void BM_App_FindOneLetter(benchmark::State& state)
{
    findThroughProgram(state, QStringLiteral("a"), 20000);
}
void BM_Raw_FindOneLetter(benchmark::State& state)
{
    findThroughSqlite(state, QStringLiteral("a"), 20000);
}
// The registry's part of one letter: the names read from the index, without the list box.
void BM_Part_FindOneLetterNamesOnly(benchmark::State& state)
{
    for (auto _ : state)
        if (namesBeginningWith(QStringLiteral("a"), NameMatching::Turkish).size() != 20000)
            state.SkipWithError("the names are not the expected ones");
}

void BM_App_FindTwoLetters(benchmark::State& state)
{
    findThroughProgram(state, QStringLiteral("ay"), 10000);
}
void BM_Raw_FindTwoLetters(benchmark::State& state)
{
    findThroughSqlite(state, QStringLiteral("ay"), 10000);
}
void BM_App_FindName(benchmark::State& state)
{
    findThroughProgram(state, benchfixtures::personName(99991), 1);
}
void BM_Raw_FindName(benchmark::State& state)
{
    findThroughSqlite(state, benchfixtures::personName(99991), 1);
}

// Steps from a person in the middle of the registry, each time from the same one.
void stepThroughProgram(benchmark::State& state, bool back)
{
    const QString start = benchfixtures::personName(50000);
    FrmMain& main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        hastaadi = start;
        hastayiyukle(main);
        main.Eskialanmain();
        state.ResumeTiming();
        if (back)
            main.mnugeri_Click();
        else
            main.mnuileri_Click();
        if (main.Txtİsim->text() == start)
            state.SkipWithError("no step was made");
    }
    main.Yeni();
}

// The same on SQLite: the neighbouring row found through the index and read whole.
class NeighbourRead {
public:
    explicit NeighbourRead(bool back)
        : row_(raw_.prepare(back ? "SELECT * FROM IDCard WHERE Name < ? ORDER BY Name DESC LIMIT 1"
                                 : "SELECT * FROM IDCard WHERE Name > ? ORDER BY Name LIMIT 1"))
    {
    }
    ~NeighbourRead() { sqlite3_finalize(row_); }
    NeighbourRead(const NeighbourRead&) = delete;
    NeighbourRead& operator=(const NeighbourRead&) = delete;

    bool read()
    {
        sqlite3_bind_text(row_, 1, key_.constData(), int(key_.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(row_) == SQLITE_ROW;
        for (int column = 0; found && column < sqlite3_column_count(row_); ++column) {
            QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row_, column)),
                                             sqlite3_column_bytes(row_, column));
            benchmark::DoNotOptimize(text);
        }
        sqlite3_reset(row_);
        return found;
    }

private:
    benchfixtures::RawConnection raw_{clinic.dataFile("Personal.mdb")};
    sqlite3_stmt* row_;
    const QByteArray key_ = benchfixtures::personName(50000).toUtf8();
};

void stepThroughSqlite(benchmark::State& state, bool back)
{
    NeighbourRead neighbour(back);
    for (auto _ : state)
        if (!neighbour.read())
            state.SkipWithError("no row");
}

// The floor of a step: the neighbouring row read on SQLite as above, and the card's controls
// whose values differ between the person before the step and the person after it set straight
// with Qt (CardValues.h), the card's own change handlers kept out: what Qt must do at least.
void stepFloor(benchmark::State& state, bool back)
{
    const QString start = benchfixtures::personName(50000);
    FrmMain& main = mainWindow();
    const QString reached = browsePerson(start, back ? BrowseDirection::Previous : BrowseDirection::Next).name;
    benchfixtures::BoxValues values = benchfixtures::cardValues(main, {start, reached});
    values.silenceHandlers();
    NeighbourRead neighbour(back);
    for (auto _ : state) {
        state.PauseTiming();
        values.show(0);
        state.ResumeTiming();
        if (!neighbour.read())
            state.SkipWithError("no row");
        values.showChanges(0, 1);
    }
    main.Yeni();
}

void BM_App_Next(benchmark::State& state)
{
    stepThroughProgram(state, false);
}
void BM_Raw_Next(benchmark::State& state)
{
    stepThroughSqlite(state, false);
}
void BM_Floor_Next(benchmark::State& state)
{
    stepFloor(state, false);
}
void BM_App_Previous(benchmark::State& state)
{
    stepThroughProgram(state, true);
}
void BM_Raw_Previous(benchmark::State& state)
{
    stepThroughSqlite(state, true);
}
void BM_Floor_Previous(benchmark::State& state)
{
    stepFloor(state, true);
}

void BM_App_SaveCard(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    const QString person = benchfixtures::personName(777);
    hastaadi = person;
    hastayiyukle(main);
    main.Eskialanmain();
    int turn = 0;
    for (auto _ : state) {
        main.TxtAdres2->setText(QStringLiteral("Değişen adres %1").arg(turn++));
        if (!main.kayityap())
            state.SkipWithError("the card was not saved");
    }
    main.Yeni();
}

// The same on SQLite: the card's fields written into the row in one transaction.
void BM_Raw_SaveCard(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* update = raw.prepare(
        "UPDATE IDCard SET Name = ?1, \"Date of Birth\" = NULL, \"Year of Birth\" = '1970', Sex = '1', "
        "\"Blood Group\" = '', \"Place of Birth\" = '', Profession = '', \"Mothers Name\" = '', "
        "\"Fathers Name\" = '', \"ID Number\" = '', Address1 = ?2, Address2 = ?3, Address3 = '', Address4 = "
        "'', "
        "email = '', Telephone1 = '', Telephone2 = '', Mobil = '', Fax = '', Company = '', Personnel = '', "
        "\"Personnel Number\" = '', Relationship = '', Job = '', Notes = ?4, Adressing = '', Referance = '', "
        "Photo = '', \"Key\" = '', Option2 = '', Option3 = '' WHERE Name = ?1");
    const QByteArray name = benchfixtures::personName(778).toUtf8();
    const QByteArray first = QStringLiteral("Adres satırı 778").toUtf8();
    const QByteArray note = QStringLiteral("Not 778").toUtf8();
    int turn = 0;
    for (auto _ : state) {
        const QByteArray second = QStringLiteral("Değişen adres %1").arg(turn++).toUtf8();
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(update, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 2, first.constData(), int(first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 3, second.constData(), int(second.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 4, note.constData(), int(note.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(update) != SQLITE_DONE || sqlite3_changes(raw.db) != 1)
            state.SkipWithError("the row was not written");
        sqlite3_reset(update);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
}

// The keystroke as the user feels it: a letter typed, the command rule, and the lookup on the
// next tick, the longest of many.
void BM_App_WorstKeystroke(benchmark::State& state)
{
    FrmMain& main = mainWindow();
    main.Yeni();
    qint64 worst = 0;
    const QString typed = QStringLiteral("ayşe yılmaz 1");
    for (auto _ : state) {
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            typeAndTick(typed.left(length));
            worst = std::max(worst, timer.nsecsElapsed());
        }
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
    main.Yeni();
}

BENCHMARK(BM_App_FindOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_FindOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Part_FindOneLetterNamesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_FindTwoLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_FindTwoLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_FindName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_FindName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_Next)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_Next)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Next)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_Previous)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_Previous)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Previous)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveCard)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Raw_SaveCard)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_App_WorstKeystroke)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(
        argc, argv, clinic,
        {.prepare = [] { basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0))); },
         .report =
             [](const benchfixtures::RatioReporter& reporter) {
                 reporter.printRatios("App", "program");
                 reporter.printRatios("App", "program", "Floor", "floor");
             }});
}
