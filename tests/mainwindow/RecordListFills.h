#pragma once

#include <QStringList>

class QWidget;

// The looks checks' fills of the lists and grids that show a person's records only once the
// user has acted: each window filled as a user fills it, with the shown person's records (a
// 40-character name, long entries) so that the checks read rows that are there.
namespace mainwindowtest {

// Fills the lists the checks read afterwards as the window shows them: the repair tool's list
// of the cards it gave back, after the person database lost the shown person's card, and the
// value-list editors' lists after the user adds a long entry (a doctor of a 40-character name,
// a long phrase).
void fillRecordLists(QWidget& shownWindow);

// The rows that do not show whole of the lists a window shows only while the user works in a
// box, each read while shown: the fee window's look-up list under the box being typed in, and
// on every window the pop-up lists of ready-made phrases of its boxes, each opened by a click
// into its box with a long phrase of its own among its rows.
QStringList cutListsShownWhileTyping(QWidget& shownWindow);

// The cut cells of the grids that list the shown person's records once the window is opened
// as its caller opens it: the examination dates of the person on the card (the lens window's
// sales, listed as it opens, are read by the grid check itself).
QStringList cutRecordGridCells(QWidget& shownWindow);

} // namespace mainwindowtest
