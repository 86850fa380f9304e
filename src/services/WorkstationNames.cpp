/*
 * Words slot holders for messages, choosing a translated pattern by whether the station name is
 * empty; lists reuse the single-holder text.
 */
#include "services/WorkstationNames.h"

#include "lang/dilmetni.h"

#include <QStringList>

QString workstationText(const SlotHolder& holder)
{
    if (holder.station.isEmpty())
        return dilmetni(QStringLiteral("istasyonnumarasi")).arg(holder.slot);
    // Each arg fills the lowest-numbered marker left, so the slot must come first.
    return dilmetni(QStringLiteral("istasyonadi")).arg(holder.slot).arg(holder.station);
}

QString workstationsText(const std::vector<SlotHolder>& holders)
{
    if (holders.empty())
        return dilmetni(QStringLiteral("baskaistasyon"));
    QStringList names;
    for (const SlotHolder& holder : holders)
        names << workstationText(holder);
    return names.join(QStringLiteral(", "));
}
