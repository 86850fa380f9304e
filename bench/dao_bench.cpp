// The database layer beside raw SQLite on a large clinic's data: 100,000 persons and a
// million examinations. Each operation runs twice, once through the layer (BM_Dao_*) and
// once as a prepared SQLite statement on the same file (BM_Raw_*); the ratios are printed
// at the end. Both sides read whole rows, as a recordset does.

#include "RatioReporter.h"
#include "RawSqlite.h"
#include "platform/dao/Database.h"
#include "platform/dao/JetLike.h"
#include "platform/dao/Transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using benchfixtures::RawConnection;

// The clinic's size. The same counts build the files, regenerate the names and bound the random
// starting points of the walks, so they have to agree with the files the benchmarks open.
constexpr int personCount = 100000;
constexpr int examCount = 1000000;
constexpr int walkLength = 10000;

// What the builders leave for the benchmarks. The folder pointer is set only when the files live
// in a temporary folder. The names must be filled before the examinations are built and before a
// benchmark asks for a name, since both take a remainder by the list's size.
struct Fixture {
    std::unique_ptr<QTemporaryDir> folder;
    QString personal, corvane;
    std::vector<QString> names; // every person's name, in insertion order
};

// Constructed at the first call and destroyed when the program exits. The temporary folder, if
// there is one, therefore outlives every benchmark and is removed with its files afterwards.
Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

const char* const firstNames[] = {"Ali",   "Ayşe",  "Çiğdem", "Deniz", "Emre",   "Fatma",  "Gökhan",
                                  "Hülya", "Irmak", "İsmail", "Kemal", "Leyla",  "Mehmet", "Nur",
                                  "Ömer",  "Şule",  "Tarık",  "Ümit",  "Volkan", "Zeynep"};
const char* const surnames[] = {"Yılmaz", "Kaya",    "Demir",  "Şahin", "Çelik",  "Yıldız", "Öztürk",
                                "Aydın",  "Özdemir", "Arslan", "Doğan", "Kılıç",  "Aslan",  "Çetin",
                                "Kara",   "Koç",     "Kurt",   "Özkan", "Şimşek", "Polat"};
// The list drives the columns, the placeholders and the values alike, so a field added here widens
// all three together.
const char* const textFields[] = {"Year of Birth", "Sex",          "Blood Group",  "Place of Birth",
                                  "Profession",    "Mothers Name", "Fathers Name", "Address1",
                                  "Address2",      "email",        "Telephone1",   "Mobil",
                                  "Company",       "Notes",        "ID Number"};

// Gives the same names in the same order on each call, because the generator starts from a fixed
// seed. That lets a run on kept files recompute the list instead of reading it back. The running
// number at the end keeps names apart when first name and surname repeat, as the index on Name
// needs.
std::vector<QString> personNames()
{
    std::vector<QString> names;
    std::mt19937 random(7);
    for (int i = 0; i < personCount; ++i)
        names.push_back(QStringLiteral("%1 %2 %3")
                            .arg(QString::fromUtf8(firstNames[random() % std::size(firstNames)]),
                                 QString::fromUtf8(surnames[random() % std::size(surnames)]))
                            .arg(i));
    return names;
}

