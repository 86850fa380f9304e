// The pathology and operation windows on a large clinic's data folder: 100,000 persons,
// 300,000 operations and 100,000 pathology reports, one person with 30 of each. Each path runs
// through the program (BM_App_*) and, where it compares, as the same queries prepared straight
// on SQLite (BM_Raw_*); the ratios are printed at the end.
//
//   OpenPathology, OpenOperation   the window loaded for the person with 30 records (the date
//                                  list from the index row)
//   PickPathology, PickOperation   a record picked in the date list and shown
//   SavePathology                  a new report saved under a new biopsy number, with the
//                                  person's index row
//   SaveOperation                  a new operation saved with the person's index row
//   PrintPathology                 the printed page of a report drawn for the preview
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-pathology).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "SavedRecordsRestored.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "data/RecordNumbers.h"
#include "operations/frmoperation.h"
#include "pathology/frmpathology.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"

#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;
using benchfixtures::putOnCard;

// The speciality number written into each row seeded or saved raw here, and also set as bransturu
// before the benchmarks run. The two must stay the same number, or the seeded rows belong to
// another speciality than the one the program is working in.
const qint16 pathology = 9;
// Several places rely on this figure: the size openWindow expects, the divisor in pickRecord and
// the count handed to the restoring of saved records. A folder already seeded keeps its old rows,
// because addRecordsOf skips a person who has an index row, so a changed figure needs a new data
// folder.
constexpr int recordsEach = 30;
constexpr int operationCount = 300000;
constexpr int pathologyCount = 100000;

// Filled during static initialisation, before main runs, so BENCH_DATA_FOLDER has to be set in the
// environment when the program starts.
const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-pathology"));
    folder.examCount = 0;
    return folder;
}();

// Two persons, so that saving never lengthens the list the opening and picking benchmarks read:
// this one is only read, the other receives the new records.
const QString opened = QStringLiteral("Patoloji Açılan Hasta");
const QString saved = QStringLiteral("Patoloji Kaydedilen Hasta");

// The spname of a person's index row in Visit. The doubled backslash is one character in the
// stored text, as in Pathology\Patoloji Açılan Hasta.
QString pathologyKey(const QString& person)
{
    return QStringLiteral("Pathology\\") + person;
}

// Its prefix differs from pathologyKey's, so one person can have an index row for reports and
// another for operations in the same Visit table.
QString operationKey(const QString& person)
{
    return QStringLiteral("PathologyOp\\") + person;
}

// The table name is put into the SQL text because SQLite cannot bind an identifier; callers pass
// fixed names only. A count(*) query yields one row even for an empty table, so the field is read
// without a test for the end.
qint64 rowCount(const QString& table)
{
    dao::Recordset rows = dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
    return rows.Fields(0).toLongLong();
}

// The records of every person: pathology reports and operations spread over the registry.
void addClinicRecords()
{
    // The row count decides whether the table is filled, so a later run on the same folder passes
    // over it. The rows are committed together: a run stopped midway leaves none of them, and the
    // next one starts again from number 1.
    if (rowCount(QStringLiteral("Pathology")) < pathologyCount) {
        std::fprintf(stderr, "Adding %d pathology reports ...\n", pathologyCount);
        // One transaction around the whole batch; without it each INSERT would be a commit of its
        // own, with its own wait for the disk.
        dao::Transaction work(dbCorvane);
        for (int i = 1; i <= pathologyCount; ++i)
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO Pathology (Count, Name, Date, Speciality, Fee, Makroscopi, Microscopi, "
                               "Diagnosis, \"Biopsi Date\", Referance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {i, benchfixtures::examinedPerson(clinic, i), clinic.dayOf(i), dao::Value::integer(pathology),
                 QStringLiteral("150,00"), QStringLiteral("Makroskopi %1").arg(i),
                 QStringLiteral("Mikroskopi %1").arg(i), QStringLiteral("Tanı %1").arg(i), clinic.dayOf(i),
                 QStringLiteral("Dr. Gönderen")});
        work.Commit();
    }
    if (rowCount(QStringLiteral("Operation")) < operationCount) {
        std::fprintf(stderr, "Adding %d operations ...\n", operationCount);
        dao::Transaction work(dbCorvane);
        // Numbers are given outright from 1 up, not reserved one by one, which works only while
        // the table has no rows under those numbers.
        for (int i = 1; i <= operationCount; ++i)
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO Operation (Count, Name, Date, Speciality, Fee, Operation, Diagnosis, "
                               "Hospital, Assistant1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {i, benchfixtures::examinedPerson(clinic, i), clinic.dayOf(i), dao::Value::integer(pathology),
                 QStringLiteral("900,00"), QStringLiteral("Ameliyat %1").arg(i), QStringLiteral("Teşhis %1").arg(i),
                 QStringLiteral("Şehir Hastanesi"), QStringLiteral("Dr. Asistan")});
        work.Commit();
    }
}

