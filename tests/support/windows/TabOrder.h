#pragma once

#include <QStringList>

class QWidget;

// The keyboard's way through a window: which inputs Tab reaches and in which order.
namespace windowtest {

// The enabled inputs the window shows (text, list, date and number boxes, check boxes and
// option buttons that take the focus by Tab), in the order Tab visits them from the first.
QStringList tabVisits(const QWidget& window);

// The same inputs in the reading order of the window's controls (platform/controls/ReadingOrder.h).
QStringList readingOrder(const QWidget& window);

// An entry box of the window the user can reach now: a text, list, date or number box, check box or
// option button, shown, enabled and taking the focus by Tab.
bool isEntryBox(const QWidget* control, const QWidget& window);

// The entry boxes in the order Tab is to visit them: those `givenOrder` names that the window
// shows, in its order, then the others in reading order.
QStringList expectedTabOrder(const QWidget& window, const QStringList& givenOrder = {});

// What is wrong with the window's Tab order as it stands: an input Tab never reaches, one it
// visits twice, or an order other than the expected one. The expected order is the reading
// order, unless `givenOrder` names the inputs in another order (the inputs it leaves out then
// follow in reading order).
QStringList tabOrderFaults(const QWidget& window, const QStringList& givenOrder = {});

// What is wrong with an order of the window's entry boxes (`visits`, as Tab took them) by the
// window's layout alone, read from where the boxes stand and not from the program's reading
// order: within one frame or panel (whose boxes are read together), a box visited after one that stands below it in the same column (overlapping it across),
// or after one that stands right of it in the same row (their tops within half the lower
// box's height). Both hold whether a form is read down its columns or across its rows. The boxes
// `givenOrder` names, which the window's rules put first, are left out.
QStringList layoutOrderFaults(const QWidget& window, const QStringList& visits, const QStringList& givenOrder = {});

// The control that takes the focus when the window opens: the one the window gave it, or else
// the first that takes it by Tab after the window in its focus chain (as Qt chooses it).
QString openingFocus(const QWidget& window);

// The same for every page of the window: each tab of its tab strips chosen in turn. Each fault
// names the page. The window also opens with the focus in the first input of its order, or in
// `givenFirstFocus` where the window's rules put the focus elsewhere on opening.
QStringList tabOrderFaultsOfEveryPage(QWidget& window, const QStringList& givenOrder = {},
                                      const QString& givenFirstFocus = {});

} // namespace windowtest
