// Renaming and deleting a person on a large clinic's data folder: 100,000 persons with a visit
// row each and a million examinations, the person changed having 50 (or 200) examinations,
// visit rows in two sections, a warning note, two reminders and a smoker card. Each path runs through the
// program's data layer (BM_App_*) and as the same statements straight on SQLite (BM_Raw_*);
// the ratios are printed at the end.
//
//   Rename50   the person given another name in every table (and back, turn by turn)
//   Rename200  the same for a person with 200 examinations
//   Delete50   the person deleted with every record (the person is stored again, untimed,
//              before each turn)
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-person).

#include "BenchFixtures.h"
#include "ClinicBench.h"
#include "RawSqlite.h"
#include "data/PersonRecords.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <tuple>

namespace {


// Built before main runs, so the environment variable has to be set when the process starts;
// changing it later has no effect.
const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-person"));
    return folder;
}();

const QString renamedFrom = QStringLiteral("Yeniden Adlanan Hasta");
const QString renamedTo = QStringLiteral("Yeni Adı Verilen Hasta");
const QString deleted = QStringLiteral("Silinen Hasta");
const QString renamed200From = QStringLiteral("Yeniden Adlanan Hasta İkiyüz");
const QString renamed200To = QStringLiteral("Yeni Adı Verilen Hasta İkiyüz");

// One visit row for every person of the folder, as a clinic that has seen them all has.
void addVisitIndex()
{
    // Any row at all counts as done. This has to run before storePerson, which adds Visit rows of
    // its own and would make the table look filled.
    if (dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit")).Fields(0).toLongLong() > 0)
        return;
    // One transaction around all the inserts; otherwise SQLite would commit, and wait for the
    // disk, once per person.
    dao::Transaction work(dbCorvane);
    for (int i = 0; i < clinic.personCount; ++i)
        dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"),
                          {QStringLiteral("GenMed\\") + benchfixtures::personName(i)});
    work.Commit();
}

// The person with `examinations` examinations and the rest, through the program's own
// database handles.
void storePerson(const QString& name, int examinations = 50)
{
    dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name, \"Year of Birth\") VALUES (?, ?)"),
                       {name, QStringLiteral("1970")});
    dao::Transaction work(dbCorvane);
    // New examinations are numbered on from the largest Count in the table: if that is 1,000,000,
    // fifty examinations get 1,000,001 to 1,000,050.
    qint64 count = dbCorvane.OpenRecordset(QStringLiteral("SELECT max(Count) FROM \"Physical Exam\""))
                       .Fields(0)
                       .toLongLong();
    for (int i = 0; i < examinations; ++i)
        dbCorvane.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Speciality) VALUES (?, ?, 20)"),
                          {++count, name});
    // The section stands before the backslash and the name after it, as in "GenMed\Silinen Hasta".
    // The raw statements on Visit split spname at that backslash.
    for (const char* prefix : {"GenMed\\", "CardiologyEcho\\"})
        dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"),
                          {QString::fromLatin1(prefix) + name});
    dbCorvane.Execute(QStringLiteral("INSERT INTO tblWarn (name, warn) VALUES (?, 'Alerji')"), {name});
    for (int i = 0; i < 2; ++i)
        dbCorvane.Execute(QStringLiteral("INSERT INTO tblRem (name, subject) VALUES (?, 'Kontrol')"), {name});
    work.Commit();
    // dbSmoke is used only between this call and closeSmokeDatabase. Without the smoker row the
    // smoke statements would find nobody to change, so the process ends here instead.
    if (!sigaraveritabaniniac())
        std::abort();
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"), {name});
    closeSmokeDatabase();
}

// Asks for the card alone; records in the other tables are not looked at.
bool personStored(const QString& name)
{
    return personCardExists(name);
}

// The raw side: the three files opened on SQLite alone with their text collations.
struct RawFiles {
    // Personal.mdb is attached to this connection, so one BEGIN and COMMIT here cover both files.
    // Smoke.mdb has a connection, and so a transaction, of its own.
    benchfixtures::RawConnection main{clinic.dataFile("Corvane.mdb")};
    sqlite3* smoke = nullptr;
    dao::TextCollation turkish{dao::CollatingOrder::Turkish};

