#include "platform/ui/SystemEnd.h"

#include "platform/ui/TypedEntries.h"
#include "platform/ui/WindowEvents.h"
#include "platform/ui/Windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace ui {

namespace {

// The pipe a signal handler writes to; the read end is watched by the event loop.
int wakePipe[2] = {-1, -1};
bool unattended = false;
bool requested = false;
bool savingStep = false;
// Whether the request ended the event loops that ran.
bool loopsEnded = false;

extern "C" void onEndSignal(int)
{
    // Only what is safe in a signal handler: one write of one byte.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

// The application's quit (a session manager's end of the session quits it) while the main
// window lives: the program ends as the other requests end it, rather than by Qt closing its
// windows in Qt's order and asking their questions of no one.
class QuitWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit &&
            Windows::instance().mainWindow()) {
            requestUnattendedEnd();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void drainPipe()
{
    char bytes[64];
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

bool endingUnattended()
{
    return unattended;
}

void requestUnattendedEnd()
{
    unattended = true;
    if (requested)
        return;
    requested = true;
    qInfo("The system asked the program to end: it closes as its Exit does");
    // Every loop that runs ends, a box's or a window's waiting for an answer with it. Outside
    // any loop nothing waits.
    if (QThread::currentThread()->loopLevel() > 0) {
        loopsEnded = true;
        QCoreApplication::exit(0);
    }
}

void watchSystemEndRequests()
{
    static bool watching = false;
    if (watching || !QCoreApplication::instance())
        return;
    watching = true;
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("No pipe for the system's requests to end the program: %s", std::strerror(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        drainPipe();
        requestUnattendedEnd();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui,
                         [](QSessionManager&) { requestUnattendedEnd(); });
    auto* quitWatcher = new QuitWatcher;
    quitWatcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(quitWatcher);
    // Whatever ends the application's loop, what runs after it never waits for a person.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), [] { unattended = true; });
}

bool savingTypedEntries()
{
    return savingStep;
}

void unloadAllUnattended()
{
    unattended = true;
    Windows& registry = Windows::instance();
    QPointer<QWidget> main = registry.mainWindow();
    // The windows shown over others first (the most recently loaded), the main window last.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : registry.loaded())
        if (window != main)
            windows.prepend(window);
    if (main)
        windows.append(main);

    // The one step that saves what the user typed: each window's query-unload, in which its save
    // question takes the answer Enter gives where the save asks nothing further, and every other
    // question the answer that changes nothing.
    QList<QPointer<QWidget>> refused;
    savingStep = true;
    for (const QPointer<QWidget>& window : windows) {
        auto* events = dynamic_cast<WindowEvents*>(window.data());
        if (!window || !events)
            continue;
        qInfo("At the program's end %s saves what it holds", window->metaObject()->className());
        // A date or time typed that is no date or time: the window's entries are not saved
        // with the value the box had before.
        if (!readTypedEntries(*window)) {
            qWarning("At the program's end %s holds a typed text that is no date or time: its entries are "
                     "not saved",
                     window->metaObject()->className());
            refused.append(window);
            continue;
        }
        if (!events->onQueryUnload())
            refused.append(window);
    }
    savingStep = false;

    // Then the windows unload, their questions asked already.
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        if (refused.contains(window))
            qWarning("%s kept what could not be saved; it is closed all the same",
                     window->metaObject()->className());
        unloadRegardless(window);
    }
}

namespace detail {

void forgetEndRequest()
{
    // The application's exit leaves every loop begun later ending at once until the
    // application's own loop has run.
    if (std::exchange(loopsEnded, false) && QCoreApplication::instance()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    unattended = false;
    requested = false;
    savingStep = false;
}

} // namespace detail

} // namespace ui
