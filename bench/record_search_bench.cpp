// The special-record and pathology report searches on a large clinic's data folder: 100,000
// persons and 300,000 records in each of the echocardiography, exercise-test, operation and
// pathology tables. Each search runs through the program (BM_App_*) and as the same question
// put straight to SQLite (BM_Raw_*); the ratios are printed at the end. What they must stay
// under:
//
//   EchoYearComment        a year's echocardiographies by a comment text           200 ms
//   ExerciseYearChestPain  a year's exercise tests by a chest-pain text            200 ms
//   OperationYearDiagnosis a year's operations by a diagnosis text (a long field)  200 ms
//   PathologyYearDiagnosis a year's pathology reports of every speciality by a
//                          pathological diagnosis (a long field)                   200 ms
//   OperationListPrintout  the operations found, listed and printed to a PDF file  (for reading)
//   PathologyListPrintout  the pathology reports found, listed and printed         (for reading)
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-special).

#include "BenchFixtures.h"
#include "ClinicBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "finder/FoundList.h"
#include "finder/ClinicalRecordSearch.h"
#include "finder/PathologySearch.h"
#include "platform/controls/ListView.h"
#include "platform/print/PrinterSurface.h"
#include "print/ListPrintout.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardiology = 10;
constexpr int recordsEach = 300000;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-special"));
    folder.examCount = 1000;
    folder.specialities = {cardiology};
    return folder;
}();

const QDate yearStart{2004, 1, 1};
const QDate yearEnd{2004, 12, 31};

// The records of one table: a hundred a day from 1 January 2000, five minutes apart, of the
// persons of the registry, with a text field numbered from 0 to 49.
void addRecords(const QString& table, const QString& textField, const QString& text)
{
    dbCorvane.Execute(
        uR"(WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
INSERT INTO "%2" ("Count", "Name", "Date", "Speciality", "Doctor", "Fee", "%3")
SELECT i + 1,
  (CASE p % 10 WHEN 0 THEN 'Ali' WHEN 1 THEN 'Ayşe' WHEN 2 THEN 'Çiğdem' WHEN 3 THEN 'Deniz'
   WHEN 4 THEN 'Emre' WHEN 5 THEN 'Fatma' WHEN 6 THEN 'Gökhan' WHEN 7 THEN 'Hülya' WHEN 8 THEN 'Irmak'
   ELSE 'İsmail' END) || ' ' ||
  (CASE (p / 10) % 8 WHEN 0 THEN 'Yılmaz' WHEN 1 THEN 'Kaya' WHEN 2 THEN 'Demir' WHEN 3 THEN 'Şahin'
   WHEN 4 THEN 'Çelik' WHEN 5 THEN 'Yıldız' WHEN 6 THEN 'Öztürk' ELSE 'Aydın' END) || ' ' || p,
  strftime('%Y-%m-%d %H:%M:%S', '2000-01-01', '+' || (i / 100) || ' days', '+' || ((i % 100) * 5) || ' minutes'),
  %5, 'Dr. Ayşe Öz', '150,00', '%4 ' || (i % 50)
FROM (SELECT i, (i * 7919) % 100000 AS p FROM n))"_s.arg(recordsEach - 1)
            .arg(table, textField, text)
            .arg(cardiology));
}

// Adds the records of `fill` once: a marker file in the data folder tells they are there.
void addOnce(const char* marker, void (*fill)())
{
    const QString file = clinic.dataFile(marker);
    if (QFile::exists(file))
        return;
    fill();
    QFile written(file);
    if (!written.open(QIODevice::WriteOnly))
        std::abort();
}

void addSpecialRecords()
{
    addOnce("special-records", [] {
        addRecords(u"Echo"_s, u"Explanation"_s, u"Sol ventrikül fonksiyonları normal, kayıt"_s);
        addRecords(u"Efor"_s, u"Chest pain"_s, u"Tipik göğüs ağrısı"_s);
        addRecords(u"Operation"_s, u"Diagnosis"_s, u"Akut apandisit, kayıt"_s);
    });
    // The pathology reports, with the biopsy's place and the referring department filled as a
    // pathology edition fills them.
    addOnce("pathology-reports", [] {
        addRecords(u"Pathology"_s, u"Diagnosis"_s, u"İnvaziv duktal karsinom, kayıt"_s);
        dbCorvane.Execute(u"UPDATE \"Pathology\" SET \"Alınma Yeri\" = 'Sol meme', "
                          "\"Corvane Center\" = 'Genel Cerrahi', \"Makroscopi\" = 'Üç adet doku parçası'"_s);
    });
}

ExamCriteria yearCriteria(const char* box, const QString& text)
{
    ExamCriteria criteria;
    criteria.texts.insert(QString::fromUtf8(box), text);
    criteria.dateRange = std::make_pair(yearStart, yearEnd);
    return criteria;
}

void runApp(benchmark::State& state, const std::function<QList<FoundExamination>()>& find)
{
    qsizetype found = 0;
    for (auto _ : state)
        found = find().size();
    state.counters["found"] = double(found);
}

void runApp(benchmark::State& state, SpecialKind kind, const ExamCriteria& criteria)
{
    runApp(state, [&] { return findSpecialRecords(kind, criteria, Folding::Turkish, cardiology); });
}

