// The appointment book's day list, time proposals, saving and deleting: an appointment known
// by its own row, and two workstations saving at once.

#include "core/DatabaseHandles.h"
#include "services/AppointmentBook.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace servicestest;

namespace {

const QDate day(2026, 3, 14);

// The tests compare whole day lists and exact sizes, so they rely on openDatabases() leaving no
// appointment of an earlier test on the day.
class AppointmentBook : public testing::Test {
protected:
    void SetUp() override { openDatabases(); }
};

// Gives the rows a workstation has on screen, the last argument of saveAppointment(). A time held
// by a row outside this set was taken by someone else since the list was read.
QSet<qint64> rowsOf(const QList<BookedAppointment>& list)
{
    QSet<qint64> rows;
    for (const BookedAppointment& appointment : list)
        rows.insert(appointment.row);
    return rows;
}

// Builds what the user typed, not yet marked as came. The time is given as hours and minutes,
// while the saved list shows it with seconds: "09:00" comes back as "09:00:00".
AppointmentEntry entry(const QString& name, const QString& time, const QString& note = QString())
{
    return {name, time, note, QString(), false};
}

QStringList namesAndTimes(const QList<BookedAppointment>& list)
{
    QStringList shown;
    for (const BookedAppointment& appointment : list)
        shown.append(appointment.time + QLatin1Char(' ') + appointment.name);
    return shown;
}

// One setting of the book and the time it must propose. With no listed times the proposal is the
// first time of the day; otherwise it is the latest listed time plus the interval, and the first
// time plays no part.
struct ProposalCase {
    const char* firstTime; // "btime"; nullptr: not stored
    const char* interval;  // "intapp"; nullptr: not stored
    std::vector<const char*> listed; // the day's times
    const char* proposal;
};

class Proposal : public testing::TestWithParam<ProposalCase> {
protected:
    void SetUp() override { openDatabases(); }
};

} // namespace

TEST_P(Proposal, FollowsTheSettingsAndTheLastListedTime)
{
    const ProposalCase& c = GetParam();
    // A null pointer leaves the setting unstored, so that the default is tested: 12:00 for the
    // first time, 30 minutes for the interval. The unreadable texts "noon" and "many" must give
    // the same defaults.
    if (c.firstTime)
        setMainSetting(QStringLiteral("btime"), QString::fromUtf8(c.firstTime));
    if (c.interval)
        setMainSetting(QStringLiteral("intapp"), QString::fromUtf8(c.interval));
    // Added in the order of the row, which may differ from time order: 09:30 stored before 09:00
    // must still propose 10:00, not 09:30.
    for (const char* time : c.listed)
        addAppointment(QStringLiteral("P ") + QString::fromUtf8(time), day, QString::fromUtf8(time), QString(),
                       dao::Value(0));
    EXPECT_EQ(proposedTime(dayAppointments(day)), QString::fromUtf8(c.proposal));
}

// The interval is added on the clock and the result shown without seconds: 23:45 plus 30 minutes
// passes midnight to 00:15, and 16:20:30 plus 45 minutes is 17:05:30, shown as 17:05. A stored
// "8:05" is proposed with two hour digits, as 08:05.
INSTANTIATE_TEST_SUITE_P(
    AppointmentBook, Proposal,
    testing::Values(ProposalCase{nullptr, nullptr, {}, "12:00"}, ProposalCase{"08:30", nullptr, {}, "08:30"},
                    ProposalCase{"8:05", "15", {}, "08:05"}, ProposalCase{"noon", nullptr, {}, "12:00"},
                    ProposalCase{nullptr, nullptr, {"09:00:00", "09:30:00"}, "10:00"},
                    ProposalCase{nullptr, nullptr, {"09:30:00", "09:00:00"}, "10:00"},
                    ProposalCase{nullptr, "20", {"09:00:00", "10:10:00"}, "10:30"},
                    ProposalCase{nullptr, nullptr, {"23:45:00"}, "00:15"},
                    ProposalCase{nullptr, "many", {"09:00:00"}, "09:30"},
                    ProposalCase{"07:00", "45", {"16:20:30"}, "17:05"}));

