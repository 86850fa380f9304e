#include "pregnancy/ExpectedBirths.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Text.h"
#include "pregnancy/PregnancyDates.h"
#include "services/HiddenLock.h"

#include <QHash>
#include <algorithm>

namespace pregnancy {

namespace {

// Whether the person's card may be listed now (a person without a card has no mark).
bool visible(const QString& name, QHash<QString, bool>& known)
{
    const auto found = known.constFind(name);
    if (found != known.cend())
        return *found;
    dao::Recordset card = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Key\" FROM \"IDCard\" WHERE \"Name\" = ?"), {dao::Value(name)});
    const bool shown = card.AtEOF() || isPersonVisible(card.Fields(0));
    known.insert(name, shown);
    return shown;
}

} // namespace

std::vector<ExpectedBirth> expectedBirths()
{
    // The outcome is stored as the digits of its code; code 0 is a pregnancy still followed.
    dao::Recordset rows = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Count\", \"LM Date\", \"Name\", \"operation\" FROM \"Gravid\" "
                       "WHERE \"operation\" IN ('0', '00', '000') ORDER BY \"Count\""),
        {});
    std::vector<ExpectedBirth> births;
    const bool lockClosed = isHiddenLockClosed();
    QHash<QString, bool> known;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const dao::Value lastPeriod = rows.Fields(1);
        if (lastPeriod.isNull())
            continue; // no period, no expected date
        ExpectedBirth birth;
        birth.count = rows.Fields(0).toLongLong();
        birth.lastPeriod = lastPeriod.toDate();
        birth.expected = expectedDelivery(birth.lastPeriod);
        birth.name = rows.Fields(2).toString();
        if (lockClosed && !visible(basic::Trim(birth.name), known))
            continue;
        births.push_back(std::move(birth));
    }
    std::stable_sort(births.begin(), births.end(), [](const ExpectedBirth& a, const ExpectedBirth& b) {
        return a.lastPeriod < b.lastPeriod;
    });
    return births;
}

} // namespace pregnancy
