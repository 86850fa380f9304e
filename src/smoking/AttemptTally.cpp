#include "smoking/AttemptTally.h"

#include "core/DatabaseHandles.h"
#include "data/SmokeChangeLog.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/ValueDay.h"

#include <set>
#include <utility>

namespace smoking {
namespace {

// An attempt's card fields with its visits' number, last date and first CO (marked as
// AttemptFacts::firstCoMark says), each sought through the index of the visits by attempt.
QString factsSql(const char* condition)
{
    return QStringLiteral(
               "SELECT s.\"sm_num\", s.\"name\", s.\"date1\", s.\"final\", s.\"FTT\", s.\"FTTnum\", "
               "s.\"date0\", "
               "(SELECT COUNT(*) FROM \"Smoke_Control\" AS n WHERE n.\"sm_num\" = s.\"sm_num\"), "
               "(SELECT MAX(l.\"date\") FROM \"Smoke_Control\" AS l WHERE l.\"sm_num\" = s.\"sm_num\"), "
               "(SELECT CASE WHEN c.\"CO\" IS NULL THEN 'n' ELSE 't' || c.\"CO\" END FROM \"Smoke_Control\" "
               "AS c "
               "WHERE c.\"sm_num\" = s.\"sm_num\" ORDER BY c.\"date\", c.\"smc_num\" LIMIT 1) "
               "FROM \"Smoke\" AS s %1")
        .arg(QLatin1String(condition));
}

dao::RowReader readSmoke(const QString& sql, const std::vector<dao::Value>& parameters = {})
{
    return dao::RowReader(dbSmoke, sql, parameters, dao::RowReader::Through::DatabaseConnection);
}

AttemptFacts factsOf(const dao::RowReader& row)
{
    AttemptFacts facts;
    facts.number = row.integer(0);
    facts.nameNull = row.isNull(1);
    facts.name = QString::fromUtf8(row.utf8(1));
    const dao::Value quit = row.value(2);
    if (!quit.isNull()) {
        const QDate day = dao::dayOf(quit);
        if (day.isValid())
            facts.quitDate = day;
    }
    facts.resultNull = row.isNull(3);
    facts.result = QString::fromUtf8(row.utf8(3));
    facts.score = row.value(4);
    facts.answers = row.value(5);
    facts.started = row.value(6);
    facts.visitCount = int(row.integer(7));
    facts.lastVisit = row.day(8);
    facts.firstCoMark = row.value(9);
    return facts;
}

} // namespace

bool AttemptTally::Order::operator()(const Key& a, const Key& b) const
{
    if (a.nameNull != b.nameNull)
        return a.nameNull;
    if (const int names = collation->compare(a.name.constData(), int(a.name.size()), b.name.constData(),
                                             int(b.name.size()));
        names != 0)
        return names < 0;
    return a.number < b.number;
}

void AttemptTally::keep(AttemptFacts facts, bool atEnd)
{
    Key key{facts.nameNull, facts.name.toUtf8(), facts.number};
    keys_.insert(facts.number, key);
    if (atEnd)
        attempts_.emplace_hint(attempts_.end(), std::move(key), std::move(facts));
    else
        attempts_.insert_or_assign(std::move(key), std::move(facts));
}

void AttemptTally::forget(qint64 number)
{
    const auto found = keys_.constFind(number);
    if (found == keys_.constEnd())
        return;
    attempts_.erase(*found);
    keys_.erase(found);
}

void AttemptTally::readWhole()
{
    ++wholeReadings_;
    collation_ = std::make_unique<dao::TextCollation>(dbSmoke.collatingOrder());
    attempts_ = Attempts(Order{collation_.get()});
    const qsizetype kept = keys_.size();
    keys_.clear();
    keys_.reserve(kept);
    // The log's last row, read in the same transaction as the attempts: what is logged after
    // it was written after this reading.
    logged_ = false;
    if (dbSmoke.storedKind(QStringLiteral("Smoke_Change")) == dao::StoredKind::Table &&
        smokechanges::changeLogWritten(dbSmoke)) {
        dao::RowReader last =
            readSmoke(QStringLiteral("SELECT \"change_num\", \"stamp\" FROM \"Smoke_Change\" "
                                     "ORDER BY \"change_num\" DESC LIMIT 1"));
        if (last.next()) {
            logged_ = true;
            logNumber_ = last.integer(0);
            logStamp_ = QString::fromUtf8(last.utf8(1));
        }
    }
    // In the order of the tally (the index by name holds the numbers in order too), so each
    // attempt takes its place at the end.
    for (dao::RowReader rows = readSmoke(factsSql("ORDER BY s.\"name\", s.\"sm_num\"")); rows.next();)
        keep(factsOf(rows), true);
}

void AttemptTally::readAttempt(qint64 number)
{
    forget(number);
    dao::RowReader row = readSmoke(factsSql("WHERE s.\"sm_num\" = ?"), {dao::Value(number)});
    if (row.next())
        keep(factsOf(row));
}

void AttemptTally::refresh()
{
    const dao::ChangeMark mark = dbSmoke.changeMark();
    if (filled_ && mark == mark_)
        return;
    // One reading of the file: the log and the attempts it names as one moment left them.
    dao::Transaction reading(dbSmoke, false);
    // Until it has read all it must, the tally is read whole the next time.
    const bool wasFilled = std::exchange(filled_, false);
    bool whole = !wasFilled || !logged_ || mark.connection != mark_.connection;
    std::set<qint64> changed;
    qint64 newestNumber = logNumber_;
    QString newestStamp = logStamp_;
    if (!whole) {
        // The kept row first: gone or stamped otherwise, the file is not the one read before.
        dao::RowReader log =
            readSmoke(QStringLiteral("SELECT \"change_num\", \"sm_num\", \"stamp\" FROM \"Smoke_Change\" "
                                     "WHERE \"change_num\" >= ? ORDER BY \"change_num\""),
                      {dao::Value(logNumber_)});
        whole = !log.next() || log.integer(0) != logNumber_ || QString::fromUtf8(log.utf8(2)) != logStamp_;
        while (!whole && log.next()) {
            if (log.isNull(1)) {
                whole = true;
                break;
            }
            changed.insert(log.integer(1));
            newestNumber = log.integer(0);
            newestStamp = QString::fromUtf8(log.utf8(2));
        }
        whole = whole || !smokechanges::changeLogWritten(dbSmoke);
    }
    if (whole) {
        readWhole();
        ++version_;
    } else if (!changed.empty()) {
        for (const qint64 number : changed)
            readAttempt(number);
        logNumber_ = newestNumber;
        logStamp_ = newestStamp;
        ++version_;
    }
    reading.Commit();
    mark_ = mark;
    filled_ = true;
}

AttemptTally& attemptTally()
{
    static AttemptTally tally;
    return tally;
}

} // namespace smoking
