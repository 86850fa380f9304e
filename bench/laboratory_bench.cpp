// The laboratory results window on a large clinic's data folder: 100,000 persons and
// 2,000,000 laboratory results, one person with 500 results. Each path runs through the
// program (BM_App_*) and as the same queries prepared straight on SQLite (BM_Raw_*); the
// ratios are printed at the end.
//
//   OpenResults  the window loaded for the person with 500 results, the grid filled and marked
//   SaveResult   a new result saved with its number reserved and the person's index row
//                written from the stored results
//   SearchTest   the laboratory-test search of one test over a value range across all
//                persons (a quarter of a million results of the test), the list filled
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-laboratory-4; a folder built before the results had their index on the
// test would measure a walk of the whole table).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "SavedRecordsRestored.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "laboratory/frmsearchtest.h"
#include "laboratory/frmtest.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ListView.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;
using benchfixtures::putOnCard;

const qint16 generalMedicine = 20;
constexpr int resultCount = 2000000;
constexpr int openedResults = 500;
constexpr int savedResults = 20;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder =
        qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-laboratory-4"));
    folder.examCount = 0;
    return folder;
}();

const QString opened = QStringLiteral("Tetkik Açılan Hasta");
const QString saved = QStringLiteral("Tetkik Kaydedilen Hasta");
const char* const tests[] = {"Glucose", "Urea", "Creatinine", "Hb", "TSH", "FT4", "ALT", "AST"};

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Two million results spread over every card, and the two persons' results with their index
// rows, written once through SQLite in one transaction with prepared statements.
void seedResults()
{
    const QString marker = clinic.folder + QStringLiteral("/Data/laboratory-complete");
    if (QFile::exists(marker))
        return;
    std::fprintf(stderr, "Adding %d laboratory results ...\n", resultCount);
    QElapsedTimer timer;
    timer.start();
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert =
        raw.prepare("INSERT INTO Analyze (Count, Name, Date, Speciality, Test, result, Unit, Min, Max) "
                    "VALUES (?, ?, ?, ?, ?, ?, 'mg/dl', '10', '100')");
    sqlite3_stmt* visit = raw.prepare("INSERT INTO Visit (spname, \"Visit Count\", \"Last Visit Date\", "
                                      "\"Visit Numbers\") VALUES (?, ?, ?, ?)");
    qint64 count = 0;
    const auto add = [&](const QByteArray& name, QDate day, int n) {
        const QByteArray date = day.toString(Qt::ISODate).toUtf8() + " 00:00:00";
        const QByteArray value = QByteArray::number(n % 150);
        sqlite3_bind_int64(insert, 1, ++count);
        sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, generalMedicine);
        sqlite3_bind_text(insert, 5, tests[n % 8], -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(raw.db));
            std::abort();
        }
        sqlite3_reset(insert);
        return count;
    };
    const auto index = [&](const QString& person, const QString& numbers, int visits) {
        const QByteArray key = utf8(QStringLiteral("GenMedTest\\") + person);
        const QByteArray written = utf8(numbers);
        sqlite3_bind_text(visit, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(visit, 2, visits);
        sqlite3_bind_text(visit, 3, "2024-06-01 00:00:00", -1, SQLITE_STATIC);
        sqlite3_bind_text(visit, 4, written.constData(), int(written.size()), SQLITE_TRANSIENT);
        sqlite3_step(visit);
        sqlite3_reset(visit);
    };
    const int spread = resultCount - openedResults - savedResults;
    for (int i = 0; i < spread; ++i)
        add(utf8(benchfixtures::personName(int((qint64(i) * 7919) % clinic.personCount))),
            QDate(2015, 1, 1).addDays(i / 600), i);
    for (const auto& [person, results] : {std::pair{opened, openedResults}, std::pair{saved, savedResults}}) {
        QString numbers;
        for (int i = 0; i < results; ++i)
            numbers += QString::number(add(utf8(person), QDate(2022, 1, 1).addDays(i), i)) + u';';
        index(person, numbers, results);
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(visit);
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    std::fprintf(stderr, "Added in %.1f s\n", double(timer.elapsed()) / 1000.0);
}

void BM_App_OpenResults(benchmark::State& state)
{
    putOnCard(opened);
    for (auto _ : state) {
        frmtest& window = ui::Windows::get<frmtest>();
        if (window.MSGrid1->Rows() != openedResults + 1)
            state.SkipWithError("the results were not listed");
        state.PauseTiming();
        closeWindow<frmtest>();
        state.ResumeTiming();
    }
}

// The same reads on SQLite: the index row, then the listed results whole.
void BM_Raw_OpenResults(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    const QByteArray key = utf8(QStringLiteral("GenMedTest\\") + opened);
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(index) != SQLITE_ROW)
            state.SkipWithError("no index row");
        const QStringList pieces =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(index, 0)))
                .split(u';', Qt::SkipEmptyParts);
        sqlite3_reset(index);
        QStringList marks;
        for (qsizetype i = 0; i < pieces.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql =
            QStringLiteral("SELECT Count, Name, Date, Test, result, Unit, Min, Max FROM Analyze "
                           "WHERE Count IN (%1)")
                .arg(marks.join(u','))
                .toUtf8();
        sqlite3_stmt* rows = raw.prepare(sql.constData());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            sqlite3_bind_int64(rows, int(i + 1), pieces[i].toLongLong());
        int read = 0;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int column = 1; column < 8; ++column) {
                QString text =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)));
                benchmark::DoNotOptimize(text);
            }
            ++read;
        }
        sqlite3_finalize(rows);
        if (read != openedResults)
            state.SkipWithError("the results were not read");
    }
}

