// The smoking clinic over a large clinic: BENCH_ATTEMPTS attempts (10,000, 100,000 or 1,000,000;
// default 100,000), five for each smoker, with 4 control visits each, the attempts spread over
// the last ten years, a calendar of 4 controls; the visits of the measured smoker's attempts each
// with a test result, a drug and a side effect. Each path runs through the program (BM_App_*)
// and as the same statements prepared straight on SQLite (BM_Raw_*); the ratios are printed at
// the end.
//
//   OpenVisits   the visit window opened on a smoker: the current attempt and its visit list
//   PickVisit    a visit of the list chosen and shown with its result, drug and side effect
//   SaveVisit    a visit's complaint changed and saved, the visit list read again
//   the follow-up lists and statistics over the whole file, as read (BM_App_DueControls ...)
//   and as the follow-up window's tab shows them, written into its grid (BM_App_...Window);
//   BM_AppRefreshed_... reads each list after another connection (another workstation) has
//   changed a visit in the file.
//
// As the user waits, until the window's grid has painted (BM_Painted_*, each beside
// BM_Floor_*: the rows it shows first read straight on SQLite and painted in a bare table of the
// grid's size, what showing them cannot go below):
//   FirstOpening       the follow-up window's first opening in a process, its list of due
//                      controls, then its tab of concluded attempts clicked. Only the first
//                      reading of a process is a first opening: run it alone, once a process
//                      (--benchmark_filter=FirstOpening)
//   OutcomesRefreshed  the outcome table shown, another workstation's write, the table asked
//                      for again
// Each run appends its medians to the file named by BENCH_GROWTH_FILE (default
// /tmp/corvane-bench-smoking-growth.txt) and prints the growth from the next smaller size found
// there, so runs at 10,000, 100,000 and 1,000,000 attempts print the growth per step.
//
// The data folder of each size is built once and kept in the folder named by BENCH_DATA_FOLDER
// (default /tmp/corvane-bench-smoking-<attempts>); remove it after the run.

#include "GrowthFile.h"
#include "MainWindowBench.h"
#include "PaintWait.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/TabStrip.h"
#include "platform/dao/Transaction.h"
#include "smoking/AttemptTally.h"
#include "smoking/FollowUp.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/SmokeDatabaseScope.h"
#include "smoking/frmsmoklist.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using benchfixtures::PaintWatch;
using benchfixtures::runIdleWork;

const int attemptCount = qEnvironmentVariableIntValue("BENCH_ATTEMPTS") > 0
                             ? qEnvironmentVariableIntValue("BENCH_ATTEMPTS")
                             : 100000;
constexpr int attemptsEach = 5;
const int smokerCount = attemptCount / attemptsEach;
constexpr int visitsEach = 4;
const QDate today(2024, 6, 15);

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER",
                                         QStringLiteral("/tmp/corvane-bench-smoking-%1").arg(attemptCount));
    folder.personCount = smokerCount;
    folder.examCount = 1000;
    return folder;
}();

QString smokeFile()
{
    return clinic.folder + QStringLiteral("/Data/Smoke.mdb");
}

// The smoker whose visit window is measured.
const int measuredSmoker = smokerCount * 617 / 1000;

// A day as the program stores one.
QByteArray storedDay(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
}

