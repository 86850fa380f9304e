#include "windowkit/SaveWait.h"

#include "lang/dilmetni.h"
#include "platform/ui/SystemEnd.h"
#include "services/SlotWatch.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

// A turn of the loop looks whether the round has run.
constexpr int pollMs = 25;

std::unique_ptr<QLabel> makeNotice(const QString& why)
{
    auto notice = std::make_unique<QLabel>(why);
    notice->setObjectName(QLatin1String(saveWaitNoticeName));
    notice->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    notice->setWordWrap(true);
    notice->setMargin(12);
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->setMaximumWidth(480);
    notice->adjustSize();
    // Over the middle of the window the save was asked in.
    QWidget* over = QApplication::activeWindow();
    const QRect area = over ? over->frameGeometry()
                       : QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 640, 480);
    notice->move(area.center() - notice->rect().center());
    return notice;
}

void waitOnWindowThread()
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (slotWatchRoundRun())
            loop.quit();
    });
    poll.start(slotWatchAskPauseMs(pollMs));
    std::unique_ptr<QLabel> notice;
    QTimer::singleShot(saveWaitNoticeAfterMs, &loop, [&notice] {
        notice = makeNotice(dilmetni(QStringLiteral("msgkayitbekliyor")));
        notice->show();
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!slotWatchRoundRun())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    // The system's end of the program ends every event loop, this one with it: the save waits
    // on the rest of the round all the same, on the watch's own condition.
    if (!slotWatchRoundRun())
        awaitFirstSlotWatch();
}

void await()
{
    // Off the window's thread, or without windows, the thread waits as it is; so does a save of
    // the program's end, whose event loops have been ended (platform/ui/SystemEnd.h): at most
    // the rest of the round.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread() || ui::endingUnattended()) {
        awaitFirstSlotWatch();
        return;
    }
    waitOnWindowThread();
}

} // namespace

WaitOnScreen::WaitOnScreen(QString why) : why_(std::move(why)) {}

WaitOnScreen::~WaitOnScreen() = default;

void WaitOnScreen::pause(int ms)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QThread::msleep(ulong(ms));
        return;
    }
    if (!notice_) {
        // The start's splash, made before this wait and not yet shown, shows while it lasts.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowFlags().testFlag(Qt::SplashScreen) && !window->isVisible())
                window->show();
        notice_ = makeNotice(why_);
        notice_->show();
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void installSaveWait()
{
    setSlotWatchWaiter(await);
}

int awaitSlotWatchRoundShowingWhy()
{
    if (!slotWatchRoundRun())
        await();
    return slotBeyondLocksSeen();
}
