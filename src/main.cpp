#include "app/Main.h"

#include "platform/controls/DateBoxKeys.h"
#include "platform/controls/WidgetFonts.h"
#include "platform/ui/Windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    controls::useStandInFonts();
    controls::keepDateBoxesOneTabStop();
    // The program ends when its main window or its last window is unloaded, not when the last
    // one is hidden.
    app.setQuitOnLastWindowClosed(false);
    for (auto ends : {&ui::Windows::allUnloaded, &ui::Windows::mainWindowUnloaded})
        QObject::connect(&ui::Windows::instance(), ends, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    Main();
    if (!ui::Windows::instance().mainWindow())
        return 0;
    return app.exec();
}