// Binds the values to the statement, steps it once and resets it.
void insert(sqlite3_stmt* statement, const std::vector<QByteArray>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(statement, int(i + 1), values[i].constData(), int(values[i].size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE)
        std::abort();
    sqlite3_reset(statement);
}

// The attempts and their visits; added once to the folder, straight on SQLite in one
// transaction, the file's own triggers keeping its tally of the attempts (the file made through
// the program's opening first). The newest attempt of a smoker is open, the earlier ones
// concluded, every third of them successful.
void fillSmokingClinic()
{
    const QString marker = clinic.folder + QStringLiteral("/Data/smoking-complete");
    if (QFile::exists(marker))
        return;
    {
        const smoking::SmokeDatabaseScope database;
        if (!database.isOpen())
            std::abort();
    }
    std::fprintf(stderr, "Filling %s with %d attempts ...\n", qPrintable(smokeFile()), attemptCount);
    benchfixtures::RawConnection raw(smokeFile());
    const auto exec = [&raw](const char* sql) {
        if (sqlite3_exec(raw.db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw.db));
            std::abort();
        }
    };
    exec("BEGIN IMMEDIATE");
    exec("INSERT INTO \"interval\" (\"inter_num\", \"count\", \"day\") VALUES (1, 1, 7), (2, 2, 14), (3, 3, 30), (4, 4, 60)");
    exec("INSERT INTO \"Test\" (\"test_num\", \"Test\", \"Unit\", \"number\") VALUES (1, 'Kotinin', 'ng/ml', 1)");
    exec("INSERT INTO \"Drug\" (\"drug_num\", \"drug\", \"dosage\") VALUES (1, 'Vareniklin', '1 mg')");
    exec("INSERT INTO \"Side_Effect\" (\"se_num\", \"se\", \"therapy\") VALUES (1, 'Bulantı', 'tok karnına')");
    sqlite3_stmt* card = raw.prepare("INSERT INTO \"Smoke\" (\"sm_num\", \"relapse\", \"name\", \"date0\", \"date1\", "
                                     "\"FTT\", \"FTTnum\", \"final\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* visit = raw.prepare("INSERT INTO \"Smoke_Control\" (\"smc_num\", \"sm_num\", \"date\", \"CO\", "
                                      "\"FVC\", \"FEV1\", \"PEF\") VALUES (?, ?, ?, ?, '4,1', '3,2', '510')");
    sqlite3_stmt* result = raw.prepare("INSERT INTO \"Resuld\" (\"sm_num\", \"smc_num\", \"test_num\", \"Resuld\") "
                                       "VALUES (?, ?, 1, '12')");
    sqlite3_stmt* drug = raw.prepare("INSERT INTO \"prescription\" (\"sm_num\", \"smc_num\", \"drug_num\", "
                                     "\"dosage\", \"number\") VALUES (?, ?, 1, '1 mg', '1')");
    sqlite3_stmt* effect = raw.prepare("INSERT INTO \"sec\" (\"sm_num\", \"smc_num\", \"se_num\", \"therapy\") "
                                       "VALUES (?, ?, 1, '')");
    qint64 visitNumber = 0;
    qint64 attempt = 0;
    for (int smoker = 0; smoker < smokerCount; ++smoker) {
        const QString name = benchfixtures::personName(smoker);
        for (int relapse = 1; relapse <= attemptsEach; ++relapse) {
            ++attempt;
            const bool current = relapse == attemptsEach;
            const QDate quit = today.addDays(-qint64((attempt * 37) % 3650));
            const char* final = current ? "" : (attempt % 3 == 0 ? "+" : "-");
            insert(card, {QByteArray::number(attempt), QByteArray::number(relapse),
                          (current ? name : name + QStringLiteral("(%1)").arg(relapse)).toUtf8(), "1990",
                          storedDay(quit), QByteArray::number(attempt % 12), "0000001000000000000", final});
            for (int each = 0; each < visitsEach; ++each) {
                ++visitNumber;
                const std::vector<QByteArray> keys = {QByteArray::number(attempt), QByteArray::number(visitNumber)};
                insert(visit, {keys[1], keys[0], storedDay(quit.addDays(each * 7)),
                               QByteArray::number((attempt + each) % 30)});
                if (smoker == measuredSmoker)
                    for (sqlite3_stmt* child : {result, drug, effect})
                        insert(child, keys);
            }
        }
    }
    for (sqlite3_stmt* statement : {card, visit, result, drug, effect})
        sqlite3_finalize(statement);
    exec("COMMIT");
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

// The number of the measured smoker's current attempt (the newest of the smoker's five) and of
// its first visit.
const qint64 measuredAttempt = qint64(measuredSmoker + 1) * attemptsEach;
const qint64 firstVisitOfAttempt = (measuredAttempt - 1) * visitsEach + 1;

QString measuredName()
{
    return benchfixtures::personName(measuredSmoker);
}

frmsmokcontrol& openVisitWindow()
{
    frmsmokcontrol& window = ui::Windows::get<frmsmokcontrol>();
    window.lblisim->setText(measuredName());
    return window;
}

void BM_App_OpenVisits(benchmark::State& state)
{
    benchfixtures::putOnCard(measuredName());
    for (auto _ : state) {
        frmsmokcontrol& window = openVisitWindow();
        if (window.lstdate->count() != visitsEach)
            state.SkipWithError("the attempt was not shown with its visits");
        state.PauseTiming();
        benchfixtures::closeWindow<frmsmokcontrol>();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_App_OpenVisits)->Unit(benchmark::kMillisecond);

// Chooses the visit in row `row` of the list, as a click does.
void pickVisit(frmsmokcontrol& window, int row)
{
    window.lstdate->setCurrentRow(row);
    window.lstdate_Click();
}

void BM_App_PickVisit(benchmark::State& state)
{
    benchfixtures::putOnCard(measuredName());
    frmsmokcontrol& window = openVisitWindow();
    window.Timer1_Timer();
    int row = 0;
    for (auto _ : state) {
        pickVisit(window, row);
        if (window.txtsmc_num->text().isEmpty())
            state.SkipWithError("no visit was shown");
        // The change timer's turn between two clicks: nothing changed, nothing to save.
        state.PauseTiming();
        window.Timer1_Timer();
        state.ResumeTiming();
        row = (row + 1) % visitsEach;
    }
    benchfixtures::closeWindow<frmsmokcontrol>();
}
BENCHMARK(BM_App_PickVisit)->Unit(benchmark::kMillisecond);

void BM_App_SaveVisit(benchmark::State& state)
{
    benchfixtures::putOnCard(measuredName());
    frmsmokcontrol& window = openVisitWindow();
    window.Timer1_Timer();
    pickVisit(window, 0);
    int saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.txtcomplain->setPlainText(QStringLiteral("öksürük %1").arg(++saved));
        window.Timer1_Timer();
        state.ResumeTiming();
        window.mnukaydet_Click();
        if (window.lstdate->count() != visitsEach)
            state.SkipWithError("the visit list was not read again");
    }
    benchfixtures::closeWindow<frmsmokcontrol>();
}
BENCHMARK(BM_App_SaveVisit)->Unit(benchmark::kMillisecond);

void BM_App_DueControls(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::dueControls(today, 30));
}
BENCHMARK(BM_App_DueControls)->Unit(benchmark::kMillisecond);

