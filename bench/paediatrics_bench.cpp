// The paediatric windows on a large clinic's data folder: 100,000 persons, 100,000 vaccine
// doses spread over them and one child with 20 doses, the standard schedule stored, and the
// child's milestones. Each path runs through the program (BM_App_*) and as the same reads and
// writes prepared straight on SQLite (BM_Raw_*); the ratios are printed at the end.
//
//   OpenVaccination  the vaccination window loaded for the child, the 20 doses listed with ages
//   PickDose         a dose of the grid picked: its row read into the fields
//   SaveDose         a new dose saved with its number reserved and the index row rewritten
//   DueDatePage      the due-date tab filled and its page drawn on the preview page
//   OpenMilestones   the milestones window loaded with the child's marks
//   SaveMilestones   a month of the milestones grid marked and the person's row written
//   MilestonesPage   the milestones page drawn on the preview page
//   DosesPage        the dose list's page drawn on the preview page
//   OpenGrowth       the growth record window loaded for the child, the 30 visits listed with ages
//   PickVisit        a visit of the grid picked: its row read into the fields
//   SaveVisit        a new visit saved with its number reserved and the index row rewritten
//   GrowthPage       the visit grid's page drawn on the preview page
//
// The growth table holds 100,000 visits spread over the persons and 30 for the child.
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-paediatrics-1).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "data/MotorRows.h"
#include "paediatrics/Milestones.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmmotor.h"
#include "paediatrics/frmpersantil.h"
#include "paediatrics/frmvaccin.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"
#include "print/frmprewive.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;
using benchfixtures::putOnCard;

const qint16 paediatrics = 3;
constexpr int doseCount = 100000;
constexpr int childDoses = 20;
constexpr int visitCount = 100000;
constexpr int childVisits = 30;
const QString section = QStringLiteral("Pediatrics");

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder =
        qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-paediatrics-1"));
    folder.examCount = 0;
    return folder;
}();

const QString child = QStringLiteral("Aşı Kayıtlı Çocuk");
const QString saver = QStringLiteral("Aşı Kaydeden Çocuk");
const char* const vaccines[] = {"BCG", "DBT", "Polio", "HIB", "MMR", "HepatitB"};

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QByteArray indexKey(const QString& person)
{
    return utf8(section + QStringLiteral("Vac\\") + person);
}

