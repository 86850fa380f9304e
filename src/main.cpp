#include "app/Main.h"

#include "platform/ui/Windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends when its last window is unloaded, not when the last one is hidden.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&ui::Windows::instance(), &ui::Windows::allUnloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    Main();
    if (ui::Windows::instance().loaded().isEmpty())
        return 0;
    return app.exec();
}
