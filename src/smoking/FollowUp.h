#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The follow-up of the smoking clinic's attempts: who is due for a control, who has concluded,
// who dropped out, and the counts of participation and outcome. Each call reads Data/Smoke.mdb
// through the handle kept open between them (keepSmokeDatabaseOpen), so the lists and counts
// of one sitting read the file's pages once; a file that cannot be opened is reported by the
// opener and gives nothing.
//
// The programme length is the sum of the control calendar's days. An attempt is open while its
// result `final` is the empty text, concluded while it holds another text ("+" successful, "-"
// failed); a result never written makes it neither. An open attempt is under follow-up while
// the days since quitting are fewer than the programme length + 60, and dropped out when they
// are more.
namespace smoking {

// The margin after the programme length within which an open attempt is still followed.
inline constexpr int followUpMargin = 60;

// One attempt of a name list.
struct FollowUpRow {
    qint64 number = 0; // the attempt's number, `sm_num`
    QString name; // as stored with the attempt
    std::optional<QDate> quitDate;
    QDate lastVisit;
    int visitCount = 0;
    // Due-control list: the next control's date; none when the calendar has no row for the
    // visit count (the controls are used up).
    std::optional<QDate> nextControl;
    QString result; // concluded list: `final` as stored
};

// The rows of a list, shared when handed on, not copied.
using FollowUpRows = QList<FollowUpRow>;

class NameListSlices;

// A name list as the follow-up window shows it: its first rows at once, the rest a slice at a
// time (FollowUpSlices.h), each slice's rows as the whole list gives them. A list of few rows
// (the due controls, found through the index by result and date) is read whole at the first.
class FollowUpList {
public:
    // No rows (a file that cannot be opened, a calendar of no rows).
    FollowUpList();
    // The rows of `slices`, read whole at the first where `whole`, each slice's rows then given
    // to `finish`, which drops those the list leaves out and completes the others.
    FollowUpList(std::unique_ptr<NameListSlices> slices, bool whole, std::function<void(FollowUpRows&)> finish);
    ~FollowUpList();
    FollowUpList(FollowUpList&&) noexcept;
    FollowUpList& operator=(FollowUpList&&) noexcept;

    // Up to about `limit` rows after those given before (all of them for a list read whole);
    // none once the list is complete.
    FollowUpRows next(int limit);
    bool complete() const;
    // Every row not given yet.
    FollowUpRows rest();

private:
    std::unique_ptr<NameListSlices> slices_;
    bool whole_ = false;
    // Drops the rows the list leaves out of what was read, and completes them.
    std::function<void(FollowUpRows&)> finish_;
};

// The three name lists as the whole-list functions below give them, a slice at a time.
FollowUpList dueControlsList(QDate today, int windowDays);
FollowUpList concludedList(const QString& leftOut);
FollowUpList droppedOutList(QDate today);

// The attempts under follow-up whose next control is overdue or falls within `windowDays`
// days after `today`, those whose controls are used up included, in the order of name. Empty
// while the calendar has no row.
FollowUpRows dueControls(QDate today, int windowDays);
// The concluded attempts with at least one visit, in the order of name, less those whose
// result is exactly `leftOut` ("-" leaves the failed out, "+" the successful, "" none).
FollowUpRows concludedAttempts(const QString& leftOut);
// The dropped-out attempts with at least one visit, in the order of name. Empty while the
// calendar has no row.
FollowUpRows droppedOutAttempts(QDate today);

// The three lists as single statements that count the visits themselves, each with its one
// parameter: the earliest quit date under follow-up, the result left out, the day before which a
// dropped-out attempt's quit date lies (the benchmarks run them on SQLite alone, as a floor).
QString dueControlsSql();
QString concludedSql();
QString droppedOutSql();

// The participation counts over every attempt, hidden persons' and earlier attempts included.
struct ParticipationCounts {
    int all = 0;
    int droppedOut = 0; // open, more than programme length + 60 days since quitting (none while the length is 0)
    int concluded = 0;
    int successful = 0;
    int failed = 0;
    int followed() const { return all - (concluded + droppedOut); }
};
ParticipationCounts participationCounts(QDate today);

// The outcome counts of the concluded attempts: rows 1 to 24 of the outcome table (row 1 all,
// 2-4 sex, 5-10 Fagerström score, 11-14 cigarettes a day, 15-19 years of smoking, 20-24 CO at
// the first visit), each with the concluded, successful and failed attempts of its class.
struct OutcomeCounts {
    static constexpr int rowCount = 25; // row 0 is the heading
    std::array<std::array<int, 3>, rowCount> cells{};
};
OutcomeCounts outcomeCounts();
// The statement the outcome counts read: each concluded attempt's name, result, Fagerström
// score and answers, the year smoking began and the quit date, the number of its visits and
// the CO of its first visit by date (the benchmarks run it on SQLite alone too).
extern const char* const concludedWithFirstCo;

// The names of the hidden persons' cards, trimmed.
QSet<QString> hiddenPersons();

} // namespace smoking