TEST_F(AppointmentBook, TheDayListIsSortedOnTheTimeText)
{
    addAppointment(QStringLiteral("Ali"), day, QStringLiteral("10:00:00"), QString(), dao::Value(0));
    addAppointment(QStringLiteral("Veli"), day, QStringLiteral("09:00:00"), QStringLiteral("kontrol"), dao::Value(1));
    addAppointment(QStringLiteral("Other day"), day.addDays(1), QStringLiteral("08:00:00"), QString(), dao::Value(0));
    // The default dao::Value() stores no mark at all, which differs from the stored 0 of the other
    // rows.
    addAppointment(QStringLiteral("Ayşe"), day, QStringLiteral("09:00:00"), QString(), dao::Value());

    const QList<BookedAppointment> list = dayAppointments(day);
    // Veli and Ayşe share 09:00 and are expected in the order they were added; sorting on the name
    // would put Ayşe first. The appointment of the next day must not appear.
    EXPECT_EQ(namesAndTimes(list),
              QStringList({QStringLiteral("09:00:00 Veli"), QStringLiteral("09:00:00 Ayşe"), QStringLiteral("10:00:00 Ali")}));
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list[0].came);
    EXPECT_EQ(list[0].explanation, QStringLiteral("kontrol"));
    EXPECT_FALSE(list[1].came) << "an empty mark is not came";
}

TEST_F(AppointmentBook, TwoSameDayAppointmentsOfOnePersonAreEachChangedAndDeleted)
{
    // std::nullopt marks a new appointment. The set of seen rows is empty because the day has no
    // appointments yet.
    ASSERT_EQ(saveAppointment(day, entry(QStringLiteral(" Ali "), QStringLiteral("09:00"), QStringLiteral(" first ")),
                              std::nullopt, {}),
              AppointmentSave::Saved);
    // The day is read again so that the row just saved counts as seen.
    ASSERT_EQ(saveAppointment(day, entry(QStringLiteral("Ali"), QStringLiteral("14:00")), std::nullopt,
                              rowsOf(dayAppointments(day))),
              AppointmentSave::Saved);
    QList<BookedAppointment> list = dayAppointments(day);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, QStringLiteral("Ali")) << "stored trimmed";
    EXPECT_EQ(list[0].time, QStringLiteral("09:00:00"));
    EXPECT_EQ(list[0].explanation, QStringLiteral("first"));

    // The later one is moved and marked as came; the earlier one stays as it was.
    AppointmentEntry moved = entry(QStringLiteral("Ali"), QStringLiteral("15:30"), QStringLiteral("second"));
    moved.came = true;
    // Passing list[1] names the appointment being edited by its row. Name and day are the same for
    // both appointments, so a search on those could change the 09:00 one instead.
    ASSERT_EQ(saveAppointment(day, moved, list[1], rowsOf(list)), AppointmentSave::Saved);
    list = dayAppointments(day);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(namesAndTimes(list), QStringList({QStringLiteral("09:00:00 Ali"), QStringLiteral("15:30:00 Ali")}));
    EXPECT_EQ(list[0].explanation, QStringLiteral("first"));
    EXPECT_FALSE(list[0].came);
    EXPECT_TRUE(list[1].came);

    // Deleting the later one leaves the earlier one.
    EXPECT_TRUE(deleteAppointment(list[1].row));
    EXPECT_FALSE(deleteAppointment(list[1].row)) << "a row already deleted";
    list = dayAppointments(day);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].time, QStringLiteral("09:00:00"));
}

