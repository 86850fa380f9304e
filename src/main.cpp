#include "app/Main.h"

#include "platform/controls/BoxStart.h"
#include "platform/controls/WidgetFonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The class of the program's windows under X11, whatever edition link started it (beside
    // the instance name, the link's own, which each edition's desktop entry gives as its
    // StartupWMClass).
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    controls::useStandInFonts();
    controls::showBoxesFromTheirStart();
    // The program ends when its main window or its last window is unloaded, not when the last
    // one is hidden, and when the system asks it to, as its Exit does.
    app.setQuitOnLastWindowClosed(false);
    connectProgramEnd(app);
    Main();
    return runUntilEnded(app);
}
