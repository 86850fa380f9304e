#pragma once

#include "platform/dao/Value.h"

#include <QString>

// The hidden-patients lock. A person whose card field `Key` holds exactly "¬" is hidden:
// while the lock is closed the program leaves such a person out of its lists, searches and
// loading. The lock belongs to each running program, starts closed and is kept by the main
// toolbar: closed exactly while its button "keyclose" is visible.

// The mark of a hidden person.
QString gizlilikisareti();

// True while the lock is closed. Before the main window is loaded the lock counts as closed,
// so nothing hidden is shown by accident.
bool gizlikilitkapali();

// Whether a person with the stored mark `key` may be listed now: the lock is open, or the mark
// is not exactly "¬" (an absent mark, an empty one or any other text is no mark).
bool kisigorunur(const dao::Value& key);
