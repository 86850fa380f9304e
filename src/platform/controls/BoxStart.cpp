#include "platform/controls/BoxStart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace controls {
namespace {

void showStart(QLineEdit& box)
{
    if (!box.hasFocus())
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
