// The finders on a large clinic's data folder: 100,000 persons (spread over ten places of birth
// and sixty birth years) and a million examinations over four specialities. Each search runs
// through the program (BM_App_*) and as the same question put straight to SQLite (BM_Raw_*);
// the ratios are printed at the end. What they must stay under:
//
//   FindBySurname      the patient finder, a surname's beginning                100 ms
//   FinderWindowSurname  the same search by the finder's window, its list filled  (for reading)
//   FindByCityAndYear  the patient finder, a place of birth and a birth year    100 ms
//   ExamYearDiagnosis  the examination search, one speciality's year by a
//                      diagnosis text                                           500 ms
//   ExamAllYearsDiagnosis  the same without a period: every year of the
//                      speciality                                               200 ms
//   ListPrintout1000   a list of 1,000 rows printed to a PDF file              1000 ms
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-finder). BENCH_PERSONS and BENCH_EXAMS give other counts of persons and
// examinations for a folder of its own: run at 100,000 and at 1,000,000 persons, each search
// should grow no faster than its raw question.

#include "BenchFixtures.h"
#include "ClinicBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "core/ProgramVariables.h"
#include "finder/ExamSearch.h"
#include "finder/FrmFind.h"
#include "finder/PersonSearch.h"
#include "platform/controls/RowListView.h"
#include "platform/print/PrinterSurface.h"
#include "print/ListPrintout.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int generalMedicine = 20;

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-finder"));
    folder.specialities = {generalMedicine, 10, generalMedicine, 6};
    if (qEnvironmentVariableIntValue("BENCH_PERSONS") > 0)
        folder.personCount = qEnvironmentVariableIntValue("BENCH_PERSONS");
    if (qEnvironmentVariableIntValue("BENCH_EXAMS") > 0)
        folder.examCount = qEnvironmentVariableIntValue("BENCH_EXAMS");
    return folder;
}();

const QString surnameBeginning = QStringLiteral("Yıl");
const QString city = QStringLiteral("ankara");
const QString year = QStringLiteral("1980");
const QDate yearStart{2005, 1, 1};
const QDate yearEnd{2005, 12, 31};
const QString diagnosis = QStringLiteral("examination 40");

// Places of birth and birth years spread over the persons; done once on the shared folder.
void spreadPersons()
{
    const QString marker = clinic.dataFile("finder-spread");
    if (QFile::exists(marker))
        return;
    dbPersonal.Execute(QStringLiteral(
        "UPDATE IDCard SET \"Place of Birth\" = CASE rowid % 10 WHEN 0 THEN 'Ankara' WHEN 1 THEN 'İstanbul' "
        "WHEN 2 THEN 'İzmir' WHEN 3 THEN 'Bursa' WHEN 4 THEN 'Adana' WHEN 5 THEN 'Konya' WHEN 6 THEN 'Van' "
        "WHEN 7 THEN 'Muş' WHEN 8 THEN 'Sivas' ELSE 'Kars' END, \"Year of Birth\" = 1940 + rowid % 60"));
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

PersonCriteria surnameCriteria()
{
    PersonCriteria criteria;
    criteria.texts.insert(u"TxtSoyisim"_s, surnameBeginning);
    return criteria;
}

PersonCriteria cityAndYearCriteria()
{
    PersonCriteria criteria;
    criteria.texts.insert(u"comdogumyeri"_s, city);
    criteria.texts.insert(u"TxtYıl"_s, year);
    return criteria;
}

void BM_App_FindBySurname(benchmark::State& state)
{
    const PersonCriteria criteria = surnameCriteria();
    qsizetype found = 0;
    for (auto _ : state)
        found = findPersonRows(criteria, Folding::Turkish).size();
    state.counters["found"] = double(found);
}

void BM_App_FindByCityAndYear(benchmark::State& state)
{
    const PersonCriteria criteria = cityAndYearCriteria();
    qsizetype found = 0;
    for (auto _ : state)
        found = findPersonRows(criteria, Folding::Turkish).size();
    state.counters["found"] = double(found);
}

// The finder's window: Find by a surname's beginning, the result list filled with its rows.
void BM_App_FinderWindowSurname(benchmark::State& state)
{
    FrmFind finder;
    finder.onLoad();
    finder.TxtSoyisim->setText(surnameBeginning);
    for (auto _ : state)
        finder.ButBul_Click();
    state.counters["found"] = double(finder.BulList->ItemCount());
}

void BM_App_ExamYearDiagnosis(benchmark::State& state)
{
    ExamCriteria criteria;
    criteria.texts.insert(QStringLiteral("txtteşhis"), diagnosis);
    criteria.dateRange = std::make_pair(yearStart, yearEnd);
    qsizetype found = 0;
    for (auto _ : state)
        found = findExaminations(criteria, Folding::Turkish, generalMedicine).size();
    state.counters["found"] = double(found);
}

void BM_App_ExamAllYearsDiagnosis(benchmark::State& state)
{
    ExamCriteria criteria;
    criteria.texts.insert(QStringLiteral("txtteşhis"), diagnosis);
    qsizetype found = 0;
    for (auto _ : state)
        found = findExaminations(criteria, Folding::Turkish, generalMedicine).size();
    state.counters["found"] = double(found);
}

// The same questions straight on SQLite: every row read with its cells, matched in SQL, in the
// order of the name index. They find the same rows as the program and read the same columns: the
// names and places of this folder are written alike, so SQL's letter-for-letter matching stands
// for the program's folded one, and the persons marked hidden are left out as the program leaves
// them out here (no main window holds the lock open).
int countRows(sqlite3_stmt* statement)
{
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        ++rows;
    }
    sqlite3_reset(statement);
    return rows;
}