    RawFiles()
    {
        const QByteArray personal = clinic.dataFile("Personal.mdb").toUtf8();
        exec(main.db, "ATTACH DATABASE '" + personal + "' AS personal");
        sqlite3_open_v2(clinic.dataFile("Smoke.mdb").toUtf8().constData(), &smoke,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite refuses a statement that needs a collation its connection lacks, so JET is
        // registered before any statement runs. The callback receives the address of turkish, so
        // this object must stay where it was built while smoke is open.
        sqlite3_create_collation(smoke, "JET", SQLITE_UTF8, &turkish,
                                 [](void* c, int n1, const void* a, int n2, const void* b) {
                                     return static_cast<dao::TextCollation*>(c)->compare(
                                         static_cast<const char*>(a), n1, static_cast<const char*>(b), n2);
                                 });
    }
    // The body of a destructor runs before the members are destroyed, so the connection is closed
    // while the collation it points to still exists.
    ~RawFiles() { sqlite3_close_v2(smoke); }

    // A failure is printed and the caller goes on, so check stderr before relying on the raw
    // figures.
    static void exec(sqlite3* db, const QByteArray& sql)
    {
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql.constData(), sqlite3_errmsg(db));
    }
    // Runs a statement with the two names bound as ?1 and ?2.
    static void run(sqlite3* db, const char* sql, const QString& first, const QString& second = QString())
    {
        // The statement is prepared and finalized on each call, so the raw timings include
        // compiling the SQL.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        const QByteArray a = first.toUtf8();
        const QByteArray b = second.toUtf8();
        sqlite3_bind_text(statement, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        // The delete statements use ?1 alone, and binding a second value to them would be a range
        // error.
        if (sqlite3_bind_parameter_count(statement) > 1)
            sqlite3_bind_text(statement, 2, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        // A write that matches no row also ends in SQLITE_DONE, so a name that isn't found goes
        // unreported.
        if (sqlite3_step(statement) != SQLITE_DONE)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        sqlite3_finalize(statement);
    }
};

// These are spliced into the SQL as they stand, so names with a space carry their own quotes.
// SQLite ignores case in column names, so "Name" also fits the tables that call it "name".
const char* const nameTables[] = {"\"Physical Exam\"", "Vaccine", "Persantil", "Analyze", "Operation", "Gravid",
                                  "\"Gravid Control\"", "Lens", "tblRem", "tblWarn", "Motor", "Echo", "Angio",
                                  "Efor", "Pathology"};

// Renames `from` to `to` and back, turn by turn, through the program.
void renameThroughProgram(benchmark::State& state, const QString& from, const QString& to)
{
    // True while the person bears the name `from`; each turn renames and flips it.
    bool forth = true;
    for (auto _ : state) {
        if (!renamePerson(forth ? from : to, forth ? to : from))
            state.SkipWithError("the rename was refused");
        forth = !forth;
    }
    // After an odd number of turns the person still has the new name, so it is put back here,
    // outside the timed loop.
    if (!forth)
        renamePerson(to, from);
}

// The parameters hide the constants of the same names: for Rename200 they hold the names of the
// person with 200 examinations.
void renameOnSqlite(benchmark::State& state, const QString& renamedFrom, const QString& renamedTo)
{
    RawFiles raw;
    bool forth = true;
    for (auto _ : state) {
        const QString from = forth ? renamedFrom : renamedTo;
        const QString to = forth ? renamedTo : renamedFrom;
        RawFiles::exec(raw.smoke, "BEGIN IMMEDIATE");
        // The subquery settles on one sm_num, the lowest _rowid_ among equal names. If nobody
        // matches it yields NULL, and a comparison with NULL updates nothing.
        RawFiles::run(raw.smoke,
                      "UPDATE Smoke SET name = ?2 WHERE sm_num = (SELECT sm_num FROM Smoke WHERE name = ?1 "
                      "ORDER BY name, _rowid_ LIMIT 1)",
                      from, to);
        RawFiles::exec(raw.main.db, "BEGIN IMMEDIATE");
        RawFiles::run(raw.main.db, "UPDATE personal.IDCard SET Name = ?2 WHERE Name = ?1", from, to);
        for (const char* table : nameTables) {
            // The first comparison uses the column's own collation and so can use an index on
            // Name; the second keeps only rows whose name is the same byte for byte.
            const QByteArray sql = QByteArray("UPDATE ") + table +
                                   " SET Name = ?2 WHERE Name = ?1 AND Name = ?1 COLLATE BINARY";
            RawFiles::run(raw.main.db, sql.constData(), from, to);
        }
        // For "GenMed\Yeniden Adlanan Hasta" instr gives 7: the first 7 characters are kept, the
        // name compared starts at 8. Without a backslash instr gives 0, the whole value is
        // compared and replaced. The test is on a computed value, so a plain index on spname can't
        // narrow the search.
        RawFiles::run(raw.main.db,
                      "UPDATE Visit SET spname = substr(spname, 1, instr(spname, '\\')) || ?2 WHERE "
                      "CASE WHEN instr(spname, '\\') > 0 THEN substr(spname, instr(spname, '\\') + 1) "
                      "ELSE spname END = ?1 COLLATE BINARY",
                      from, to);
        RawFiles::exec(raw.smoke, "COMMIT");
        RawFiles::exec(raw.main.db, "COMMIT");
        forth = !forth;
    }
    if (!forth)
        std::fprintf(stderr, "(the raw rename ended on the new name)\n");
}

void BM_App_Rename50(benchmark::State& state)
{
    renameThroughProgram(state, renamedFrom, renamedTo);
}

void BM_Raw_Rename50(benchmark::State& state)
{
    renameOnSqlite(state, renamedFrom, renamedTo);
}

void BM_App_Rename200(benchmark::State& state)
{
    renameThroughProgram(state, renamed200From, renamed200To);
}

void BM_Raw_Rename200(benchmark::State& state)
{
    renameOnSqlite(state, renamed200From, renamed200To);
}

void BM_App_Delete50(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        storePerson(deleted);
        state.ResumeTiming();
        // The check that the card is gone is part of the timed turn, and runs only if deletePerson
        // succeeded.
        if (!deletePerson(deleted, true) || personStored(deleted))
            state.SkipWithError("the delete was refused");
    }
}

void BM_Raw_Delete50(benchmark::State& state)
{
    RawFiles raw;
    for (auto _ : state) {
        state.PauseTiming();
        // Stored through the program's handles and committed before the raw transactions begin, so
        // the raw connections see the rows.
        storePerson(deleted);
        state.ResumeTiming();
        RawFiles::exec(raw.smoke, "BEGIN IMMEDIATE");
        // These go before the Smoke row because they find sm_num through it; with that row gone
        // the subquery would give NULL and their rows would stay.
        for (const char* table : {"Smoke_Control", "Resuld", "prescription", "sec"}) {
            const QByteArray sql = QByteArray("DELETE FROM ") + table +
                                   " WHERE sm_num = (SELECT sm_num FROM Smoke WHERE name = ?1 "
                                   "ORDER BY name, _rowid_ LIMIT 1)";
            RawFiles::run(raw.smoke, sql.constData(), deleted);
        }
        RawFiles::run(raw.smoke,
                      "DELETE FROM Smoke WHERE sm_num = (SELECT sm_num FROM Smoke WHERE name = ?1 "
                      "ORDER BY name, _rowid_ LIMIT 1)",
                      deleted);
        RawFiles::exec(raw.main.db, "BEGIN IMMEDIATE");
        RawFiles::run(raw.main.db, "DELETE FROM personal.IDCard WHERE Name = ?1", deleted);
        RawFiles::run(raw.main.db,
                      "DELETE FROM Visit WHERE CASE WHEN instr(spname, '\\') > 0 THEN "
                      "substr(spname, instr(spname, '\\') + 1) ELSE spname END = ?1 COLLATE BINARY",
                      deleted);
        // storePerson fills three of these fifteen tables; the other statements still run and
        // count towards the time.
        for (const char* table : nameTables) {
            const QByteArray sql =
                QByteArray("DELETE FROM ") + table + " WHERE Name = ?1 AND Name = ?1 COLLATE BINARY";
            RawFiles::run(raw.main.db, sql.constData(), deleted);
        }
        RawFiles::exec(raw.smoke, "COMMIT");
        RawFiles::exec(raw.main.db, "COMMIT");
    }
}

} // namespace

// Twenty turns are an even number, so each rename benchmark hands the person on under the old
// name, which the next one starts from.
BENCHMARK(BM_App_Rename50)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_Rename50)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_App_Rename200)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_Rename200)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_App_Delete50)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Raw_Delete50)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    benchfixtures::ClinicRun run;
    run.prepare = [] {
        addVisitIndex();
        // With neither name stored, the person is created. If the new name is found, an earlier
        // run ended on it and the person is renamed back. If only the old name is there, nothing
        // is done. The person for the delete benchmarks is missing here because they store it each
        // turn.
        for (const auto& [from, to, examinations] :
             {std::tuple{renamedFrom, renamedTo, 50}, std::tuple{renamed200From, renamed200To, 200}}) {
            if (!personStored(from) && !personStored(to))
                storePerson(from, examinations);
            else if (personStored(to))
                renamePerson(to, from);
        }
    };
    return benchfixtures::runClinicBenchmarks<QCoreApplication>(argc, argv, clinic, run);
}