void BM_App_SaveResult(benchmark::State& state)
{
    const benchfixtures::SavedRecordsRestored restored(
        saved, {{QStringLiteral("Analyze"), QStringLiteral("GenMedTest\\") + saved, savedResults}});
    putOnCard(saved);
    frmtest& window = ui::Windows::get<frmtest>();
    QDate day(2020, 12, 31);
    for (auto _ : state) {
        state.PauseTiming();
        window.txttarih->setDate(day);
        day = day.addDays(-1);
        window.comtest->setEditText(QStringLiteral("Glucose"));
        window.txtsonuç->setText(QStringLiteral("120"));
        window.txtmin->setText(QStringLiteral("70"));
        window.txtmax->setText(QStringLiteral("110"));
        state.ResumeTiming();
        window.Kaydet();
    }
    state.counters["results"] = window.MSGrid1->Rows() - 1;
    if (window.MSGrid1->Rows() - 1 != savedResults + int(state.iterations()))
        state.SkipWithError("the results were not saved");
    closeWindow<frmtest>();
}

// The same writes on SQLite: the next number and the row in one transaction, the person's
// results read again, the index row rewritten.
void BM_Raw_SaveResult(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QByteArray person = QStringLiteral("Ham SQLite Hastası").toUtf8();
    benchfixtures::RawRecordSaves saves(
        raw, {"Analyze", "Test, result, Unit, Min, Max", "'Glucose', '120', '', '70', '110'", {}, {}}, person,
        generalMedicine, "GenMedTest\\" + person);
    for (auto _ : state)
        saves.saveADayEarlier();
}

// The searched test and range: glucose from 140 to 149.
const char* const searchedTest = "Glucose";
const QString searchedLowest = QStringLiteral("140");
const QString searchedHighest = QStringLiteral("149");

void BM_App_SearchTest(benchmark::State& state)
{
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmsearchtest& window = ui::Windows::get<frmsearchtest>();
        window.comtest->setEditText(QString::fromLatin1(searchedTest));
        window.txtmin->setText(searchedLowest);
        window.txtmax->setText(searchedHighest);
        window.butartı->click();
        state.ResumeTiming();
        window.butbul->click();
        // What the list does once filled (its columns widened) is part of the wait.
        QCoreApplication::sendPostedEvents();
        state.PauseTiming();
        found = window.lstbul->ItemCount() - 1;
        ui::unload(&window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["found"] = found;
    if (found <= 0)
        state.SkipWithError("nothing was found");
}

// The same search on SQLite: the test's results of the speciality within the range from the
// index on the test, each value read as a number and checked, sorted by date.
void BM_Raw_SearchTest(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* values = raw.prepare("SELECT Count, result, Name, Date, Test FROM Analyze "
                                       "WHERE Test = ? AND Speciality = ? AND CAST(result AS REAL) BETWEEN ? AND ?");
    const double lowest = searchedLowest.toDouble();
    const double highest = searchedHighest.toDouble();
    std::size_t found = 0;
    const auto column = [](sqlite3_stmt* statement, int at) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, at)));
    };
    for (auto _ : state) {
        struct Line {
            qint64 count;
            QString date, name, test, result;
        };
        std::vector<Line> lines;
        sqlite3_bind_text(values, 1, searchedTest, -1, SQLITE_STATIC);
        sqlite3_bind_int(values, 2, generalMedicine);
        sqlite3_bind_double(values, 3, lowest);
        sqlite3_bind_double(values, 4, highest);
        while (sqlite3_step(values) == SQLITE_ROW) {
            bool number = false;
            const QString result = column(values, 1);
            const double value = result.toDouble(&number);
            if (number && value >= lowest && value <= highest)
                lines.push_back({sqlite3_column_int64(values, 0), column(values, 3), column(values, 2),
                                 column(values, 4), result});
        }
        sqlite3_reset(values);
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.date < b.date; });
        found = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["found"] = double(found);
    sqlite3_finalize(values);
}

BENCHMARK(BM_App_OpenResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveResult)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Raw_SaveResult)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_App_SearchTest)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Raw_SearchTest)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

static void prepareLaboratoryBench()
{
    seedResults();
    bransturu = generalMedicine;
    aktifbrans = QStringLiteral("GenMed");
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
}

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, {.prepare = prepareLaboratoryBench});
}
