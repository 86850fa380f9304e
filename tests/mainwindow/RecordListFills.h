#pragma once

#include <QStringList>

class QWidget;

// The looks checks' fills of the lists and grids that show a person's records only once the
// user has acted: each window filled as a user fills it, with the shown person's records (a
// 40-character name, long entries) so that the checks read rows that are there.
namespace mainwindowtest {

// Fills the lists the checks read afterwards as the window shows them: the repair tool's list
// of the cards it gave back, after the person database lost the shown person's card.
void fillRecordLists(QWidget& shownWindow);

} // namespace mainwindowtest