// Thirty records of a person in a table, one every tenth day, and the person's index row.
void addRecordsOf(const QString& person, const QString& table, dao::Recordset& rows, const QString& key,
                  const std::function<void(dao::Recordset&, int)>& fill)
{
    // The index row also marks the person as done. It is written after the records, so when it is
    // found, all thirty are there and nothing is added twice.
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    if (!rsVisit.NoMatch())
        return;
    QString numbers;
    QDate day(2021, 1, 4);
    // The dates run from 4 January 2021 in steps of ten days, so the thirtieth record falls 290
    // days later, on 21 October 2021.
    for (int i = 0; i < recordsEach; ++i, day = day.addDays(10)) {
        // The fields common to both tables are set first and fill adds those of the one table. The
        // number comes back because the index row must name the record.
        const qint64 number = addRecordUnderNewNumber(dbCorvane, rows, table, [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(person));
            row.SetField(QStringLiteral("Date"), dao::Value(day));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(pathology));
            fill(row, i);
        });
        // Each number is followed by a semicolon, the last one too, as in 41;42;43; and so a
        // reader has to drop the empty part at the end when splitting.
        numbers += QString::number(number) + u';';
    }
    rsVisit.AddNew();
    rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(recordsEach));
    rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers));
    // The loop has already moved day one step past the last record, to 31 October, so ten days are
    // taken off again.
    rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(day.addDays(-10)));
    rsVisit.Update();
}

void addPersonRecords(const QString& person)
{
    addRecordsOf(person, QStringLiteral("Pathology"), rsPathology, pathologyKey(person), [](dao::Recordset& row, int i) {
        row.SetField(QStringLiteral("Makroscopi"), dao::Value(QStringLiteral("3 adet doku parçası %1").arg(i)));
        row.SetField(QStringLiteral("Microscopi"), dao::Value(QStringLiteral("Kronik iltihap %1").arg(i)));
        row.SetField(QStringLiteral("Diagnosis"), dao::Value(QStringLiteral("Kronik gastrit")));
        row.SetField(QStringLiteral("klinik tanı"), dao::Value(QStringLiteral("Gastrit")));
        row.SetField(QStringLiteral("Referance"), dao::Value(QStringLiteral("Dr. Gönderen")));
    });
    addRecordsOf(person, QStringLiteral("Operation"), rsOperation, operationKey(person), [](dao::Recordset& row, int i) {
        row.SetField(QStringLiteral("Operation"), dao::Value(QStringLiteral("Laparoskopik kolesistektomi %1").arg(i)));
        row.SetField(QStringLiteral("Hospital"), dao::Value(QStringLiteral("Şehir Hastanesi")));
        row.SetField(QStringLiteral("Assistant1"), dao::Value(QStringLiteral("Dr. Asistan")));
    });
}

// The name is put on the window itself after it is fetched; putOnCard has to come before, as the
// callers here do it.
template <class Window> Window& open(const QString& person)
{
    Window& window = ui::Windows::get<Window>();
    window.lblisim->setText(person);
    return window;
}

template <class Window> void openWindow(benchmark::State& state)
{
    putOnCard(opened);
    for (auto _ : state) {
        Window& window = open<Window>(opened);
        // Guards the measurement: a window that came up with an empty or partial list would look
        // fast, so it is reported as an error.
        if (window.visits().entries().size() != recordsEach)
            state.SkipWithError("the records were not listed");
        // Closing is left out of the time, but it has to happen in each pass so that the next one
        // loads the window again.
        state.PauseTiming();
        closeWindow<Window>();
        state.ResumeTiming();
    }
}

void BM_App_OpenPathology(benchmark::State& state)
{
    openWindow<frmpathology>(state);
}

void BM_App_OpenOperation(benchmark::State& state)
{
    openWindow<frmoperation>(state);
}

