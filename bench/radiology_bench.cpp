// The radiology report window on a large clinic's data folder: 100,000 persons and 200,000
// radiology reports, one person with 50 reports of five pages each. Each path runs through the
// program (BM_App_*) and, where it compares, as the same queries prepared straight on SQLite
// (BM_Raw_*); the ratios are printed at the end.
//
//   OpenRadiology      the window loaded for the person with 50 reports (the date list from the
//                      index row)
//   PickReport         a report picked in the date list and shown in the editor; beside the raw
//                      read, Qt's floor (BM_Qt_PickReport): the stored report read from SQLite,
//                      parsed and handed to a plain text editor of the report box's width
//   SaveReport         a new five-page report saved with the person's index row
//   PreviewReport      the five-page report's pages drawn for the preview
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-radiology).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "SavedRecordsRestored.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"
#include "print/frmprewive.h"
#include "radiology/FrmRad.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;
using benchfixtures::putOnCard;

const qint16 radiology = 14;
constexpr int reportsEach = 50;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-radiology"));
    folder.examCount = 200000;
    folder.specialities = {radiology};
    return folder;
}();

const QString opened = QStringLiteral("Radyoloji Açılan Hasta");
const QString saved = QStringLiteral("Radyoloji Kaydedilen Hasta");

// A report of five pages: numbered findings in two fonts, with bold runs and Turkish letters.
QString fivePageReport()
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}"
                                 "{\\f1\\fnil\\fcharset162 Liberation Sans;}}\\pard\\li200\\ri1000\\f0\\fs24 ");
    for (int i = 1; i <= 250; ++i)
        rtf += QStringLiteral("\\b Bulgu %1:\\b0  \\f1 kontrast madde ile \\'e7ekilen kesitlerde \\'fe\\'fcpheli "
                              "lezyon izlenmedi.\\f0\\par ")
                   .arg(i);
    return rtf + u'}';
}

// Fifty five-page reports of a person, one every tenth day, and the person's index row.
void addReports(const QString& person)
{
    const QString key = QStringLiteral("Radiology\\") + person;
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    if (!rsVisit.NoMatch())
        return;
    richtext::RichTextBox box;
    box.SetTextRTF(fivePageReport());
    const QString rtf = box.TextRTF();
    const QString plain = box.Text();
    QString numbers;
    QDate day(2021, 1, 4);
    dao::Transaction work(dbCorvane);
    for (int i = 0; i < reportsEach; ++i, day = day.addDays(10)) {
        const qint64 number = dbCorvane.AddNumbered(
            rsPhysicalExam, QStringLiteral("Physical Exam"), QStringLiteral("Count"), [&](dao::Recordset& row) {
                row.SetField(QStringLiteral("Name"), dao::Value(person));
                row.SetField(QStringLiteral("Date"), dao::Value(day));
                row.SetField(QStringLiteral("Speciality"), dao::Value::integer(radiology));
                row.SetField(QStringLiteral("Physical Exam3"), dao::Value(rtf));
                row.SetField(QStringLiteral("Physical Exam4"), dao::Value(plain));
                row.SetField(QStringLiteral("Fee"), dao::Value(QStringLiteral("150,00")));
            });
        numbers += QString::number(number) + u';';
    }
    rsVisit.AddNew();
    rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(reportsEach));
    rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers));
    rsVisit.Update();
    work.Commit();
}

FrmRad& open(const QString& person)
{
    FrmRad& window = ui::Windows::get<FrmRad>();
    window.lblisim->setText(person);
    return window;
}

void BM_App_OpenRadiology(benchmark::State& state)
{
    putOnCard(opened);
    for (auto _ : state) {
        FrmRad& window = open(opened);
        if (window.Lsttarihler->count() != reportsEach)
            state.SkipWithError("the reports were not listed");
        state.PauseTiming();
        closeWindow<FrmRad>();
        state.ResumeTiming();
    }
}

// The same reads on SQLite: the index row and the dates of its numbers.
void BM_Raw_OpenRadiology(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    const QByteArray key = (QStringLiteral("Radiology\\") + opened).toUtf8();
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(index) != SQLITE_ROW)
            state.SkipWithError("no index row");
        const QString numbers = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(index, 0)));
        sqlite3_reset(index);
        sqlite3_stmt* dates = raw.prepare("SELECT Date FROM \"Physical Exam\" WHERE Count = ?");
        for (const QString& number : numbers.split(u';', Qt::SkipEmptyParts)) {
            sqlite3_bind_int64(dates, 1, number.toLongLong());
            if (sqlite3_step(dates) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(dates, 0));
            sqlite3_reset(dates);
        }
        sqlite3_finalize(dates);
    }
}

void BM_App_PickReport(benchmark::State& state)
{
    putOnCard(opened);
    FrmRad& window = open(opened);
    int turn = 0;
    for (auto _ : state) {
        const int row = (turn++ * 17) % reportsEach;
        window.Lsttarihler->setCurrentRow(row);
        if (window.recordNumber() != window.Lsttarihler->item(row)->data(Qt::UserRole).toLongLong())
            state.SkipWithError("the report was not shown");
    }
    state.counters["characters"] = double(window.rtfText->Text().size());
    closeWindow<FrmRad>();
}

