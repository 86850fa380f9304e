// The examination window on a large clinic's data folder: 100,000 persons and a million
// examinations, two of the persons with 200 visits each. Each path runs through the program
// (BM_App_*) and as the same queries prepared straight on SQLite (BM_Raw_*); the ratios are
// printed at the end.
//
//   OpenExam     the window loaded for a person with 200 visits, up to the first examination
//                shown (the visit list from the index row, the history carried over)
//   PickVisit    a visit picked in the list and shown; also set against its floor
//                (BM_Floor_PickVisit): the same row read on SQLite, the list's row selected
//                and the window's bound boxes (with the record number and the number and
//                age labels the pick writes) set straight with Qt to the visit's values
//   SaveNew/N    a new examination saved with the person's index row, for a person with N
//                visits (20, 200, 2,000), as the user waits: the Save command until the window
//                is shown with the visit list painted; against the same writes on SQLite for a
//                person with as many visits (BM_Raw_SaveNew/N), and the growth from one size to
//                the next printed at the end
//   SaveFirst/N  the same for the first save after the person was taken up (the window opened
//                anew each time, untimed), which reads every visit of the person once
//   Dump200      every visit of the person composed into one document
//   ReportToPdf  the examination's report of about three pages (the visit's boxes filled
//                with long findings) printed on the letterhead's template to a PDF file,
//                against Qt's own layout of the same text printed to a PDF file
//                (BM_Qt_ReportToPdf) and of the report as composed, in its own fonts
//                (BM_QtFormatted_ReportToPdf); the files' sizes are counters of all three
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-exam).

#include "BenchFixtures.h"
#include "BoxValues.h"
#include "MainWindowBench.h"
#include "PaintWait.h"
#include "RatioReporter.h"
#include "SavedRecordsRestored.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/print/PrinterSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/ReportPage.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;
using benchfixtures::mainWindow;
using benchfixtures::PaintWatch;
using benchfixtures::putOnCard;
using benchfixtures::runIdleWork;
using benchfixtures::untilPainted;

const qint16 generalMedicine = 20;
constexpr int visitsEach = 200;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-exam"));
    folder.examCount = 1000000 - 2 * visitsEach;
    folder.examsPerDay = 1000;
    folder.firstDay = QDate(2023, 1, 1);
    folder.specialities = {generalMedicine, 10, generalMedicine, 6};
    return folder;
}();

// The person whose visits are opened, picked and dumped, and those new examinations are
// saved for: one for each number of visits the saves are measured at.
const QString opened = QStringLiteral("Muayene Açılan Hasta");
constexpr int savedVisitCounts[] = {20, 200, 2000};

QString savedPerson(int visits)
{
    return QStringLiteral("Muayene Kaydedilen Hasta %1").arg(visits);
}

// The days of a person's stored visits: from 4 January 2021, one every fifth day, or every
// day for a person with more visits than fit in five years so.
int daysBetweenVisits(int visits)
{
    return visits > 365 ? 1 : 5;
}

// A person's visits in general medicine and the person's index row; added once to the shared
// folder.
void addVisits(const QString& person, int visits = visitsEach)
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(QStringLiteral("GenMed\\") + person));
    if (!rsVisit.NoMatch())
        return;
    QString numbers;
    QDate day(2021, 1, 4);
    dao::Transaction work(dbCorvane);
    for (int i = 0; i < visits; ++i, day = day.addDays(daysBetweenVisits(visits))) {
        const qint64 number = dbCorvane.AddNumbered(
            rsPhysicalExam, QStringLiteral("Physical Exam"), QStringLiteral("Count"),
            [&](dao::Recordset& row) {
                row.SetField(QStringLiteral("Name"), dao::Value(person));
                row.SetField(QStringLiteral("Date"), dao::Value(day));
                row.SetField(QStringLiteral("Speciality"), dao::Value::integer(generalMedicine));
                row.SetField(QStringLiteral("Complain"), dao::Value(QStringLiteral("Şikayet %1").arg(i)));
                row.SetField(QStringLiteral("Past Illness"), dao::Value(QStringLiteral("Astım")));
                row.SetField(QStringLiteral("Diagnosis"), dao::Value(QStringLiteral("Tanı %1").arg(i)));
                row.SetField(QStringLiteral("Therapy"), dao::Value(QStringLiteral("Tedavi %1").arg(i)));
                row.SetField(QStringLiteral("Height"), dao::Value(QStringLiteral("170")));
                row.SetField(QStringLiteral("Fee"), dao::Value(QStringLiteral("150,00")));
            });
        numbers += QString::number(number) + u';';
    }
    rsVisit.AddNew();
    rsVisit.SetField(QStringLiteral("spname"), dao::Value(QStringLiteral("GenMed\\") + person));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(visits));
    rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers));
    rsVisit.Update();
    work.Commit();
}

