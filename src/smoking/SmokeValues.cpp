/*
 * Reads the visits of one attempt and turns the stored measurement texts into numbers, colours and
 * labels. Measurements stay texts in VisitValues; the helpers convert them on use and count an
 * unreadable one as 0.
 */
#include "smoking/SmokeValues.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "data/DatabaseOpening.h"
#include "platform/dao/Recordset.h"
#include "services/BirthEntry.h"
#include "smoking/SmokeDatabaseScope.h"
#include "smoking/SpirometryPredicted.h"

namespace smoking {

std::vector<VisitValues> attemptVisits(qint64 attempt)
{
    std::vector<VisitValues> visits;
    // Declared before the recordset, so the recordset is destroyed first and the file is closed
    // after it. An unopened file gives an empty list.
    const SmokeDatabaseScope database;
    if (!database.isOpen())
        return visits;
    dao::Recordset rows = dbSmoke.OpenRecordset(
        QStringLiteral("SELECT \"date\", \"CO\", \"FVC\", \"FEV1\", \"PEF\", \"weight\" FROM \"Smoke_Control\" "
                       "WHERE \"sm_num\" = ? ORDER BY \"date\", \"smc_num\""),
        {dao::Value(attempt)});
    for (; !rows.AtEOF(); rows.MoveNext()) {
        VisitValues visit;
        // Fields are read by position, so these indexes must follow the column order of the
        // SELECT.
        visit.date = rows.Fields(0).toDate();
        visit.co = rows.Fields(1).toString();
        visit.fvc = rows.Fields(2).toString();
        visit.fev1 = rows.Fields(3).toString();
        visit.pef = rows.Fields(4).toString();
        visit.weight = rows.Fields(5).toString();
        visits.push_back(visit);
    }
    return visits;
}

double leadingValue(const QString& text)
{
    return readLeadingTypedNumber(text.trimmed()).value_or(0);
}

double decimalValue(const QString& text)
{
    QString number = text.trimmed();
    // A cut predicted text may end in its separator ("272,").
    if (number.endsWith(u',') || number.endsWith(u'.'))
        number.chop(1);
    return readTypedNumber(number).value_or(0);
}

QString ferText(const QString& fev1, const QString& fvc)
{
    return spirometry::ferText(fev1, fvc).value_or(QString());
}

bool belowPrediction(const QString& measured, const QString& predicted)
{
    // The comparison is strict, so equal values are not below. An unreadable measurement counts as
    // 0 and lies below any positive prediction.
    return decimalValue(measured) < decimalValue(predicted);
}

std::optional<QColor> coColour(const QString& co)
{
    // The limits belong to the lower band: 20 is orange, 10 yellow and 6 green, while 20.5 is red.
    // A text with no leading number counts as 0 and is green; a negative level has no colour.
    const double level = leadingValue(co);
    if (level > 20)
        return QColor(255, 0, 0);
    if (level > 10)
        return QColor(255, 128, 0);
    if (level > 6)
        return QColor(255, 255, 0);
    if (level >= 0)
        return QColor(0, 255, 0);
    return std::nullopt;
}

// Gives the year of the entry, or nothing when the entry reads as none.
std::optional<int> birthYear(const QString& birthEntry)
{
    const BirthEntry entry = readBirthEntry(birthEntry.trimmed());
    if (entry.isNone())
        return std::nullopt;
    return entry.year;
}

QString barDateText(QDate date)
{
    // Day and month are not padded but the year has two digits: 5 March 2007 becomes "5.3.07".
    return QStringLiteral("%1.%2.%3")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

} // namespace smoking
