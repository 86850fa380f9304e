#include "support/windows/TabOrder.h"

#include "platform/controls/ReadingOrder.h"
#include "support/windows/ProgramControl.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRect>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace windowtest {
namespace {

// The program's control a widget belongs to: itself, or the control whose inner part it is.
const QWidget* controlOf(const QWidget* widget, const QWidget& window)
{
    for (const QWidget* at = widget; at != nullptr && at != &window; at = at->parentWidget())
        if (isProgramControl(at))
            return at;
    return nullptr;
}

bool isInputKind(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return !text->isReadOnly();
    if (const auto* number = qobject_cast<const QAbstractSpinBox*>(control))
        return !number->isReadOnly();
    return qobject_cast<const QComboBox*>(control) != nullptr || qobject_cast<const QCheckBox*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr;
}

// An input the user can reach now: shown, enabled and taking the focus by Tab (through the
// inner part that takes it for the control).
bool isReachableInput(const QWidget* control, const QWidget& window)
{
    if (!isProgramControl(control) || !isInputKind(control) || !control->isVisibleTo(&window) ||
        !control->isEnabled())
        return false;
    const QWidget* taker = control;
    while (taker->focusProxy() != nullptr)
        taker = taker->focusProxy();
    return (taker->focusPolicy() & Qt::TabFocus) != 0;
}

// A many-line box whose text is not a document (a document is rich text, where a tab is part of
// what is written): the Tab key must leave it rather than type a tab character into it.
bool keepsTheTabKey(const QWidget* control)
{
    if (control->inherits("richtext::RichTextBox"))
        return false;
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return !text->tabChangesFocus();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return !text->tabChangesFocus();
    return false;
}

QString joined(const QStringList& names)
{
    return names.join(QStringLiteral(", "));
}

} // namespace

bool isEntryBox(const QWidget* control, const QWidget& window)
{
    return isReachableInput(control, window);
}

QStringList tabVisits(const QWidget& window)
{
    // The focus chain as Tab walks it from the first input the window shows round to it again: a
    // widget takes the focus when it accepts it by Tab, is shown and enabled, and hands it to no
    // other widget.
    QStringList visits;
    const QStringList reading = readingOrder(window);
    const QWidget* start = reading.isEmpty() ? &window : window.findChild<QWidget*>(reading.first());
    while (start != nullptr && start->focusProxy() != nullptr)
        start = start->focusProxy();
    if (start == nullptr)
        return visits;
    const QWidget* last = nullptr;
    const QWidget* at = start;
    for (int step = 0; step < 100000; ++step) {
        if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->isVisibleTo(&window) && at->isEnabled() &&
            at->focusProxy() == nullptr && at->window() == &window) {
            const QWidget* control = controlOf(at, window);
            if (control != nullptr && control != last && isReachableInput(control, window)) {
                last = control;
                visits << control->objectName();
            }
        }
        at = at->nextInFocusChain();
        if (at == nullptr || at == start)
            break;
    }
    return visits;
}

QStringList readingOrder(const QWidget& window)
{
    QStringList order;
    for (const QWidget* control : controls::tabStopsInReadingOrder(const_cast<QWidget*>(&window)))
        if (isReachableInput(control, window))
            order << control->objectName();
    return order;
}

QStringList expectedTabOrder(const QWidget& window, const QStringList& givenOrder)
{
    const QStringList reading = readingOrder(window);
    QStringList expected;
    for (const QString& name : givenOrder)
        if (reading.contains(name))
            expected << name;
    for (const QString& name : reading)
        if (!expected.contains(name))
            expected << name;
    return expected;
}

QStringList tabOrderFaults(const QWidget& window, const QStringList& givenOrder)
{
    const QStringList expected = expectedTabOrder(window, givenOrder);

    QStringList faults;
    QStringList visits = tabVisits(window);
    for (const QString& name : expected)
        if (!visits.contains(name))
            faults << QStringLiteral("Tab never reaches %1").arg(name);
    QSet<QString> seen;
    for (const QString& name : visits) {
        if (seen.contains(name))
            faults << QStringLiteral("Tab visits %1 twice").arg(name);
        seen.insert(name);
    }
    // Tab goes round: the walk is compared from the first input of the expected order.
    if (!expected.isEmpty() && visits.contains(expected.first()))
        std::rotate(visits.begin(), visits.begin() + visits.indexOf(expected.first()), visits.end());
    if (faults.isEmpty() && visits != expected)
        faults << QStringLiteral("Tab visits %1; the order expected is %2").arg(joined(visits), joined(expected));
    for (const QString& name : visits)
        if (const QWidget* box = window.findChild<QWidget*>(name); box != nullptr && keepsTheTabKey(box))
            faults << QStringLiteral("Tab types a tab character into %1 instead of moving on").arg(name);
    return faults;
}