FrmExam& openExam(const QString& person)
{
    FrmExam& exam = ui::Windows::get<FrmExam>();
    exam.applySpecialityLayout(generalMedicine);
    exam.lblisim->setText(person);
    return exam;
}

void BM_App_OpenExam(benchmark::State& state)
{
    putOnCard(opened);
    for (auto _ : state) {
        FrmExam& exam = openExam(opened);
        if (exam.Lstmuayeneler->count() != visitsEach || exam.txtözgeçmiş->toPlainText().isEmpty())
            state.SkipWithError("the visits were not listed");
        state.PauseTiming();
        closeWindow<FrmExam>();
        state.ResumeTiming();
    }
}

// The same reads on SQLite: the index row, the dates of its numbers, the newest visit whole.
void BM_Raw_OpenExam(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* index = raw.prepare("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?");
    const QByteArray key = (QStringLiteral("GenMed\\") + opened).toUtf8();
    for (auto _ : state) {
        sqlite3_bind_text(index, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(index) != SQLITE_ROW)
            state.SkipWithError("no index row");
        const QString numbers =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(index, 0)));
        sqlite3_reset(index);
        QStringList marks;
        const QStringList pieces = numbers.split(u';', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("SELECT Count, Date FROM \"Physical Exam\" WHERE Count IN (%1)")
                                   .arg(marks.join(u','))
                                   .toUtf8();
        sqlite3_stmt* dates = raw.prepare(sql.constData());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            sqlite3_bind_int64(dates, int(i + 1), pieces[i].toLongLong());
        qint64 newest = 0;
        QString newestDate;
        while (sqlite3_step(dates) == SQLITE_ROW) {
            const QString date =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(dates, 1)));
            if (date > newestDate)
                newestDate = date, newest = sqlite3_column_int64(dates, 0);
        }
        sqlite3_finalize(dates);
        sqlite3_stmt* row = raw.prepare("SELECT * FROM \"Physical Exam\" WHERE Count = ?");
        sqlite3_bind_int64(row, 1, newest);
        benchfixtures::readRow(row);
        sqlite3_finalize(row);
    }
}

void BM_App_PickVisit(benchmark::State& state)
{
    putOnCard(opened);
    FrmExam& exam = openExam(opened);
    int turn = 0;
    for (auto _ : state) {
        const int row = (turn++ * 37) % visitsEach;
        exam.Lstmuayeneler->setCurrentRow(row);
        if (exam.recordNumber() != exam.Lstmuayeneler->item(row)->data(Qt::UserRole).toLongLong())
            state.SkipWithError("the visit was not shown");
    }
    closeWindow<FrmExam>();
}

