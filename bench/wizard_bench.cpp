// The mail-merge wizards on a registry of 1,000 persons with addresses: the list of persons
// the envelope and label wizards can reach, and 1,000 envelopes and 1,000 labels laid out for
// printing (each person looked up in the registry, the address block measured and drawn on a
// recording printer, every envelope and every sheet ended as its own document), against the
// same look-ups straight on SQLite. Laying out 1,000 envelopes or labels should take under 2 s.

#include "RatioReporter.h"
#include "RawSqlite.h"
#include "WindowBench.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "mail/MailSending.h"
#include "platform/dao/Transaction.h"
#include "platform/print/RecordingSurface.h"
#include "services/HiddenLock.h"
#include "wizards/EnvelopeLayout.h"
#include "wizards/LabelSheet.h"
#include "wizards/ReachablePersons.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int personCount = 1000;

QString personName(int i)
{
    return QStringLiteral("Kişi %1 Yılmaz").arg(i, 4, 10, QLatin1Char('0'));
}

QStringList allNames()
{
    QStringList names;
    for (int i = 0; i < personCount; ++i)
        names << personName(i);
    return names;
}

void seedRegistry()
{
    dao::Transaction work(dbPersonal);
    for (int i = 0; i < personCount; ++i)
        dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name, Key, Adressing, Address1, Address2, Address3) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {personName(i), QString(), i % 3 == 0 ? QStringLiteral("Sayın") : QString(),
                            QStringLiteral("Atatürk Cad. No %1").arg(i), QStringLiteral("Çankaya"),
                            QStringLiteral("Ankara")});
    work.Commit();
}

bool endEach(printing::Surface& printer)
{
    return printer.EndDoc();
}

void BM_Wizard_Listele(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reachablePersons(PersonReach::PostalAddress));
}

void BM_Wizard_Envelopes(benchmark::State& state)
{
    const QStringList names = allNames();
    printing::RecordingSurface printer;
    const EnvelopeLayout layout = defaultEnvelopeLayout(8.25);
    for (auto _ : state) {
        const EnvelopeRun run = printEnvelopes(printer, layout, names, [&printer](bool) { return endEach(printer); });
        if (run.printed != personCount)
            state.SkipWithError("not every envelope was laid out");
        state.PauseTiming();
        printer.clearRecording();
        state.ResumeTiming();
    }
}

void BM_Wizard_Labels(benchmark::State& state)
{
    const QStringList names = allNames();
    printing::RecordingSurface printer;
    const LabelSheet sheet = defaultLabelSheet();
    for (auto _ : state) {
        const LabelRun run = printLabels(printer, sheet, names, 0, [&printer](bool) { return endEach(printer); });
        if (run.printed != personCount)
            state.SkipWithError("not every label was laid out");
        state.PauseTiming();
        printer.clearRecording();
        state.ResumeTiming();
    }
}

// The registry's side of both straight on SQLite: the reachable names in name order, and each
// person's address read by name.
void BM_Raw_Listele(benchmark::State& state)
{
    benchfixtures::RawConnection raw(QDir(programyolu).filePath(QStringLiteral("Data/Personal.mdb")));
    sqlite3_stmt* list = raw.prepare(
        "SELECT Name FROM IDCard WHERE COALESCE(Address1,'')||COALESCE(Address2,'')||COALESCE(Address3,'')||"
        "COALESCE(Address4,'') <> '' AND COALESCE(Key,'') <> '¬' ORDER BY Name COLLATE JET");
    for (auto _ : state) {
        int listed = 0;
        while (sqlite3_step(list) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(list, 0));
            ++listed;
        }
        sqlite3_reset(list);
        benchmark::DoNotOptimize(listed);
    }
    sqlite3_finalize(list);
}

void rawAddresses(benchmark::State& state)
{
    benchfixtures::RawConnection raw(QDir(programyolu).filePath(QStringLiteral("Data/Personal.mdb")));
    sqlite3_stmt* person = raw.prepare(
        "SELECT Name, Adressing, Address1, Address2, Address3, Address4 FROM IDCard WHERE Name = ? COLLATE JET");
    QList<QByteArray> names;
    for (const QString& name : allNames())
        names << name.toUtf8();
    for (auto _ : state) {
        for (const QByteArray& name : names) {
            sqlite3_bind_text(person, 1, name.constData(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (sqlite3_step(person) == SQLITE_ROW)
                for (int column = 0; column < 6; ++column)
                    benchmark::DoNotOptimize(sqlite3_column_text(person, column));
            sqlite3_reset(person);
        }
    }
    sqlite3_finalize(person);
}

void BM_Raw_Envelopes(benchmark::State& state)
{
    rawAddresses(state);
}

void BM_Raw_Labels(benchmark::State& state)
{
    rawAddresses(state);
}

BENCHMARK(BM_Wizard_Listele)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Raw_Listele)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Wizard_Envelopes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Raw_Envelopes)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Wizard_Labels)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Raw_Labels)->Unit(benchmark::kMillisecond)->MinTime(1);

// The e-mail wizard's report after a mailing of 100,000 persons, each refused by the relay in
// words that name the refused address, so that no two reasons are alike: the text the box shows.
void BM_Mail_ReportOfRefusedPersons(benchmark::State& state)
{
    MailReport report;
    for (int i = 1; i <= 100000; ++i) {
        const QString address = QStringLiteral("hasta.%1@ornek-klinik.com.tr").arg(i);
        report.lines.append({QStringLiteral("Hastanın Adı Soyadı %1").arg(i), address,
                             QStringLiteral("alıcı reddedildi (<%1>: Relay access denied)").arg(address)});
    }
    for (auto _ : state) {
        const QString text = mailReportText(report, MailChoices{});
        if (text.count(QStringLiteral("\r\n")) > 40)
            state.SkipWithError("the report names more than a few dozen lines");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Mail_ReportOfRefusedPersons)->Unit(benchmark::kMillisecond)->MinTime(1);

// The lock stands open, as the registry has no hidden person.
class OpenLock : public HiddenLockHolder {
public:
    bool hiddenLockClosed() const override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    const benchfixtures::WindowBenchRun run(argc, argv);
    if (!veritabanlariniac())
        std::abort();
    seedRegistry();
    const OpenLock lock;
    setHiddenLockHolder(&lock);
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Wizard", "wizard");
    benchmark::Shutdown();
    setHiddenLockHolder(nullptr);
    return 0;
}
