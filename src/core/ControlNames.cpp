/*
 * Compares control names by their Unicode case-folded forms, whatever the system's locale.
 */
#include "core/ControlNames.h"

QString controlNameKey(const QString& name)
{
    return name.toCaseFolded();
}

bool sameControlName(const QString& a, const QString& b)
{
    return controlNameKey(a) == controlNameKey(b);
}
