#include "app/Main.h"

#include "platform/controls/WidgetFonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    controls::useStandInFonts();
    // The program ends when its main window or its last window is unloaded, not when the last
    // one is hidden, and when the system asks it to, as its Exit does.
    app.setQuitOnLastWindowClosed(false);
    connectProgramEnd(app);
    Main();
    return runUntilEnded(app);
}
