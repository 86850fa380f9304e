#pragma once

#include <QStringList>

class QWidget;

// The smoking clinic's windows as the looks checks read them filled: attempts of the shown
// person, of the person of the 40-character name and of a person with an earlier attempt, with
// their visits, drugs, side effects and test results, stored as the smoker card and the visit
// window store them, and each list or grid then filled as a user fills it (a tab clicked, a
// name written or typed, a catalogue entry added).
namespace smokingtest {

// The smoking window's lists a user fills by an action, filled so: the drug picker's
// suggestions by typing the start of the long drug's name.
void fillSmokingLists(QWidget& shownWindow);

// The cut cells of a smoking window's grids once filled as a user fills them: the follow-up
// list on each of its tabs, the visit window for a person with an attempt, a visit and a test of
// a long name (and the picker its drug and side-effect buttons open), the earlier attempts of a
// person, the drug picker after a long drug is picked and the test catalogue after a test of a
// long name is added. Nothing for another window.
QStringList cutCellsOfFilledSmokingWindow(QWidget& shownWindow);

} // namespace smokingtest