// The pick as the user sees it: the report read, shown and the window's changed parts painted.
void BM_App_PickReportPainted(benchmark::State& state)
{
    putOnCard(opened);
    FrmRad& window = open(opened);
    window.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    int turn = 0;
    for (auto _ : state) {
        const int row = (turn++ * 17) % reportsEach;
        window.Lsttarihler->setCurrentRow(row);
        // The repaints the pick asked for are delivered, as the event loop delivers them.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (window.recordNumber() != window.Lsttarihler->item(row)->data(Qt::UserRole).toLongLong())
            state.SkipWithError("the report was not shown");
    }
    closeWindow<FrmRad>();
}

void BM_Raw_PickReport(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* row = raw.prepare("SELECT * FROM \"Physical Exam\" WHERE Count = ?");
    dao::Recordset first = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT min(Count) FROM \"Physical Exam\" WHERE Name = ?"), {dao::Value(opened)});
    const qint64 start = first.Fields(0).toLongLong();
    int turn = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(row, 1, start + (turn++ * 17) % reportsEach);
        benchfixtures::readRow(row);
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
}

// The least a pick can cost in Qt: the report's rich text read from its row, parsed into a
// document, and the document handed to a text editor that wraps it at the report box's width.
void BM_Qt_PickReport(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* row = raw.prepare("SELECT \"Physical Exam3\" FROM \"Physical Exam\" WHERE Count = ?");
    dao::Recordset first = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT min(Count) FROM \"Physical Exam\" WHERE Name = ?"), {dao::Value(opened)});
    const qint64 start = first.Fields(0).toLongLong();
    QTextEdit editor;
    editor.resize(900, 600);
    editor.setLineWrapMode(QTextEdit::FixedPixelWidth);
    editor.setLineWrapColumnOrWidth(620); // 9300 twips
    editor.show();
    int turn = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(row, 1, start + (turn++ * 17) % reportsEach);
        if (sqlite3_step(row) != SQLITE_ROW)
            state.SkipWithError("no report");
        const QString rtf = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                                              sqlite3_column_bytes(row, 0));
        sqlite3_reset(row);
        QTextDocument* shown = editor.document();
        // The editor's first document goes with its replacement; the later ones are ours.
        const bool ours = shown->parent() == &editor;
        QTextDocument* read = richtext::RtfReader::read(rtf).document.release();
        read->setParent(&editor);
        editor.setDocument(read);
        if (ours)
            delete shown;
    }
    sqlite3_finalize(row);
}

void BM_App_SaveReport(benchmark::State& state)
{
    const benchfixtures::SavedRecordsRestored restored(
        saved, {{QStringLiteral("Physical Exam"), QStringLiteral("Radiology\\") + saved, reportsEach}});
    putOnCard(saved);
    FrmRad& window = open(saved);
    const QString report = fivePageReport();
    QDate day(2020, 12, 31);
    for (auto _ : state) {
        state.PauseTiming();
        window.rtfText->SetTextRTF(report);
        window.txttarih->setDate(day);
        day = day.addDays(-1);
        state.ResumeTiming();
        if (!window.saveCommand())
            state.SkipWithError("not saved");
        state.PauseTiming();
        window.newCommand();
        state.ResumeTiming();
    }
    state.counters["reports"] = window.Lsttarihler->count();
    closeWindow<FrmRad>();
}

// The same writes on SQLite: the next number and the row in one transaction, the person's
// reports read again, the index row rewritten.
void BM_Raw_SaveReport(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QByteArray person = QStringLiteral("Ham SQLite Hastası").toUtf8();
    benchfixtures::RawRecordSaves saves(raw, {"Physical Exam", "\"Physical Exam3\"", "?", {}, {}}, person,
                                        radiology, "Radiology\\" + person);
    const QByteArray report = fivePageReport().toUtf8();
    sqlite3_bind_text(saves.insert(), 5, report.constData(), int(report.size()), SQLITE_STATIC);
    for (auto _ : state)
        saves.saveADayEarlier();
}

void BM_App_PreviewReport(benchmark::State& state)
{
    putOnCard(opened);
    FrmRad& window = open(opened);
    window.selectVisit(window.visits().entries().back().count);
    for (auto _ : state) {
        window.Yazı->SetText(QString());
        oniz(window);
        // Closing the preview discards its pages, as the user's closing does.
        state.PauseTiming();
        state.counters["pages"] = double(previewPage().finishedPages().size() + 1);
        closeWindow<frmprewive>();
        state.ResumeTiming();
    }
    state.counters["characters"] = double(window.Yazı->Text().size());
    closeWindow<FrmRad>();
}

BENCHMARK(BM_App_OpenRadiology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenRadiology)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickReportPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Qt_PickReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveReport)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Raw_SaveReport)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_App_PreviewReport)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

static void prepareRadiologyBench()
{
    bransturu = radiology;
    aktifbrans = QStringLiteral("Radiology");
    addReports(opened);
    addReports(saved);
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
}

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic,
                                                  {.prepare = prepareRadiologyBench,
                                                   .report = [](const benchfixtures::RatioReporter& reporter) {
                                                       reporter.printRatios("App", "program");
                                                       reporter.printRatios("App", "program", "Qt", "Qt alone");
                                                   }});
}
