/*
 * Collects the names of cards that carry the hidden mark as a set of equality keys, and tests
 * single names against such a set. The readers and the test all make their keys with the collation
 * passed in, so a set must be asked with the collation it was built with. A request for too many
 * names is answered by the walk over the marked cards, and that set can then hold names nobody
 * asked about.
 */
#include "finder/HiddenNames.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/RowReader.h"
#include "services/HiddenLock.h"

#include <QStringList>
#include <algorithm>
#include <vector>

QSet<QString> everyHiddenName(const dao::TextCollation& collation)
{
    QSet<QString> hidden;
    dao::RowReader cards(dbPersonal, QStringLiteral("SELECT \"Name\" FROM \"IDCard\" WHERE \"Key\" = ?"),
                         {dao::Value(hiddenMark())}, dao::RowReader::Through::DatabaseConnection);
    while (cards.next())
        hidden.insert(collation.equalityKey(cards.utf8(0).data(), int(cards.utf8(0).size())));
    return hidden;
}

QSet<QString> hiddenAmong(const QSet<QString>& names, const dao::TextCollation& collation)
{
    const auto keyOf = [&collation](QByteArrayView name) {
        return collation.equalityKey(name.data(), int(name.size()));
    };
    // Exactly 4000 names are still looked up, in 8 batches; 4001 take the walk.
    if (names.size() > mostNamesLookedUp)
        return everyHiddenName(collation);
    QSet<QString> hidden;
    const dao::Value mark(hiddenMark());
    constexpr qsizetype batch = 500;
    const QStringList all(names.begin(), names.end());
    // Each statement binds the mark and at most 500 names: 1200 names make batches of 500, 500 and
    // 200. No names, no statement.
    for (qsizetype first = 0; first < all.size(); first += batch) {
        const qsizetype count = std::min(batch, all.size() - first);
        // The mark goes first because its placeholder stands before those of the IN list.
        std::vector<dao::Value> parameters{mark};
        for (qsizetype i = first; i < first + count; ++i)
            parameters.emplace_back(all.at(i));
        QStringList places(count, QStringLiteral("?"));
        dao::RowReader cards(
            dbPersonal,
            QStringLiteral("SELECT \"Name\" FROM \"IDCard\" WHERE \"Key\" = ? AND \"Name\" IN (%1)")
                .arg(places.join(QLatin1Char(','))),
            parameters, dao::RowReader::Through::DatabaseConnection);
        while (cards.next())
            hidden.insert(keyOf(cards.utf8(0)));
    }
    return hidden;
}

bool isHiddenName(const QSet<QString>& hidden, const QString& name, const dao::TextCollation& collation)
{
    // Kept in a variable because the key is made from a pointer into these bytes.
    const QByteArray utf8 = name.toUtf8();
    return hidden.contains(collation.equalityKey(utf8.constData(), int(utf8.size())));
}