// The rows a raw save added, by the person's name.
void deleteRows(benchfixtures::RawConnection& raw, const char* sql, const QByteArray& name)
{
    sqlite3_stmt* remove = raw.prepare(sql);
    sqlite3_bind_text(remove, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_step(remove);
    sqlite3_finalize(remove);
}

QByteArray growthKey(const QString& person)
{
    return utf8(section + QStringLiteral("Per\\") + person);
}

// Person records seeded once, behind a marker file: `total` rows, most spread over the persons
// from 2015 on, then `perChild` for the child and for the saver, each of the two with its
// index row.
struct Seeding {
    const char* marker;
    const char* what;
    int total;
    int perChild;
    // The row's number, name, date and speciality, then what `bindRest` binds for the n-th row.
    const char* insert;
    std::function<void(sqlite3_stmt*, int)> bindRest;
    std::function<QDate(int)> childDay;
    QByteArray (*key)(const QString&);
    const char* lastDate;
};

void seed(const Seeding& seeding)
{
    const QString marker = clinic.folder + QStringLiteral("/Data/") + QString::fromLatin1(seeding.marker);
    if (QFile::exists(marker))
        return;
    std::fprintf(stderr, "Adding %d %s ...\n", seeding.total, seeding.what);
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = raw.prepare(seeding.insert);
    sqlite3_stmt* visit = raw.prepare("INSERT INTO Visit (spname, \"Visit Count\", \"Last Visit Date\", "
                                      "\"Visit Numbers\") VALUES (?, ?, ?, ?)");
    qint64 count = 0;
    const auto add = [&](const QByteArray& name, QDate day, int n) {
        const QByteArray date = day.toString(Qt::ISODate).toUtf8() + " 00:00:00";
        sqlite3_bind_int64(insert, 1, ++count);
        sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, paediatrics);
        seeding.bindRest(insert, n);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(insert);
        return count;
    };
    for (int i = 0; i < seeding.total - 2 * seeding.perChild; ++i)
        add(utf8(benchfixtures::personName(int((qint64(i) * 7919) % clinic.personCount))),
            QDate(2015, 1, 1).addDays(i / 60), i);
    for (const QString& person : {child, saver}) {
        QString numbers;
        for (int i = 0; i < seeding.perChild; ++i)
            numbers += QString::number(add(utf8(person), seeding.childDay(i), i)) + u';';
        const QByteArray key = seeding.key(person);
        const QByteArray written = utf8(numbers);
        sqlite3_bind_text(visit, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(visit, 2, seeding.perChild);
        sqlite3_bind_text(visit, 3, seeding.lastDate, -1, SQLITE_STATIC);
        sqlite3_bind_text(visit, 4, written.constData(), int(written.size()), SQLITE_TRANSIENT);
        sqlite3_step(visit);
        sqlite3_reset(visit);
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(visit);
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

// The doses: 20 days apart for the child.
void seedDoses()
{
    seed({"paediatrics-complete", "vaccine doses", doseCount, childDoses,
          "INSERT INTO Vaccine (Count, Name, Date, Speciality, Vaccin, Firm, Note) VALUES (?, ?, ?, ?, ?, 'Firma', '')",
          [](sqlite3_stmt* insert, int n) { sqlite3_bind_text(insert, 5, vaccines[n % 6], -1, SQLITE_STATIC); },
          [](int i) { return QDate(2022, 1, 1).addDays(20 * i); }, &indexKey, "2023-01-01 00:00:00"});
}

// The growth visits: a month apart for the child, growing steadily.
void seedVisits()
{
    seed({"growth-complete", "growth visits", visitCount, childVisits,
          "INSERT INTO Persantil (Count, Name, Date, Speciality, Weight, Height, Head, Chest, Abdomen, "
          "\"Physical Exam\", Advice) VALUES (?, ?, ?, ?, ?, ?, ?, '', '', 'Olağan', '')",
          [](sqlite3_stmt* insert, int n) {
              const QByteArray weight = QByteArray::number(3500 + 250 * (n % 40));
              const QByteArray height = QByteArray::number(50 + n % 40);
              const QByteArray head = QByteArray::number(35 + (n % 40) / 4);
              sqlite3_bind_text(insert, 5, weight.constData(), int(weight.size()), SQLITE_TRANSIENT);
              sqlite3_bind_text(insert, 6, height.constData(), int(height.size()), SQLITE_TRANSIENT);
              sqlite3_bind_text(insert, 7, head.constData(), int(head.size()), SQLITE_TRANSIENT);
          },
          [](int i) { return QDate(2022, 1, 5).addMonths(i); }, &growthKey, "2024-06-05 00:00:00"});
}

// Each column of the row read as text, as a window reads its fields.
void readColumns(sqlite3_stmt* row, int columns)
{
    for (int column = 0; column < columns; ++column) {
        QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
        benchmark::DoNotOptimize(text);
    }
}

// One of the child's `count` records from number `first` on read by its number, in turn.
void pickRaw(benchmark::State& state, const char* sql, int columns, qint64 first, int count)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* record = raw.prepare(sql);
    qint64 number = first;
    for (auto _ : state) {
        sqlite3_bind_int64(record, 1, number);
        if (sqlite3_step(record) != SQLITE_ROW)
            state.SkipWithError("no record");
        readColumns(record, columns);
        sqlite3_reset(record);
        number = number + 1 < first + count ? number + 1 : first;
    }
    sqlite3_finalize(record);
}

// A record saved as a record window saves one, for a person of no other rows, who is removed
// after, with the row's further fields and their values.
void saveRaw(benchmark::State& state, const QByteArray& table, const QByteArray& columns,
             const QByteArray& values, QByteArray (*key)(const QString&))
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QString name = QStringLiteral("Ham SQLite Çocuğu");
    benchfixtures::RawRecordSaves saves(raw, {table, columns, values, {}, {}}, utf8(name), paediatrics,
                                        key(name), QDate(2021, 12, 31));
    for (auto _ : state)
        saves.saveADayEarlier();
}

// The child's doses as the raw reads take them: the index row, then each dose by number.
int readDosesRaw(benchfixtures::RawConnection& raw, sqlite3_stmt* index, sqlite3_stmt* dose, const QByteArray& key)
{
    sqlite3_bind_text(index, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(index) != SQLITE_ROW)
        return 0;
    const QStringList numbers =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(index, 0))).split(u';', Qt::SkipEmptyParts);
    sqlite3_reset(index);
    int read = 0;
    for (const QString& number : numbers) {
        sqlite3_bind_int64(dose, 1, number.toLongLong());
        if (sqlite3_step(dose) == SQLITE_ROW) {
            readColumns(dose, 5);
            ++read;
        }
        sqlite3_reset(dose);
    }
    (void)raw;
    return read;
}

