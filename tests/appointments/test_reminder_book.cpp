// The reminders to call and the warning notes as stored: the day's reminders with the time of
// day ignored around month ends and 29 February, the not-called filter, the name order, a
// person's reminders newest first, hidden persons left out while the lock is closed, and the
// note of a person saved, replaced, cut and deleted.

#include "appointments/ReminderBook.h"
#include "core/DatabaseHandles.h"
#include "services/AppointmentBook.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace servicestest;

namespace {

// The tests call the functions of the reminder and appointment books directly, with no window
// between, and compare what these return with rows stored beforehand. Each test starts by opening
// the databases and stores the rows it needs.
class ReminderBook : public testing::Test {
protected:
    void SetUp() override { openDatabases(); }

    // A reminder at a moment of the day, with an outcome.
    static void store(const QString& name, const QDateTime& moment, const QString& subject,
                      const dao::Value& outcome = dao::Value(QString()))
    {
        // Written by SQL and not through addReminder, because that function takes only a date,
        // while these tests need a moment within the day and an outcome from the start. The
        // explanation is left empty.
        dbCorvane.Execute(uR"(INSERT INTO "tblRem" ("name", "rem_date", "subject", "explanation", "outcome")
                              VALUES (?, ?, ?, '', ?))"_s,
                          {dao::Value(name), dao::Value(moment), dao::Value(subject), outcome});
    }

    // Keeps the order of the list, so comparing the result checks which reminders came and in what
    // order.
    static QStringList subjects(const QList<CallReminder>& list)
    {
        QStringList shown;
        for (const CallReminder& reminder : list)
            shown << reminder.subject;
        return shown;
    }
};

} // namespace

TEST_F(ReminderBook, ADayHoldsItsRemindersWhateverTheirTimeOfDay)
{
    const struct {
        QDate day;
        const char* why;
    } days[] = {
        {QDate(2026, 1, 31), "the last day of a month of 31 days"},
        {QDate(2026, 2, 28), "the last day of February in a common year"},
        {QDate(2028, 2, 29), "29 February of a leap year"},
        {QDate(2026, 12, 31), "the last day of the year"},
    };
    for (const auto& given : days) {
        // Four moments frame the day: 00:00:00 and 23:59:59 belong to it, while midnight of the
        // next day and 23:59:59 of the day before do not. For 28 February 2026 the next day is 1
        // March, for 31 December it is 1 January 2027.
        store(u"Ali"_s, given.day.startOfDay(), u"midnight"_s);
        store(u"Ali"_s, QDateTime(given.day, QTime(23, 59, 59)), u"late"_s);
        store(u"Ali"_s, QDateTime(given.day.addDays(1), QTime(0, 0)), u"next day"_s);
        store(u"Ali"_s, QDateTime(given.day.addDays(-1), QTime(23, 59, 59)), u"day before"_s);
        EXPECT_EQ(subjects(dayReminders(given.day, false)), QStringList({u"midnight"_s, u"late"_s}))
            << given.why;
        EXPECT_TRUE(hasReminderOn(u"ali"_s, given.day)) << given.why << ": names compare without letter case";
        EXPECT_FALSE(hasReminderOn(u"Veli"_s, given.day)) << given.why;
        // Empties the table so that each day is judged by its own four reminders alone.
        dbCorvane.Execute(uR"(DELETE FROM "tblRem")"_s);
    }
}

TEST_F(ReminderBook, TheNotCalledFilterTakesOnlyAnEmptyOutcomeAndNamesSortWithCase)
{
    const QDate day(2026, 3, 10);
    store(u"veli"_s, day.startOfDay(), u"v"_s);
    store(u"Ayşe"_s, day.startOfDay(), u"a"_s, dao::Value(u"aradım"_s));
    // An outcome of two blanks stands between the two others: the filter asks for an empty outcome
    // and leaves this reminder out, while called() ignores blanks and does not count it as a call.
    store(u"Veli"_s, day.startOfDay(), u"V"_s, dao::Value(u"  "_s));
    store(u"Ali"_s, day.startOfDay(), u"A"_s);
    EXPECT_EQ(subjects(dayReminders(day, true)), QStringList({u"A"_s, u"v"_s}));
    const QList<CallReminder> all = dayReminders(day, false);
    // Capitals sort before small letters, so Veli stands before veli, and Ali before Ayşe by the
    // second letter. The rows were stored in another order.
    EXPECT_EQ(subjects(all), QStringList({u"A"_s, u"a"_s, u"V"_s, u"v"_s}));
    EXPECT_FALSE(all[2].called()) << "an outcome of blanks is no call";
    EXPECT_TRUE(all[1].called());
}

