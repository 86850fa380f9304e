#include "services/PersonIndex.h"

#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "platform/dao/Recordset.h"
#include "services/HiddenLock.h"

#include <QLocale>

NameMatching nameMatchingOfLanguage()
{
    return mainSetting(QStringLiteral("Language"), QStringLiteral("tr")) == QLatin1String("tr")
               ? NameMatching::Turkish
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
    QStringList names;
    if (typed.isEmpty())
        return names;
    const QString wanted = matchingForm(typed, matching);
    // The names whose letters begin as the typed ones stand together in the index, from the
    // typed text itself up to the typed text followed by the last character there is.
    const QString end = typed + QString::fromUcs4(U"\U0010FFFF", 1);
    const bool lockClosed = isHiddenLockClosed();
    dao::Recordset rows = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT Name, \"Key\" FROM IDCard WHERE Name >= ? AND Name < ? ORDER BY Name"),
        {dao::Value(typed), dao::Value(end)});
    for (; !rows.AtEOF(); rows.MoveNext()) {
        if (lockClosed && !isPersonVisible(rows.Fields(1)))
            continue;
        QString name = rows.Fields(0).toString();
        if (beginsWith(name, wanted, typed.size(), matching))
            names.append(std::move(name));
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