QStringList layoutOrderFaults(const QWidget& window, const QStringList& visits, const QStringList& givenOrder)
{
    struct Placed {
        QString name;
        QRect area; // in the window's coordinates
        const QWidget* container;
    };
    QList<Placed> boxes;
    for (const QString& name : visits) {
        const QWidget* box = window.findChild<QWidget*>(name);
        if (box == nullptr || givenOrder.contains(name))
            continue;
        boxes << Placed{name, QRect(box->mapTo(&window, QPoint(0, 0)), box->size()), box->parentWidget()};
    }
    QStringList faults;
    for (qsizetype first = 0; first < boxes.size(); ++first)
        for (qsizetype later = first + 1; later < boxes.size(); ++later) {
            // A frame's boxes are read together where the frame stands: boxes of one container
            // are compared.
            if (boxes.at(first).container != boxes.at(later).container)
                continue;
            const QRect& a = boxes.at(first).area; // visited first
            const QRect& b = boxes.at(later).area;
            const bool acrossOverlap = b.left() < a.left() + a.width() && a.left() < b.left() + b.width();
            // One row: their tops within half the lower box's height of each other.
            const bool oneRow = std::abs(a.top() - b.top()) * 2 < std::min(a.height(), b.height());
            if (acrossOverlap && b.top() + b.height() <= a.top())
                faults << QStringLiteral("Tab visits %1 before %2, which stands above it")
                              .arg(boxes.at(first).name, boxes.at(later).name);
            else if (oneRow && !acrossOverlap && b.left() + b.width() <= a.left())
                faults << QStringLiteral("Tab visits %1 before %2, which stands left of it in its row")
                              .arg(boxes.at(first).name, boxes.at(later).name);
        }
    return faults;
}

QString openingFocus(const QWidget& window)
{
    // The window's own choice where it set one; else Qt gives the focus to the first widget
    // that takes it after the window itself in its focus chain.
    if (const QWidget* focus = window.focusWidget(); focus != nullptr && focus != &window) {
        const QWidget* control = controlOf(focus, window);
        return control != nullptr ? control->objectName() : QString();
    }
    for (const QWidget* at = window.nextInFocusChain(); at != nullptr && at != &window; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->isVisibleTo(&window) && at->isEnabled() &&
            at->focusProxy() == nullptr && at->window() == &window) {
            const QWidget* control = controlOf(at, window);
            return control != nullptr ? control->objectName() : QString();
        }
    return {};
}

QStringList tabOrderFaultsOfEveryPage(QWidget& window, const QStringList& givenOrder, const QString& givenFirstFocus)
{
    QStringList faults = tabOrderFaults(window, givenOrder);
    // The keyboard starts where the window opens with the focus: the first input of its order.
    QStringList expected;
    for (const QString& name : givenOrder)
        if (readingOrder(window).contains(name))
            expected << name;
    if (!givenFirstFocus.isEmpty())
        expected = QStringList{givenFirstFocus};
    if (expected.isEmpty() && !readingOrder(window).isEmpty())
        expected << readingOrder(window).first();
    // Only an input taking the focus first is a fault: what is typed goes into it. A tab strip,
    // list or button first is passed by with Tab.
    const QWidget* opening = window.findChild<QWidget*>(openingFocus(window));
    if (!expected.isEmpty() && opening != nullptr && isReachableInput(opening, window) &&
        opening->objectName() != expected.first())
        faults << QStringLiteral("The window opens with the focus in %1; the first input is %2")
                      .arg(opening->objectName(), expected.first());
    const auto onEveryPage = [&](auto* strip, const QString& name) {
        const int shown = strip->currentIndex();
        for (int page = 0; page < strip->count(); ++page) {
            if (page == shown || !strip->isTabEnabled(page))
                continue;
            strip->setCurrentIndex(page);
            for (const QString& fault : tabOrderFaults(window, givenOrder))
                faults << QStringLiteral("page %1 of %2: %3").arg(page).arg(name, fault);
        }
        strip->setCurrentIndex(shown);
    };
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        if (isProgramControl(pages) && pages->isVisibleTo(&window))
            onEveryPage(pages, pages->objectName());
    for (QTabBar* strip : window.findChildren<QTabBar*>())
        if (isProgramControl(strip) && strip->isVisibleTo(&window))
            onEveryPage(strip, strip->objectName());
    faults.removeDuplicates();
    return faults;
}

} // namespace windowtest
