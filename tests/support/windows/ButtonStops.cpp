#include "support/windows/ButtonStops.h"

#include "support/windows/ProgramControl.h"
#include "support/windows/TabOrder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace windowtest {
namespace {

// The program's control a widget of the focus chain belongs to.
const QWidget* stopControlOf(const QWidget* widget, const QWidget& window)
{
    for (const QWidget* at = widget; at != nullptr && at != &window; at = at->parentWidget())
        if (isProgramControl(at))
            return at;
    return nullptr;
}

// A widget Tab gives the focus to now: shown, enabled, taking it by Tab and handing it to no other.
bool takesTabStopNow(const QWidget* at, const QWidget& window)
{
    return (at->focusPolicy() & Qt::TabFocus) != 0 && at->isVisibleTo(&window) && at->isEnabled() &&
           at->focusProxy() == nullptr && at->window() == &window;
}

// A push or tool button, shown and reachable, in the row of a reachable entry box of its own
// panel and at either side of it, by where the two stand.
bool standsBesideAnEntryBox(const QWidget* control, const QWidget& window)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button == nullptr || qobject_cast<const QCheckBox*>(button) != nullptr ||
        qobject_cast<const QRadioButton*>(button) != nullptr || button->parentWidget() == nullptr)
        return false;
    const QList<QWidget*> siblings =
        button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* box : siblings) {
        if (box == button || !isEntryBox(box, window))
            continue;
        const QRect b = box->geometry();
        const QRect k = button->geometry();
        const int middle = b.top() + b.height() / 2;
        if (middle < k.top() || middle > k.bottom() || (k.left() <= b.right() && k.right() >= b.left()))
            continue;
        // The strip of the row between the two, which no other control that takes the focus crosses.
        const QRect gap = QRect(QPoint(std::min(b.right(), k.right()) + 1, middle),
                                QPoint(std::max(b.left(), k.left()) - 1, middle));
        const bool between = std::any_of(siblings.begin(), siblings.end(), [&](const QWidget* other) {
            return other != box && other != button && other->isVisibleTo(&window) &&
                   (other->focusPolicy() != Qt::NoFocus || !other->findChildren<QWidget*>().isEmpty()) &&
                   other->geometry().intersects(gap);
        });
        if (!between)
            return true;
    }
    return false;
}

// The controls Tab stops at, in the order it visits them, once round from the control the
// window opens with the focus in (else from the window itself).
QList<const QWidget*> tabStopsRound(const QWidget& window)
{
    QList<const QWidget*> stops;
    const QWidget* at = window.focusWidget() != nullptr ? window.focusWidget() : window.nextInFocusChain();
    const QWidget* const start = at;
    for (int step = 0; at != nullptr && (step == 0 || at != start) && step < 100000;
         ++step, at = at->nextInFocusChain()) {
        if (!takesTabStopNow(at, window))
            continue;
        const QWidget* control = stopControlOf(at, window);
        if (control != nullptr && (stops.isEmpty() || stops.last() != control) && !stops.contains(control))
            stops << control;
    }
    return stops;
}

QStringList buttonStopsOfThePage(const QWidget& window)
{
    QStringList faults;
    const QList<const QWidget*> stops = tabStopsRound(window);
    const qsizetype count = stops.size();
    const auto beside = [&](qsizetype i) { return standsBesideAnEntryBox(stops.at(i), window); };
    // Tab from the window's first control on, up to its last (the wrap round to the first is
    // no step between two boxes typed one after the other).
    for (qsizetype i = 0; i < count; ++i) {
        if (!beside(i))
            continue;
        // Over the other buttons beside boxes, back and on, to the stops on either side.
        qsizetype before = i - 1;
        while (before >= 0 && beside(before))
            --before;
        qsizetype after = i + 1;
        while (after < count && beside(after))
            ++after;
        if (before < 0 || after >= count)
            continue;
        const QWidget* button = stops.at(i);
        const QWidget* previous = stops.at(before);
        const QWidget* next = stops.at(after);
        if (isEntryBox(previous, window) && isEntryBox(next, window) && previous != next &&
            previous->parentWidget() == button->parentWidget() &&
            next->parentWidget() == button->parentWidget())
            faults << QStringLiteral("Tab stops at the button %1 between %2 and %3")
                          .arg(button->objectName(), previous->objectName(), next->objectName());
    }
    return faults;
}

} // namespace

QStringList buttonStopsBetweenBoxes(QWidget& window)
{
    QStringList faults = buttonStopsOfThePage(window);
    const auto onEveryPage = [&](auto* strip) {
        const int shown = strip->currentIndex();
        for (int page = 0; page < strip->count(); ++page) {
            if (page == shown || !strip->isTabEnabled(page))
                continue;
            strip->setCurrentIndex(page);
            for (const QString& fault : buttonStopsOfThePage(window))
                faults << QStringLiteral("page %1 of %2: %3").arg(page).arg(strip->objectName(), fault);
        }
        strip->setCurrentIndex(shown);
    };
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        if (isProgramControl(pages) && pages->isVisibleTo(&window))
            onEveryPage(pages);
    for (QTabBar* strip : window.findChildren<QTabBar*>())
        if (isProgramControl(strip) && strip->isVisibleTo(&window))
            onEveryPage(strip);
    faults.removeDuplicates();
    return faults;
}

} // namespace windowtest
