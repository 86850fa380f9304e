#include "smoking/FollowUp.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/ValueDay.h"
#include "services/HiddenLock.h"
#include "smoking/AttemptTally.h"
#include "smoking/FollowUpSlices.h"
#include "smoking/SmokeDatabaseScope.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace smoking {
namespace {

// The control calendar: the days after each visit count, and their sum.
struct Calendar {
    QHash<qint64, qint64> daysAfterVisit;
    qint64 length = 0;
    bool isEmpty() const { return daysAfterVisit.isEmpty(); }
};

Calendar readCalendar()
{
    Calendar calendar;
    dao::Recordset rows =
        dbSmoke.OpenRecordset(QStringLiteral("SELECT \"inter_num\", \"day\" FROM \"interval\""));
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const qint64 days = rows.Fields(1).toLongLong();
        calendar.daysAfterVisit.insert(rows.Fields(0).toLongLong(), days);
        calendar.length += days;
    }
    return calendar;
}

QString textOf(const dao::RowReader& row, int column)
{
    return QString::fromUtf8(row.utf8(column));
}

// The attempts of `attempts` chosen by `condition` that have at least one visit, with their
// visit count and last visit, in the order of name, the visits counted in the statement itself.
QString attemptsWithVisitsSql(const char* attempts, const char* condition)
{
    return QStringLiteral(
               "SELECT s.\"name\", s.\"date1\", s.\"final\", COUNT(*), "
               "(SELECT MAX(l.\"date\") FROM \"Smoke_Control\" AS l WHERE l.\"sm_num\" = s.\"sm_num\") "
               "FROM %1 JOIN \"Smoke_Control\" AS c ON c.\"sm_num\" = s.\"sm_num\" "
               "WHERE %2 GROUP BY s.\"sm_num\" ORDER BY s.\"name\", s.\"sm_num\"")
        .arg(QLatin1String(attempts), QLatin1String(condition));
}

// What a condition answers of each result: the attempts share a few results (SharedTexts.h), each
// then compared once, as the file compares texts, not once for every attempt.
template <class Condition> class ResultTest {
public:
    explicit ResultTest(Condition condition) : condition_(std::move(condition)) {}
    bool operator()(const QString* result)
    {
        if (const auto known = answers_.find(result); known != answers_.end())
            return known->second;
        return answers_.emplace(result, condition_(result)).first->second;
    }

private:
    Condition condition_;
    std::unordered_map<const QString*, bool> answers_;
};

// Whether a result is the empty text, as `final = ''` compares it in the file.
auto openResult(const dao::TextCollation& collation)
{
    return ResultTest([&collation](const QString* result) {
        return result != nullptr && collation.compare(*result, QString()) == 0;
    });
}

// The day before which (strictly) a quit date lies more than `days` days before `today`.
dao::Value dayBefore(QDate today, qint64 days)
{
    return dao::Value(today.addDays(-days));
}

int outcomeColumnOf(const QString& result)
{
    if (result == QLatin1String("+"))
        return 1;
    if (result == QLatin1String("-"))
        return 2;
    return -1;
}

std::optional<double> numberOf(const dao::Value& value)
{
    if (value.isNull())
        return std::nullopt;
    return readTypedNumber(value.toString());
}

int sexRow(const dao::Value& sex)
{
    if (sex.isNull())
        return 0;
    if (sex.toString() == QLatin1String("2"))
        return 4;
    const std::optional<double> number = numberOf(sex);
    if (number == 1.0)
        return 2;
    if (number == 0.0)
        return 3;
    return 0;
}

int scoreRow(const QString* score)
{
    if (!score)
        return 0;
    if (score->isEmpty())
        return 10;
    const std::optional<double> number = readTypedNumber(*score);
    if (!number)
        return 0;
    if (*number < 8)
        return 5;
    for (int whole = 8; whole <= 11; ++whole)
        if (*number == whole)
            return whole - 2;
    return 0;
}

std::vector<int> cigaretteRows(const QString* answers)
{
    if (!answers)
        return {};
    const QString& text = *answers;
    if (text.isEmpty())
        return {14};
    std::vector<int> rows;
    // Characters 7, 8 and 9 are the answers 1-15, 16-25 and more than 25 of the question on
    // cigarettes a day.
    for (int character = 7; character <= 9; ++character)
        if (text.size() >= character && text.at(character - 1) == u'1')
            rows.push_back(11 + character - 7);
    return rows;
}

