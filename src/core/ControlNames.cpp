#include "lang/KontrolAdi.h"

QString kontroladianahtari(const QString& name)
{
    return name.toCaseFolded();
}

bool aynikontroladi(const QString& a, const QString& b)
{
    return kontroladianahtari(a) == kontroladianahtari(b);
}