// The same reads on SQLite: the index row and the dates of its numbers.
void rawOpen(benchmark::State& state, const char* table, const QString& key)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    // Prepared once for the whole run, while the statement for the dates is prepared anew in each
    // pass, so its preparation is part of the measured time.
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    const QByteArray dateSql = QByteArray("SELECT Date FROM \"") + table + "\" WHERE Count = ?";
    const QByteArray keyText = key.toUtf8();
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, keyText.constData(), int(keyText.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(index) != SQLITE_ROW)
            state.SkipWithError("no index row");
        // fromUtf8 copies the text, which has to happen before the reset below: SQLite's pointer
        // is no longer valid after it.
        const QString numbers = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(index, 0)));
        sqlite3_reset(index);
        sqlite3_stmt* dates = raw.prepare(dateSql.constData());
        for (const QString& number : numbers.split(u';', Qt::SkipEmptyParts)) {
            sqlite3_bind_int64(dates, 1, number.toLongLong());
            if (sqlite3_step(dates) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(dates, 0));
            // A statement that has been stepped must be reset before the next number can be bound
            // to it.
            sqlite3_reset(dates);
        }
        sqlite3_finalize(dates);
    }
    sqlite3_finalize(index);
}

void BM_Raw_OpenPathology(benchmark::State& state)
{
    // Table and key go together: the numbers in the index row under this key are looked up as
    // Count in this table.
    rawOpen(state, "Pathology", pathologyKey(opened));
}

void BM_Raw_OpenOperation(benchmark::State& state)
{
    rawOpen(state, "Operation", operationKey(opened));
}

template <class Window> void pickRecord(benchmark::State& state)
{
    putOnCard(opened);
    Window& window = open<Window>(opened);
    // A reference into the window's own list, so it may be used only until the window is closed.
    const auto& entries = window.visits().entries();
    int turn = 0;
    for (auto _ : state) {
        // Steps of seven through the thirty entries: 0, 7, 14, 21, 28, 5 and so on. Seven and
        // thirty share no factor, so each entry is picked once before any repeats, and no pass
        // picks the record already shown.
        const qint64 count = entries[size_t((turn++ * 7) % recordsEach)].count;
        if (!window.selectVisit(count) || window.recordNumber() != count)
            state.SkipWithError("the record was not shown");
    }
    closeWindow<Window>();
}

void BM_App_PickPathology(benchmark::State& state)
{
    pickRecord<frmpathology>(state);
}

void BM_App_PickOperation(benchmark::State& state)
{
    pickRecord<frmoperation>(state);
}

void rawPick(benchmark::State& state, const char* table, const QString& person)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\" WHERE Count = ?";
    sqlite3_stmt* row = raw.prepare(sql.constData());
    // The person's record numbers are collected before the timed loop, through the program's
    // connection, so only the reading of the rows is measured. The person must have at least one
    // row, since the number of rows is the divisor below.
    dao::Recordset numbers = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT Count FROM \"%1\" WHERE Name = ?").arg(QString::fromLatin1(table)), {dao::Value(person)});
    std::vector<qint64> counts;
    for (; !numbers.AtEOF(); numbers.MoveNext())
        counts.push_back(numbers.Fields(0).toLongLong());
    int turn = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(row, 1, counts[size_t((turn++ * 7) % int(counts.size()))]);
        benchfixtures::readRow(row);
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
}

void BM_Raw_PickPathology(benchmark::State& state)
{
    rawPick(state, "Pathology", opened);
}

void BM_Raw_PickOperation(benchmark::State& state)
{
    rawPick(state, "Operation", opened);
}

template <class Window> void saveRecord(benchmark::State& state, const std::function<void(Window&, int)>& fill)
{
    // Covers both tables, so the same list serves either window. It is declared before the window
    // is fetched and lives until the function returns, which puts its clean-up after closeWindow.
    const benchfixtures::SavedRecordsRestored restored(
        saved, {{QStringLiteral("Pathology"), pathologyKey(saved), recordsEach},
                {QStringLiteral("Operation"), operationKey(saved), recordsEach}});
    putOnCard(saved);
    Window& window = open<Window>(saved);
    // Starts just before the first seeded date, 4 January 2021, and goes back a day at a time. The
    // fifty passes end on 12 November 2020, so no new record shares a date with a seeded one or
    // with another new one.
    QDate day(2020, 12, 31);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Filling the fields is not timed; the turn number makes the text differ from one save to
        // the next.
        fill(window, turn++);
        window.txttarih->setDate(day);
        day = day.addDays(-1);
        state.ResumeTiming();
        if (!window.saveCommand())
            state.SkipWithError("not saved");
        state.PauseTiming();
        // Called after each save so that the next pass saves a further record and does not write
        // over the one just saved.
        window.newCommand();
        state.ResumeTiming();
    }
    // Read before the window closes, because the list belongs to the window.
    state.counters["records"] = double(window.visits().entries().size());
    closeWindow<Window>();
}

