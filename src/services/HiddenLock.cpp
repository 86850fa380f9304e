/*
 * Holds one unowned pointer to the registered holder and asks it afresh at every check, so a
 * person's visibility follows the lock's state at that moment.
 */
#include "services/HiddenLock.h"

namespace {

const HiddenLockHolder*& holder()
{
    static const HiddenLockHolder* registered = nullptr;
    return registered;
}

} // namespace

void setHiddenLockHolder(const HiddenLockHolder* lockHolder)
{
    holder() = lockHolder;
}

QString hiddenMark()
{
    return QStringLiteral("\u00AC");
}

bool isHiddenLockClosed()
{
    return holder() == nullptr || holder()->hiddenLockClosed();
}

bool isPersonVisible(const dao::Value& key)
{
    if (key.isText() && key.toString() == hiddenMark())
        return !isHiddenLockClosed();
    return true;
}
