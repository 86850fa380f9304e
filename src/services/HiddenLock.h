#pragma once

#include "platform/dao/Value.h"

#include <QString>

// The hidden-patients lock. A person whose card field `Key` holds exactly "¬" is hidden:
// while the lock is closed the program leaves such a person out of its lists, searches and
// loading. The lock belongs to each running program, starts closed and is kept by the main
// toolbar: closed exactly while its button "keyclose" is visible.

// Who keeps the lock: the main window, for its lifetime.
class HiddenLockHolder {
public:
    virtual ~HiddenLockHolder() = default;
    virtual bool hiddenLockClosed() const = 0;
};
void setHiddenLockHolder(const HiddenLockHolder* holder);

// The mark of a hidden person.
QString hiddenMark();

// True while the lock is closed. While no holder is registered (before the main window
// exists) the lock counts as closed, so nothing hidden is shown by accident.
bool isHiddenLockClosed();

// Whether a person with the stored mark `key` may be listed now: the lock is open, or the mark
// is not exactly "¬" (an absent mark, an empty one or any other text is no mark).
bool isPersonVisible(const dao::Value& key);