// A record window opened for the child on the card, its `records` listed in its grid.
template <class Window> void openRecordWindow(benchmark::State& state, const QString& birth, int records)
{
    putOnCard(child, birth);
    for (auto _ : state) {
        Window& window = ui::Windows::get<Window>();
        if (window.msgrid1->Rows() != records + 1)
            state.SkipWithError("the records were not listed");
        state.PauseTiming();
        closeWindow<Window>();
        state.ResumeTiming();
    }
}

// The child's `records` picked in the grid in turn, each read into the window's `field` and the
// others.
template <class Window>
void pickRecord(benchmark::State& state, const QString& birth, int records, QLineEdit* Window::*field)
{
    putOnCard(child, birth);
    Window& window = ui::Windows::get<Window>();
    int row = 0;
    for (auto _ : state) {
        window.msgrid1->setRow(row % records + 1);
        ++row;
        if ((window.*field)->text().isEmpty())
            state.SkipWithError("the record was not loaded");
    }
    closeWindow<Window>();
}

// New records saved for the saver, a day apart going back from the end of 2021, each filled by
// `fill`; they are removed from `table` after.
template <class Window>
void saveRecord(benchmark::State& state, const QString& birth, const QString& table,
                const std::function<void(Window&)>& fill)
{
    putOnCard(saver, birth);
    Window& window = ui::Windows::get<Window>();
    QDate day(2021, 12, 31);
    for (auto _ : state) {
        state.PauseTiming();
        window.Yeni();
        window.txttarih->setDate(day);
        day = day.addDays(-1);
        fill(window);
        state.ResumeTiming();
        if (!window.Kaydet())
            state.SkipWithError("the record was not saved");
    }
    closeWindow<Window>();
    dbCorvane.Execute(QStringLiteral("DELETE FROM %1 WHERE Name = ? AND Date < ?").arg(table),
                      {dao::Value(saver), dao::Value(QDate(2022, 1, 1))});
}

void BM_App_OpenVaccination(benchmark::State& state)
{
    openRecordWindow<frmvaccin>(state, QStringLiteral("01.01.2022"), childDoses);
}

void BM_Raw_OpenVaccination(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    sqlite3_stmt* dose = raw.prepare("SELECT Date, Vaccin, Firm, Note, Name FROM Vaccine WHERE Count = ?");
    const QByteArray key = indexKey(child);
    for (auto _ : state)
        if (readDosesRaw(raw, index, dose, key) != childDoses)
            state.SkipWithError("the doses were not read");
    sqlite3_finalize(index);
    sqlite3_finalize(dose);
}

void BM_App_PickDose(benchmark::State& state)
{
    pickRecord(state, QStringLiteral("01.01.2022"), childDoses, &frmvaccin::txtaşı);
}

void BM_Raw_PickDose(benchmark::State& state)
{
    pickRaw(state, "SELECT Date, Vaccin, Firm, Note, Name FROM Vaccine WHERE Count = ?", 5,
            doseCount - 2 * childDoses + 1, childDoses);
}

void BM_App_SaveDose(benchmark::State& state)
{
    saveRecord<frmvaccin>(state, QStringLiteral("01.01.2020"), QStringLiteral("Vaccine"),
                          [](frmvaccin& window) { window.txtaşı->setText(QStringLiteral("MMR")); });
}

void BM_Raw_SaveDose(benchmark::State& state)
{
    saveRaw(state, "Vaccine", "Vaccin, Firm, Note", "'MMR', '', ''", &indexKey);
}

void BM_App_DueDatePage(benchmark::State& state)
{
    putOnCard(child, QStringLiteral("01.01.2022"));
    frmvaccin& window = ui::Windows::get<frmvaccin>();
    for (auto _ : state) {
        window.selectTab(QStringLiteral("TSaşıtarihleri"));
        oniz(window);
        state.PauseTiming();
        window.selectTab(QStringLiteral("TSaşı"));
        closeWindow<frmprewive>();
        state.ResumeTiming();
    }
    closeWindow<frmvaccin>();
}

void BM_Raw_DueDatePage(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* schedule = raw.prepare("SELECT motortxt FROM Motor WHERE Name = ?");
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    sqlite3_stmt* dose = raw.prepare("SELECT Date, Vaccin, Firm, Note, Name FROM Vaccine WHERE Count = ?");
    const QByteArray key = indexKey(child);
    for (auto _ : state) {
        for (const char* row : {"-Vaccin Grids-", "-Vaccin Standard-"}) {
            sqlite3_bind_text(schedule, 1, row, -1, SQLITE_STATIC);
            if (sqlite3_step(schedule) != SQLITE_ROW)
                state.SkipWithError("no schedule");
            readColumns(schedule, 1);
            sqlite3_reset(schedule);
        }
        if (readDosesRaw(raw, index, dose, key) != childDoses)
            state.SkipWithError("the doses were not read");
    }
    sqlite3_finalize(schedule);
    sqlite3_finalize(index);
    sqlite3_finalize(dose);
}

