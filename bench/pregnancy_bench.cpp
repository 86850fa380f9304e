// The pregnancy follow-up on a large clinic's data folder: 100,000 persons and 50,000
// pregnancies with 10 control visits each (those of the last month still followed). Each path
// runs through the program (BM_App_*) and as the same queries prepared straight on SQLite
// (BM_Raw_*); the ratios are printed at the end.
//
//   OpenPregnancy   the pregnancy window loaded for a person, up to her newest pregnancy shown
//                   with its 10 control visits in the grid
//   SaveControl     a new control visit saved from the control-visit window, the person's
//                   "Cont\" row rebuilt from the table and the pregnancy's grid following it
//                   (the saved row read into it); the raw side reads the grid's rows whole
//   ExpectedBirths  the expected-births list of the pregnancies still followed (a month's)
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-pregnancy).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "data/PersonRecords.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "pregnancy/frmsearchgrav.h"
#include "recordkit/ChildGrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const qint16 generalMedicine = 20;
constexpr int pregnancyCount = 50000;
constexpr int controlsEach = 10;
const QDate today(2024, 6, 15);
const QDate firstPeriod(2014, 1, 1);
// The last period of the newest pregnancy: 250 days ago, so the last month's are followed.
const QDate lastPeriodOfAll = today.addDays(-250);

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-pregnancy"));
    folder.examCount = 1000;
    return folder;
}();

QString mother(int pregnancy)
{
    return benchfixtures::personName(2 * pregnancy);
}

QDate lastPeriodOf(int pregnancy)
{
    return firstPeriod.addDays(qint64(pregnancy) * firstPeriod.daysTo(lastPeriodOfAll) /
                               (pregnancyCount - 1));
}

// The newest pregnancy: still followed.
const int opened = pregnancyCount - 1;
const int saved = pregnancyCount - 2;

void writeIndexRow(const QString& key, const QString& numbers, int count, std::optional<QDate> last)
{
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\", \"Last Visit "
                       "Date\") VALUES (?, ?, ?, ?)"),
        {dao::Value(key), dao::Value(qint64(count)), dao::Value(numbers),
         last ? dao::Value(*last) : dao::Value()});
}

// The pregnancies, their control visits and the index rows; added once to the folder.
void addPregnancies()
{
    dao::Recordset existing = dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Gravid"), {});
    if (existing.Fields(0).toLongLong() >= pregnancyCount)
        return;
    std::fprintf(stderr, "Adding the pregnancies ...\n");
    dao::Transaction work(dbCorvane);
    qint64 control = 0;
    for (int i = 0; i < pregnancyCount; ++i) {
        const QString name = mother(i);
        const QDate period = lastPeriodOf(i);
        const bool followed = period > today.addDays(-280);
        dbCorvane.Execute(
            QStringLiteral("INSERT INTO Gravid (Count, Name, Date, \"LM Date\", operation, "
                           "\"Date of Operation\", Speciality, \"Past Illness\") VALUES (?, ?, ?, ?, "
                           "?, ?, ?, ?)"),
            {dao::Value(qint64(i + 1)), dao::Value(name), dao::Value(period.addDays(28)), dao::Value(period),
             dao::Value(QString::number(followed ? 0 : 1)),
             followed ? dao::Value() : dao::Value(period.addDays(280)), dao::Value::integer(generalMedicine),
             dao::Value(QStringLiteral("Astım"))});
        writeIndexRow(QStringLiteral("GenMed") + QStringLiteral("Grv\\") + name,
                      QString::number(i + 1) + u';', 1, period.addDays(28));
        QString numbers;
        for (int k = 0; k < controlsEach; ++k) {
            ++control;
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO \"Gravid Control\" (Count, Name, Date, Complain, Advice, "
                               "Fee, Speciality) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {dao::Value(control), dao::Value(name), dao::Value(period.addDays(28 + 21 * k)),
                 dao::Value(QStringLiteral("Şikayet %1").arg(k)),
                 dao::Value(QStringLiteral("Öneri %1").arg(k)), dao::Value(QStringLiteral("150,00")),
                 dao::Value::integer(generalMedicine)});
            numbers += QString::number(control) + u';';
        }
        writeIndexRow(QStringLiteral("GenMed") + QStringLiteral("Cont\\") + name, numbers, controlsEach,
                      std::nullopt);
    }
    work.Commit();
}