int yearsRow(const QString* started, const std::optional<QDate>& quit)
{
    if (!started)
        return 0;
    if (started->isEmpty())
        return 19;
    const std::optional<double> year = readTypedNumber(*started);
    if (!year || !quit)
        return 0;
    const double years = quit->year() - *year;
    if (years > 30)
        return 18;
    if (years >= 20)
        return 17;
    if (years > 10)
        return 16;
    return 15;
}

int coRow(const std::optional<dao::Value>& firstCo)
{
    // No visit at all counts as an empty reading.
    if (!firstCo || (!firstCo->isNull() && firstCo->toString().isEmpty()))
        return 24;
    if (firstCo->isNull())
        return 0;
    const std::optional<double> level = numberOf(*firstCo);
    if (!level)
        return 0;
    if (*level > 20)
        return 23;
    if (*level > 10)
        return 22;
    if (*level >= 7)
        return 21;
    return 20;
}

// The first visit's CO from its mark (see concludedWithFirstCo): none without a visit, else
// the value, Null or text.
std::optional<dao::Value> firstCoOf(const QString* mark)
{
    if (!mark)
        return std::nullopt;
    if (mark->startsWith(u't'))
        return dao::Value(mark->mid(1));
    return dao::Value();
}

} // namespace

// The first visit's CO comes marked: "n" when it holds no value, "t" followed by the text
// otherwise; an attempt without visits gets no mark at all (Null). The index on the visits by
// attempt, date, number and CO answers it without reading the visits' rows.
const char* const concludedWithFirstCo =
    "SELECT s.\"name\", s.\"final\", s.\"FTT\", s.\"FTTnum\", s.\"date0\", s.\"date1\", "
    "(SELECT CASE WHEN c.\"CO\" IS NULL THEN 'n' ELSE 't' || c.\"CO\" END FROM \"Smoke_Control\" AS c "
    "WHERE c.\"sm_num\" = s.\"sm_num\" ORDER BY c.\"date\", c.\"smc_num\" LIMIT 1) "
    "FROM \"Smoke\" AS s WHERE s.\"final\" <> ''";

QString dueControlsSql()
{
    // The few open attempts of the last months are found through the index by result and date.
    return attemptsWithVisitsSql("\"Smoke\" AS s", "s.\"final\" = '' AND s.\"date1\" >= ?");
}

QString concludedSql()
{
    return attemptsWithVisitsSql("\"Smoke\" AS s", "TRIM(s.\"final\") <> '' AND s.\"final\" <> ?");
}

QString droppedOutSql()
{
    // Most open attempts have dropped out: walked in the order of their numbers, their visits
    // are read from the index by attempt in its own order, each page of it once.
    return attemptsWithVisitsSql("\"Smoke\" AS s NOT INDEXED", "s.\"final\" = '' AND s.\"date1\" < ?");
}

// The slices a whole list is read in: few enough queries that each one's start costs nothing.
constexpr int restSlice = 50000;

FollowUpList::FollowUpList() = default;

FollowUpList::FollowUpList(std::unique_ptr<NameListSlices> slices, bool whole,
                           std::function<void(FollowUpRows&)> finish)
    : slices_(std::move(slices)), whole_(whole), finish_(std::move(finish))
{
}

FollowUpList::~FollowUpList() = default;
FollowUpList::FollowUpList(FollowUpList&&) noexcept = default;
FollowUpList& FollowUpList::operator=(FollowUpList&&) noexcept = default;

bool FollowUpList::complete() const
{
    return !slices_ || slices_->complete();
}

FollowUpRows FollowUpList::next(int limit)
{
    if (complete())
        return {};
    FollowUpRows rows;
    if (whole_) {
        rows = slices_->all();
        slices_.reset();
    } else {
        rows = slices_->next(limit);
    }
    if (finish_)
        finish_(rows);
    return rows;
}

FollowUpRows FollowUpList::rest()
{
    FollowUpRows rows;
    while (!complete())
        rows += next(restSlice);
    return rows;
}

