#include "smoking/AttemptTally.h"

#include "core/DatabaseHandles.h"
#include "data/SmokeTally.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/ValueDay.h"

#include <utility>

namespace smoking {
namespace {

// The card fields of an attempt, then its visits' count, last date and first CO (marked as
// AttemptFacts::firstCoMark says). `visits` gives the last three: from the tally of the file
// (alias t) or counted from the visits themselves.
QString factsSql(const char* visits, const char* from)
{
    return QStringLiteral("SELECT s.\"sm_num\", s.\"name\", s.\"date1\", s.\"final\", s.\"FTT\", s.\"FTTnum\", "
                          "s.\"date0\", %1 FROM %2")
        .arg(QLatin1String(visits), QLatin1String(from));
}

// The visit fields as the tally holds them (an attempt without a row of it has no visit).
constexpr const char* tallied = "COALESCE(t.\"visits\", 0), t.\"last_visit\", t.\"first_co\"";

// The visit fields counted from the visits, each sought through the index of the visits by
// attempt: for a file whose tally is not kept.
constexpr const char* counted =
    "(SELECT COUNT(*) FROM \"Smoke_Control\" AS n WHERE n.\"sm_num\" = s.\"sm_num\"), "
    "(SELECT MAX(l.\"date\") FROM \"Smoke_Control\" AS l WHERE l.\"sm_num\" = s.\"sm_num\"), "
    "(SELECT CASE WHEN c.\"CO\" IS NULL THEN 'n' ELSE 't' || c.\"CO\" END FROM \"Smoke_Control\" AS c "
    "WHERE c.\"sm_num\" = s.\"sm_num\" ORDER BY c.\"date\", c.\"smc_num\" LIMIT 1)";

// The tally's newest change: its number and attempt.
const QString newestSql = QStringLiteral(
    "SELECT \"change_num\", \"sm_num\" FROM \"Smoke_Tally\" ORDER BY \"change_num\" DESC LIMIT 1");

dao::RowReader readSmoke(const QString& sql, const std::vector<dao::Value>& parameters = {})
{
    return dao::RowReader(dbSmoke, sql, parameters, dao::RowReader::Through::DatabaseConnection);
}

// The facts of the row's columns from `first` on, in the order of factsSql (the number first).
AttemptFacts factsOf(const dao::RowReader& row, int first = 0)
{
    const auto column = [first](int place) { return place == 0 ? 0 : first + place; };
    AttemptFacts facts;
    facts.number = row.integer(0);
    facts.nameNull = row.isNull(column(1));
    facts.name = QString::fromUtf8(row.utf8(column(1)));
    const dao::Value quit = row.value(column(2));
    if (!quit.isNull()) {
        const QDate day = dao::dayOf(quit);
        if (day.isValid())
            facts.quitDate = day;
    }
    facts.resultNull = row.isNull(column(3));
    facts.result = QString::fromUtf8(row.utf8(column(3)));
    facts.score = row.value(column(4));
    facts.answers = row.value(column(5));
    facts.started = row.value(column(6));
    facts.visitCount = int(row.integer(column(7)));
    facts.lastVisit = row.day(column(8));
    facts.firstCoMark = row.value(column(9));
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

void AttemptTally::readWhole(bool kept)
{
    ++wholeReadings_;
    collation_ = std::make_unique<dao::TextCollation>(dbSmoke.collatingOrder());
    attempts_ = Attempts(Order{collation_.get()});
    const qsizetype known = keys_.size();
    keys_.clear();
    keys_.reserve(known);
    // The tally's highest change number, read in the same transaction as the attempts: what
    // is numbered higher was written after this reading.
    tallied_ = kept;
    changeNumber_ = 0;
    lastChanged_ = 0;
    if (kept) {
        dao::RowReader last = readSmoke(newestSql);
        if (last.next()) {
            changeNumber_ = last.integer(0);
            lastChanged_ = last.integer(1);
        }
    }
    // In the order of the tally (the index by name holds the numbers in order too), so each
    // attempt takes its place at the end.
    const QString sql =
        kept ? factsSql(tallied, "\"Smoke\" AS s LEFT JOIN \"Smoke_Tally\" AS t ON t.\"sm_num\" = s.\"sm_num\" "
                                 "ORDER BY s.\"name\", s.\"sm_num\"")
             : factsSql(counted, "\"Smoke\" AS s ORDER BY s.\"name\", s.\"sm_num\"");
    for (dao::RowReader rows = readSmoke(sql); rows.next();)
        keep(factsOf(rows), true);
}

bool AttemptTally::readChanged()
{
    // The attempt of the newest change read: its row is numbered as then, or higher when a
    // later write touched it again. Gone or numbered lower, the file is not the one read before
    // (a copy written over it), and neither is it when its highest number is lower.
    if (changeNumber_ != 0) {
        dao::RowReader kept = readSmoke(
            QStringLiteral("SELECT \"change_num\" FROM \"Smoke_Tally\" WHERE \"sm_num\" = ?"), {dao::Value(lastChanged_)});
        if (!kept.next() || kept.integer(0) < changeNumber_)
            return false;
    }
    dao::RowReader last = readSmoke(newestSql);
    if (!last.next())
        return changeNumber_ == 0;
    const qint64 newest = last.integer(0);
    if (newest < changeNumber_)
        return false;
    if (newest == changeNumber_)
        return true;
    const qint64 newestAttempt = last.integer(1);
    // Each changed attempt as it stands now; one whose card is gone is forgotten.
    for (dao::RowReader rows = readSmoke(
             QStringLiteral("SELECT t.\"sm_num\", s.\"sm_num\" IS NULL, s.\"name\", s.\"date1\", s.\"final\", "
                            "s.\"FTT\", s.\"FTTnum\", s.\"date0\", t.\"visits\", t.\"last_visit\", t.\"first_co\" "
                            "FROM \"Smoke_Tally\" AS t LEFT JOIN \"Smoke\" AS s ON s.\"sm_num\" = t.\"sm_num\" "
                            "WHERE t.\"change_num\" > ?"),
             {dao::Value(changeNumber_)});
         rows.next();) {
        const qint64 number = rows.integer(0);
        forget(number);
        if (rows.integer(1) == 0)
            keep(factsOf(rows, 1));
    }
    changeNumber_ = newest;
    lastChanged_ = newestAttempt;
    ++version_;
    return true;
}

void AttemptTally::refresh()
{
    const dao::ChangeMark mark = dbSmoke.changeMark();
    if (filled_ && mark == mark_)
        return;
    // One reading of the file: the tally and the attempts as one moment left them.
    dao::Transaction reading(dbSmoke, false);
    // Until it has read all it must, the kept attempts are read whole the next time.
    const bool wasFilled = std::exchange(filled_, false);
    // The tally vouches for the kept attempts only while its triggers were in the file at the
    // last reading and still are, on the same connection to the file (a restored, repaired or
    // merged file is put in place under a new name and opened anew).
    const bool kept = dbSmoke.storedKind(QStringLiteral("Smoke_Tally")) == dao::StoredKind::Table &&
                      smoketally::tallyKept(dbSmoke);
    const bool whole = !wasFilled || !tallied_ || !kept || mark.connection != mark_.connection || !readChanged();
    if (whole) {
        readWhole(kept);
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
