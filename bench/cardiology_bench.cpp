// The cardiology windows on a large clinic's data folder: 100,000 persons and 300,000
// echocardiography records, one person with 50 echocardiography and 50 angiography records.
// Each path runs through the program (BM_App_*) and, where the issue compares them, as the same
// queries prepared straight on SQLite (BM_Raw_*); the ratios are printed at the end.
//
//   OpenEcho, OpenAngio   the window loaded for the person with 50 records, up to the new
//                         record of today shown (the visit list from the index row)
//   PickEcho              a record picked in the date list and shown
//   SaveEcho              a new echocardiography saved with the person's index row
//   PreviewEcho           the report composed and its page drawn for the preview
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-cardiology).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "SavedRecordsRestored.h"
#include "RawSqlite.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;
using benchfixtures::putOnCard;

const qint16 cardiology = 10;
constexpr int recordsEach = 50;
constexpr int echoCount = 300000;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-cardiology"));
    folder.examCount = 1000;
    folder.specialities = {cardiology};
    return folder;
}();

const QString opened = QStringLiteral("Eko Açılan Hasta");
const QString saved = QStringLiteral("Eko Kaydedilen Hasta");

// The echocardiography records of the clinic, spread over every card, in one transaction.
void addEchoRecords()
{
    dao::Recordset counted = dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Echo"));
    if (counted.Fields(0).toLongLong() >= echoCount)
        return;
    dao::Transaction work(dbCorvane);
    for (int i = 1; i <= echoCount; ++i)
        dbCorvane.Execute(QStringLiteral("INSERT INTO Echo (Count, Name, Date, Speciality, Fee, Aorta, "
                                         "\"Left Atrium\", Diagnosis) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          {i, benchfixtures::personName(int((qint64(i) * 7919) % clinic.personCount)),
                           QDate(2010, 1, 1).addDays(i / 100), dao::Value::integer(cardiology),
                           QStringLiteral("150,00"), QStringLiteral("3,1"), QStringLiteral("3,5"),
                           QStringLiteral("Tanı %1").arg(i)});
    work.Commit();
}

// Fifty records of a person in a table, one every tenth day, and the person's index row.
void addRecords(const QString& table, const QString& person)
{
    const QString key = QStringLiteral("Cardiology") + table + QLatin1Char('\\') + person;
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    if (!rsVisit.NoMatch())
        return;
    dao::Recordset& records = table == QLatin1String("Echo") ? rsEcho : rsAngio;
    QString numbers;
    QDate day(2021, 1, 4);
    dao::Transaction work(dbCorvane);
    for (int i = 0; i < recordsEach; ++i, day = day.addDays(10)) {
        const qint64 number =
            dbCorvane.AddNumbered(records, table, QStringLiteral("Count"), [&](dao::Recordset& row) {
                row.SetField(QStringLiteral("Name"), dao::Value(person));
                row.SetField(QStringLiteral("Date"), dao::Value(day));
                row.SetField(QStringLiteral("Speciality"), dao::Value::integer(cardiology));
                row.SetField(QStringLiteral("Diagnosis"), dao::Value(QStringLiteral("Tanı %1").arg(i)));
                row.SetField(QStringLiteral("Fee"), dao::Value(QStringLiteral("150,00")));
            });
        numbers += QString::number(number) + u';';
    }
    rsVisit.AddNew();
    rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(recordsEach));
    rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers));
    rsVisit.Update();
    work.Commit();
}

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
        if (window.Lsttarihler->count() != recordsEach)
            state.SkipWithError("the records were not listed");
        state.PauseTiming();
        closeWindow<Window>();
        state.ResumeTiming();
    }
}

void BM_App_OpenEcho(benchmark::State& state)
{
    openWindow<frmecho>(state);
}

void BM_App_OpenAngio(benchmark::State& state)
{
    openWindow<frmangio>(state);
}