FollowUpList dueControlsList(QDate today, int windowDays)
{
    if (!keepSmokeDatabaseOpen())
        return {};
    const Calendar calendar = readCalendar();
    if (calendar.isEmpty())
        return {};
    const qint64 limit = calendar.length + followUpMargin;
    // Open attempts whose quit date lies fewer than `limit` days back (a future one included): the
    // few of the last months, found through the index by result and date and read whole.
    const QDate earliest = today.addDays(-limit);
    auto slices = std::make_unique<NameListSlices>("s.\"final\" = '' AND s.\"date1\" >= ?",
                                                   std::vector<dao::Value>{dao::Value(earliest)});
    const QDate lastDay = today.addDays(windowDays);
    return FollowUpList(std::move(slices), true, [calendar, today, limit, lastDay](FollowUpRows& rows) {
        rows.removeIf(
            [&](const FollowUpRow& row) { return !row.quitDate || row.quitDate->daysTo(today) >= limit; });
        for (FollowUpRow& row : rows)
            if (const auto days = calendar.daysAfterVisit.constFind(row.visitCount);
                days != calendar.daysAfterVisit.constEnd())
                row.nextControl = row.lastVisit.addDays(*days);
        rows.removeIf([&](const FollowUpRow& row) { return row.nextControl && *row.nextControl > lastDay; });
    });
}

FollowUpList concludedList(const QString& leftOut)
{
    if (!keepSmokeDatabaseOpen())
        return {};
    // Most attempts have concluded: walked in the order of the lists through the index by name.
    return FollowUpList(std::make_unique<NameListSlices>("TRIM(s.\"final\") <> '' AND s.\"final\" <> ?",
                                                         std::vector<dao::Value>{dao::Value(leftOut)}),
                        false, {});
}

FollowUpList droppedOutList(QDate today)
{
    if (!keepSmokeDatabaseOpen())
        return {};
    const Calendar calendar = readCalendar();
    if (calendar.isEmpty())
        return {};
    const qint64 limit = calendar.length + followUpMargin;
    const QDate before = today.addDays(-limit);
    // Most open attempts have dropped out: walked in the order of the lists through the index by
    // name, which the unary plus keeps the statement on (the index by result and date would find
    // them all before the first slice could be given).
    return FollowUpList(std::make_unique<NameListSlices>("+s.\"final\" = '' AND +s.\"date1\" < ?",
                                                         std::vector<dao::Value>{dao::Value(before)}),
                        false, [today, limit](FollowUpRows& rows) {
                            rows.removeIf([&](const FollowUpRow& row) {
                                return !row.quitDate || row.quitDate->daysTo(today) <= limit;
                            });
                        });
}

FollowUpRows dueControls(QDate today, int windowDays)
{
    return dueControlsList(today, windowDays).rest();
}

FollowUpRows concludedAttempts(const QString& leftOut)
{
    return concludedList(leftOut).rest();
}

FollowUpRows droppedOutAttempts(QDate today)
{
    return droppedOutList(today).rest();
}

ParticipationCounts participationCounts(QDate today)
{
    ParticipationCounts counts;
    if (!keepSmokeDatabaseOpen())
        return counts;
    const Calendar calendar = readCalendar();
    // An open attempt drops out from the programme length + 61 days after quitting on; with
    // a programme of no days nothing drops out.
    const dao::Value cutoff =
        calendar.length != 0 ? dayBefore(today, calendar.length + followUpMargin) : dao::Value();
    dao::Recordset totals = dbSmoke.OpenRecordset(
        QStringLiteral("SELECT COUNT(*), "
                       "COALESCE(SUM(\"final\" <> ''), 0), "
                       "COALESCE(SUM(\"final\" = '+'), 0), "
                       "COALESCE(SUM(\"final\" = '-'), 0), "
                       "COALESCE(SUM(\"final\" = '' AND \"date1\" < ?), 0) FROM \"Smoke\""),
        {cutoff});
    counts.all = totals.Fields(0).toInt();
    counts.concluded = totals.Fields(1).toInt();
    counts.successful = totals.Fields(2).toInt();
    counts.failed = totals.Fields(3).toInt();
    counts.droppedOut = totals.Fields(4).toInt();
    return counts;
}

