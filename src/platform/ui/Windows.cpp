#include "platform/ui/Windows.h"

#include "platform/ui/AccessKeys.h"
#include "platform/ui/AnswerQueue.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/TypedEntries.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScopeGuard>

namespace ui {

namespace {

WindowEvents* eventsOf(QWidget* window)
{
    return dynamic_cast<WindowEvents*>(window);
}

QString nameOf(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

// Ends a local event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            loop_->quit();
        return false;
    }

    QWidget* window_;
    QEventLoop* loop_;
};

} // namespace

Windows& Windows::instance()
{
    static Windows* registry = new Windows;
    return *registry;
}

QWidget* Windows::findByType(std::type_index type) const
{
    for (const Entry& entry : entries_)
        if (entry.type == type && entry.window)
            return entry.window;
    return nullptr;
}

QWidget* Windows::findByClassName(const QString& className) const
{
    for (const Entry& entry : entries_)
        if (entry.window && nameOf(entry.window) == className)
            return entry.window;
    return nullptr;
}

QList<QWidget*> Windows::loaded() const
{
    QList<QWidget*> result;
    for (const Entry& entry : entries_)
        if (entry.window)
            result << entry.window;
    return result;
}

bool Windows::isLoaded(const QWidget* window) const
{
    for (const Entry& entry : entries_)
        if (window && entry.window == window)
            return true;
    return false;
}

void Windows::adopt(std::type_index type, QWidget* window)
{
    // Registered before its load runs, so the window's own load (and whatever it calls)
    // finds this instance instead of making a second one.
    entries_.append(Entry{type, window});
    KeyboardFocus::install();
    AccessKeys::install();
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    // A dialog that ends itself (reject(), accept()) has hidden itself already: it is unloaded as
    // by its close box, so no ended dialog stays loaded out of sight.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        connect(dialog, &QDialog::finished, this, [dialog] { unload(dialog); });
    if (WindowEvents* events = eventsOf(window)) {
        // A load that fails leaves no half-made window registered or alive.
        auto discard = qScopeGuard([this, window] {
            forget(window);
            delete window;
        });
        events->onLoad();
        discard.dismiss();
    }
}

void Windows::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
}

void Windows::forget(QWidget* window)
{
    // A window deleted outright has its pointer cleared already, hence the null test.
    const auto removed =
        entries_.removeIf([window](const Entry& entry) { return !entry.window || entry.window == window; });
    if (removed > 0 && entries_.isEmpty())
        emit allUnloaded();
}

// The close box and close() unload the window; a refused unload keeps it open. Esc that no
// control of the window took closes it the same way; a window opens with the focus in its
// first entry box unless it put the focus elsewhere itself.
bool Windows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* window = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (window && defaultbutton::holdsBackEnter(*window, *key))
            return true;
        if (window && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isLoaded(window) &&
            window != mainWindow_) {
            const WindowEvents* events = eventsOf(window);
            if (events == nullptr || events->closesOnEscape()) {
                window->close();
                return true;
            }
        }
    }
    if (event->type() == QEvent::Show) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow())
            defaultbutton::noteAtShow(*window);
        if (window && isLoaded(window) && window->focusWidget() == nullptr)
            if (QWidget* first = KeyboardFocus::firstEntryBox(*window))
                first->setFocus(Qt::OtherFocusReason);
    }
    if (event->type() == QEvent::Close) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && isLoaded(window) && !unloading_.contains(window)) {
            if (!unload(window))
                event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool unload(QWidget* window)
{
    return Windows::unloadWindow(window, true);
}

void unloadRegardless(QWidget* window)
{
    Windows::unloadWindow(window, false);
}

bool Windows::unloadWindow(QWidget* window, bool askFirst)
{
    Windows& registry = Windows::instance();
    if (!window || !registry.isLoaded(window) || registry.unloading_.contains(window))
        return true;
    WindowEvents* events = eventsOf(window);
    // A text typed and not read yet is read first, so the window's save question sees it; one
    // refused keeps the window open with the box's message.
    if (askFirst && !readTypedEntries(*window))
        return false;
    if (askFirst && events && !events->onQueryUnload())
        return false;
    registry.unloading_.append(window);
    if (events)
        events->onUnload();
    // Windows shown over this one stay loaded when it goes.
    for (QWidget* other : registry.loaded())
        if (other != window && other->parentWidget() == window)
            other->setParent(nullptr, other->windowFlags());
    window->hide();
    registry.unloading_.removeAll(window);
    const bool mainWindow = window == registry.mainWindow_;
    if (mainWindow)
        registry.mainWindow_ = nullptr;
    registry.forget(window);
    window->deleteLater();
    if (mainWindow)
        emit registry.mainWindowUnloaded();
    return true;
}

void show(QWidget* window)
{
    window->show();
    if (WindowEvents* events = eventsOf(window))
        events->onActivate();
}

void showModal(QWidget* window, QWidget* owner)
{
    // At the program's unattended end no one would close it: it is not shown, and the end
    // unloads it with the others.
    if (endingUnattended())
        return;
    if (owner && owner->window() != window && window->parentWidget() != owner->window())
        window->setParent(owner->window(), window->windowFlags() | Qt::Window);
    // Modal for this show only: shown later without waiting, the window is modeless again.
    const Qt::WindowModality modality = window->windowModality();
    window->setWindowModality(Qt::ApplicationModal);

    QPointer<QWidget> guard(window);
    if (testing::answering()) {
        auto act = detail::takeAnswer<detail::ModalAnswerFn>(
            QStringLiteral("modal window %1 \"%2\"").arg(nameOf(window), window->windowTitle()));
        const QString name = nameOf(window);
        show(window);
        detail::noticeShownWindow(*window);
        if (act)
            (*act)(*window);
        if (guard && guard->isVisible()) {
            if (act)
                testing::recordFailure(QStringLiteral("modal window %1 was left open by the test").arg(name));
            guard->hide();
        }
    } else {
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        show(window);
        if (guard && guard->isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    if (guard && !guard->isVisible())
        guard->setWindowModality(modality);
    if (owner)
        if (WindowEvents* events = eventsOf(owner->window()))
            events->onActivate();
}

namespace testing {

void discardAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : Windows::instance().loaded())
        windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing

} // namespace ui