void BM_Raw_PickVisit(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* row = raw.prepare("SELECT * FROM \"Physical Exam\" WHERE Count = ?");
    qint64 number = clinic.examCount;
    for (auto _ : state) {
        sqlite3_bind_int64(row, 1, ++number % 1000000 + 1);
        benchfixtures::readRow(row);
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
}

// The floor of a pick: the visit's row read on SQLite as BM_Raw_PickVisit reads one, the list's
// row selected, and the boxes the pick fills set straight with Qt to the values the pick leaves
// in them (the window's handlers of the list and the boxes silenced). The boxes are those of the window's binding table, the record
// number, and the number and age labels; those whose value differs from the visit shown before
// are set (setting all of them, unchanged ones too, costs several times the pick itself). The
// values are taken by picking each visit once beforehand.
void BM_Floor_PickVisit(benchmark::State& state)
{
    putOnCard(opened);
    FrmExam& exam = openExam(opened);
    std::set<const QWidget*> bound{exam.txtnumara};
    for (const recordkit::FieldBinding& binding : exam.bindings())
        bound.insert(binding.widget());
    benchfixtures::BoxValues values(exam, [&bound](const QWidget& box) { return bound.count(&box) > 0; });
    values.addLabel(exam.lblnumara);
    values.addLabel(exam.Lblyaş);
    values.silenceHandlers();
    std::vector<qint64> numbers;
    for (int row = 0; row < visitsEach; ++row) {
        exam.Lstmuayeneler->setCurrentRow(row);
        numbers.push_back(exam.recordNumber());
        values.capture();
    }
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* read = raw.prepare("SELECT * FROM \"Physical Exam\" WHERE Count = ?");
    int turn = 0;
    int shown = visitsEach - 1;
    values.show(size_t(shown));
    for (auto _ : state) {
        const int row = (turn++ * 37) % visitsEach;
        sqlite3_bind_int64(read, 1, numbers[size_t(row)]);
        benchfixtures::readRow(read);
        sqlite3_reset(read);
        {
            const QSignalBlocker quiet(exam.Lstmuayeneler);
            exam.Lstmuayeneler->setCurrentRow(row);
        }
        values.showChanges(size_t(shown), size_t(row));
        shown = row;
    }
    sqlite3_finalize(read);
    state.counters["boxes"] = double(values.boxCount());
    closeWindow<FrmExam>();
}

// The person, with `visits` visits stored, put on the card for a run of saves; what the run
// saves is taken away again when the returned guard ends.
benchfixtures::SavedRecordsRestored takeUpForSaving(const QString& saved, int visits)
{
    putOnCard(saved);
    return {saved, {{QStringLiteral("Physical Exam"), QStringLiteral("GenMed\\") + saved, visits}}};
}

// Saves a new examination, filled in on the day before the last one saved, as the user waits:
// the Save command until the window is shown with the visit list painted. Called and left with
// the timing paused; the examination filled in and the idle work before the save stay untimed.
void saveUntilListed(benchmark::State& state, FrmExam& exam, PaintWatch& watch, QDate& day)
{
    exam.txtşikayet->setPlainText(QStringLiteral("Yeni şikayet"));
    exam.txttarih->setDate(day);
    day = day.addDays(-1);
    runIdleWork();
    watch.forget();
    state.ResumeTiming();
    if (!exam.saveCommand())
        state.SkipWithError("not saved");
    // The list shows the new visit: it is painted before the user sees the save done.
    if (!untilPainted(watch, {exam.Lstmuayeneler->viewport()}))
        state.SkipWithError("the visit list was not painted");
    state.PauseTiming();
}

void BM_App_SaveNew(benchmark::State& state)
{
    const int visits = int(state.range(0));
    const QString saved = savedPerson(visits);
    const benchfixtures::SavedRecordsRestored restored = takeUpForSaving(saved, visits);
    FrmExam& exam = openExam(saved);
    exam.show();
    PaintWatch watch;
    watch.watch(*exam.Lstmuayeneler->viewport());
    // A new examination, not the one of today the take-up showed (the 2,000 visits reach it).
    exam.newCommand();
    runIdleWork();
    // Each new examination on a day of its own before the stored ones.
    QDate day(2020, 12, 31);
    for (auto _ : state) {
        state.PauseTiming();
        saveUntilListed(state, exam, watch, day);
        exam.newCommand();
        runIdleWork();
        state.ResumeTiming();
    }
    if (exam.Lstmuayeneler->count() != visits + int(state.iterations()))
        state.SkipWithError("the saved visits were not listed");
    state.counters["visits"] = exam.Lstmuayeneler->count();
    closeWindow<FrmExam>();
}

void BM_App_SaveFirst(benchmark::State& state)
{
    const int visits = int(state.range(0));
    const QString saved = savedPerson(visits);
    const benchfixtures::SavedRecordsRestored restored = takeUpForSaving(saved, visits);
    QDate day(2020, 12, 31);
    for (auto _ : state) {
        state.PauseTiming();
        FrmExam& exam = openExam(saved);
        exam.show();
        PaintWatch watch;
        watch.watch(*exam.Lstmuayeneler->viewport());
        exam.newCommand();
        saveUntilListed(state, exam, watch, day);
        closeWindow<FrmExam>();
        state.ResumeTiming();
    }
}

// The same writes on SQLite, for a person of the raw side with as many visits stored: the next
// number and the row in one transaction, the person's visits read again, the index row
// rewritten.
void BM_Raw_SaveNew(benchmark::State& state)
{
    const int visits = int(state.range(0));
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    const QByteArray person = QStringLiteral("Ham SQLite Hastası %1").arg(visits).toUtf8();
    benchfixtures::RawRecordSaves saves(raw, {"Physical Exam", "Complain", "'Yeni şikayet'", {}, {}}, person,
                                        generalMedicine, "GenMed\\" + person);
    // The person's stored visits, dated as the program's person's are (they go with the saves'
    // rows when `saves` ends).
    sqlite3_stmt* add = raw.prepare("INSERT INTO \"Physical Exam\" (Count, Name, Date, Speciality, Complain) "
                                    "SELECT max(Count) + 1, ?, ?, ?, 'Şikayet' FROM \"Physical Exam\"");
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    QDate day(2021, 1, 4);
    for (int i = 0; i < visits; ++i, day = day.addDays(daysBetweenVisits(visits))) {
        const QByteArray date = day.toString(Qt::ISODate).toUtf8() + " 00:00:00";
        sqlite3_bind_text(add, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(add, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(add, 3, generalMedicine);
        sqlite3_step(add);
        sqlite3_reset(add);
    }
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(add);
    for (auto _ : state)
        saves.saveADayEarlier();
}

void BM_Raw_SaveFirst(benchmark::State& state)
{
    BM_Raw_SaveNew(state);
}

void BM_App_Dump200(benchmark::State& state)
{
    putOnCard(opened);
    FrmExam& exam = openExam(opened);
    for (auto _ : state)
        exam.muayenedokumu();
    state.counters["characters"] = double(exam.Yazı->Text().size());
    closeWindow<FrmExam>();
}

// The visit's boxes filled with long findings: a report of about three pages.
void fillLongFindings(FrmExam& exam)
{
    const auto lines = [](const QString& what, int count) {
        QStringList text;
        for (int i = 1; i <= count; ++i)
            text << QStringLiteral("%1 %2: sol ventrikül duvar hareketleri normal, ejeksiyon fraksiyonu %3, "
                                   "kapaklarda belirgin patoloji saptanmadı")
                        .arg(what)
                        .arg(i)
                        .arg(50 + i % 20);
        return text.join(u'\n');
    };
    exam.txtşikayet->setPlainText(lines(QStringLiteral("Şikayet"), 10));
    exam.Txthikaye->setPlainText(lines(QStringLiteral("Hikaye"), 15));
    exam.txtfizikmuayene->setPlainText(lines(QStringLiteral("Bulgu"), 30));
    exam.txtteşhis->setPlainText(lines(QStringLiteral("Tanı"), 5));
    exam.txttedavi->setPlainText(lines(QStringLiteral("Tedavi"), 15));
    exam.txtöneri->setPlainText(lines(QStringLiteral("Öneri"), 10));
}

QString reportFile(const char* name)
{
    return QDir(programyolu).filePath(QString::fromLatin1(name));
}

void BM_App_ReportToPdf(benchmark::State& state)
{
    putOnCard(opened);
    FrmExam& exam = openExam(opened);
    fillLongFindings(exam);
    exam.lblsablonno->setText(QStringLiteral("9"));
    const QString file = reportFile("exam-report.pdf");
    printing::PrinterSurface printer(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    int pages = 0;
    for (auto _ : state) {
        exam.reportBox().SetText(QString());
        drawReport(exam, printer);
        pages = printer.Page();
        if (!printer.EndDoc())
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
    state.counters["kB"] = double(QFileInfo(file).size()) / 1e3;
    closeWindow<FrmExam>();
}

// The long report as the window composes it: its plain text in the window's report font, and
// the composed document itself, each part in its own font.
struct ComposedReport {
    QFont font;
    QString text;
    std::unique_ptr<QTextDocument> formatted;
};

ComposedReport composeLongReport()
{
    putOnCard(opened);
    FrmExam& exam = openExam(opened);
    fillLongFindings(exam);
    exam.lblsablonno->setText(QStringLiteral("9"));
    exam.reportBox().SetText(QString());
    exam.Yazılar();
    ComposedReport report{exam.font(), exam.reportBox().Text(),
                          std::unique_ptr<QTextDocument>(exam.reportBox().document()->clone())};
    closeWindow<FrmExam>();
    return report;
}

// Qt's own layout and printing of a document to a PDF file.
void printWithQt(benchmark::State& state, QTextDocument& document, const char* fileName)
{
    const QString file = reportFile(fileName);
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        document.print(&printer);
        pages = document.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["kB"] = double(QFileInfo(file).size()) / 1e3;
}

// Qt's own layout of the report's text, in the window's report font, printed to a PDF file.
void BM_Qt_ReportToPdf(benchmark::State& state)
{
    const ComposedReport report = composeLongReport();
    QTextDocument document;
    document.setDefaultFont(report.font);
    document.setPlainText(report.text);
    printWithQt(state, document, "qt-report.pdf");
}

// Qt's own layout of the report as composed, each part in its own font (the bold captions
// too), printed to a PDF file: the same fonts go into both files.
void BM_QtFormatted_ReportToPdf(benchmark::State& state)
{
    const ComposedReport report = composeLongReport();
    printWithQt(state, *report.formatted, "qt-formatted-report.pdf");
}

BENCHMARK(BM_App_OpenExam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_OpenExam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_PickVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw_PickVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_PickVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_App_SaveNew)->Unit(benchmark::kMillisecond)->Iterations(100)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_Raw_SaveNew)->Unit(benchmark::kMillisecond)->Iterations(100)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_App_SaveFirst)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_Raw_SaveFirst)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(BM_App_Dump200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_App_ReportToPdf)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Qt_ReportToPdf)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_QtFormatted_ReportToPdf)->Unit(benchmark::kMillisecond)->MinTime(1);