namespace {

// The sex of every card: an attempt is matched to the card stored under its name (an earlier
// attempt, stored under the name and its number, matches none).
QHash<QString, dao::Value> cardSexes()
{
    QHash<QString, dao::Value> sexes;
    for (dao::RowReader cards(dbPersonal, QStringLiteral("SELECT \"Name\", \"Sex\" FROM \"IDCard\""), {},
                              dao::RowReader::Through::DatabaseConnection);
         cards.next();)
        sexes.insert(textOf(cards, 0), cards.value(1));
    return sexes;
}

// Adds `step` (1 or -1) to the counts of each class of the attempt, when it has concluded
// (`final <> ''` as the file compares it); `open` tests its result.
template <class Open>
void countAttempt(OutcomeCounts& counts, const AttemptFacts& attempt, const QHash<QString, dao::Value>& sexes,
                  Open& open, int step)
{
    if (attempt.result == nullptr || open(attempt.result))
        return;
    const auto count = [&counts, step, column = outcomeColumnOf(*attempt.result)](int row) {
        if (row <= 0)
            return;
        counts.cells[std::size_t(row)][0] += step;
        if (column > 0)
            counts.cells[std::size_t(row)][std::size_t(column)] += step;
    };
    count(1);
    const auto card = sexes.constFind(attempt.name);
    if (card != sexes.constEnd())
        count(sexRow(*card));
    count(scoreRow(attempt.score));
    for (const int row : cigaretteRows(attempt.answers))
        count(row);
    count(yearsRow(attempt.started, attempt.quitDate));
    // The CO of its first visit by date.
    count(coRow(firstCoOf(attempt.firstCoMark)));
}

OutcomeCounts countOutcomes(const AttemptTally& tally, const QHash<QString, dao::Value>& sexes)
{
    OutcomeCounts counts;
    auto open = openResult(tally.collation());
    for (const AttemptFacts& attempt : tally.attempts())
        countAttempt(counts, attempt, sexes, open, 1);
    return counts;
}

// The counts moved by the attempts that changed: each one's classes before taken away, those
// after added.
void followChanges(OutcomeCounts& counts, const AttemptTally& tally, const std::vector<AttemptChange>& changes,
                   const QHash<QString, dao::Value>& sexes)
{
    auto open = openResult(tally.collation());
    for (const AttemptChange& change : changes) {
        if (change.before)
            countAttempt(counts, *change.before, sexes, open, -1);
        if (change.after)
            countAttempt(counts, *change.after, sexes, open, 1);
    }
}

} // namespace

OutcomeCounts outcomeCounts()
{
    if (!keepSmokeDatabaseOpen())
        return {};
    // Counted whole at the first, and again when a card may have changed (the cards read again)
    // or the tally cannot tell which attempts changed; otherwise moved by the attempts the tally
    // read as changed since the last counting.
    struct KeptCounts {
        quint64 attempts = 0;
        dao::ChangeMark cards;
        QHash<QString, dao::Value> sexes;
        OutcomeCounts counts;
    };
    static std::optional<KeptCounts> kept;
    AttemptTally& tally = attemptTally();
    tally.refresh();
    const dao::ChangeMark cards = dbPersonal.changeMark();
    if (!kept || kept->cards != cards) {
        kept = KeptCounts{tally.version(), cards, cardSexes(), {}};
        kept->counts = countOutcomes(tally, kept->sexes);
    } else if (kept->attempts != tally.version()) {
        if (const auto changes = tally.changesSince(kept->attempts))
            followChanges(kept->counts, tally, *changes, kept->sexes);
        else
            kept->counts = countOutcomes(tally, kept->sexes);
        kept->attempts = tally.version();
    }
    return kept->counts;
}

QSet<QString> hiddenPersons()
{
    QSet<QString> hidden;
    // The mark compared as stored, as every other reading of it does, so the index on it serves.
    for (dao::Recordset cards =
             dbPersonal.OpenRecordset(QStringLiteral("SELECT \"Name\", \"Key\" FROM \"IDCard\" "
                                                     "WHERE \"Key\" = ?"),
                                      {dao::Value(hiddenMark())});
         !cards.AtEOF(); cards.MoveNext())
        hidden.insert(cards.Fields(0).toString().trimmed());
    return hidden;
}

} // namespace smoking
