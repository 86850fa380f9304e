#include "smoking/AttemptTally.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/SmokeTally.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/ValueDay.h"
#include "smoking/SmokeDatabaseScope.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace smoking {
namespace {

// The card fields of an attempt, then its visits' count, last date and first CO (marked as
// AttemptFacts::firstCoMark says), which `visits` gives.
QString factsSql(const char* visits, const char* from)
{
    return QStringLiteral(
               "SELECT s.\"sm_num\", s.\"name\", s.\"date1\", s.\"final\", s.\"FTT\", s.\"FTTnum\", "
               "s.\"date0\", %1 FROM %2")
        .arg(QLatin1String(visits), QLatin1String(from));
}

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

// How many of the tally's newest rows up to the change number read last are compared with the
// kept ones.
constexpr int recentRows = 64;
const QString recentRowsSql =
    QStringLiteral("SELECT \"sm_num\", \"change_num\" FROM \"Smoke_Tally\" WHERE \"change_num\" <= ? "
                   "ORDER BY \"change_num\" DESC LIMIT %1")
        .arg(recentRows);

dao::RowReader readSmoke(const QString& sql, const std::vector<dao::Value>& parameters = {})
{
    return dao::RowReader(dbSmoke, sql, parameters, dao::RowReader::Through::DatabaseConnection);
}

// The name in the row's column `at`, read as SQLite gives it (a null view for Null).
void readName(const dao::RowReader& row, int at, AttemptFacts& facts)
{
    const QByteArrayView name = row.utf8(at);
    facts.nameNull = name.isNull();
    facts.name = QString::fromUtf8(name);
}

// The card fields but the name of the row's columns from `first` on, in the order of factsSql.
void readCardFields(const dao::RowReader& row, int first, AttemptFacts& facts, SharedTexts& texts)
{
    const QDate day = row.day(first);
    if (day.isValid())
        facts.quitDate = day;
    facts.result = texts.text(row.utf8(first + 1));
    facts.score = texts.text(row.utf8(first + 2));
    facts.answers = texts.text(row.utf8(first + 3));
    facts.started = texts.text(row.utf8(first + 4));
}

// The visit fields of the row's columns from `first` on.
void readVisits(const dao::RowReader& row, int first, AttemptFacts& facts, SharedTexts& texts)
{
    facts.visitCount = int(row.integer(first));
    facts.lastVisit = row.day(first + 1);
    facts.firstCoMark = texts.text(row.utf8(first + 2));
}

// The facts of a row of factsSql, the attempt's number in column 0 and its card from `first` on.
AttemptFacts factsOf(const dao::RowReader& row, SharedTexts& texts, int first = 1)
{
    AttemptFacts facts;
    facts.number = row.integer(0);
    readName(row, first, facts);
    readCardFields(row, first + 1, facts, texts);
    readVisits(row, first + 6, facts, texts);
    return facts;
}

} // namespace

namespace {

// The place of the attempt numbered `number` in attempts sorted by number, or where it would go.
template <class Attempts> auto placeOf(Attempts& attempts, qint64 number)
{
    return std::lower_bound(attempts.begin(), attempts.end(), number,
                            [](const AttemptFacts& a, qint64 n) { return a.number < n; });
}

} // namespace

std::optional<AttemptFacts> AttemptTally::replace(const AttemptFacts& facts)
{
    const auto place = placeOf(attempts_, facts.number);
    if (place != attempts_.end() && place->number == facts.number)
        return std::exchange(*place, facts);
    // A new attempt takes the highest number so far: it goes at the end.
    attempts_.insert(place, facts);
    return std::nullopt;
}

std::optional<AttemptFacts> AttemptTally::forget(qint64 number)
{
    const auto found = placeOf(attempts_, number);
    if (found == attempts_.end() || found->number != number)
        return std::nullopt;
    AttemptFacts facts = std::move(*found);
    attempts_.erase(found);
    return facts;
}

std::optional<std::vector<AttemptChange>> AttemptTally::changesSince(quint64 version) const
{
    if (version < changesFrom_ || version > version_)
        return std::nullopt;
    std::vector<AttemptChange> changes;
    for (const auto& [made, change] : changeLog_)
        if (made > version)
            changes.push_back(change);
    return changes;
}