// Also fills the shared list of names, which the examinations and the benchmarks draw on later.
void buildPersonal(const QString& path)
{
    dao::Database db = dao::CreateDatabase(path, QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    dao::TableDef def(QStringLiteral("IDCard"));
    def.CreateField(QStringLiteral("Key"), dao::DataType::Text, 2).AllowZeroLength = true;
    def.CreateField(QStringLiteral("Name"), dao::DataType::Text, 40);
    def.CreateField(QStringLiteral("Date of Birth"), dao::DataType::Date);
    for (const char* field : textFields)
        def.CreateField(QString::fromUtf8(field), dao::DataType::Text, 75).AllowZeroLength = true;
    // The seeks by name and the prefix walks choose this index by its name through setIndex.
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Name")}, true, true);
    db.AppendTableDef(def);

    // The statement names no columns, so the values go in by position: key, name and date of
    // birth, then the 15 text fields, 18 placeholders in the order the fields were created above.
    QString sql = QStringLiteral("INSERT INTO IDCard VALUES (?, ?, ?");
    for (size_t i = 0; i < std::size(textFields); ++i)
        sql += QStringLiteral(", ?");
    sql += QLatin1Char(')');
    auto& names = fixture().names;
    names = personNames();
    // One transaction around all the inserts; committed one by one, 100,000 rows would each wait
    // for the disk.
    dao::Transaction transaction(db);
    for (int i = 0; i < personCount; ++i) {
        const QString& name = names[size_t(i)];
        // Birth dates repeat after 25,000 persons: numbers 0 and 25,000 are both born on 1 January
        // 1940.
        std::vector<dao::Value> values = {dao::Value(QStringLiteral("")), dao::Value(name),
                                          dao::Value(QDate(1940, 1, 1).addDays(i % 25000))};
        for (size_t f = 0; f < std::size(textFields); ++f)
            values.push_back(dao::Value(QStringLiteral("%1 of person %2").arg(f).arg(i)));
        db.Execute(sql, values);
    }
    transaction.Commit();
}

// Needs the names in the fixture already, so it runs after they have been built or recomputed.
void buildCorvane(const QString& path)
{
    dao::Database db = dao::CreateDatabase(path, QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    dao::TableDef def(QStringLiteral("Physical Exam"));
    def.CreateField(QStringLiteral("Count"), dao::DataType::Long);
    def.CreateField(QStringLiteral("Name"), dao::DataType::Text, 40);
    def.CreateField(QStringLiteral("Date"), dao::DataType::Date);
    def.CreateField(QStringLiteral("Speciality"), dao::DataType::Integer);
    def.CreateField(QStringLiteral("Doctor"), dao::DataType::Text, 40).AllowZeroLength = true;
    def.CreateField(QStringLiteral("Fee"), dao::DataType::Text, 20).AllowZeroLength = true;
    def.CreateField(QStringLiteral("Complaint"), dao::DataType::LongBinary);
    def.CreateField(QStringLiteral("Diagnosis"), dao::DataType::LongBinary);
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Count")}, true, true);
    db.AppendTableDef(def);
    const auto& names = fixture().names;
    dao::Transaction transaction(db);
    // Record numbers start at 1 and run without gaps. The remainder deals the persons out in turn,
    // ten examinations each: number 1 goes to the name at index 1, number 100,000 to the one at
    // index 0. Dates advance one day per 200 records, so the last record falls 5,000 days after 1
    // January 2000.
    for (int i = 1; i <= examCount; ++i)
        db.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {dao::Value(i), dao::Value(names[size_t(i) % names.size()]),
                    dao::Value(QDate(2000, 1, 1).addDays(i / 200)), dao::Value::integer(20),
                    dao::Value(QStringLiteral("Dr. Öz")), dao::Value(QStringLiteral("150,00")),
                    dao::Value(QStringLiteral("Complaint of examination %1").arg(i)),
                    dao::Value(QStringLiteral("Diagnosis of examination %1").arg(i))});
    transaction.Commit();
}

// Reads every column of the current row as a program would hold it.
void readRow(sqlite3_stmt* statement, benchmark::State&)
{
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < columns; ++i) {
        // Text is decoded into a QString so that the raw side also pays for the conversion from
        // UTF-8; other columns are read as integers, where SQLite gives 0 for a NULL.
        // DoNotOptimize keeps the compiler from dropping reads whose results nobody uses.
        if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
            QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                             sqlite3_column_bytes(statement, i));
            benchmark::DoNotOptimize(text);
        } else {
            benchmark::DoNotOptimize(sqlite3_column_int64(statement, i));
        }
    }
}

// The layer's counterpart of the read above, chosen by overload: each field is fetched by position
// as a dao::Value.
void readRow(const dao::Recordset& rs)
{
    for (int i = 0; i < rs.FieldCount(); ++i) {
        dao::Value value = rs.Fields(i);
        benchmark::DoNotOptimize(value);
    }
}

// Scatters the lookups over the table instead of following insertion order: 0 gives index 0, 1
// gives 7,919 and 13 gives 2,947 (102,947 less 100,000). As 7,919 shares no factor with 100,000,
// that many consecutive values of i reach each name once before one repeats. Both sides of a pair
// count from the same start and so ask for the same names.
QString nameAt(size_t i)
{
    const auto& names = fixture().names;
    return names[(i * 7919) % names.size()];
}

// Opening the database and choosing the index stay outside the loop, so the time is that of the
// seek and of reading the row found.
void BM_Dao_SeekByName(benchmark::State& state)
{
    dao::Database db = dao::OpenDatabase(fixture().personal);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    size_t i = 0;
    for (auto _ : state) {
        rs.Seek(QStringLiteral("="), dao::Value(nameAt(i++)));
        if (rs.NoMatch())
            state.SkipWithError("not found");
        readRow(rs);
    }
}