// The same question straight on SQLite: the rows of the year whose field holds the text, read
// with their cells, in date order. The texts are stored as typed here, so SQL's letter-for-letter
// matching finds what the program's folded one finds.
void runRaw(benchmark::State& state, const char* sql, const QString& text)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* statement = raw.prepare(sql);
    const QByteArray wanted = text.toUtf8();
    sqlite3_bind_text(statement, 1, "2004-01-01 00:00:00", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, "2005-01-01 00:00:00", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 3, wanted.constData(), int(wanted.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 4, cardiology);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            ++found;
        }
        sqlite3_reset(statement);
    }
    state.counters["found"] = found;
    sqlite3_finalize(statement);
}

const QString echoText = u"kayıt 7"_s;
const QString exerciseText = u"ağrısı 7"_s;
const QString operationText = u"kayıt 7"_s;

void BM_App_EchoYearComment(benchmark::State& state)
{
    runApp(state, SpecialKind::Echocardiography, yearCriteria("txtyorum", echoText));
}

void BM_Raw_EchoYearComment(benchmark::State& state)
{
    runRaw(state,
           "SELECT Count, Date, Name, Doctor, Fee, Explanation FROM Echo WHERE Speciality = ?4 AND Date >= ?1 "
           "AND Date < ?2 AND instr(Explanation, ?3) > 0 ORDER BY Date, Count",
           echoText);
}

void BM_App_ExerciseYearChestPain(benchmark::State& state)
{
    runApp(state, SpecialKind::ExerciseTest, yearCriteria("txtGöğüsAğrısı", exerciseText));
}

void BM_Raw_ExerciseYearChestPain(benchmark::State& state)
{
    runRaw(state,
           "SELECT Count, Date, Name, Doctor, Fee, Explaination FROM Efor WHERE Speciality = ?4 AND Date >= ?1 "
           "AND Date < ?2 AND instr(\"Chest pain\", ?3) > 0 ORDER BY Date, Count",
           exerciseText);
}

void BM_App_OperationYearDiagnosis(benchmark::State& state)
{
    runApp(state, SpecialKind::Operation, yearCriteria("txttanı", operationText));
}

void BM_Raw_OperationYearDiagnosis(benchmark::State& state)
{
    runRaw(state,
           "SELECT Count, Date, Name, Doctor, Fee, Diagnosis FROM Operation WHERE Speciality = ?4 AND Date >= ?1 "
           "AND Date < ?2 AND instr(Diagnosis, ?3) > 0 ORDER BY Date, Count",
           operationText);
}

const QString pathologyText = u"kayıt 7"_s;

void BM_App_PathologyYearDiagnosis(benchmark::State& state)
{
    const ExamCriteria criteria = yearCriteria("txttanı", pathologyText);
    runApp(state, [&] { return findPathologyReports(criteria, Folding::Turkish); });
}

void BM_Raw_PathologyYearDiagnosis(benchmark::State& state)
{
    runRaw(state,
           "SELECT Count, Date, Name, Doctor, Fee, Diagnosis FROM Pathology WHERE Date >= ?1 AND Date < ?2 "
           "AND instr(Diagnosis, ?3) > 0 ORDER BY Date, Count",
           pathologyText);
}

// The records found listed with every column and their totals row, then printed to PDF.
void runListPrintout(benchmark::State& state, const QList<FoundExamination>& found)
{
    controls::ListView list;
    QTemporaryDir folder;
    printing::PrinterSurface printer(
        printing::PrinterChoice{QString(), folder.filePath(QStringLiteral("list.pdf")), std::nullopt, 1});
    int pages = 0;
    for (auto _ : state) {
        fillFoundList(list, found, {false, u"Doktor"_s, u"Ücret"_s, u"Teşhis"_s});
        ListPrintout printout;
        takeListView(printout, list);
        printout.lastRowBold = true;
        drawListPrintout(printer, printout,
                         QSizeF(printer.widthToTwips(printer.ScaleWidth()), printer.heightToTwips(printer.ScaleHeight())));
        pages = printer.Page();
        if (!printer.EndDoc())
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["rows"] = double(found.size());
    state.counters["pages"] = pages;
}

void BM_App_OperationListPrintout(benchmark::State& state)
{
    runListPrintout(state, findSpecialRecords(SpecialKind::Operation, yearCriteria("txttanı", operationText),
                                              Folding::Turkish, cardiology));
}

void BM_App_PathologyListPrintout(benchmark::State& state)
{
    runListPrintout(state, findPathologyReports(yearCriteria("txttanı", pathologyText), Folding::Turkish));
}

BENCHMARK(BM_App_EchoYearComment)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_EchoYearComment)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_ExerciseYearChestPain)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_ExerciseYearChestPain)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_OperationYearDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_OperationYearDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_PathologyYearDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_PathologyYearDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_OperationListPrintout)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_PathologyListPrintout)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv)
{
    return benchfixtures::runClinicBenchmarks<QApplication>(argc, argv, clinic, {.prepare = [] {
                                                                 addSpecialRecords();
                                                                 solmarj = 1200;
                                                             }});
}