TEST_F(ReminderBook, APersonsRemindersComeNewestDayFirst)
{
    // An invalid time makes QDateTime use midnight. The order of storing is mixed, and the day
    // numbers 31, 1 and 15 run against the true order, so sorting by the day of the month alone
    // would fail.
    store(u"Ali"_s, QDateTime(QDate(2025, 12, 31), QTime()), u"old"_s);
    store(u"Ali"_s, QDateTime(QDate(2026, 2, 1), QTime()), u"new"_s);
    store(u"Veli"_s, QDateTime(QDate(2026, 3, 1), QTime()), u"other"_s);
    store(u"Ali"_s, QDateTime(QDate(2026, 1, 15), QTime()), u"middle"_s);
    EXPECT_EQ(subjects(personReminders(u"Ali"_s)), QStringList({u"new"_s, u"middle"_s, u"old"_s}));
}

TEST_F(ReminderBook, HiddenPersonsAreLeftOutWhileTheLockIsClosed)
{
    const QDate day(2026, 4, 1);
    // The sign in the Key field is what marks this card as hidden; the other person's card has no
    // such field set.
    addPerson(u"Gizli"_s, {{"Key", dao::Value(u"¬"_s)}});
    addPerson(u"Açık"_s);
    store(u"Gizli"_s, day.startOfDay(), u"hidden"_s);
    store(u"Açık"_s, day.startOfDay(), u"shown"_s);
    addAppointment(u"Gizli"_s, day, u"09:00:00"_s, QString(), dao::Value(0));
    addAppointment(u"Açık"_s, day, u"10:00:00"_s, QString(), dao::Value(0));
    setLockOpen(false);
    EXPECT_EQ(subjects(dayReminders(day, false)), QStringList({u"shown"_s}));
    // Asking for the hidden person by name gives nothing either, so the lock cannot be passed by
    // knowing the name.
    EXPECT_TRUE(personReminders(u"Gizli"_s).isEmpty());
    // The appointment functions follow the same rule: one of the day's two appointments is left
    // while the lock is closed, and both are back once it opens.
    EXPECT_EQ(dayAppointments(day).size(), 1);
    EXPECT_EQ(periodAppointments(day, day).size(), 1);
    setLockOpen(true);
    // With the lock open the hidden person returns at the place the name order gives, after Açık,
    // although stored first.
    EXPECT_EQ(subjects(dayReminders(day, false)), QStringList({u"shown"_s, u"hidden"_s}));
    EXPECT_EQ(dayAppointments(day).size(), 2);
    EXPECT_EQ(periodAppointments(day, day).size(), 2);
}

TEST_F(ReminderBook, ANewReminderIsNotCalledAndItsOutcomeIsStoredAsTyped)
{
    addReminder(u"Ali"_s, QDate(2026, 5, 5), u"kontrol"_s, QString());
    const QList<CallReminder> list = dayReminders(QDate(2026, 5, 5), true);
    // Fatal when the list is empty, since the lines below take the id from its first entry.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].outcome, QString());
    const std::optional<CallReminder> stored = reminderOf(list[0].id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->day, QDate(2026, 5, 5));
    // The apostrophe, the double quotes, the semicolon and the two dashes all have a meaning in
    // SQL. They must come back unchanged, which shows that the text is stored as a value and not
    // read as part of a statement.
    EXPECT_TRUE(setReminderOutcome(list[0].id, u"O'Neil \"geldi\"; --"_s));
    EXPECT_EQ(reminderOf(list[0].id)->outcome, u"O'Neil \"geldi\"; --"_s);
    // The outcome is no longer empty, so the reminder drops out of the not-called list.
    EXPECT_TRUE(dayReminders(QDate(2026, 5, 5), true).isEmpty());
    EXPECT_TRUE(deleteReminder(list[0].id));
    // Deleting tells whether a reminder was there: the second call on the same id finds none and
    // returns false.
    EXPECT_FALSE(deleteReminder(list[0].id));
    EXPECT_FALSE(reminderOf(list[0].id));
}

TEST_F(ReminderBook, AWarningNoteIsSavedReplacedCutAndDeleted)
{
    EXPECT_FALSE(warningNote(u"Ali"_s));
    saveWarningNote(u"Ali"_s, QString());
    EXPECT_FALSE(warningNote(u"Ali"_s)) << "an empty note writes nothing";
    saveWarningNote(u"Ali"_s, u"penisilin alerjisi"_s);
    saveWarningNote(u"Ali"_s, QString(300, u'x'));
    // The note of 300 characters replaces the earlier one and keeps its first 250. A person
    // without a note gives an empty optional, which equals no text, so this also checks that a
    // note exists.
    EXPECT_EQ(warningNote(u"Ali"_s), QString(250, u'x'));
    saveWarningNote(u"Ali"_s, QString());
    EXPECT_EQ(warningNote(u"Ali"_s), QString(250, u'x')) << "an empty note deletes nothing";
    EXPECT_TRUE(deleteWarningNote(u"Ali"_s));
    EXPECT_FALSE(deleteWarningNote(u"Ali"_s));
    EXPECT_FALSE(warningNote(u"Ali"_s));
}
