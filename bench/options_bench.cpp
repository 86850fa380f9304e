// The options window opening (under 100 ms): its load reads the seven demographic lists of the
// person database, the letterhead files and the settings of section "Main", then the window is
// shown. The lists hold 300 entries each, as a clinic's grow over the years.

#include "RatioReporter.h"
#include "RawSqlite.h"
#include "WindowBench.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/klasorleriolustur.h"
#include "options/FrmOption.h"
#include "options/LetterheadFiles.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>
#include <sqlite3.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int entriesEach = 300;
const char* const demographicTables[] = {"Adressing", "Place Of Birth", "Profession", "Company",
                                         "Job",       "Relationship",   "Referance"};

void fillClinic()
{
    klasorleriolustur();
    if (!veritabanlariniac())
        std::abort();
    dao::Transaction work(dbPersonal);
    for (const char* table : demographicTables) {
        const QString name = QString::fromLatin1(table);
        for (int i = 0; i < entriesEach; ++i)
            dbPersonal.Execute(QStringLiteral("INSERT INTO \"%1\" (\"%1\") VALUES (?)").arg(name),
                               {QStringLiteral("%1 %2").arg(name).arg(i)});
    }
    work.Commit();

    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Liberation Serif;}}"
                     "\\pard\\qc\\f0\\fs32\\b Dr. Ay\\'fe\\'e7e Y\\'fdlmaz\\b0\\par\\fs20 ";
    for (int line = 0; line < 6; ++line)
        rtf += "Kardiyoloji Uzman\\'fd - Atat\\'fcrk Cad. No: 12 \\'c7ankaya / Ankara\\par ";
    QFile letterhead(letterheadFiles().rtf);
    QDir().mkpath(QFileInfo(letterhead).path());
    if (!letterhead.open(QIODevice::WriteOnly) || letterhead.write(rtf + "}") < 0)
        std::abort();
}

void BM_Options_Open(benchmark::State& state)
{
    for (auto _ : state) {
        FrmOption& window = ui::Windows::get<FrmOption>();
        ui::show(&window);
        QApplication::processEvents();
        if (window.ComHitap->count() != entriesEach)
            state.SkipWithError("the lists were not read");
        ui::unload(&window);
        // The unloaded window goes, as the program's event loop deletes it; left, every window
        // of the run would stay among the application's widgets, which showing one walks.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Options_Open)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Qt's floor of the opening: the seven lists read straight on SQLite into seven list boxes of a
// window, which is shown.
void BM_Qt_Open(benchmark::State& state)
{
    benchfixtures::RawConnection raw(dataPath(QStringLiteral("Personal.mdb")));
    for (auto _ : state) {
        QWidget window;
        QVBoxLayout* layout = new QVBoxLayout(&window);
        for (const char* table : demographicTables) {
            const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM \"%1\" ORDER BY \"%1\"")
                                       .arg(QString::fromLatin1(table))
                                       .toUtf8();
            sqlite3_stmt* rows = raw.prepare(sql.constData());
            QStringList entries;
            while (sqlite3_step(rows) == SQLITE_ROW)
                entries << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
            sqlite3_finalize(rows);
            auto* list = new QListWidget(&window);
            list->addItems(entries);
            layout->addWidget(list);
        }
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Qt_Open)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchfixtures::WindowBenchRun run(argc, argv);
    fillClinic();
    benchmark::Initialize(&argc, argv);
    benchfixtures::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Options", "program", "Qt", "Qt alone");
    benchmark::Shutdown();
    return 0;
}
