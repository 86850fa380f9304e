// The examination lists of the main window and the backup, on a large clinic's data folder:
// 100,000 persons and a million examinations, 300 examinations a day, and one person with
// 200 visits. Each path runs through the program (BM_App_*) and straight on SQLite
// (BM_Raw_*); the backup runs against a plain copy of the same files (BM_Copy_*). The ratios
// are printed at the end.
//
//   DailyList    the daily-examinations window lists a busy day (300 examinations)
//   ExamDates    the examination-dates window lists a person's 200 examinations
//   Backup       the three databases backed up (copied from one moment through the engine's
//                online backup and switched together) against copying the same files and
//                flushing them to disk
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-backup). BENCH_EXAMS, when set, is the number of examinations it is built
// with (a million by default, about 270 MB of databases; four million make about 1 GB); a
// folder of another size wants a folder of its own.

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseBackup.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/frmdailyexam.h"
#include "mainwindow/frmexamdate.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

const qint16 generalMedicine = 20;
constexpr int visitsEach = 200;
constexpr int examsPerDay = 300;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-backup"));
    folder.examCount = (qEnvironmentVariableIsSet("BENCH_EXAMS") ? qEnvironmentVariableIntValue("BENCH_EXAMS")
                                                                  : 1000000) -
                       visitsEach;
    folder.examsPerDay = examsPerDay;
    folder.firstDay = QDate(2016, 1, 1);
    folder.specialities = {generalMedicine};
    return folder;
}();

const QString listed = QStringLiteral("Tarihleri Listelenen Hasta");
// A full day in the middle of the table.
const QDate busyDay = clinic.dayOf(examsPerDay * 1500);

// Two hundred examinations of a person, one every ninth day, alternating between general and
// internal medicine; added once to the shared folder.
void addVisits()
{
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT count(*) FROM \"Physical Exam\" WHERE Name = ?"), {dao::Value(listed)});
    if (found.Fields(0).toLongLong() >= visitsEach)
        return;
    found.Close();
    dao::Transaction work(dbCorvane);
    QDate day(2019, 2, 4);
    for (int i = 0; i < visitsEach; ++i, day = day.addDays(9))
        dbCorvane.AddNumbered(rsPhysicalExam, QStringLiteral("Physical Exam"), QStringLiteral("Count"),
                              [&](dao::Recordset& row) {
                                  row.SetField(QStringLiteral("Name"), dao::Value(listed));
                                  row.SetField(QStringLiteral("Date"), dao::Value(day));
                                  row.SetField(QStringLiteral("Speciality"),
                                               dao::Value::integer(i % 2 ? 1 : 20));
                              });
    work.Commit();
}

QByteArray storedDate(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
}

QString columnText(sqlite3_stmt* row, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                             sqlite3_column_bytes(row, column));
}

void BM_App_DailyList(benchmark::State& state)
{
    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    window.txttarih->setDate(busyDay);
    for (auto _ : state) {
        window.kayitlarilistele();
        if (window.Liste->ItemCount() != examsPerDay)
            state.SkipWithError("the day was not listed");
    }
    ui::unload(&window);
}

void BM_Raw_DailyList(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* day =
        raw.prepare("SELECT Count, Name, Speciality FROM \"Physical Exam\" WHERE Date = ? AND "
                    "Speciality = ? ORDER BY Count");
    const QByteArray date = storedDate(busyDay);
    for (auto _ : state) {
        sqlite3_bind_text(day, 1, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(day, 2, generalMedicine);
        QStringList names;
        while (sqlite3_step(day) == SQLITE_ROW)
            names << columnText(day, 1);
        sqlite3_reset(day);
        if (names.size() != examsPerDay)
            state.SkipWithError("the day was not listed");
    }
    sqlite3_finalize(day);
}

void BM_App_ExamDates(benchmark::State& state)
{
    frmexamdate& window = ui::Windows::get<frmexamdate>();
    window.lblisim->setText(listed);
    for (auto _ : state) {
        window.listele();
        if (window.lbltoplam->text() != QString::number(visitsEach))
            state.SkipWithError("the dates were not listed");
    }
    ui::unload(&window);
}

// The same reads: the person's rows through the name's index, then each row by its number.
void BM_Raw_ExamDates(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* rows =
        raw.prepare("SELECT Count, Date, Name FROM \"Physical Exam\" WHERE Name >= ? AND Name < ?");
    sqlite3_stmt* one = raw.prepare("SELECT Date, Speciality FROM \"Physical Exam\" WHERE Count = ?");
    const QByteArray from = listed.toUtf8();
    const QByteArray to = (listed + u'!').toUtf8();
    for (auto _ : state) {
        sqlite3_bind_text(rows, 1, from.constData(), int(from.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(rows, 2, to.constData(), int(to.size()), SQLITE_TRANSIENT);
        std::vector<std::pair<QString, qint64>> found;
        while (sqlite3_step(rows) == SQLITE_ROW)
            found.emplace_back(columnText(rows, 1), sqlite3_column_int64(rows, 0));
        sqlite3_reset(rows);
        std::sort(found.begin(), found.end());
        int shown = 0;
        for (const auto& entry : found) {
            sqlite3_bind_int64(one, 1, entry.second);
            if (sqlite3_step(one) == SQLITE_ROW) {
                QString date = columnText(one, 0);
                benchmark::DoNotOptimize(date);
                ++shown;
            }
            sqlite3_reset(one);
        }
        if (shown != visitsEach)
            state.SkipWithError("the dates were not listed");
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(one);
}

const QStringList databases{QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"),
                            QStringLiteral("Smoke.mdb")};

// The megabytes the databases take, as a counter of the backup benchmarks.
double databaseMegabytes()
{
    qint64 bytes = 0;
    for (const QString& name : databases)
        bytes += QFileInfo(clinic.folder + QStringLiteral("/Data/") + name).size();
    return double(bytes) / 1e6;
}

void BM_App_Backup(benchmark::State& state)
{
    QTemporaryDir folder(clinic.folder + QStringLiteral("/backup-XXXXXX"));
    for (auto _ : state) {
        if (!backupDatabases(folder.path(), databases).written)
            state.SkipWithError("the backup failed");
    }
    state.counters["MB"] = databaseMegabytes();
}

void flush(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void BM_Copy_Backup(benchmark::State& state)
{
    QTemporaryDir folder(clinic.folder + QStringLiteral("/copy-XXXXXX"));
    for (auto _ : state) {
        for (const QString& name : databases) {
            const QString target = folder.filePath(name);
            QFile::remove(target);
            if (!QFile::copy(clinic.folder + QStringLiteral("/Data/") + name, target))
                state.SkipWithError("the copy failed");
            flush(target);
        }
    }
    state.counters["MB"] = databaseMegabytes();
}

BENCHMARK(BM_App_DailyList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_DailyList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_ExamDates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_ExamDates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Copy_Backup)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchfixtures::MainWindowRun run;
    run.prepare = [] {
        addVisits();
        bransturu = generalMedicine;
        aktifbrans = QStringLiteral("GenMed");
        basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // The smoking clinic's database is part of the exit backup.
        if (sigaraveritabaniniac())
            closeSmokeDatabase();
    };
    run.report = [](const benchfixtures::RatioReporter& reporter) {
        reporter.printRatios("App", "program");
        reporter.printRatios("App", "program", "Copy", "file copy");
    };
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, run);
}
