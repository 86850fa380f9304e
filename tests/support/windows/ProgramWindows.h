#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <span>

class QWidget;

// Every window of the program in one table, walked by the checks that run over every window
// (menus, looks, Tab order). A window added to the program is added here once, and the scan of
// the sources fails until it is.
namespace windowtest {

// The person the record windows are opened for, as if taken from the card.
inline QString shownPerson()
{
    return QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu");
}

// A window of the program and how to open it as the program does.
struct ProgramWindow {
    const char* name;
    std::function<QWidget&()> open;
};

inline void PrintTo(const ProgramWindow& window, std::ostream* os)
{
    *os << window.name;
}

// Every window of the program, one row each.
std::span<const ProgramWindow> programWindows();

// The window classes the program's sources declare (the platform left out), less the bases
// the windows are built on and the widgets that live inside a window.
QStringList declaredWindowClasses();

// The declared window classes that have no row in the table.
QStringList windowsMissingFromTheTable();

// The menu item names that the sources of a window (its files: those whose name begins with
// the window's class name) enable, disable, show or hide by name, as written there:
// `setItemEnabled("x", …)`, `setItemVisible("x", …)`, `menuItem("x")` and `….item("mnux")`.
QStringList itemNamesOfWindowSources(const QString& windowName);

} // namespace windowtest