void BM_App_OpenMilestones(benchmark::State& state)
{
    putOnCard(child, QStringLiteral("01.01.2022"));
    for (auto _ : state) {
        frmmotor& window = ui::Windows::get<frmmotor>();
        benchmark::DoNotOptimize(window.msgrid1->TextMatrix(1, 1));
        state.PauseTiming();
        closeWindow<frmmotor>();
        state.ResumeTiming();
    }
}

void BM_Raw_OpenMilestones(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* marks = raw.prepare("SELECT motortxt FROM Motor WHERE Name = ?");
    const QByteArray name = utf8(child);
    for (auto _ : state) {
        sqlite3_bind_text(marks, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(marks) != SQLITE_ROW)
            state.SkipWithError("no marks");
        readColumns(marks, 1);
        sqlite3_reset(marks);
    }
    sqlite3_finalize(marks);
}

void BM_App_SaveMilestones(benchmark::State& state)
{
    putOnCard(saver, QStringLiteral("01.01.2020"));
    frmmotor& window = ui::Windows::get<frmmotor>();
    int month = 0;
    for (auto _ : state) {
        window.msgrid1->setRow(1 + month % milestones::milestoneCount);
        window.msgrid1->setCol(1 + month % milestones::monthCount);
        ++month;
        window.msgrid1_Click();
        if (!window.Kayıt())
            state.SkipWithError("the marks were not saved");
    }
    closeWindow<frmmotor>();
}

