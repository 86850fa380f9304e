#include "platform/controls/DateBoxKeys.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace controls {
namespace {

// Alt+Down, Alt+Up and F4 are the keys that open a list: on a date box with a calendar they
// open the calendar, as a click on its arrow does, and never step the month as Qt's box would.
bool opensTheCalendar(const QKeyEvent& key)
{
    const bool alt = key.modifiers() & Qt::AltModifier;
    return (alt && (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up)) ||
           (key.key() == Qt::Key_F4 && key.modifiers() == Qt::NoModifier);
}

void openCalendar(QDateEdit& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, box.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
}

bool holdsLetter(const QString& typed)
{
    return std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isLetter(); });
}

class DateBoxKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* box = qobject_cast<QDateEdit*>(watched);
        if (box == nullptr)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (box->calendarPopup() && opensTheCalendar(*key)) {
            openCalendar(*box);
            return true;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // The box hands Tab on to the next control only from its last part, and Shift+Tab
            // to the previous one only from its first: it is put there before it reads the key.
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (box->sectionCount() > 0)
                box->setCurrentSectionIndex(forward ? box->sectionCount() - 1 : 0);
            return false;
        }
        // No part of a date is written with letters.
        return holdsLetter(key->text());
    }
};

} // namespace

void keepDateBoxesOneTabStop()
{
    static QPointer<QObject> filter; // one for the application, gone with it
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && filter.isNull()) {
        filter = new DateBoxKeyFilter(application);
        application->installEventFilter(filter);
    }
}

} // namespace controls