void BM_App_Concluded(benchmark::State& state)
{
    // Warm: opened once before, as the follow-up window's tab is opened again.
    benchmark::DoNotOptimize(smoking::concludedAttempts(QString()));
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::concludedAttempts(QString()));
}
BENCHMARK(BM_App_Concluded)->Unit(benchmark::kMillisecond);

void BM_App_DroppedOut(benchmark::State& state)
{
    // Warm: opened once before, as the follow-up window's tab is opened again.
    benchmark::DoNotOptimize(smoking::droppedOutAttempts(today));
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::droppedOutAttempts(today));
}
BENCHMARK(BM_App_DroppedOut)->Unit(benchmark::kMillisecond);

void BM_App_Participation(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::participationCounts(today));
}
BENCHMARK(BM_App_Participation)->Unit(benchmark::kMillisecond);

void BM_App_Outcomes(benchmark::State& state)
{
    // Warm: opened once before, as the follow-up window's tab is opened again.
    benchmark::DoNotOptimize(smoking::outcomeCounts());
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::outcomeCounts());
}
BENCHMARK(BM_App_Outcomes)->Unit(benchmark::kMillisecond);

// Another workstation's write between two readings: the CO of a concluded attempt's first visit
// changed between 5 and 25, which moves the attempt from one class of the outcome table to
// another and makes every kept list read what changed; and the unit of the catalogue's test
// changed between two units that differ in their letters, not only in their case (the column
// compares without regard to case, so a change of case alone would leave the row as it was).
bool writeElsewhere()
{
    benchfixtures::RawConnection other(smokeFile());
    sqlite3_busy_timeout(other.db, 5000);
    const auto changesOne = [&other](const char* sql) {
        return sqlite3_exec(other.db, sql, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(other.db) == 1;
    };
    return changesOne("UPDATE \"Smoke_Control\" SET \"CO\" = CASE WHEN \"CO\" = '25' THEN '5' ELSE '25' END "
                      "WHERE \"smc_num\" = 1") &&
           changesOne("UPDATE \"Test\" SET \"Unit\" = CASE WHEN \"Unit\" = 'ng/ml' THEN 'pg/ml' ELSE 'ng/ml' END "
                      "WHERE \"test_num\" = 1");
}

// Each list read once first, as the window had shown it before the other workstation wrote.
template <class Read> void runRefreshed(benchmark::State& state, Read read)
{
    benchmark::DoNotOptimize(read());
    for (auto _ : state) {
        state.PauseTiming();
        if (!writeElsewhere())
            state.SkipWithError("the other workstation could not write");
        state.ResumeTiming();
        benchmark::DoNotOptimize(read());
    }
}

void BM_AppRefreshed_Concluded(benchmark::State& state)
{
    runRefreshed(state, [] { return smoking::concludedAttempts(QString()); });
}
BENCHMARK(BM_AppRefreshed_Concluded)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AppRefreshed_DroppedOut(benchmark::State& state)
{
    runRefreshed(state, [] { return smoking::droppedOutAttempts(today); });
}
BENCHMARK(BM_AppRefreshed_DroppedOut)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AppRefreshed_Outcomes(benchmark::State& state)
{
    runRefreshed(state, [] { return smoking::outcomeCounts(); });
}
BENCHMARK(BM_AppRefreshed_Outcomes)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first reading of the lists in a sitting: every attempt read from the file, as the follow-up
// window's first opening reads them before it shows a list.
void BM_App_FirstReading(benchmark::State& state)
{
    if (!smoking::keepSmokeDatabaseOpen())
        state.SkipWithError("the smoking file could not be opened");
    for (auto _ : state) {
        smoking::AttemptTally tally;
        tally.refresh();
        if (tally.attempts().size() != std::size_t(smokerCount * attemptsEach))
            state.SkipWithError("not every attempt was read");
    }
}
BENCHMARK(BM_App_FirstReading)->Unit(benchmark::kMillisecond)->Iterations(5);

// How long a grid may take to paint at a million attempts before its wait counts as failed.
constexpr qint64 paintWaitMs = 10000;

// Runs the event loop until the widget has painted; false when it did not within 10 s.
bool untilPainted(const PaintWatch& watch, const QWidget& widget)
{
    return benchfixtures::untilPainted(watch, {&widget}, paintWaitMs);
}

// The follow-up window shown, its tab `tab` clicked, until its grid has painted.
bool clickTab(frmsmoklist& window, int tab, PaintWatch& watch)
{
    watch.forget();
    window.TabStrip1->setCurrentIndex(tab);
    return untilPainted(watch, *window.msgrid2->viewport());
}

constexpr int concludedTab = 1;
constexpr int statisticsTab = 3;

// The follow-up window's first opening in a process, as the user waits for it: the window loaded
// with its list of due controls and shown, painted, then its tab of concluded attempts clicked
// and painted. Run it alone, once a process (see the head of this file).
void BM_Painted_FirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        frmsmoklist& window = ui::Windows::get<frmsmoklist>();
        PaintWatch watch;
        watch.watch(*window.msgrid2->viewport());
        window.show();
        if (!untilPainted(watch, *window.msgrid2->viewport()) || !clickTab(window, concludedTab, watch))
            state.SkipWithError("the grid did not paint");
        if (window.msgrid2->Rows() < 2)
            state.SkipWithError("the grid holds no rows");
        state.PauseTiming();
        runIdleWork();
        benchfixtures::closeWindow<frmsmoklist>();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Painted_FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

// The outcome table shown; each turn another workstation writes (writeElsewhere) and the table is
// asked for again, as the user clicks its option, until the grid has painted.
void BM_Painted_OutcomesRefreshed(benchmark::State& state)
{
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    PaintWatch watch;
    watch.watch(*window.msgrid2->viewport());
    window.show();
    untilPainted(watch, *window.msgrid2->viewport());
    window.Opsonuclanan->setChecked(true);
    clickTab(window, statisticsTab, watch);
    runIdleWork();
    for (auto _ : state) {
        state.PauseTiming();
        if (!writeElsewhere())
            state.SkipWithError("the other workstation could not write");
        watch.forget();
        state.ResumeTiming();
        window.Opsonuclanan->click();
        if (!untilPainted(watch, *window.msgrid2->viewport()))
            state.SkipWithError("the grid did not paint");
        state.PauseTiming();
        runIdleWork();
        state.ResumeTiming();
    }
    benchfixtures::closeWindow<frmsmoklist>();
}
BENCHMARK(BM_Painted_OutcomesRefreshed)->Unit(benchmark::kMillisecond)->Iterations(10);

// A bare table of the grid's size and place in a window of the follow-up window's size.
struct BareTable {
    QWidget window;
    QTableWidget* table = new QTableWidget(&window);
    PaintWatch watch;

    BareTable()
    {
        frmsmoklist& model = ui::Windows::get<frmsmoklist>();
        window.resize(model.size());
        table->setGeometry(model.msgrid2->geometry());
        benchfixtures::closeWindow<frmsmoklist>();
        watch.watch(*table->viewport());
        window.show();
        untilPainted(watch, *table->viewport());
    }

    // Shows the rows in the table, until it has painted.
    void show(const std::vector<QStringList>& rows, int columns)
    {
        watch.forget();
        table->clear();
        table->setColumnCount(columns);
        table->setRowCount(int(rows.size()));
        for (int row = 0; row < int(rows.size()); ++row)
            for (int column = 0; column < rows[std::size_t(row)].size(); ++column)
                table->setItem(row, column, new QTableWidgetItem(rows[std::size_t(row)][column]));
        untilPainted(watch, *table->viewport());
    }
};

// The rows of a statement, each column as text.
std::vector<QStringList> readRows(sqlite3_stmt* statement)
{
    std::vector<QStringList> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                     sqlite3_column_bytes(statement, column));
    }
    sqlite3_reset(statement);
    return rows;
}

