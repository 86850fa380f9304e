// The smoking clinic's follow-up lists and statistics over a large clinic: 20,000 smokers with
// 5 attempts of 10 control visits each (100,000 attempts, 1,000,000 visits), the attempts
// spread over the last ten years, a calendar of 4 controls. Each list and statistic runs
// through the program (BM_App_*) and as the same statements prepared straight on SQLite
// (BM_Raw_*); the ratios are printed at the end.
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-smoking); remove it after the run, it takes some 150 MB.

#include "ClinicBench.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Transaction.h"
#include "smoking/FollowUp.h"
#include "smoking/SmokeDatabaseScope.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int smokerCount = 20000;
constexpr int attemptsEach = 5;
constexpr int visitsEach = 10;
const QDate today(2024, 6, 15);

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-smoking"));
    folder.personCount = smokerCount;
    folder.examCount = 1000;
    return folder;
}();

QString smokeFile()
{
    return clinic.folder + QStringLiteral("/Data/Smoke.mdb");
}

// The attempts and their visits; added once to the folder. The newest attempt of a smoker is
// open, the earlier ones concluded, every third of them successful.
void fillSmokingClinic()
{
    const QString marker = clinic.folder + QStringLiteral("/Data/smoking-complete");
    if (QFile::exists(marker))
        return;
    const smoking::SmokeDatabaseScope database;
    if (!database.isOpen())
        std::abort();
    dao::Transaction work(dbSmoke);
    const int days[] = {7, 14, 30, 60};
    for (int row = 0; row < 4; ++row)
        dbSmoke.Execute(QStringLiteral("INSERT INTO \"interval\" (\"inter_num\", \"count\", \"day\") VALUES (?, ?, ?)"),
                        {dao::Value(row + 1), dao::Value::integer(row + 1), dao::Value(days[row])});
    qint64 attempt = 0;
    for (int smoker = 0; smoker < smokerCount; ++smoker) {
        const QString name = benchfixtures::personName(smoker);
        for (int relapse = 1; relapse <= attemptsEach; ++relapse) {
            ++attempt;
            const bool current = relapse == attemptsEach;
            const QDate quit = today.addDays(-qint64((attempt * 37) % 3650));
            const QString result = current ? QString() : (attempt % 3 == 0 ? QStringLiteral("+") : QStringLiteral("-"));
            dbSmoke.Execute(
                QStringLiteral("INSERT INTO \"Smoke\" (\"sm_num\", \"relapse\", \"name\", \"date0\", \"date1\", \"FTT\", "
                               "\"FTTnum\", \"final\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {dao::Value(attempt), dao::Value::integer(relapse),
                 current ? name : name + QStringLiteral("(%1)").arg(relapse), QStringLiteral("1990"), dao::Value(quit),
                 QString::number(attempt % 12), QStringLiteral("0000001000000000000"), result});
            for (int visit = 0; visit < visitsEach; ++visit)
                dbSmoke.Execute(QStringLiteral("INSERT INTO \"Smoke_Control\" (\"sm_num\", \"date\", \"CO\", \"FVC\", "
                                               "\"FEV1\", \"PEF\") VALUES (?, ?, ?, ?, ?, ?)"),
                                {dao::Value(attempt), dao::Value(quit.addDays(visit * 7)),
                                 QString::number((attempt + visit) % 30), QStringLiteral("4,1"),
                                 QStringLiteral("3,2"), QStringLiteral("510")});
        }
    }
    work.Commit();
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

void BM_App_DueControls(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::dueControls(today, 30));
}
BENCHMARK(BM_App_DueControls)->Unit(benchmark::kMillisecond);

void BM_App_Concluded(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::concludedAttempts(QString()));
}
BENCHMARK(BM_App_Concluded)->Unit(benchmark::kMillisecond);

void BM_App_DroppedOut(benchmark::State& state)
{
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
    for (auto _ : state)
        benchmark::DoNotOptimize(smoking::outcomeCounts());
}
BENCHMARK(BM_App_Outcomes)->Unit(benchmark::kMillisecond);

// The same statements straight on SQLite, every row read.
void runRaw(benchmark::State& state, const char* sql, const std::vector<QString>& parameters)
{
    benchfixtures::RawConnection raw(smokeFile());
    sqlite3_stmt* statement = raw.prepare(sql);
    for (auto _ : state) {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const QByteArray text = parameters[i].toUtf8();
            sqlite3_bind_text(statement, int(i + 1), text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

const char* const namedAttempts = "SELECT s.\"name\", s.\"date1\", s.\"final\", COUNT(*), MAX(c.\"date\") "
                                  "FROM \"Smoke\" AS s JOIN \"Smoke_Control\" AS c ON c.\"sm_num\" = s.\"sm_num\" "
                                  "WHERE %1 GROUP BY s.\"sm_num\" ORDER BY s.\"name\", s.\"sm_num\"";

QByteArray attemptsWhere(const char* condition)
{
    return QString::fromLatin1(namedAttempts).arg(QString::fromLatin1(condition)).toUtf8();
}

QString dayText(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

void BM_Raw_DueControls(benchmark::State& state)
{
    const QByteArray sql = attemptsWhere("s.\"final\" = '' AND s.\"date1\" >= ?");
    runRaw(state, sql.constData(), {dayText(today.addDays(-171))});
}
BENCHMARK(BM_Raw_DueControls)->Unit(benchmark::kMillisecond);

void BM_Raw_Concluded(benchmark::State& state)
{
    const QByteArray sql = attemptsWhere("TRIM(s.\"final\") <> '' AND s.\"final\" <> ?");
    runRaw(state, sql.constData(), {QString()});
}
BENCHMARK(BM_Raw_Concluded)->Unit(benchmark::kMillisecond);

void BM_Raw_DroppedOut(benchmark::State& state)
{
    const QByteArray sql = attemptsWhere("s.\"final\" = '' AND s.\"date1\" < ?");
    runRaw(state, sql.constData(), {dayText(today.addDays(-171))});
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
    runRaw(state,
           "SELECT s.\"name\", s.\"final\", s.\"FTT\", s.\"FTTnum\", s.\"date0\", s.\"date1\", f.\"visits\", f.\"CO\" "
           "FROM \"Smoke\" AS s LEFT JOIN ("
           "  SELECT \"sm_num\", \"CO\", COUNT(*) OVER (PARTITION BY \"sm_num\") AS \"visits\", "
           "  ROW_NUMBER() OVER (PARTITION BY \"sm_num\" ORDER BY \"date\", \"smc_num\") AS \"place\" "
           "  FROM \"Smoke_Control\") AS f ON f.\"sm_num\" = s.\"sm_num\" AND f.\"place\" = 1 "
           "WHERE s.\"final\" <> ''",
           {});
}
BENCHMARK(BM_Raw_Outcomes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchfixtures::ClinicRun run;
    run.prepare = [] {
        basic::setClockForTest(QDateTime(today, QTime(10, 0)));
        fillSmokingClinic();
    };
    return benchfixtures::runClinicBenchmarks<QApplication>(argc, argv, clinic, run);
}
