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
// The most names `hiddenAmong` looks up by name; beyond, it reads every marked card.
constexpr qsizetype mostNamesLookedUp = 4000;
// The names of every card marked hidden, as equality keys of the collation, read through the
// index of the mark.
QSet<QString> everyHiddenName(const dao::TextCollation& collation);

// Whether `name` is among the keys `hiddenAmong` returned.
bool isHiddenName(const QSet<QString>& hidden, const QString& name, const dao::TextCollation& collation);

// Leaves out of `rows` those of persons marked hidden while the hidden-patients lock is closed;
// `nameOf` gives a row's person.
template <class Row, class NameOf> void leaveOutHidden(QList<Row>& rows, NameOf nameOf)
{
    if (!isHiddenLockClosed() || rows.isEmpty())
        return;
    const dao::TextCollation collation(dbPersonal.collatingOrder());
    // Rows of more persons than are looked up by name are held against every marked card at
    // once, without a set of their names made first; none marked leaves every row.
    QSet<QString> hidden;
    if (rows.size() > mostNamesLookedUp) {
        hidden = everyHiddenName(collation);
    } else {
        QSet<QString> names;
        for (const Row& row : rows)
            names.insert(nameOf(row));
        hidden = hiddenAmong(names, collation);
    }
    if (!hidden.isEmpty())
        rows.removeIf([&](const Row& row) { return isHiddenName(hidden, nameOf(row), collation); });
}
