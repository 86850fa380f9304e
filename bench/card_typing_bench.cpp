// Typing in the card's name box as the registry grows: a registry of BENCH_PERSONS persons
// (10,000, 100,000 or 1,000,000; default 100,000), a fifth of whom begin with "A" ("Ali" and
// "Ayşe"), a tenth with "Ay". Each keystroke is timed as the user waits for it: the text set,
// the name box's key handler, the lookup of the next timer tick, and the event loop run until
// the box and the list (or the card under a closed list) have painted, the window shown on the
// screen. What the list does afterwards while the event loop is idle is let run outside the
// timing before the next keystroke: its longest turn is a counter (a key typed meanwhile waits
// at most that long), the time of all its turns another.
//
//   FirstLetter   "a" typed into the empty box
//   SecondLetter  "ay" from the list of "a"
//   Erased        the box emptied from the list of "a" (the list closed)
//   PageDownBeforeIdle, EndBeforeIdle  Page Down or End in the list of "a" at once after it
//                 shows, before the event loop has been idle (the highlight in the list)
//
// Each beside BM_Raw_* (the names of the stretch read straight on SQLite into texts, what
// reading every name at once cannot go below) and BM_Floor_* (the first screenful of the
// stretch read on SQLite and painted in a bare eight-row list: what showing the list cannot go
// below). Each run appends its medians to the file named by BENCH_GROWTH_FILE (default
// /tmp/corvane-bench-card-typing.txt) and prints the growth from the smaller sizes found there,
// so three runs at 10,000, 100,000 and 1,000,000 persons print the growth per step.
//
// The data folder of each size is built once and kept in BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-card-typing-<persons>).

#include "BenchFixtures.h"
#include "GrowthFile.h"
#include "MainWindowBench.h"
#include "PaintWait.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using benchfixtures::mainWindow;

const int persons = qEnvironmentVariableIntValue("BENCH_PERSONS") > 0
                        ? qEnvironmentVariableIntValue("BENCH_PERSONS")
                        : 100000;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER",
                                         QStringLiteral("/tmp/corvane-bench-card-typing-%1").arg(persons));
    folder.personCount = persons;
    folder.examCount = 1000;
    return folder;
}();

using benchfixtures::PaintWatch;
using benchfixtures::runIdleWork;
using benchfixtures::untilPainted;

// One keystroke: the box's text as typed, its key handler and the next tick's lookup, until
// the box and the list (or, the list closed, the card under it) have painted.
int keystroke(const QString& text)
{
    static PaintWatch& watch = [] () -> PaintWatch& {
        auto* made = new PaintWatch;
        made->setParent(&mainWindow());
        made->watch(*mainWindow().Txtİsim);
        made->watch(*mainWindow().Lstdat->viewport());
        made->watch(*mainWindow().Lstdat->parentWidget());
        return *made;
    }();
    FrmMain& main = mainWindow();
    watch.forget();
    main.Txtİsim->setText(text);
    main.Txtİsim_KeyUp();
    main.Timer1_Timer();
    const QWidget* list = main.Lstdat->isVisible() ? main.Lstdat->viewport() : main.Lstdat->parentWidget();
    if (!untilPainted(watch, {main.Txtİsim, list}))
        return -1;
    return main.Lstdat->isVisible() ? int(main.Lstdat->count()) : 0;
}

void typeFrom(benchmark::State& state, const QString& before, const QString& typed, bool listShown)
{
    FrmMain& main = mainWindow();
    double longestIdle = 0;
    double idleTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!main.Txtİsim->text().isEmpty())
            keystroke(QString());
        if (!before.isEmpty())
            keystroke(before);
        runIdleWork();
        state.ResumeTiming();
        const int shown = keystroke(typed);
        state.PauseTiming();
        if (shown < 0)
            state.SkipWithError("the keystroke was not painted");
        else if ((shown > 0) != listShown)
            state.SkipWithError("the list is not as the keystroke leaves it");
        longestIdle = std::max(longestIdle, runIdleWork(&idleTotal));
        state.ResumeTiming();
    }
    state.counters["idle_turn_ms"] = longestIdle;
    state.counters["idle_ms"] = idleTotal / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    main.Yeni();
}

void BM_App_FirstLetter(benchmark::State& state)
{
    typeFrom(state, QString(), QStringLiteral("a"), true);
}
void BM_App_SecondLetter(benchmark::State& state)
{
    typeFrom(state, QStringLiteral("a"), QStringLiteral("ay"), true);
}
void BM_App_Erased(benchmark::State& state)
{
    typeFrom(state, QStringLiteral("a"), QString(), false);
}