void AttemptTally::noteChange(qint64 number, qint64 change)
{
    const auto place = std::lower_bound(changes_.begin(), changes_.end(), std::make_pair(number, qint64(0)),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    if (place != changes_.end() && place->first == number)
        place->second = change;
    else
        changes_.insert(place, {number, change});
}

bool AttemptTally::sameRecentRows(qint64 upTo) const
{
    // Up to the number read last, the file's rows are the kept ones: a later write numbers the
    // rows it touches higher, never lower. Another file copied over this one holds its own
    // writes at those numbers; its newest rows there tell it apart.
    std::vector<std::pair<qint64, qint64>> stored;
    for (dao::RowReader rows = readSmoke(recentRowsSql, {dao::Value(upTo)}); rows.next();)
        stored.emplace_back(rows.integer(0), rows.integer(1));
    // Where the limit cut the rows, those of the lowest number read are left out: the limit may
    // have cut among them (a recount gives every row one number).
    qint64 above = std::numeric_limits<qint64>::min();
    if (stored.size() >= std::size_t(recentRows)) {
        above = stored.back().second;
        std::erase_if(stored, [above](const auto& row) { return row.second <= above; });
    }
    const auto inRange = [above, upTo](const std::pair<qint64, qint64>& row) {
        return row.second > above && row.second <= upTo;
    };
    if (std::size_t(std::count_if(changes_.begin(), changes_.end(), inRange)) != stored.size())
        return false;
    return std::all_of(stored.begin(), stored.end(), [this](const std::pair<qint64, qint64>& row) {
        const auto place = std::lower_bound(changes_.begin(), changes_.end(), std::make_pair(row.first, qint64(0)),
                                            [](const auto& a, const auto& b) { return a.first < b.first; });
        return place != changes_.end() && *place == row;
    });
}

void AttemptTally::readWhole(bool kept)
{
    ++wholeReadings_;
    collation_ = std::make_unique<dao::TextCollation>(dbSmoke.collatingOrder());
    attempts_.clear();
    // The logged facts point to the texts about to be forgotten; the version the reading is about
    // to make is the first a change is known from.
    changeLog_.clear();
    changesFrom_ = version_ + 1;
    texts_.clear();
    // The tally's highest change number, read in the same transaction as the attempts: what
    // is numbered higher was written after this reading.
    tallied_ = kept;
    changeNumber_ = 0;
    lastChanged_ = 0;
    changes_.clear();
    if (kept) {
        dao::RowReader last = readSmoke(newestSql);
        if (last.next()) {
            changeNumber_ = last.integer(0);
            lastChanged_ = last.integer(1);
        }
    }
    if (!kept) {
        for (dao::RowReader rows = readSmoke(factsSql(counted, "\"Smoke\" AS s ORDER BY s.\"sm_num\""));
             rows.next();)
            attempts_.push_back(factsOf(rows, texts_));
        return;
    }
    // Two walks, each in its table's own order of numbers, without a lookup of another table for
    // each row: the cards, then the tally, each row put in its attempt's place by stepping along
    // the attempts. The cards counted first, so that each attempt is made in its place at once.
    dao::RowReader count = readSmoke(QStringLiteral("SELECT COUNT(*) FROM \"Smoke\""));
    const auto cards = std::size_t(count.next() ? std::max<qint64>(count.integer(0), 0) : 0);
    attempts_.reserve(cards);
    for (dao::RowReader rows = readSmoke(
             QStringLiteral("SELECT \"sm_num\", \"name\", \"date1\", \"final\", \"FTT\", \"FTTnum\", "
                            "\"date0\" FROM \"Smoke\" ORDER BY \"sm_num\""));
         rows.next();) {
        AttemptFacts& facts = attempts_.emplace_back();
        facts.number = rows.integer(0);
        readName(rows, 1, facts);
        readCardFields(rows, 2, facts, texts_);
    }
    // Every row of the tally, those of attempts whose card is gone too, with its change number.
    changes_.reserve(cards);
    auto place = attempts_.begin();
    for (dao::RowReader tally = readSmoke(
             QStringLiteral("SELECT \"sm_num\", \"visits\", \"last_visit\", \"first_co\", \"change_num\" "
                            "FROM \"Smoke_Tally\" ORDER BY \"sm_num\""));
         tally.next();) {
        const qint64 number = tally.integer(0);
        changes_.emplace_back(number, tally.integer(4));
        while (place != attempts_.end() && place->number < number)
            ++place;
        if (place != attempts_.end() && place->number == number)
            readVisits(tally, 1, *place, texts_);
    }
}

bool AttemptTally::readChanged()
{
    // The attempt of the newest change read: its row is numbered as then, or higher when a
    // later write touched it again. Gone or numbered lower, the file is not the one read before
    // (a copy written over it), and neither is it when its highest number is lower.
    if (changeNumber_ != 0) {
        dao::RowReader kept =
            readSmoke(QStringLiteral("SELECT \"change_num\" FROM \"Smoke_Tally\" WHERE \"sm_num\" = ?"),
                      {dao::Value(lastChanged_)});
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
    std::vector<AttemptChange> changes;
    // Each changed attempt as it stands now; one whose card is gone is forgotten.
    for (dao::RowReader rows = readSmoke(
             QStringLiteral(
                 "SELECT t.\"sm_num\", s.\"sm_num\" IS NULL, s.\"name\", s.\"date1\", s.\"final\", "
                 "s.\"FTT\", s.\"FTTnum\", s.\"date0\", t.\"visits\", t.\"last_visit\", t.\"first_co\", "
                 "t.\"change_num\" "
                 "FROM \"Smoke_Tally\" AS t LEFT JOIN \"Smoke\" AS s ON s.\"sm_num\" = t.\"sm_num\" "
                 "WHERE t.\"change_num\" > ?"),
             {dao::Value(changeNumber_)});
         rows.next();) {
        const qint64 number = rows.integer(0);
        noteChange(number, rows.integer(11));
        AttemptChange& change = changes.emplace_back();
        if (rows.integer(1) == 0) {
            change.after = factsOf(rows, texts_, 2);
            change.before = replace(*change.after);
        } else {
            change.before = forget(number);
        }
    }
    // The rows not read again must be those kept: another file copied over this one differs.
    if (!sameRecentRows(changeNumber_))
        return false;
    changeNumber_ = newest;
    lastChanged_ = newestAttempt;
    ++version_;
    // Past a few thousand changes, counting anew costs less than following them.
    constexpr std::size_t loggedChanges = 4096;
    if (changeLog_.size() + changes.size() > loggedChanges) {
        changeLog_.clear();
        changesFrom_ = version_;
    } else {
        for (AttemptChange& change : changes)
            changeLog_.emplace_back(version_, std::move(change));
    }
    return true;
}

void AttemptTally::refresh()
{
    // Another file renamed over the open one (a copy put in place by hand): the connection still
    // reads the file it opened, so the file at the path is opened anew and read whole.
    if (dbSmoke.fileMoved() && !dbSmoke.inTransaction()) {
        qInfo("%s was replaced; it is opened again", qPrintable(dbSmoke.Name()));
        closeSmokeDatabase();
        if (!keepSmokeDatabaseOpen()) {
            // Its opening told the user why; nothing of the file before is shown meanwhile.
            attempts_.clear();
            filled_ = false;
            ++version_;
            changeLog_.clear();
            changesFrom_ = version_;
            return;
        }
    }
    const dao::ChangeMark mark = dbSmoke.changeMark();
    if (filled_ && mark == mark_)
        return;
    // What is read inside the caller's open transaction may be rolled back with it.
    const bool insideCallers = dbSmoke.inTransaction();
    // The tally vouches for the kept attempts only while its triggers were in the file at the
    // last reading and still are, it agrees with the visits, and on the same connection to the
    // file (a restored, repaired or merged file is put in place under a new name and opened
    // anew). Asked before the reading begins, so that a tally found wrong is counted again.
    bool kept = dbSmoke.storedKind(QStringLiteral("Smoke_Tally")) == dao::StoredKind::Table &&
                smoketally::tallyKept(dbSmoke);
    // One reading of the file: the tally and the attempts as one moment left them.
    dao::Transaction reading(dbSmoke, false);
    // Until it has read all it must, the kept attempts are read whole the next time.
    const bool wasFilled = std::exchange(filled_, false);
    bool whole = !wasFilled || !tallied_ || !kept || mark.connection != mark_.connection;
    if (!whole && !readChanged()) {
        // Another file than the one read: its tally is checked against its visits anew.
        whole = true;
        smoketally::checkAgain();
        kept = smoketally::tallyKept(dbSmoke);
    }
    if (whole) {
        readWhole(kept);
        ++version_;
    }
    reading.Commit();
    mark_ = mark;
    filled_ = !insideCallers;
}
AttemptTally& attemptTally()
{
    static AttemptTally tally;
    return tally;
}

} // namespace smoking