FrmMain& mainWindow()
{
    return ui::Windows::get<FrmMain>();
}

void putOnCard(const QString& person)
{
    // A record is saved only for a person whose card is stored under the window's name.
    if (!personCardStoredAs(person))
        dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {person});
    mainWindow().Txtİsim->setText(person);
    mainWindow().TxtDTarihi->setText(QStringLiteral("12.04.1990"));
}

FrmGravid& openPregnancy(const QString& person)
{
    FrmGravid& window = ui::Windows::get<FrmGravid>();
    window.lblisim->setText(person);
    return window;
}

void closeWindows()
{
    if (FrmControl* control = ui::Windows::find<FrmControl>())
        ui::unload(control);
    if (FrmGravid* window = ui::Windows::find<FrmGravid>())
        ui::unload(window);
    if (frmsearchgrav* list = ui::Windows::find<frmsearchgrav>())
        ui::unload(list);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString textColumn(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

void readRows(sqlite3_stmt* statement)
{
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            QString text = textColumn(statement, column);
            benchmark::DoNotOptimize(text);
        }
    sqlite3_reset(statement);
}

void BM_App_OpenPregnancy(benchmark::State& state)
{
    putOnCard(mother(opened));
    for (auto _ : state) {
        FrmGravid& window = openPregnancy(mother(opened));
        if (window.txtnumaraGebe->text().isEmpty() ||
            recordkit::childNumbers(*window.MSGrid1).size() != std::size_t(controlsEach))
            state.SkipWithError("the pregnancy was not shown with its controls");
        state.PauseTiming();
        closeWindows();
        state.ResumeTiming();
    }
}

// The same reads on SQLite: the two index rows, the pregnancy, its control visits.
void BM_Raw_OpenPregnancy(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    sqlite3_stmt* pregnancy = raw.prepare("SELECT * FROM Gravid WHERE Count = ?");
    const QByteArray person = mother(opened).toUtf8();
    const QByteArray pregnancies = QByteArray("GenMedGrv\\") + person;
    const QByteArray controls = QByteArray("GenMedCont\\") + person;
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, pregnancies.constData(), int(pregnancies.size()), SQLITE_TRANSIENT);
        sqlite3_step(index);
        const qint64 number = textColumn(index, 0).split(u';').first().toLongLong();
        sqlite3_reset(index);
        sqlite3_bind_int64(pregnancy, 1, number);
        readRows(pregnancy);
        sqlite3_bind_text(index, 1, controls.constData(), int(controls.size()), SQLITE_TRANSIENT);
        sqlite3_step(index);
        const QStringList pieces = textColumn(index, 0).split(u';', Qt::SkipEmptyParts);
        sqlite3_reset(index);
        QStringList marks;
        for (qsizetype i = 0; i < pieces.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql =
            QStringLiteral("SELECT * FROM \"Gravid Control\" WHERE Count IN (%1) ORDER BY Date")
                .arg(marks.join(u','))
                .toUtf8();
        sqlite3_stmt* rows = raw.prepare(sql.constData());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            sqlite3_bind_int64(rows, int(i + 1), pieces[i].toLongLong());
        readRows(rows);
        sqlite3_finalize(rows);
    }
}

// The control visits a run of SaveControl added are taken away again, and the person's index
// row put back, so every run starts from the same ten visits.
class SavedControlsRestored {
public:
    SavedControlsRestored()
    {
        dao::Recordset row = dbCorvane.OpenRecordset(
            QStringLiteral("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?"), {dao::Value(key())});
        numbers_ = row.AtEOF() ? QString() : row.Fields(0).toString();
    }
    ~SavedControlsRestored()
    {
        dbCorvane.Execute(QStringLiteral("DELETE FROM \"Gravid Control\" WHERE Name = ? AND Complain = ?"),
                          {dao::Value(mother(saved)), dao::Value(QStringLiteral("Yeni kontrol"))});
        dbCorvane.Execute(
            QStringLiteral("UPDATE Visit SET \"Visit Numbers\" = ?, \"Visit Count\" = ? WHERE spname = ?"),
            {dao::Value(numbers_), dao::Value(qint64(controlsEach)), dao::Value(key())});
    }
    SavedControlsRestored(const SavedControlsRestored&) = delete;
    SavedControlsRestored& operator=(const SavedControlsRestored&) = delete;

private:
    static QString key() { return QStringLiteral("GenMedCont\\") + mother(saved); }
    QString numbers_;
};

