// The benchmarks that measure the program through its main window on a large clinic's data
// folder: the shared start and end of ClinicBench.h with the main window loaded on the folder
// (which opens the databases, as the program's start does) and unloaded again, and the small
// steps those benchmarks take on the main window.

#pragma once

#include "ClinicBench.h"
#include "core/DatabaseHandles.h"
#include "data/PersonRecords.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "services/SlotWatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <cstdio>
#include <functional>

namespace benchfixtures {

struct MainWindowRun {
    // Runs once the main window has loaded, before the benchmarks.
    std::function<void()> prepare;
    // Prints the ratios the benchmarks are read by.
    std::function<void(const RatioReporter&)> report = printProgramRatios;
    // A message box would wait for a person: each one is answered as a failure instead, and
    // the failures are listed at the end.
    bool answerDialogs = true;
};

inline FrmMain& mainWindow()
{
    return ui::Windows::get<FrmMain>();
}

// Makes `person` the one on the card as a record window reads it: the name and a birth date.
// The person on the main window's card, the card stored (a record is saved only for a person
// whose card is stored under the window's name).
inline void putOnCard(const QString& person, const QString& birth = QStringLiteral("12.04.1960"))
{
    if (!personCardStoredAs(person))
        dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {person});
    mainWindow().Txtİsim->setText(person);
    mainWindow().TxtDTarihi->setText(birth);
}

// Unloads the window when it is loaded and deletes it at once, as the next turn of a
// benchmark that opens it wants it gone.
template <class Window> void closeWindow()
{
    if (Window* window = ui::Windows::find<Window>())
        ui::unload(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline int runMainWindowBenchmarks(int argc, char** argv, const ClinicFolder& clinic,
                                   const MainWindowRun& run)
{
    ClinicOpening opening;
    // The benchmarks time saves as they are once the slot watch has had its first round (the
    // workstation has seen the others): a save of the first seconds waits for it, and that
    // wait is no part of the save.
    opening.open = [] {
        // The program's start sets the slot watch's write gate (app/Main.cpp); so does this one.
        files::setWriteGate(slotWatchWriteGate());
        if (!mainWindow().isLoaded())
            return false;
        awaitFirstSlotWatch();
        return true;
    };
    opening.close = [] {
        FrmMain& main = mainWindow();
        // The card the benchmarks filled is not offered for saving at the end.
        main.Eskialanmain();
        ui::unload(&main);
        closeDatabases();
    };
    ClinicRun clinicRun;
    clinicRun.prepare = [&run] {
        if (run.prepare)
            run.prepare();
        if (run.answerDialogs)
            ui::testing::resetForTest();
    };
    clinicRun.report = [&run](const RatioReporter& reporter) {
        if (run.answerDialogs)
            for (const QString& failure : ui::testing::takeUnansweredFailures())
                std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(failure));
        run.report(reporter);
    };
    return runClinicBenchmarks<QApplication>(argc, argv, clinic, clinicRun, opening);
}

} // namespace benchfixtures
