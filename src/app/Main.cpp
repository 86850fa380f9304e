#include "app/Main.h"

#include "app/Logo.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/files/WriteGate.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "services/SlotWatch.h"
#include "windowkit/QtTranslations.h"
#include "windowkit/TypedEntryMessages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRadioButton>
#include <QTimer>

namespace {

// The splash's display time: the splash is painted, and no input is handled meanwhile.
void holdSplash()
{
    if (ui::testing::answering())
        return;
    QEventLoop loop;
    QTimer::singleShot(splashDisplayMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void Main()
{
    // Every write into the shared data folder (the databases, the record files, whole files)
    // passes the slot watch's gate from here on: it waits for the watch's first round and is
    // refused once another workstation is seen writing the folder unseen.
    files::setWriteGate(slotWatchWriteGate());
    // Qt's own buttons and dialogs speak the program's language from the first box on.
    useQtTranslations();
    // A date or a time typed that is no date or time is refused in the program's words.
    useTypedEntryMessages();
    Logo& logo = ui::Windows::get<Logo>();
    ui::show(&logo);

    FrmMain* main = ui::Windows::find<FrmMain>();
    if (!main || !main->isLoaded()) {
        // The load could not open the data and has said why: nothing is shown.
        ui::unload(&logo);
        if (main)
            ui::unload(main);
        return;
    }

    logo.repaint();
    holdSplash();
    ui::unload(&logo);

    main = ui::Windows::find<FrmMain>();
    if (!main)
        return; // the opening password was refused and the program must not open

    if (aktifbrans == QLatin1String("Polyclinic"))
        main->BGenel->click();
    // From here on the program lives as long as its main window.
    ui::Windows::instance().setMainWindow(main);
    ui::show(main);
}

void connectProgramEnd(QCoreApplication& app)
{
    ui::watchSystemEndRequests();
    for (auto ends : {&ui::Windows::allUnloaded, &ui::Windows::mainWindowUnloaded})
        QObject::connect(&ui::Windows::instance(), ends, &app, &QCoreApplication::quit, Qt::QueuedConnection);
}

int runUntilEnded(QCoreApplication& app)
{
    // A request that came while the start ran has ended its loops already; the loop would
    // forget it.
    if (ui::Windows::instance().mainWindow() && !ui::endingUnattended())
        app.exec();
    if (ui::Windows::instance().mainWindow())
        ui::unloadAllUnattended();
    return 0;
}
