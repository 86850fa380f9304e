// The merge of another installation's Data folder: a source of 20,000 persons and 200,000
// records spread over every kind of record, merged into a target of 100,000 persons and a
// million examinations (BM_App_Merge: work copies, both databases merged, the visit index
// rebuilt, the copies switched in), against copying the same rows straight on SQLite
// (BM_Raw_Merge: INSERT ... SELECT over the attached source file, in one transaction). Before
// each run the target's files are put back as they were built, outside the time measured.
//
// The target holds the visit index of its records, as a clinic's does. It is built once in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-merge), the source beside it (folder name + "-source").

#include "BenchFixtures.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "data/RecordWalk.h"
#include "data/SchemaBuilder.h"
#include "data/merge/DataFolderMerge.h"
#include "data/merge/MergeSteps.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "platform/dao/Transaction.h"
#include "support/data/SampleRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int sourcePersons = 20000;
constexpr int sourceRecords = 200000;
// The first source persons carry names the target holds too: their cards take the source's data.
constexpr int sharedNames = 1000;

const benchfixtures::ClinicFolder target = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-merge"));
    return folder;
}();

QString targetData()
{
    return target.folder + QStringLiteral("/Data");
}
QString pristineData()
{
    return target.folder + QStringLiteral("/Pristine");
}
QString sourceData()
{
    return target.folder + QStringLiteral("-source/Data");
}

const QStringList databaseFiles{QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")};

bool copyFiles(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& file : databaseFiles) {
        QFile::remove(QDir(to).filePath(file));
        if (!QFile::copy(QDir(from).filePath(file), QDir(to).filePath(file)))
            return false;
    }
    return true;
}

// The record tables the merge matches by speciality, person and date.
std::vector<const schema::TableLayout*> recordTables()
{
    std::vector<const schema::TableLayout*> tables;
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        if (table.name == u"Visit" || table.name == u"tblWarn" || table.name == u"tblRem")
            continue;
        if (table.field(u"Count") && table.field(u"Name") && table.field(u"Date") &&
            table.field(u"Speciality"))
            tables.push_back(&table);
    }
    return tables;
}

QString sourcePersonName(int i)
{
    return benchfixtures::personName(i < sharedNames ? i : target.personCount + i);
}

// The visit index of the target's records, written once into the kept copy.
void indexPristineTarget()
{
    dao::Database main = dao::OpenDatabase(QDir(pristineData()).filePath(QStringLiteral("Corvane.mdb")));
    if (main.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit")).Fields(0).toLongLong() == 0) {
        dao::Transaction work(main);
        rebuildMergedVisitIndex(main);
        work.Commit();
    }
    main.Close();
}

void buildSource()
{
    const QString marker = sourceData() + QStringLiteral("/complete");
    if (QFile::exists(marker))
        return;
    QDir(sourceData()).removeRecursively();
    QDir().mkpath(sourceData());
    std::fprintf(stderr, "Building the source folder in %s ...\n", qPrintable(sourceData()));
    for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
        dao::Database database = dao::CreateDatabase(QDir(sourceData()).filePath(layout->fileName.toString()),
                                                     layout->collatingOrder.toString());
        addMissingTables(database, *layout);
        dao::Transaction work(database);
        if (layout == &schema::personalSchema()) {
            const schema::TableLayout& card = *layout->table(u"IDCard");
            for (int i = 0; i < sourcePersons; ++i)
                samplerows::addRow(database, card, i, {{QStringLiteral("Name"), sourcePersonName(i)}});
        } else {
            const auto tables = recordTables();
            for (int i = 0; i < sourceRecords; ++i) {
                const schema::TableLayout& table = *tables[size_t(i) % tables.size()];
                samplerows::addRow(database, table, i,
                                   {{QStringLiteral("Count"), dao::Value(qint64(i + 1))},
                                    {QStringLiteral("Name"), sourcePersonName(i % sourcePersons)},
                                    {QStringLiteral("Speciality"), dao::Value::integer(i % 15 + 1)},
                                    {QStringLiteral("Date"),
                                     dao::Value(QDateTime(QDate(2021, 1, 1).addDays(i / 97), QTime(0, 0)))}});
            }
        }
        work.Commit();
        database.Close();
    }
    QFile done(marker);
    if (!done.open(QIODevice::WriteOnly))
        std::abort();
}

class CountingProgress : public MergeProgress {
public:
    void tableStarted(const QString&, qint64) override {}
    bool rowDone(qint64) override { return true; }
};

void BM_App_Merge(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        closeDatabases();
        if (!copyFiles(pristineData(), targetData()))
            state.SkipWithError("the target could not be put back");
        state.ResumeTiming();
        CountingProgress progress;
        const MergeOutcome outcome = mergeDataFolder(sourceData(), targetData(), progress);
        if (outcome.result != MergeOutcome::Result::Merged)
            state.SkipWithError(qPrintable(
                QStringLiteral("the merge failed: %1 %2").arg(outcome.failedTable, outcome.failure)));
        else if (outcome.sameNamePersons.size() != sharedNames)
            state.SkipWithError("the same-name persons were not listed");
    }
}

// The same rows copied straight on SQLite: every source person whose name the target lacks,
// and every record, numbered after the target's highest.
void BM_Raw_Merge(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!copyFiles(pristineData(), targetData()))
            state.SkipWithError("the target could not be put back");
        state.ResumeTiming();
        for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
            benchfixtures::RawConnection raw(QDir(targetData()).filePath(layout->fileName.toString()));
            const QByteArray attach =
                "ATTACH '" + QDir(sourceData()).filePath(layout->fileName.toString()).toUtf8() + "' AS src";
            sqlite3_exec(raw.db, attach.constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            QStringList statements;
            if (layout == &schema::personalSchema()) {
                QStringList columns;
                for (const schema::FieldLayout& field : layout->table(u"IDCard")->fields)
                    if (!field.autoIncrement)
                        columns << quotedName(field.name.toString());
                statements << QStringLiteral("INSERT INTO main.IDCard (%1) SELECT %1 FROM src.IDCard "
                                             "WHERE Name NOT IN (SELECT Name FROM main.IDCard)")
                                  .arg(columns.join(u", "));
            } else {
                for (const schema::TableLayout* table : recordTables()) {
                    QStringList columns, selected;
                    for (const schema::FieldLayout& field : table->fields) {
                        columns << quotedName(field.name.toString());
                        selected << (field.name == u"Count"
                                         ? QStringLiteral(
                                               "Count + (SELECT coalesce(max(Count), 0) FROM main.%1)")
                                               .arg(quotedName(table->name.toString()))
                                         : quotedName(field.name.toString()));
                    }
                    statements << QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM src.%1")
                                      .arg(quotedName(table->name.toString()), columns.join(u", "),
                                           selected.join(u", "));
                }
            }
            for (const QString& statement : statements)
                if (sqlite3_exec(raw.db, statement.toUtf8().constData(), nullptr, nullptr, nullptr) !=
                    SQLITE_OK)
                    state.SkipWithError(sqlite3_errmsg(raw.db));
            sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}

BENCHMARK(BM_App_Merge)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Raw_Merge)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchfixtures::ensureClinicFolder(target);
    if (!QFile::exists(QDir(pristineData()).filePath(QStringLiteral("Corvane.mdb"))) &&
        !copyFiles(targetData(), pristineData()))
        std::abort();
    indexPristineTarget();
    buildSource();
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("App", "merge (ms)");
    benchmark::Shutdown();
    return 0;
}
