#include "app/Main.h"

#include "platform/controls/BoxStart.h"
#include "platform/controls/WidgetFonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The class of the program's windows under X11, whatever edition link started it: the name
    // its desktop entries give as StartupWMClass, so the desktop ties each window to its entry.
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
