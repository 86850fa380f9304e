#include "platform/controls/BoxStart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace controls {
namespace {

// Whether the box is where the keyboard's typing goes in its window (active or not): the
// window's focused control, or the combo box it is the field of.
bool holdsTheKeyboard(const QLineEdit& box)
{
    const QWidget* focused = box.window()->focusWidget();
    return box.hasFocus() || (focused != nullptr && (focused == &box || focused == box.focusProxy() ||
                                                     focused->focusProxy() == &box));
}

// A text the program set (setText leaves the box unmodified; the user's typing modifies it) in a
// box the keyboard is not in is shown from its start.
void showStart(QLineEdit& box)
{
    if (!box.isModified() && !holdsTheKeyboard(box))
        box.setCursorPosition(0);
}

class BoxStartFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box == nullptr || box->property(hookedProperty).toBool())
            return false;
        box->setProperty(hookedProperty, true);
        // What the window filled in before it was shown, then every later fill.
        showStart(*box);
        connect(box, &QLineEdit::textChanged, box, [box] { showStart(*box); });
        return false;
    }

private:
    static constexpr const char* hookedProperty = "corvaneShowsItsStart";
};

} // namespace

void showBoxesFromTheirStart()
{
    static QPointer<QObject> filter; // one for the application, gone with it
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && filter.isNull()) {
        filter = new BoxStartFilter(application);
        application->installEventFilter(filter);
    }
}

} // namespace controls