void BM_App_SavePathology(benchmark::State& state)
{
    saveRecord<frmpathology>(state, [](frmpathology& window, int turn) {
        window.txtmakroskopi->setPlainText(QStringLiteral("Doku %1").arg(turn));
        window.txttanı->setPlainText(QStringLiteral("Kronik gastrit"));
    });
}

void BM_App_SaveOperation(benchmark::State& state)
{
    saveRecord<frmoperation>(state, [](frmoperation& window, int turn) {
        window.txtameliyat->setPlainText(QStringLiteral("Apendektomi %1").arg(turn));
    });
}

// The same writes on SQLite: the next number and the row in one transaction (for pathology
// with the mark of the highest number ever given), the person's records read again, the
// person's index row rewritten (one stands from the start, as the program's person has one).
void rawSave(benchmark::State& state, const char* table, bool givenNumbers)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    // A person of its own, so the raw saves do not touch the index row or records of the person
    // the program saves for.
    const QString person = QStringLiteral("Ham SQLite Hastası");
    // With givenNumbers the query takes the larger of the table's highest Count and the stored
    // mark: a table ending at 100 with a mark of 120 yields 120. Both coalesce calls are needed,
    // because SQLite's max over several arguments is NULL as soon as one of them is NULL, as with
    // an empty table or a missing mark.
    benchfixtures::RawRecordSaves saves(
        raw,
        {table,
         {},
         {},
         givenNumbers ? "SELECT max(coalesce((SELECT max(Count) FROM Pathology), 0), "
                        "coalesce((SELECT Highest FROM \"Given Numbers\" WHERE \"Table Name\" = ?), 0))"
                      : QByteArray(),
         {}},
        person.toUtf8(), pathology, (givenNumbers ? pathologyKey(person) : operationKey(person)).toUtf8());
    // Bound once before the loop, as a reset keeps a statement's bindings. Only the pathology
    // query has this parameter.
    if (givenNumbers)
        sqlite3_bind_text(saves.highest(), 1, "Pathology", -1, SQLITE_STATIC);
    for (auto _ : state)
        saves.saveADayEarlier();
}

void BM_Raw_SavePathology(benchmark::State& state)
{
    rawSave(state, "Pathology", true);
}

void BM_Raw_SaveOperation(benchmark::State& state)
{
    rawSave(state, "Operation", false);
}

void BM_App_PrintPathology(benchmark::State& state)
{
    putOnCard(opened);
    frmpathology& window = open<frmpathology>(opened);
    // Takes the last entry of the list, which exists because the person was seeded with thirty
    // reports.
    window.selectVisit(window.visits().entries().back().count);
    window.lblsablonno->setText(QStringLiteral("7"));
    for (auto _ : state) {
        // Emptied before each preview so that every pass starts from the same blank text; this is
        // part of the measured time.
        window.Yazı->SetText(QString());
        oniz(window);
    }
    closeWindow<frmpathology>();
}

BENCHMARK(BM_App_OpenPathology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenPathology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_OpenOperation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenOperation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickPathology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickPathology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickOperation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickOperation)->Unit(benchmark::kMillisecond);
// The saves run a fixed fifty times on both sides. Left to the library, the number of passes would
// vary, and with it how many records have piled up by the end.
BENCHMARK(BM_App_SavePathology)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Raw_SavePathology)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_App_SaveOperation)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Raw_SaveOperation)->Unit(benchmark::kMillisecond)->Iterations(50);
// The one path here with no raw counterpart, so it is timed without a comparison.
BENCHMARK(BM_App_PrintPathology)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

static void preparePathologyBench()
{
    bransturu = pathology;
    aktifbrans = QStringLiteral("Pathology");
    // Must come before the two persons' records: it uses the numbers from 1 up, which those
    // records would otherwise take in an empty table.
    addClinicRecords();
    addPersonRecords(opened);
    addPersonRecords(saved);
    // Fixes the program's clock at 10:00 on 15 June 2024, so what depends on the current date is
    // the same in each run.
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
}

int main(int argc, char** argv)
{
    // The preparation is handed over to be run by the fixture and not called here, since it works
    // on dbCorvane and the program's recordsets, which main does not open itself.
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, {.prepare = preparePathologyBench});
}