const char* const personColumns =
    "SELECT Name, Key, \"Year of Birth\", \"Date of Birth\", Sex, \"Place of Birth\", Profession, email, "
    "Telephone1, Telephone2, Notes FROM IDCard ";

// The first column of every row of a statement, which is then reset.
QStringList firstColumn(sqlite3_stmt* statement)
{
    QStringList texts;
    while (sqlite3_step(statement) == SQLITE_ROW)
        texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                   sqlite3_column_bytes(statement, 0));
    sqlite3_reset(statement);
    return texts;
}

// Runs one prepared statement of a database file with its texts bound as ?1, ?2, ... and the
// speciality as ?9 where the statement has it. Given the program's rows, the statement must list
// the same names in the same order.
void runRaw(benchmark::State& state, const char* file, const QByteArray& sql, const QList<QByteArray>& texts,
            const std::optional<QList<PersonRow>>& program = std::nullopt)
{
    benchfixtures::RawConnection raw(clinic.dataFile(file));
    sqlite3_stmt* statement = raw.prepare(sql.constData());
    for (int i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(statement, i + 1, texts[i].constData(), int(texts[i].size()), SQLITE_TRANSIENT);
    const int speciality = sqlite3_bind_parameter_index(statement, "?9");
    if (speciality > 0)
        sqlite3_bind_int(statement, speciality, generalMedicine);
    if (program) {
        QStringList names;
        for (const PersonRow& row : *program)
            names << row.value(0);
        if (firstColumn(statement) != names)
            state.SkipWithError("the raw statement lists other persons than the program");
    }
    int found = 0;
    for (auto _ : state)
        found = countRows(statement);
    state.counters["found"] = found;
    sqlite3_finalize(statement);
}

void BM_Raw_FindBySurname(benchmark::State& state)
{
    runRaw(state, "Personal.mdb",
           QByteArray(personColumns) +
               "WHERE instr(substr(Name, instr(Name, ' ') + 1), ?1) > 0 AND Key IS NOT '¬' ORDER BY Name",
           {surnameBeginning.toUtf8()}, findPersons(surnameCriteria(), Folding::Turkish));
}

void BM_Raw_FindByCityAndYear(benchmark::State& state)
{
    runRaw(state, "Personal.mdb",
           QByteArray(personColumns) + "WHERE instr(upper(\"Place of Birth\"), 'ANKARA') > 0 AND \"Year of "
                                       "Birth\" = ?1 AND Key IS NOT '¬' "
                                       "ORDER BY Name",
           {year.toUtf8()}, findPersons(cityAndYearCriteria(), Folding::Turkish));
}

void BM_Raw_ExamYearDiagnosis(benchmark::State& state)
{
    runRaw(
        state, "Corvane.mdb",
        "SELECT Count, Date, Name, Doctor, Fee, Diagnosis FROM \"Physical Exam\" WHERE Speciality = ?9 AND "
        "Date >= ?1 AND Date < ?2 AND instr(Diagnosis, ?3) > 0 ORDER BY Date, Count",
        {QByteArrayLiteral("2005-01-01 00:00:00"), QByteArrayLiteral("2006-01-01 00:00:00"),
         diagnosis.toUtf8()});
}

// The diagnosis asked for lets SQLite read the index on the speciality and the diagnosis, which
// leaves out the records without one, and test the text on its entries, as the program's
// statement does.
void BM_Raw_ExamAllYearsDiagnosis(benchmark::State& state)
{
    runRaw(state, "Corvane.mdb",
           "SELECT Count, Date, Name, Doctor, Fee, Diagnosis FROM \"Physical Exam\" WHERE Speciality = ?9 AND "
           "Diagnosis IS NOT NULL AND instr(Diagnosis, ?1) > 0 ORDER BY Date, Count",
           {diagnosis.toUtf8()});
}

// A result list of 1,000 rows with its totals row, printed to a PDF file.
void BM_App_ListPrintout1000(benchmark::State& state)
{
    ListPrintout printout;
    printout.headers = {QStringLiteral("Tarih"), QStringLiteral("İsim"), QStringLiteral("Doktor"),
                        QStringLiteral("Ücret"), QStringLiteral("Teşhis")};
    for (int i = 0; i < 1000; ++i)
        printout.rows.append({QStringLiteral("12.03.2005"), benchfixtures::personName(i),
                              QStringLiteral("Dr. Ayşe Öz"), QStringLiteral("150,00"),
                              QStringLiteral("Diagnosis of examination %1").arg(i)});
    printout.rows.append(
        {QStringLiteral("TOPLAM"), QStringLiteral("1000"), QString(), QStringLiteral("150000,00")});
    printout.lastRowBold = true;
    printout.font.font.name = QStringLiteral("Arial");
    printout.font.font.size = 10;
    printout.templateNumber = 9;
    QTemporaryDir folder;
    printing::PrinterSurface printer(
        printing::PrinterChoice{QString(), folder.filePath(QStringLiteral("list.pdf")), std::nullopt, 1});
    int pages = 0;
    for (auto _ : state) {
        drawListPrintout(printer, printout,
                         QSizeF(printer.widthToTwips(printer.ScaleWidth()), printer.heightToTwips(printer.ScaleHeight())));
        pages = printer.Page();
        if (!printer.EndDoc())
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_App_FindBySurname)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_FindBySurname)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_FinderWindowSurname)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_FindByCityAndYear)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_FindByCityAndYear)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_ExamYearDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_ExamYearDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_ExamAllYearsDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_ExamAllYearsDiagnosis)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_App_ListPrintout1000)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    return benchfixtures::runClinicBenchmarks<QApplication>(argc, argv, clinic, {.prepare = [] {
                                                                 spreadPersons();
                                                                 solmarj = 1200;
                                                                 imzametni = QStringLiteral("Dr. Kemal Öztürk");
                                                             }});
}