void BM_Raw_SeekByName(benchmark::State& state)
{
    RawConnection raw(fixture().personal);
    // In SQLite the star leaves out the implicit rowid, so it is asked for by name and read with
    // the other columns.
    sqlite3_stmt* statement = raw.prepare("SELECT _rowid_, * FROM IDCard WHERE Name = ?");
    size_t i = 0;
    for (auto _ : state) {
        // The conversion to UTF-8 is inside the timed loop, since the caller starts from a QString
        // on this side too.
        const QByteArray name = nameAt(i++).toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_ROW)
            state.SkipWithError("not found");
        readRow(statement, state);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so
        // without this the next turn could not look up its own name.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

// Find-as-you-type: the first 20 names from a typed beginning.
void BM_Dao_PrefixWalk20(benchmark::State& state)
{
    dao::Database db = dao::OpenDatabase(fixture().personal);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    size_t i = 0;
    for (auto _ : state) {
        // Five characters stand for what has been typed: "Ali Yılmaz 0" gives "Ali Y". The seek
        // lands on the first name at or after them, and the walk may run on past the names that
        // begin so.
        rs.Seek(QStringLiteral(">="), dao::Value(nameAt(i++).left(5)));
        for (int n = 0; n < 20 && !rs.AtEOF(); ++n) {
            readRow(rs);
            // Twenty rows need only 19 moves; a move after the last row would be work whose result
            // is not read. The end check in the loop covers a beginning with fewer than 20 names
            // after it.
            if (n < 19)
                rs.MoveNext();
        }
    }
}

void BM_Raw_PrefixWalk20(benchmark::State& state)
{
    RawConnection raw(fixture().personal);
    // There is no upper bound on the name, which matches a seek that simply walks on; LIMIT ends
    // the stretch at 20 rows.
    sqlite3_stmt* statement =
        raw.prepare("SELECT _rowid_, * FROM IDCard WHERE Name >= ? ORDER BY Name LIMIT 20");
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray prefix = nameAt(i++).left(5).toUtf8();
        sqlite3_bind_text(statement, 1, prefix.constData(), int(prefix.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            readRow(statement, state);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

// A walk of 10,000 examinations in record-number order from a point in the table.
void BM_Dao_WalkByCount(benchmark::State& state)
{
    dao::Database db = dao::OpenDatabase(fixture().corvane);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Physical Exam"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    // The seed is the same on the raw side, so both walk from the same sequence of starting
    // points.
    std::mt19937 random(3);
    for (auto _ : state) {
        // The start lies between 0 and 989,999. A start of 0 lands on record 1, and from 989,999
        // there are still 10,002 records, so the walk below stays inside the table and needs no
        // check for its end.
        rs.Seek(QStringLiteral(">="), dao::Value(int(random() % (examCount - walkLength))));
        for (int n = 0; n < walkLength; ++n) {
            readRow(rs);
            rs.MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * walkLength);
}

void BM_Raw_WalkByCount(benchmark::State& state)
{
    RawConnection raw(fixture().corvane);
    sqlite3_stmt* statement =
        raw.prepare("SELECT _rowid_, * FROM \"Physical Exam\" WHERE Count >= ? ORDER BY Count LIMIT ?");
    std::mt19937 random(3);
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, int(random() % (examCount - walkLength)));
        // The layer's loop moves on after its last row too and so arrives at row 10,001. One row
        // more than the walk length makes this side fetch that row as well.
        sqlite3_bind_int(statement, 2, walkLength + 1);
        while (sqlite3_step(statement) == SQLITE_ROW)
            readRow(statement, state);
        sqlite3_reset(statement);
    }
    // Set after the loop, when the number of iterations is final; the report then shows
    // examinations per second, counted at 10,000 a walk on both sides.
    state.SetItemsProcessed(state.iterations() * walkLength);
}

// Adding an examination. Both sides write inside one transaction that is rolled back at the
// end, so the figure is the engine's work and not the disk's flush.
void BM_Dao_AddNewUpdate(benchmark::State& state)
{
    dao::Database db = dao::OpenDatabase(fixture().corvane);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Physical Exam"));
    rs.setIndex(QStringLiteral("PrimaryKey"));
    db.BeginTrans();
    // The table ends at number 1,000,000, so the first row added is 1,000,001 and no number is
    // taken twice within a run.
    int count = examCount;
    for (auto _ : state) {
        rs.AddNew();
        rs.SetField(QStringLiteral("Count"), ++count);
        rs.SetField(QStringLiteral("Name"), nameAt(size_t(count)));
        rs.SetField(QStringLiteral("Date"), QDate(2024, 5, 1));
        rs.SetField(QStringLiteral("Speciality"), 20);
        rs.SetField(QStringLiteral("Doctor"), QStringLiteral("Dr. Öz"));
        rs.SetField(QStringLiteral("Fee"), QStringLiteral("150,00"));
        rs.SetField(QStringLiteral("Complaint"), QStringLiteral("Headache since yesterday"));
        rs.SetField(QStringLiteral("Diagnosis"), QStringLiteral("Migraine"));
        rs.Update();
    }
    // The library may call this function several times while it looks for a suitable number of
    // iterations. Rolling back frees the numbers for the next call, which starts at 1,000,001
    // again, and leaves kept files at their million examinations.
    db.Rollback();
}

void BM_Raw_AddNewUpdate(benchmark::State& state)
{
    RawConnection raw(fixture().corvane);
    sqlite3_exec(raw.db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = raw.prepare(
        "INSERT INTO \"Physical Exam\" (Count, Name, Date, Speciality, Doctor, Fee, Complaint, Diagnosis) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    int count = examCount;
    // The UTF-8 bytes are gone when this lambda returns, well before the statement is stepped.
    // SQLITE_TRANSIENT makes SQLite take its own copy during the bind; SQLITE_STATIC would leave
    // it with a dangling pointer.
    auto text = [&](int position, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(statement, position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    };
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, ++count);
        text(2, nameAt(size_t(count)));
        // The date goes in as finished text, so no date is formatted on this side.
        text(3, QStringLiteral("2024-05-01 00:00:00"));
        sqlite3_bind_int(statement, 4, 20);
        text(5, QStringLiteral("Dr. Öz"));
        text(6, QStringLiteral("150,00"));
        text(7, QStringLiteral("Headache since yesterday"));
        text(8, QStringLiteral("Migraine"));
        // An INSERT returns no rows, so success is SQLITE_DONE here and not SQLITE_ROW as in the
        // reads.
        if (sqlite3_step(statement) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    // Undoes the rows so that the same record numbers can be inserted at the next call.
    sqlite3_exec(raw.db, "ROLLBACK", nullptr, nullptr, nullptr);
}

BENCHMARK(BM_Dao_SeekByName);
BENCHMARK(BM_Raw_SeekByName);
BENCHMARK(BM_Dao_PrefixWalk20);
BENCHMARK(BM_Raw_PrefixWalk20);
// A walk covers 10,000 rows and is shown in milliseconds; the other pairs keep the library's
// default of nanoseconds.
BENCHMARK(BM_Dao_WalkByCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_WalkByCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dao_AddNewUpdate);
BENCHMARK(BM_Raw_AddNewUpdate);

} // namespace

// The order matters: the paths and names have to be in the fixture before the benchmarks run,
// because each of them opens its file from there, and the persons come before the examinations
// that refer to them.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // CORVANE_BENCH_DIR keeps the files between runs (they are built when missing);
    // otherwise they are built in a temporary folder and removed at the end.
    Fixture& data = fixture();
    QString folder = qEnvironmentVariable("CORVANE_BENCH_DIR");
    // An unset variable reads as an empty string, so unset and empty both lead to the temporary
    // folder.
    if (folder.isEmpty()) {
        data.folder = std::make_unique<QTemporaryDir>();
        folder = data.folder->path();
    }
    QDir().mkpath(folder);
    data.personal = QDir(folder).filePath(QStringLiteral("Personal.mdb"));
    data.corvane = QDir(folder).filePath(QStringLiteral("Corvane.mdb"));
    QElapsedTimer timer;
    timer.start();
    // Only the file's existence is checked. A kept file stays as it was built, so after a change
    // to the counts, the name lists or a table the old files have to be deleted by hand.
    if (!QFileInfo::exists(data.personal)) {
        buildPersonal(data.personal);
        // restart() returns the time so far and sets the timer back to zero, so the figure for the
        // examinations does not include the persons.
        std::printf("Built %d persons in %.1f s\n", personCount, double(timer.restart()) / 1000.0);
    } else {
        // The file is there but the list in memory is not; the fixed seed gives back the names the
        // file was built with.
        data.names = personNames();
    }
    if (!QFileInfo::exists(data.corvane)) {
        buildCorvane(data.corvane);
        std::printf("Built %d examinations in %.1f s\n", examCount, double(timer.elapsed()) / 1000.0);
    }

    // The freshly written files go to disk now, not while the first benchmarks run.
    ::sync();

    // Takes the place of the library's own console reporter and is kept in a variable, because the
    // ratios are asked of it once the runs are over.
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Dao", "layer");
    benchmark::Shutdown();
    return 0;
}