// The first opening's floor: the due controls (open attempts of the last months with their
// visits' count and last date) read and painted, then the first screenful of the concluded
// attempts by name read and painted.
void BM_Floor_FirstOpening(benchmark::State& state)
{
    BareTable bare;
    benchfixtures::RawConnection raw(smokeFile());
    sqlite3_stmt* due = raw.prepare(
        "SELECT s.\"name\", s.\"date1\", COUNT(*), MAX(c.\"date\") FROM \"Smoke\" AS s JOIN \"Smoke_Control\" AS c "
        "ON c.\"sm_num\" = s.\"sm_num\" WHERE s.\"final\" = '' AND s.\"date1\" >= ? GROUP BY s.\"sm_num\" "
        "ORDER BY s.\"name\", s.\"sm_num\"");
    sqlite3_stmt* concluded = raw.prepare(
        "SELECT s.\"name\", s.\"date1\", s.\"final\" FROM \"Smoke\" AS s WHERE TRIM(s.\"final\") <> '' "
        "ORDER BY s.\"name\", s.\"sm_num\" LIMIT 20");
    const QByteArray earliest = storedDay(today.addDays(-171));
    for (auto _ : state) {
        sqlite3_bind_text(due, 1, earliest.constData(), int(earliest.size()), SQLITE_STATIC);
        bare.show(readRows(due), 5);
        bare.show(readRows(concluded), 5);
    }
    sqlite3_finalize(due);
    sqlite3_finalize(concluded);
}
BENCHMARK(BM_Floor_FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

// The outcome table's floor: its 25 rows of 7 columns painted in the bare table.
void BM_Floor_OutcomesRefreshed(benchmark::State& state)
{
    BareTable bare;
    const std::vector<QStringList> rows(25, QStringList{QStringLiteral("Sigara (16-25)"), QStringLiteral("12345"),
                                                        QStringLiteral("33.33"), QStringLiteral("4115"),
                                                        QStringLiteral("33.33"), QStringLiteral("8230"),
                                                        QStringLiteral("66.67")});
    for (auto _ : state)
        bare.show(rows, 7);
}
BENCHMARK(BM_Floor_OutcomesRefreshed)->Unit(benchmark::kMillisecond)->Iterations(10);

// The follow-up window's tabs as the user sees them: the list or table read and written into
// the grid, the hidden persons' rows left out while the lock is closed.
void runListWindow(benchmark::State& state, void (frmsmoklist::*build)())
{
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.Combo1->setEditText(QStringLiteral("30"));
    for (auto _ : state) {
        (window.*build)();
        if (window.msgrid2->Rows() < 2)
            state.SkipWithError("the grid holds no rows");
    }
    benchfixtures::closeWindow<frmsmoklist>();
}

void BM_App_DueControlsWindow(benchmark::State& state)
{
    runListWindow(state, &frmsmoklist::Listeleriyaz);
}
BENCHMARK(BM_App_DueControlsWindow)->Unit(benchmark::kMillisecond);

void BM_App_ConcludedWindow(benchmark::State& state)
{
    runListWindow(state, &frmsmoklist::sonuclist);
}
BENCHMARK(BM_App_ConcludedWindow)->Unit(benchmark::kMillisecond);

void BM_App_DroppedOutWindow(benchmark::State& state)
{
    runListWindow(state, &frmsmoklist::takciklist);
}
BENCHMARK(BM_App_DroppedOutWindow)->Unit(benchmark::kMillisecond);

void BM_App_ParticipationWindow(benchmark::State& state)
{
    runListWindow(state, &frmsmoklist::istatistik);
}
BENCHMARK(BM_App_ParticipationWindow)->Unit(benchmark::kMillisecond);

void BM_App_OutcomesWindow(benchmark::State& state)
{
    runListWindow(state, &frmsmoklist::istsonuclanan);
}
BENCHMARK(BM_App_OutcomesWindow)->Unit(benchmark::kMillisecond);

void bindText(sqlite3_stmt* statement, int place, const QByteArray& text)
{
    sqlite3_bind_text(statement, place, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void readAll(sqlite3_stmt* statement)
{
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
    sqlite3_reset(statement);
}

// The same statements straight on SQLite, every row read.
void runRaw(benchmark::State& state, const char* sql, const std::vector<QString>& parameters)
{
    benchfixtures::RawConnection raw(smokeFile());
    sqlite3_stmt* statement = raw.prepare(sql);
    for (auto _ : state) {
        for (std::size_t i = 0; i < parameters.size(); ++i)
            bindText(statement, int(i + 1), parameters[i].toUtf8());
        readAll(statement);
    }
    sqlite3_finalize(statement);
}

QString dayText(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// The attempt found by the name, and its visit list.
void BM_Raw_OpenVisits(benchmark::State& state)
{
    benchfixtures::RawConnection raw(smokeFile());
    sqlite3_stmt* attempt = raw.prepare("SELECT * FROM \"Smoke\" WHERE \"name\" = ?");
    sqlite3_stmt* visits =
        raw.prepare("SELECT \"smc_num\", \"date\" FROM \"Smoke_Control\" WHERE \"sm_num\" = ? ORDER BY \"date\", \"smc_num\"");
    const QByteArray name = measuredName().toUtf8();
    for (auto _ : state) {
        bindText(attempt, 1, name);
        readAll(attempt);
        sqlite3_bind_int64(visits, 1, measuredAttempt);
        readAll(visits);
    }
    sqlite3_finalize(attempt);
    sqlite3_finalize(visits);
}
BENCHMARK(BM_Raw_OpenVisits)->Unit(benchmark::kMillisecond);

const char* const visitReads[] = {
    "SELECT * FROM \"Smoke_Control\" WHERE \"smc_num\" = ?",
    "SELECT \"res_num\", \"test_num\", \"Resuld\" FROM \"Resuld\" WHERE \"smc_num\" = ? ORDER BY \"res_num\"",
    "SELECT d.\"drug\", p.\"dosage\", p.\"number\" FROM \"prescription\" p JOIN \"Drug\" d ON d.\"drug_num\" = "
    "p.\"drug_num\" WHERE p.\"smc_num\" = ? ORDER BY p.\"presc_num\"",
    "SELECT e.\"se\", s.\"therapy\" FROM \"sec\" s JOIN \"Side_Effect\" e ON e.\"se_num\" = s.\"se_num\" "
    "WHERE s.\"smc_num\" = ? ORDER BY s.\"sec_num\"",
};

// The visit row with its result, drug and side effect.
void BM_Raw_PickVisit(benchmark::State& state)
{
    benchfixtures::RawConnection raw(smokeFile());
    std::vector<sqlite3_stmt*> reads;
    for (const char* sql : visitReads)
        reads.push_back(raw.prepare(sql));
    qint64 visit = 0;
    for (auto _ : state) {
        for (sqlite3_stmt* read : reads) {
            sqlite3_bind_int64(read, 1, firstVisitOfAttempt + visit);
            readAll(read);
        }
        visit = (visit + 1) % visitsEach;
    }
    for (sqlite3_stmt* read : reads)
        sqlite3_finalize(read);
}
BENCHMARK(BM_Raw_PickVisit)->Unit(benchmark::kMillisecond);

// The visit row written in a transaction, and the visit list read again.
void BM_Raw_SaveVisit(benchmark::State& state)
{
    benchfixtures::RawConnection raw(smokeFile());
    sqlite3_stmt* write = raw.prepare("UPDATE \"Smoke_Control\" SET \"complain\" = ?, \"edittime\" = ? WHERE \"smc_num\" = ?");
    sqlite3_stmt* visits =
        raw.prepare("SELECT \"smc_num\", \"date\" FROM \"Smoke_Control\" WHERE \"sm_num\" = ? ORDER BY \"date\", \"smc_num\"");
    int saved = 0;
    for (auto _ : state) {
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bindText(write, 1, QStringLiteral("öksürük %1").arg(++saved).toUtf8());
        bindText(write, 2, QByteArrayLiteral("2024-06-15 10:00:00"));
        sqlite3_bind_int64(write, 3, firstVisitOfAttempt);
        sqlite3_step(write);
        sqlite3_reset(write);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(visits, 1, measuredAttempt);
        readAll(visits);
    }
    sqlite3_finalize(write);
    sqlite3_finalize(visits);
}
BENCHMARK(BM_Raw_SaveVisit)->Unit(benchmark::kMillisecond);

void BM_Raw_DueControls(benchmark::State& state)
{
    runRaw(state, smoking::dueControlsSql().toUtf8().constData(), {dayText(today.addDays(-171))});
}
BENCHMARK(BM_Raw_DueControls)->Unit(benchmark::kMillisecond);

void BM_Raw_Concluded(benchmark::State& state)
{
    runRaw(state, smoking::concludedSql().toUtf8().constData(), {QString()});
}
BENCHMARK(BM_Raw_Concluded)->Unit(benchmark::kMillisecond);

void BM_Raw_DroppedOut(benchmark::State& state)
{
    runRaw(state, smoking::droppedOutSql().toUtf8().constData(), {dayText(today.addDays(-171))});
}
BENCHMARK(BM_Raw_DroppedOut)->Unit(benchmark::kMillisecond);

void BM_Raw_Participation(benchmark::State& state)
{
    runRaw(state,
           "SELECT COUNT(*), COALESCE(SUM(\"final\" <> ''), 0), COALESCE(SUM(\"final\" = '+'), 0), "
           "COALESCE(SUM(\"final\" = '-'), 0), COALESCE(SUM(\"final\" = '' AND \"date1\" < ?), 0) FROM \"Smoke\"",
           {dayText(today.addDays(-171))});
}
BENCHMARK(BM_Raw_Participation)->Unit(benchmark::kMillisecond);

void BM_Raw_Outcomes(benchmark::State& state)
{
    runRaw(state, smoking::concludedWithFirstCo, {});
}
BENCHMARK(BM_Raw_Outcomes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchfixtures::MainWindowRun run;
    run.prepare = [] {
        basic::setClockForTest(QDateTime(today, QTime(10, 0)));
        fillSmokingClinic();
        // Opened once, so that a file made before an index was added gains it before the
        // measuring starts.
        const smoking::SmokeDatabaseScope opened;
    };
    run.report = [](const benchfixtures::RatioReporter& reporter) {
        reporter.printRatios("App", "program");
        reporter.printRatios("AppRefreshed", "read afresh");
        reporter.printRatios("Painted", "painted", "Floor", "floor");
        benchfixtures::printGrowth(
            reporter,
            qEnvironmentVariable("BENCH_GROWTH_FILE", QStringLiteral("/tmp/corvane-bench-smoking-growth.txt")),
            attemptCount, "attempts", 30);
    };
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, run);
}