void BM_Raw_SaveMilestones(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* find = raw.prepare("SELECT motortxt FROM Motor WHERE Name = ?");
    sqlite3_stmt* update = raw.prepare("UPDATE Motor SET motortxt = ? WHERE Name = ?");
    sqlite3_stmt* insert = raw.prepare("INSERT INTO Motor (Name, motortxt) VALUES (?, ?)");
    const QByteArray name = utf8(QStringLiteral("Ham SQLite Çocuğu"));
    int month = 0;
    for (auto _ : state) {
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(find, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(find) == SQLITE_ROW;
        sqlite3_reset(find);
        milestones::Marks marks = milestones::marksOfText(QString());
        milestones::clickMonth(marks, month % milestones::milestoneCount, 1 + month % milestones::monthCount);
        ++month;
        const QByteArray text = utf8(milestones::storedText(marks));
        sqlite3_stmt* write = found ? update : insert;
        sqlite3_bind_text(write, found ? 2 : 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(write, found ? 1 : 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(write) != SQLITE_DONE)
            state.SkipWithError("the marks were not written");
        sqlite3_reset(write);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    deleteRows(raw, "DELETE FROM Motor WHERE Name = ?", name);
    sqlite3_finalize(find);
    sqlite3_finalize(update);
    sqlite3_finalize(insert);
}

// The page drawn as the preview command draws it; the preview window is answered by closing.
void BM_App_MilestonesPage(benchmark::State& state)
{
    putOnCard(child, QStringLiteral("01.01.2022"));
    frmmotor& window = ui::Windows::get<frmmotor>();
    for (auto _ : state) {
        bool shown = false;
        ui::testing::answerModal<frmprewive>([&shown](frmprewive& preview) {
            shown = true;
            preview.close();
        });
        window.mnuonizleme_Click();
        if (!shown)
            state.SkipWithError("the page was not previewed");
    }
    closeWindow<frmmotor>();
}

void BM_App_DosesPage(benchmark::State& state)
{
    putOnCard(child, QStringLiteral("01.01.2022"));
    frmvaccin& window = ui::Windows::get<frmvaccin>();
    window.selectTab(QStringLiteral("TSaşı"));
    for (auto _ : state) {
        oniz(window);
        state.PauseTiming();
        closeWindow<frmprewive>();
        state.ResumeTiming();
    }
    closeWindow<frmvaccin>();
}

// The child's visits as the raw reads take them: the person's visit numbers and dates, then
// each visit's measurements by number.
int readVisitsRaw(sqlite3_stmt* list, sqlite3_stmt* visit, const QByteArray& person)
{
    sqlite3_bind_text(list, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(list, 2, paediatrics);
    std::vector<qint64> numbers;
    while (sqlite3_step(list) == SQLITE_ROW)
        numbers.push_back(sqlite3_column_int64(list, 0));
    sqlite3_reset(list);
    int read = 0;
    for (const qint64 number : numbers) {
        sqlite3_bind_int64(visit, 1, number);
        if (sqlite3_step(visit) == SQLITE_ROW) {
            readColumns(visit, 6);
            ++read;
        }
        sqlite3_reset(visit);
    }
    return read;
}

struct RawVisitReads {
    explicit RawVisitReads(benchfixtures::RawConnection& raw)
        : list(raw.prepare("SELECT Count, Date, Name FROM Persantil WHERE Name = ? AND Speciality = ?")),
          visit(raw.prepare("SELECT Date, Weight, Height, Head, Chest, Abdomen FROM Persantil WHERE Count = ?"))
    {
    }
    ~RawVisitReads()
    {
        sqlite3_finalize(list);
        sqlite3_finalize(visit);
    }
    RawVisitReads(const RawVisitReads&) = delete;
    RawVisitReads& operator=(const RawVisitReads&) = delete;

    sqlite3_stmt* list;
    sqlite3_stmt* visit;
};

void BM_App_OpenGrowth(benchmark::State& state)
{
    openRecordWindow<frmpersantil>(state, QStringLiteral("01.12.2021"), childVisits);
}

void BM_Raw_OpenGrowth(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const RawVisitReads reads(raw);
    const QByteArray person = utf8(child);
    for (auto _ : state)
        if (readVisitsRaw(reads.list, reads.visit, person) != childVisits)
            state.SkipWithError("the visits were not read");
}

void BM_App_PickVisit(benchmark::State& state)
{
    pickRecord(state, QStringLiteral("01.12.2021"), childVisits, &frmpersantil::txtkilo);
}

void BM_Raw_PickVisit(benchmark::State& state)
{
    pickRaw(state,
            "SELECT Date, Weight, Height, Head, Chest, Abdomen, \"Physical Exam\", Advice, Name FROM Persantil "
            "WHERE Count = ?",
            9, visitCount - 2 * childVisits + 1, childVisits);
}

void BM_App_SaveVisit(benchmark::State& state)
{
    saveRecord<frmpersantil>(state, QStringLiteral("01.12.2019"), QStringLiteral("Persantil"),
                             [](frmpersantil& window) {
                                 window.txtkilo->setText(QStringLiteral("9000"));
                                 window.txtboy->setText(QStringLiteral("75"));
                             });
}

void BM_Raw_SaveVisit(benchmark::State& state)
{
    saveRaw(state, "Persantil", "Weight, Height, Head, Chest, Abdomen, \"Physical Exam\", Advice",
            "'9000', '75', '', '', '', '', ''", &growthKey);
}

void BM_App_GrowthPage(benchmark::State& state)
{
    putOnCard(child, QStringLiteral("01.12.2021"));
    frmpersantil& window = ui::Windows::get<frmpersantil>();
    for (auto _ : state) {
        oniz(window);
        state.PauseTiming();
        closeWindow<frmprewive>();
        state.ResumeTiming();
    }
    closeWindow<frmpersantil>();
}

// A printout page's data read straight on SQLite: the visits of the grid.
void BM_Raw_GrowthPage(benchmark::State& state)
{
    BM_Raw_OpenGrowth(state);
}

// The doses page reads what the dose list shows.
void BM_Raw_DosesPage(benchmark::State& state)
{
    BM_Raw_OpenVaccination(state);
}

// The milestones page shows the person's marks.
void BM_Raw_MilestonesPage(benchmark::State& state)
{
    BM_Raw_OpenMilestones(state);
}

BENCHMARK(BM_App_OpenVaccination)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenVaccination)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickDose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickDose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveDose)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Raw_SaveDose)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_App_DueDatePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_DueDatePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_OpenMilestones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenMilestones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveMilestones)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Raw_SaveMilestones)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_App_MilestonesPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_MilestonesPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_DosesPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_DosesPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_OpenGrowth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenGrowth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveVisit)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Raw_SaveVisit)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_App_GrowthPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_GrowthPage)->Unit(benchmark::kMillisecond);

} // namespace

static void preparePaediatricsBench()
{
    seedDoses();
    seedVisits();
    bransturu = paediatrics;
    aktifbrans = section;
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    if (!vaccination::scheduleStored())
        vaccination::storeSchedule(vaccination::defaultSchedule());
    milestones::Marks marks = milestones::marksOfText(QString());
    milestones::clickMonth(marks, 0, 3);
    motorrows::writeTexts({{child, milestones::storedText(marks)}});
}

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, {.prepare = preparePaediatricsBench});
}