// How the save grows from one number of visits to the next, in the program and on SQLite.
void printSaveGrowth(const benchfixtures::RatioReporter& reporter)
{
    const auto times = reporter.timesByName();
    std::printf("\n%-22s %10s %10s %10s %10s\n", "save growth", "program", "cpu", "raw", "cpu");
    for (std::size_t i = 1; i < std::size(savedVisitCounts); ++i) {
        const auto time = [&times](const char* side, int visits) {
            const auto found = times.find(std::string("BM_") + side + "_SaveNew/" + std::to_string(visits));
            return found == times.end() ? std::pair<double, double>{0, 0} : found->second;
        };
        const int from = savedVisitCounts[i - 1];
        const int to = savedVisitCounts[i];
        const auto program = std::pair{time("App", to), time("App", from)};
        const auto raw = std::pair{time("Raw", to), time("Raw", from)};
        // A growth needs both sizes run (a filtered run may have run one).
        const auto bothRun = [](const auto& sizes) { return sizes.first.first > 0 && sizes.second.first > 0; };
        if (!bothRun(program) || !bothRun(raw))
            continue;
        std::printf("%-22s %10.2f %10.2f %10.2f %10.2f\n",
                    (std::to_string(from) + " -> " + std::to_string(to) + " visits").c_str(),
                    program.first.first / program.second.first, program.first.second / program.second.second,
                    raw.first.first / raw.second.first, raw.first.second / raw.second.second);
    }
}

} // namespace

// The persons' visits, the speciality and the day the benchmarks run on.
static void prepareExamBench()
{
    addVisits(opened);
    for (const int visits : savedVisitCounts)
        addVisits(savedPerson(visits), visits);
    bransturu = generalMedicine;
    aktifbrans = QStringLiteral("GenMed");
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
}

int main(int argc, char** argv)
{
    benchfixtures::MainWindowRun run;
    run.prepare = prepareExamBench;
    run.report = [](const benchfixtures::RatioReporter& reporter) {
        reporter.printRatios("App", "program");
        printSaveGrowth(reporter);
        reporter.printRatios("App", "program", "Floor", "floor");
        reporter.printRatios("App", "program", "Qt", "Qt's layout");
        reporter.printRatios("App", "program", "QtFormatted", "Qt, formatted");
    };
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, run);
}