// The same reads on SQLite: the index row and the dates of its numbers.
void BM_Raw_OpenEcho(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    const QByteArray key = (QStringLiteral("CardiologyEcho\\") + opened).toUtf8();
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(index) != SQLITE_ROW)
            state.SkipWithError("no index row");
        const QString numbers = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(index, 0)));
        sqlite3_reset(index);
        const QStringList pieces = numbers.split(u';', Qt::SkipEmptyParts);
        QStringList marks;
        for (qsizetype i = 0; i < pieces.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql =
            QStringLiteral("SELECT Count, Date FROM Echo WHERE Count IN (%1)").arg(marks.join(u',')).toUtf8();
        sqlite3_stmt* dates = raw.prepare(sql.constData());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            sqlite3_bind_int64(dates, int(i + 1), pieces[i].toLongLong());
        while (sqlite3_step(dates) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(dates, 1));
        sqlite3_finalize(dates);
    }
}

void BM_App_PickEcho(benchmark::State& state)
{
    putOnCard(opened);
    frmecho& echo = open<frmecho>(opened);
    int turn = 0;
    for (auto _ : state) {
        const int row = (turn++ * 17) % recordsEach;
        echo.Lsttarihler->setCurrentRow(row);
        if (echo.recordNumber() != echo.Lsttarihler->item(row)->data(Qt::UserRole).toLongLong())
            state.SkipWithError("the record was not shown");
    }
    closeWindow<frmecho>();
}

void BM_Raw_PickEcho(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* row = raw.prepare("SELECT * FROM Echo WHERE Count = ?");
    qint64 number = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(row, 1, ++number % echoCount + 1);
        benchfixtures::readRow(row);
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
}

void BM_App_SaveEcho(benchmark::State& state)
{
    const benchfixtures::SavedRecordsRestored restored(
        saved, {{QStringLiteral("Echo"), QStringLiteral("CardiologyEcho\\") + saved, recordsEach}});
    putOnCard(saved);
    frmecho& echo = open<frmecho>(saved);
    QDate day(2020, 12, 31);
    for (auto _ : state) {
        state.PauseTiming();
        echo.txtaortkökü->setText(QStringLiteral("3,2"));
        echo.txttarih->setDate(day);
        day = day.addDays(-1);
        state.ResumeTiming();
        if (!echo.saveCommand())
            state.SkipWithError("not saved");
        state.PauseTiming();
        echo.newCommand();
        state.ResumeTiming();
    }
    state.counters["records"] = echo.Lsttarihler->count();
    closeWindow<frmecho>();
}

// The same writes on SQLite: the next number and the row in one transaction, the person's
// records read again, the index row rewritten.
void BM_Raw_SaveEcho(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QByteArray person = QStringLiteral("Ham SQLite Hastası").toUtf8();
    benchfixtures::RawRecordSaves saves(raw, {"Echo", "Aorta", "'3,2'", {}, {}}, person, cardiology,
                                        "CardiologyEcho\\" + person);
    for (auto _ : state)
        saves.saveADayEarlier();
}

void BM_App_PreviewEcho(benchmark::State& state)
{
    putOnCard(opened);
    frmecho& echo = open<frmecho>(opened);
    echo.selectVisit(echo.visits().entries().back().count);
    for (auto _ : state) {
        echo.Yazı->SetText(QString());
        oniz(echo);
    }
    state.counters["characters"] = double(echo.Yazı->Text().size());
    closeWindow<frmecho>();
}

BENCHMARK(BM_App_OpenEcho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenEcho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_OpenAngio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickEcho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickEcho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveEcho)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Raw_SaveEcho)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_App_PreviewEcho)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

static void prepareCardiologyBench()
{
    bransturu = cardiology;
    aktifbrans = QStringLiteral("Cardiology");
    addEchoRecords();
    addRecords(QStringLiteral("Echo"), opened);
    addRecords(QStringLiteral("Angio"), opened);
    addRecords(QStringLiteral("Echo"), saved);
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
}

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, {.prepare = prepareCardiologyBench});
}
