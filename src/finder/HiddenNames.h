#pragma once

#include "core/DatabaseHandles.h"
#include "platform/dao/TextCollation.h"
#include "services/HiddenLock.h"

#include <QList>
#include <QSet>
#include <QString>

// The names among `names` whose cards are marked hidden, as equality keys of the person
// index's collation. The cards are looked up by name a batch of names at a time, so a search
// reads the cards of the persons it found and not the whole registry; when it found more
// persons than a walk over every card costs, the marked cards are read in one walk.
QSet<QString> hiddenAmong(const QSet<QString>& names, const dao::TextCollation& collation);

// Whether `name` is among the keys `hiddenAmong` returned.
bool isHiddenName(const QSet<QString>& hidden, const QString& name, const dao::TextCollation& collation);

// Leaves out of `rows` those of persons marked hidden while the hidden-patients lock is closed;
// `nameOf` gives a row's person.
template <class Row, class NameOf> void leaveOutHidden(QList<Row>& rows, NameOf nameOf)
{
    if (!isHiddenLockClosed() || rows.isEmpty())
        return;
    const dao::TextCollation collation(dbPersonal.collatingOrder());
    QSet<QString> names;
    for (const Row& row : rows)
        names.insert(nameOf(row));
    const QSet<QString> hidden = hiddenAmong(names, collation);
    if (!hidden.isEmpty())
        rows.removeIf([&](const Row& row) { return isHiddenName(hidden, nameOf(row), collation); });
}