// A key of the find list pressed in the name box at once after the first letter's list shows,
// before the event loop has been idle: the highlight moved and painted.
void pressInTheList(benchmark::State& state, Qt::Key key)
{
    FrmMain& main = mainWindow();
    PaintWatch watch;
    watch.watch(*main.Lstdat->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        if (!main.Txtİsim->text().isEmpty())
            keystroke(QString());
        runIdleWork();
        keystroke(QStringLiteral("a"));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(main.Txtİsim, &down);
        watch.forget();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(main.Txtİsim, &press);
        const bool painted = untilPainted(watch, {main.Lstdat->viewport()});
        state.PauseTiming();
        if (!painted || main.Lstdat->currentRow() <= 0)
            state.SkipWithError("the highlight did not move");
        runIdleWork();
        state.ResumeTiming();
    }
    main.Yeni();
}

void BM_App_EndBeforeIdle(benchmark::State& state)
{
    pressInTheList(state, Qt::Key_End);
}
void BM_App_PageDownBeforeIdle(benchmark::State& state)
{
    pressInTheList(state, Qt::Key_PageDown);
}

// The names the statement gives for the stretch from `from` to before `to`, as texts.
QStringList namesOf(sqlite3_stmt* rows, const char* from, const char* to)
{
    QStringList names;
    sqlite3_bind_text(rows, 1, from, -1, SQLITE_STATIC);
    sqlite3_bind_text(rows, 2, to, -1, SQLITE_STATIC);
    while (sqlite3_step(rows) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                                   sqlite3_column_bytes(rows, 0));
    sqlite3_reset(rows);
    return names;
}

// Every name of the stretch read on SQLite into texts.
void readStretch(benchmark::State& state, const char* from, const char* to)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* rows = raw.prepare("SELECT Name, \"Key\" FROM IDCard WHERE Name >= ? AND Name < ? ORDER BY Name");
    for (auto _ : state) {
        const QStringList names = namesOf(rows, from, to);
        if (names.isEmpty())
            state.SkipWithError("no names");
    }
    sqlite3_finalize(rows);
}

void BM_Raw_FirstLetter(benchmark::State& state)
{
    readStretch(state, "a", "b");
}
void BM_Raw_SecondLetter(benchmark::State& state)
{
    readStretch(state, "ay", "az");
}

// The first screenful read on SQLite and painted in a bare list of eight rows.
void showScreenful(benchmark::State& state, const char* from, const char* to)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* rows =
        raw.prepare("SELECT Name FROM IDCard WHERE Name >= ? AND Name < ? ORDER BY Name LIMIT 8");
    QListWidget list(mainWindow().Lstdat->parentWidget());
    list.setGeometry(mainWindow().Lstdat->geometry());
    list.show();
    PaintWatch watch;
    watch.watch(*list.viewport());
    untilPainted(watch, {list.viewport()});
    for (auto _ : state) {
        const QStringList names = namesOf(rows, from, to);
        watch.forget();
        list.clear();
        list.addItems(names);
        list.raise();
        untilPainted(watch, {list.viewport()});
    }
    sqlite3_finalize(rows);
}

void BM_Floor_FirstLetter(benchmark::State& state)
{
    showScreenful(state, "a", "b");
}
void BM_Floor_SecondLetter(benchmark::State& state)
{
    showScreenful(state, "ay", "az");
}
// Emptying the box on the bare list: the list cleared and hidden.
void BM_Floor_Erased(benchmark::State& state)
{
    QWidget& card = *mainWindow().Lstdat->parentWidget();
    QListWidget list(&card);
    list.setGeometry(mainWindow().Lstdat->geometry());
    PaintWatch watch;
    watch.watch(*list.viewport());
    watch.watch(card);
    for (auto _ : state) {
        state.PauseTiming();
        list.addItems(QStringList(8, QStringLiteral("Ali Yılmaz 1")));
        list.show();
        list.raise();
        untilPainted(watch, {list.viewport()});
        watch.forget();
        state.ResumeTiming();
        list.clear();
        list.hide();
        untilPainted(watch, {&card});
    }
}

BENCHMARK(BM_App_FirstLetter)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Raw_FirstLetter)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Floor_FirstLetter)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_App_SecondLetter)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Raw_SecondLetter)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Floor_SecondLetter)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_App_Erased)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_Floor_Erased)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_App_PageDownBeforeIdle)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_App_EndBeforeIdle)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(
        argc, argv, clinic,
        {.prepare =
             [] {
                 basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
                 mainWindow().show();
                 QCoreApplication::processEvents();
             },
         .report =
             [](const benchfixtures::RatioReporter& reporter) {
                 reporter.printRatios("App", "program");
                 reporter.printRatios("App", "program", "Floor", "floor");
                 benchfixtures::printGrowth(reporter,
                                            qEnvironmentVariable("BENCH_GROWTH_FILE",
                                                                 QStringLiteral("/tmp/corvane-bench-card-typing.txt")),
                                            persons, "persons");
             }});
}
