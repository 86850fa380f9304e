#include "services/PersonIndex.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "services/HiddenLock.h"

#include <QLocale>
#include <algorithm>

NameMatching nameMatchingOfLanguage()
{
    return mainSetting(mainsettings::language) == QLatin1String("tr") ? NameMatching::Turkish
                                                                      : NameMatching::Plain;
}

namespace {

// The Turkish matching's upper case of one character: "i" is "İ" and "ı" is "I".
QChar turkishUpper(QChar c)
{
    if (c == u'i')
        return QChar(0x0130);
    if (c == QChar(0x0131))
        return QChar(u'I');
    return c.toUpper();
}

// Whether the name begins with the typed text in its matching form. The Turkish matching
// compares character by character and makes no text; the plain one upper-cases the name's
// beginning by the locale's rules.
bool beginsWith(const QString& name, const QString& wanted, qsizetype typedLength, NameMatching matching)
{
    if (matching == NameMatching::Plain)
        return matchingForm(name.left(typedLength), matching) == wanted;
    if (name.size() < typedLength)
        return false;
    for (qsizetype i = 0; i < typedLength; ++i)
        if (turkishUpper(name[i]) != wanted[i])
            return false;
    return true;
}

// The end of the stretch of the name index that holds every name beginning with the letters of
// `typed`: `typed` with its last character raised to the next letter of the index's order, so
// the names of the stretch all sort before it (a few names after the stretch may too; the
// match leaves them out). Characters from U+0300 on would make every comparison normalise the
// texts, so the next letter is sought below them; the last character there is serves when
// none is found.
QString stretchEnd(const QString& typed)
{
    static const dao::TextCollation general(dao::CollatingOrder::General);
    static const dao::TextCollation turkish(dao::CollatingOrder::Turkish);
    const dao::TextCollation& collation =
        dbPersonal.collatingOrder() == dao::CollatingOrder::Turkish ? turkish : general;
    const QChar last = typed.back();
    if (!last.isSurrogate()) {
        const uint32_t weight = collation.primary(last.unicode());
        char16_t next = 0;
        uint32_t nextWeight = 0;
        for (char16_t c = 0x20; c < 0x300; ++c) {
            const uint32_t candidate = collation.primary(c);
            if (candidate > weight && (next == 0 || candidate < nextWeight))
                next = c, nextWeight = candidate;
        }
        if (next != 0)
            return typed.left(typed.size() - 1) + QChar(next);
    }
    return typed + QString::fromUcs4(U"\U0010FFFF", 1);
}

} // namespace

QString matchingForm(const QString& text, NameMatching matching)
{
    if (matching == NameMatching::Plain)
        return QLocale().toUpper(text);
    QString turkish(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        turkish[i] = turkishUpper(text[i]);
    return turkish;
}

QStringList namesBeginningWith(const QString& typed, NameMatching matching)
{
    return namesBeginningWith(typed, matching, QString(), -1).names;
}

namespace {

enum class Reading { Forwards, Backwards };

// The rows of the stretch of `typed` after `after` and before `before` (each where not empty),
// at most `limit` of the index read in the direction given; the names kept in name order.
NameSlice readStretch(const QString& typed, NameMatching matching, const QString& after, const QString& before,
                      int limit, Reading reading)
{
    NameSlice slice;
    slice.complete = true;
    if (typed.isEmpty())
        return slice;
    const QString wanted = matchingForm(typed, matching);
    // The names whose letters begin as the typed ones stand together in the index, from the
    // typed text itself on; the index's names are unique, so a slice goes on after the last
    // name of the one before (or, read from the end, before the first).
    const QString end = before.isEmpty() ? stretchEnd(typed) : before;
    // Read in one pass through the database's own connection, each name made a text only
    // once; a hidden person's mark is compared as stored.
    const bool lockClosed = isHiddenLockClosed();
    const QByteArray mark = hiddenMark().toUtf8();
    const bool backwards = reading == Reading::Backwards;
    const QString sql = QStringLiteral("SELECT Name, \"Key\" FROM IDCard WHERE Name %1 ? AND Name < ? "
                                       "ORDER BY Name %2 LIMIT ?")
                            .arg(after.isEmpty() ? QStringLiteral(">=") : QStringLiteral(">"),
                                 backwards ? QStringLiteral("DESC") : QString());
    dao::RowReader rows(dbPersonal, sql,
                        {dao::Value(after.isEmpty() ? typed : after), dao::Value(end), dao::Value(limit)},
                        dao::RowReader::Through::DatabaseConnection);
    int read = 0;
    while (rows.next()) {
        ++read;
        QString name = QString::fromUtf8(rows.utf8(0));
        const bool hidden = lockClosed && rows.utf8(1) == QByteArrayView(mark);
        if (!hidden && beginsWith(name, wanted, typed.size(), matching))
            slice.names.append(name);
        slice.last = std::move(name);
    }
    if (backwards)
        std::reverse(slice.names.begin(), slice.names.end());
    slice.complete = limit < 0 || read < limit;
    return slice;
}

} // namespace

NameSlice namesBeginningWith(const QString& typed, NameMatching matching, const QString& after, int limit,
                             const QString& before)
{
    return readStretch(typed, matching, after, before, limit, Reading::Forwards);
}

NameSlice lastNamesBeginningWith(const QString& typed, NameMatching matching, const QString& after, int limit)
{
    return readStretch(typed, matching, after, QString(), limit, Reading::Backwards);
}

BrowseStep browsePerson(const QString& from, BrowseDirection direction)
{
    // The name index read from the name on in the direction of the step, row after row only as
    // long as the persons met are hidden; the person reached is read whole.
    const bool back = direction == BrowseDirection::Previous;
    QString sql = QStringLiteral("SELECT ") + PersonCardRow::selectList() + QStringLiteral(" FROM IDCard");
    std::vector<dao::Value> parameters;
    if (!from.isEmpty()) {
        sql += back ? QStringLiteral(" WHERE Name < ?") : QStringLiteral(" WHERE Name > ?");
        parameters.emplace_back(from);
    }
    sql += back ? QStringLiteral(" ORDER BY Name DESC") : QStringLiteral(" ORDER BY Name");
    dao::RowReader rows(dbPersonal, sql, parameters, dao::RowReader::Through::DatabaseConnection);
    bool anyone = false;
    while (rows.next()) {
        anyone = true;
        if (!isPersonVisible(rows.value(PersonCardRow::columnOf(PersonCardRow::Field::Key))))
            continue;
        PersonCardRow row(rows, 0);
        QString name = row.text(PersonCardRow::Field::Name);
        return {BrowseStep::Outcome::Person, std::move(name), std::move(row)};
    }
    if (!anyone && from.isEmpty())
        return {BrowseStep::Outcome::EmptyRegistry, {}, {}};
    return {BrowseStep::Outcome::End, {}, {}};
}
