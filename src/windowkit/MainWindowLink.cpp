/*
 * Keeps one guarded pointer to the main window, which becomes null when that window is destroyed,
 * so later callers get no dangling pointer.
 */
#include "windowkit/MainWindowLink.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& registered()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void connectMainWindow(QWidget* window)
{
    registered() = window;
}

QWidget* mainWindow()
{
    return registered().data();
}

QString mainWindowCaption()
{
    QWidget* window = mainWindow();
    return window ? window->windowTitle() : QString();
}