TEST_F(AppointmentBook, TwoWorkstationsSavingOneTimeAtOnce)
{
    addAppointment(QStringLiteral("Ali"), day, QStringLiteral("09:00:00"), QString(), dao::Value(0));
    // Both books read the day, both propose 09:30.
    const QList<BookedAppointment> first = dayAppointments(day);
    // Both lists must be read before either save. Read later, the second would already contain
    // Veli's row and the clash would not arise.
    const QList<BookedAppointment> second = dayAppointments(day);
    ASSERT_EQ(proposedTime(first), QStringLiteral("09:30"));

    EXPECT_EQ(saveAppointment(day, entry(QStringLiteral("Veli"), QStringLiteral("09:30")), std::nullopt, rowsOf(first)),
              AppointmentSave::Saved);
    // Veli's row at 09:30 is not in rowsOf(second), so the save is refused and, as the next check
    // shows, nothing is written.
    EXPECT_EQ(saveAppointment(day, entry(QStringLiteral("Ayşe"), QStringLiteral("09:30")), std::nullopt, rowsOf(second)),
              AppointmentSave::TimeTakenElsewhere);
    EXPECT_EQ(namesAndTimes(dayAppointments(day)),
              QStringList({QStringLiteral("09:00:00 Ali"), QStringLiteral("09:30:00 Veli")}));

    // A book that shows the taken time may still add another appointment at it.
    EXPECT_EQ(saveAppointment(day, entry(QStringLiteral("Ayşe"), QStringLiteral("09:30")), std::nullopt,
                              rowsOf(dayAppointments(day))),
              AppointmentSave::Saved);
    EXPECT_EQ(dayAppointments(day).size(), 3);
}

TEST_F(AppointmentBook, TwoWorkstationsSavingOneAppointmentAtOnce)
{
    addAppointment(QStringLiteral("Ali"), day, QStringLiteral("09:00:00"), QString(), dao::Value(0));
    const QList<BookedAppointment> list = dayAppointments(day);
    ASSERT_EQ(list.size(), 1);

    // Both saves pass the same list[0], the appointment as it was read with an empty explanation.
    // This first one still matches the stored row and goes through.
    EXPECT_EQ(saveAppointment(day, entry(QStringLiteral("Ali"), QStringLiteral("09:00"), QStringLiteral("first")),
                              list[0], rowsOf(list)),
              AppointmentSave::Saved);
    // The stored explanation is now "first", which no longer agrees with list[0], so this save
    // must be refused rather than overwrite the other workstation's text. The time is unchanged,
    // so the clash lies in the appointment itself and not in a taken time.
    EXPECT_EQ(saveAppointment(day, entry(QStringLiteral("Ali"), QStringLiteral("09:00"), QStringLiteral("second")),
                              list[0], rowsOf(list)),
              AppointmentSave::ChangedElsewhere);
    const QList<BookedAppointment> after = dayAppointments(day);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].explanation, QStringLiteral("first"));
}

TEST_F(AppointmentBook, AnAppointmentDeletedElsewhereIsSavedAnew)
{
    addAppointment(QStringLiteral("Ali"), day, QStringLiteral("09:00:00"), QString(), dao::Value(0));
    const QList<BookedAppointment> list = dayAppointments(day);
    // Plays the other workstation: the row goes while list still holds it.
    ASSERT_TRUE(deleteAppointment(list[0].row));

    // With the original row gone there is nothing to overwrite, so the entry becomes a new
    // appointment and the result is Saved, not ChangedElsewhere.
    EXPECT_EQ(saveAppointment(day, entry(QStringLiteral("Ali"), QStringLiteral("10:00")), list[0], rowsOf(list)),
              AppointmentSave::Saved);
    EXPECT_EQ(namesAndTimes(dayAppointments(day)), QStringList({QStringLiteral("10:00:00 Ali")}));
}

TEST_F(AppointmentBook, AnAppointmentMovedToAnotherDayLeavesItsDay)
{
    addAppointment(QStringLiteral("Ali"), day, QStringLiteral("09:00:00"), QString(), dao::Value(0));
    const QList<BookedAppointment> list = dayAppointments(day);
    const QDate next = day.addDays(3);
    // The first argument is the day to save on, here three days after the one list[0] was read
    // from. The seen rows must come from that target day too, because that is where a time could
    // be taken.
    EXPECT_EQ(saveAppointment(next, entry(QStringLiteral("Ali"), QStringLiteral("09:00")), list[0],
                              rowsOf(dayAppointments(next))),
              AppointmentSave::Saved);
    // The old day must be empty: a move changes the appointment and leaves no copy behind.
    EXPECT_TRUE(dayAppointments(day).isEmpty());
    EXPECT_EQ(namesAndTimes(dayAppointments(next)), QStringList({QStringLiteral("09:00:00 Ali")}));
}
