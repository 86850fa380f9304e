#include "services/PersonIndex.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "services/HiddenLock.h"

#include <QLocale>

namespace {

// Whether `name` begins with letters of the same places in the alphabet as `typed`: the
// index keeps such names together, and every name that matches `typed` in either matching is
// among them, so the walk of the index ends at the first name that is not.
bool inSameStretch(const dao::TextCollation& collation, QByteArrayView name, const QByteArray& typed)
{
    const auto* x = reinterpret_cast<const unsigned char*>(name.data());
    const auto* y = reinterpret_cast<const unsigned char*>(typed.constData());
    const int xLength = int(name.size()), yLength = int(typed.size());
    int i = 0, j = 0;
    while (j < yLength) {
        if (i >= xLength)
            return false;
        if (collation.primary(dao::nextCodePoint(x, xLength, i)) !=
            collation.primary(dao::nextCodePoint(y, yLength, j)))
            return false;
    }
    return true;
}

} // namespace

NameMatching nameMatchingOfLanguage()
{
    return mainSetting(QStringLiteral("Language"), QStringLiteral("tr")) == QLatin1String("tr")
               ? NameMatching::Turkish
               : NameMatching::Plain;
}

QString matchingForm(const QString& text, NameMatching matching)
{
    if (matching == NameMatching::Plain)
        return QLocale().toUpper(text);
    QString turkish = text;
    turkish.replace(u'i', QChar(0x0130)).replace(QChar(0x0131), u'I');
    return turkish.toUpper();
}

QStringList namesBeginningWith(const QString& typed, NameMatching matching)
{
    QStringList names;
    if (typed.isEmpty())
        return names;
    const QString wanted = matchingForm(typed, matching);
    const QByteArray typedUtf8 = typed.toUtf8();
    const dao::TextCollation collation(dbPersonal.collatingOrder());
    const bool lockClosed = isHiddenLockClosed();
    dao::RowReader rows(dbPersonal, QStringLiteral("SELECT Name, \"Key\" FROM IDCard WHERE Name >= ? ORDER BY Name"),
                        {dao::Value(typed)});
    while (rows.next()) {
        const QByteArrayView stored = rows.utf8(0);
        if (!inSameStretch(collation, stored, typedUtf8))
            break;
        if (lockClosed && !isPersonVisible(rows.value(1)))
            continue;
        const QString name = QString::fromUtf8(stored);
        if (matchingForm(name.left(typed.size()), matching) == wanted)
            names.append(name);
    }
    return names;
}

BrowseStep browsePerson(const QString& from, BrowseDirection direction)
{
    const bool back = direction == BrowseDirection::Previous;
    bool standing = true;
    if (from.isEmpty()) {
        if (rsIDCard.RecordCount() == 0)
            return {BrowseStep::Outcome::EmptyRegistry, {}};
        if (back)
            rsIDCard.MoveLast();
        else
            rsIDCard.MoveFirst();
    } else {
        rsIDCard.Seek(back ? QStringLiteral("<") : QStringLiteral(">"), dao::Value(from));
        standing = !rsIDCard.NoMatch();
    }
    const auto atEnd = [back] { return back ? rsIDCard.AtBOF() : rsIDCard.AtEOF(); };
    while (standing && !atEnd() && !isPersonVisible(rsIDCard.Fields(QStringLiteral("Key")))) {
        if (back)
            rsIDCard.MovePrevious();
        else
            rsIDCard.MoveNext();
    }
    if (!standing || atEnd())
        return {BrowseStep::Outcome::End, {}};
    return {BrowseStep::Outcome::Person, rsIDCard.Fields(QStringLiteral("Name")).toString()};
}
