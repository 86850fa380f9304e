#pragma once

#include "platform/dao/TextCollation.h"

#include <QSet>
#include <QString>

// The names among `names` whose cards are marked hidden, as equality keys of the person
// index's collation. The cards are looked up by name a batch of names at a time, so a search
// reads the cards of the persons it found and not the whole registry; when it found more
// persons than a walk over every card costs, the marked cards are read in one walk.
QSet<QString> hiddenAmong(const QSet<QString>& names, const dao::TextCollation& collation);

// Whether `name` is among the keys `hiddenAmong` returned.
bool isHiddenName(const QSet<QString>& hidden, const QString& name, const dao::TextCollation& collation);
