#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// The keyboard's way through a window as the user takes it: real key presses on the widget
// that has the focus, and what each control the focus reaches shows of it.
namespace windowtest {

// Shows the window and makes it the active one, so the focus is the keyboard's as on a desktop.
void showActive(QWidget& window);

// The program's control that has the focus (itself or through an inner part of it), or null.
QWidget* focusedControl(const QWidget& window);
QString focusedControlName(const QWidget& window);

// One key pressed and released on the widget that has the focus, as the keyboard sends it.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// One control the focus reached on a walk, and what was wrong with it there.
struct FocusStop {
    QString control;
    bool entryBox = false;
    QStringList faults;
};

// Tab pressed from where the focus is until it comes round (back where it started, or at its
// first stop again where coming round passes the control it started in; or `limit` presses): each control it
// reaches in turn, with its faults: a label, hidden from the user (out of its panel's view or
// covered by a control in front of it), or showing no sign of the focus (it looks as it did
// without).
QList<FocusStop> walkWithTab(QWidget& window, int limit = 300);

// The entry boxes a walk visited, in order, and the faults of every control it reached.
QStringList entryBoxesOf(const QList<FocusStop>& walk);
QStringList faultsOf(const QList<FocusStop>& walk);

} // namespace windowtest