void BM_App_SaveControl(benchmark::State& state)
{
    const SavedControlsRestored restored;
    putOnCard(mother(saved));
    FrmGravid& window = openPregnancy(mother(saved));
    const QDate day = lastPeriodOf(saved).addDays(230);
    for (auto _ : state) {
        state.PauseTiming();
        FrmControl& control = ui::Windows::get<FrmControl>();
        window.prepareControl(control, -1);
        control.txttarih->setDate(day);
        control.txtşikayet->setPlainText(QStringLiteral("Yeni kontrol"));
        state.ResumeTiming();
        if (!control.saveCommand())
            state.SkipWithError("not saved");
        state.PauseTiming();
        ui::unload(&control);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["grid rows"] = window.MSGrid1->rowCount();
    closeWindows();
}

// The same writes on SQLite: the next number and the row in one transaction, the person's
// control visits read again, the index row rewritten, the pregnancy's controls read for the grid.
void BM_Raw_SaveControl(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QByteArray person = QStringLiteral("Ham SQLite Annesi").toUtf8();
    // The control visits' index row keeps no last date: the date is parameter 3, unused.
    benchfixtures::RawRecordSaves saves(
        raw,
        {"Gravid Control",
         "Complain",
         "'Yeni kontrol'",
         {},
         "UPDATE Visit SET \"Visit Count\" = ?1, \"Visit Numbers\" = ?2 WHERE spname = ?4"},
        person, generalMedicine, "GenMedCont\\" + person);
    sqlite3_stmt* grid = raw.prepare(
        "SELECT * FROM \"Gravid Control\" WHERE Name = ? AND Date > ? AND Date <= ? ORDER BY Date");
    const QByteArray date = today.toString(Qt::ISODate).toUtf8() + " 00:00:00";
    const QByteArray from = today.addDays(-250).toString(Qt::ISODate).toUtf8() + " 00:00:00";
    for (auto _ : state) {
        saves.save(date);
        sqlite3_bind_text(grid, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(grid, 2, from.constData(), int(from.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(grid, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        readRows(grid);
    }
    sqlite3_finalize(grid);
}

void BM_App_ExpectedBirths(benchmark::State& state)
{
    for (auto _ : state) {
        frmsearchgrav& list = ui::Windows::get<frmsearchgrav>();
        if (list.msgrid1->rowCount() == 0)
            state.SkipWithError("nothing listed");
        state.counters["listed"] = list.msgrid1->rowCount();
        state.PauseTiming();
        closeWindows();
        state.ResumeTiming();
    }
}

// The same on SQLite: the pregnancies still followed, and each mother's card mark.
void BM_Raw_ExpectedBirths(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    benchfixtures::RawConnection persons(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* followed = raw.prepare("SELECT Count, \"LM Date\", Name FROM Gravid WHERE operation IN "
                                         "('0', '00', '000') ORDER BY \"LM Date\"");
    sqlite3_stmt* card = persons.prepare("SELECT \"Key\" FROM IDCard WHERE Name = ?");
    for (auto _ : state) {
        while (sqlite3_step(followed) == SQLITE_ROW) {
            const QByteArray name = textColumn(followed, 2).toUtf8();
            sqlite3_bind_text(card, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            readRows(card);
        }
        sqlite3_reset(followed);
    }
    sqlite3_finalize(followed);
    sqlite3_finalize(card);
}

BENCHMARK(BM_App_OpenPregnancy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenPregnancy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveControl)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Raw_SaveControl)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_App_ExpectedBirths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_ExpectedBirths)->Unit(benchmark::kMillisecond);

} // namespace

// The pregnancies, the speciality and the day the benchmarks run on.
static void preparePregnancyBench()
{
    addPregnancies();
    bransturu = generalMedicine;
    aktifbrans = QStringLiteral("GenMed");
    basic::setClockForTest(QDateTime(today, QTime(10, 0)));
}

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, {.prepare = preparePregnancyBench});
}
