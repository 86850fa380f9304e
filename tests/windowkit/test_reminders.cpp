// The birthday reminder and the appointment reminders at opening and closing, on small
// fixtures: what each lists, in which order, when it shows its window at all, and the
// deletion of old appointments.

#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/Reminders.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/Frmbirthday.h"
#include "windowkit/ReminderWindows.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

using Rows = QList<QStringList>;

// Reads a list control back as text, one QStringList per row. Rows are numbered from 1 and columns
// from 0, so the two loops run differently. A row gets as many cells as the list has headers, and
// an empty list gives an empty result.
Rows rowsOf(controls::ListView& list)
{
    Rows rows;
    for (int i = 1; i <= list.ItemCount(); ++i) {
        QStringList row;
        for (int column = 0; column < list.ColumnHeaderCount(); ++column)
            row << list.ListItems(i)->text(column);
        rows << row;
    }
    return rows;
}

// Joins each header text to its width, as in "<text>/1800", so that a single list comparison
// checks the wording, the widths and the column order.
QStringList headersOf(controls::ListView& list)
{
    QStringList headers;
    for (int column = 0; column < list.ColumnHeaderCount(); ++column)
        headers << list.ColumnHeaderText(column) + QLatin1Char('/') +
                       QString::number(list.ColumnHeaderWidth(column));
    return headers;
}

// Pins the program's clock to nine in the morning of the given day. Call it before the reminder
// runs, so that the expected dates do not depend on the day of the test run.
void today(QDate day)
{
    basic::setClockForTest(QDateTime(day, QTime(9, 0)));
}

// --- Birthdays ----------------------------------------------------------------------------

class BirthdayReminder : public testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        // The reminder is off unless this setting is "1", so the fixture turns it on for every
        // test; a test about the switch overwrites it.
        setMainSetting(QStringLiteral("BDrem"), QStringLiteral("1"));
    }

    // Runs the reminder; returns the rows of the window it showed, or nothing when it showed
    // none (an unexpected window fails the test through the answer queue).
    std::optional<Rows> remind()
    {
        std::optional<Rows> shown;
        // The answer must be queued before the reminder runs, because the handler is called while
        // the modal window is open. The captured references stay valid since dogumgunuhatirlat()
        // is called from this same function.
        if (expectWindow)
            ui::testing::answerModal<Frmbirthday>([&](Frmbirthday& window) {
                shown = rowsOf(*window.ListBD);
                caption = window.windowTitle();
                headers = headersOf(*window.ListBD);
                selected = window.ListBD->SelectedItem() != nullptr;
                // Pressing the button ends the modal window and lets dogumgunuhatirlat() return.
                // The contents are therefore read first, while the controls still exist.
                window.ButTamam->click();
            });
        dogumgunuhatirlat();
        return shown;
    }

    // Set to false before remind() when no window may appear: no answer is queued then.
    bool expectWindow = true;
    QString caption;
    QStringList headers;
    // Starts as true, the opposite of what the test expects, so EXPECT_FALSE(selected) can pass
    // only if the handler really ran and found no selected row.
    bool selected = true;
};

TEST_F(BirthdayReminder, ListsTheBirthdaysOfTheTargetDayInNameOrder)
{
    today(QDate(2026, 12, 30));
    // 30 December 2026 plus 3 days is 2 January 2027, so the target is day 2 of month 1. The year
    // of birth plays no part in the match.
    setMainSetting(QStringLiteral("remday"), QStringLiteral("3"));
    addPerson(QStringLiteral("Zeki"), {{"Date of Birth", dao::Value(QDate(1990, 1, 2))}});
    addPerson(QStringLiteral("Ahmet"), {{"Date of Birth", dao::Value(QDate(1985, 1, 2))}});
    // The birthday falls on the current day, not on the target day. With 3 days ahead it must be
    // left out, which shows that the reminder looks at one day and not at the span up to it.
    addPerson(QStringLiteral("Bugün"), {{"Date of Birth", dao::Value(QDate(2000, 12, 30))}});
    // This card has a year but no full date of birth, so there is no day and month to compare and
    // it is not listed.
    addPerson(QStringLiteral("Yıllı"), {{"Year of Birth", "1990"}});
    addPerson(QStringLiteral("Ertesi"), {{"Date of Birth", dao::Value(QDate(1990, 1, 3))}});
    // Day 2 matches but month 11 does not, which catches a comparison by day number alone.
    addPerson(QStringLiteral("Kasım"), {{"Date of Birth", dao::Value(QDate(1990, 11, 2))}});
    addPerson(QStringLiteral("çınar"), {{"Date of Birth", dao::Value(QDate(2001, 1, 2))}});
    addPerson(QStringLiteral("ayla"), {{"Date of Birth", dao::Value(QDate(2002, 1, 2))}});

    const std::optional<Rows> rows = remind();
    ASSERT_TRUE(rows);
    // The order ignores letter case and places ç among the Turkish letters. Sorting by character
    // code would give Ahmet, Zeki, ayla, çınar instead.
    EXPECT_EQ(*rows, (Rows{{u"Ahmet"_s, u"02.01.1985"_s},
                           {u"ayla"_s, u"02.01.2002"_s},
                           {u"çınar"_s, u"02.01.2001"_s},
                           {u"Zeki"_s, u"02.01.1990"_s}}));
    EXPECT_EQ(caption, dilmetni(QStringLiteral("dogumgunu")));
    EXPECT_EQ(headers, (QStringList{dilmetni(QStringLiteral("isim")) + u"/1800"_s,
                                    dilmetni(QStringLiteral("dogumtarihi")) + u"/1500"_s}));
    EXPECT_FALSE(selected);
}

TEST_F(BirthdayReminder, DaysAheadTable)
{
    struct Case {
        QDate today;
        // Kept as text because the setting is stored as text, which lets the table hold values
        // that are not numbers.
        const char* remday;
        QDate born;
        bool listed;
    };
    // The leap-day rows show that the target is a real calendar date: 27 February plus 2 days is 1
    // March in 2027 but 29 February in 2028, so the same person is listed only in 2028.
    const Case cases[] = {
        {QDate(2026, 5, 10), "0", QDate(1970, 5, 10), true},
        {QDate(2026, 5, 10), "0", QDate(1970, 5, 11), false},
        {QDate(2026, 5, 10), "", QDate(1970, 5, 10), true},    // empty counts as 0
        {QDate(2026, 5, 10), "abc", QDate(1970, 5, 10), true}, // so does typed text
        {QDate(2026, 1, 30), "3", QDate(1999, 2, 2), true},    // across the end of a month
        {QDate(2026, 1, 30), "3", QDate(1999, 1, 30), false},
        {QDate(2027, 2, 28), "0", QDate(2000, 2, 29), false}, // no 29 February that year
        {QDate(2027, 2, 27), "2", QDate(2000, 2, 29), false}, // 1 March is not 29 February
        {QDate(2028, 2, 27), "2", QDate(2000, 2, 29), true},
        {QDate(2026, 12, 20), "15", QDate(1980, 1, 4), true}, // across the end of a year
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Each case gets its own name, so a row left over from an earlier case would show up as a
        // wrong name.
        const QString name = QStringLiteral("Kişi %1").arg(index++);
        // Without this, the person of the first case, born on 10 May, would also match the second
        // case, whose target is 10 May again, and a window would open where none is expected.
        dbPersonal.Execute(QStringLiteral("DELETE FROM \"IDCard\""));
        addPerson(name, {{"Date of Birth", dao::Value(c.born)}});
        today(c.today);
        setMainSetting(QStringLiteral("remday"), QString::fromUtf8(c.remday));
        expectWindow = c.listed;
        const std::optional<Rows> rows = remind();
        EXPECT_EQ(rows.has_value(), c.listed);
        if (rows) {
            // value() returns an empty default when the index is out of range, so an empty list
            // fails the comparison instead of ending the test program.
            EXPECT_EQ(rows->value(0).value(0), name);
        }
        EXPECT_FALSE(ui::Windows::isLoaded<Frmbirthday>());
    }
}

TEST_F(BirthdayReminder, HiddenPersonsOnlyWhileTheLockIsOpen)
{
    today(QDate(2026, 4, 1));
    // The character U+00AC in "Key" marks a hidden person. The other card has an ordinary key,
    // which shows that a filled key alone does not hide anyone.
    addPerson(QStringLiteral("Gizli"), {{"Date of Birth", dao::Value(QDate(1980, 4, 1))}, {"Key", "\u00AC"}});
    addPerson(QStringLiteral("Açık"), {{"Date of Birth", dao::Value(QDate(1981, 4, 1))}, {"Key", "x"}});

    std::optional<Rows> rows = remind();
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (Rows{{u"Açık"_s, u"01.04.1981"_s}}));

    // The cards stay the same and only the lock changes, so the extra row comes from the lock
    // alone. Gizli was stored first but is listed second, because the rows are in name order.
    setLockOpen(true);
    rows = remind();
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (Rows{{u"Açık"_s, u"01.04.1981"_s}, {u"Gizli"_s, u"01.04.1980"_s}}));
}

TEST_F(BirthdayReminder, OffUnlessTheSettingIsOne)
{
    today(QDate(2026, 4, 1));
    // Born on the current day, and so due for listing if the reminder were on. An empty result in
    // this test can then only come from the setting.
    addPerson(QStringLiteral("Doğan"), {{"Date of Birth", dao::Value(QDate(1980, 4, 1))}});
    expectWindow = false;
    for (const char* value : {"0", "2", "", "True"}) {
        setMainSetting(QStringLiteral("BDrem"), QString::fromLatin1(value));
        EXPECT_FALSE(remind());
    }
    // A setting that does not exist must count as off too, just like an empty one.
    registry::DeleteSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("BDrem"));
    EXPECT_FALSE(remind());
}

TEST_F(BirthdayReminder, NoBirthdayNoWindow)
{
    today(QDate(2026, 4, 1));
    // The birthday is one day after the target of 1 April, so the list would be empty and the
    // window must not open at all.
    addPerson(QStringLiteral("Doğan"), {{"Date of Birth", dao::Value(QDate(1980, 4, 2))}});
    expectWindow = false;
    EXPECT_FALSE(remind());
}

// --- Appointments ---------------------------------------------------------------------------

class AppointmentReminder : public testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        // Opening and closing have separate switches. Both are turned on here, and the tests about
        // switching off change the one they need.
        setMainSetting(QStringLiteral("openapp"), QStringLiteral("1"));
        setMainSetting(QStringLiteral("closeapp"), QStringLiteral("1"));
    }

    // Answers the appointment window: records what it shows, then acts in it.
    void expectWindow(std::function<void(Frmaprec&)> act = nullptr)
    {
        // Queues the answer for one window, so call it again before each reminder that should show
        // one. The function is captured by value because the parameter is gone by the time the
        // window opens.
        ui::testing::answerModal<Frmaprec>([this, act](Frmaprec& window) {
            // Everything is recorded before act runs, so these fields hold the window as it
            // opened, whatever act changes in it later.
            shown = rowsOf(*window.ListBD);
            caption = window.windowTitle();
            headers = headersOf(*window.ListBD);
            // isHidden() reports whether the button itself was hidden, independently of whether
            // its parent window is on screen.
            deleteOffered = !window.butesransil->isHidden();
            buttons = {window.butesransil->text(), window.ButTamam->text()};
            if (act)
                act(window);
            window.ButTamam->click();
        });
    }

    // Reads the names straight from the table, past the window, to show what a deletion really
    // left. Sorting by name keeps the result independent of the storage order.
    QStringList storedNames()
    {
        QStringList names;
        dao::Recordset all = dbPersonal.OpenRecordset(
            QStringLiteral("SELECT \"Name\" FROM \"Appointment\" ORDER BY \"Name\""));
        for (; !all.AtEOF(); all.MoveNext())
            names << all.Fields(0).toString();
        return names;
    }

    // Keeps the rows of the last answered window. A test that runs several reminders has to clear
    // it in between, or old rows could pass for new ones.
    Rows shown;
    QString caption;
    QStringList headers;
    bool deleteOffered = false;
    QStringList buttons;
};

TEST_F(AppointmentReminder, OpeningListsTodaysOpenAppointmentsInStoredOrder)
{
    const QDate day(2026, 12, 17);
    today(day);
    // The last argument is the state of the appointment: 0 is open and gets listed. The next two,
    // with state 1 and with a null state, are for the same day but stay out of the list.
    addAppointment(QStringLiteral("Berk"), day, QStringLiteral("10:00"), QStringLiteral("kontrol"),
                   dao::Value::byte(0));
    addAppointment(QStringLiteral("Ayla"), day, QStringLiteral("08:00"), QStringLiteral("geldi"),
                   dao::Value::byte(1));
    addAppointment(QStringLiteral("Cem"), day, QStringLiteral("08:30"), QString(), dao::Value());
    addAppointment(QStringLiteral("Dünkü"), day.addDays(-1), QStringLiteral("11:00"), QString(),
                   dao::Value::byte(0));
    addAppointment(QStringLiteral("Yarınki"), day.addDays(1), QStringLiteral("11:00"), QString(),
                   dao::Value::byte(0));
    // Stored after Berk but one hour earlier, 09:00 against 10:00. It is expected second, which
    // shows that the rows are not sorted by time.
    addAppointment(QStringLiteral("Filiz"), day, QStringLiteral("09:00"), QStringLiteral("ilk"),
                   dao::Value::byte(0));
    addAppointment(QStringLiteral("Gizli"), day, QStringLiteral("12:00"), QString(), dao::Value::byte(0));
    // The appointment itself carries no mark. It is hidden through the card of the same name,
    // whose key is U+00AC.
    dbPersonal.Execute(QStringLiteral("INSERT INTO \"IDCard\" (\"Name\", \"Key\") VALUES ('Gizli', ?)"),
                       {dao::Value(QStringLiteral("\u00AC"))});

    expectWindow();
    acilisrandevulari();

    // The hidden person is left out: the lock is closed.
    EXPECT_EQ(shown, (Rows{{u"Berk"_s, u"10:00"_s, u"kontrol"_s}, {u"Filiz"_s, u"09:00"_s, u"ilk"_s}}));
    EXPECT_EQ(caption, dilmetni(QStringLiteral("Randevu")) + QStringLiteral("  17.12.2026"));
    EXPECT_EQ(headers, (QStringList{dilmetni(QStringLiteral("isim")) + u"/1800"_s,
                                    dilmetni(QStringLiteral("randevusaati")) + u"/1500"_s,
                                    dilmetni(QStringLiteral("aciklama")) + u"/2000"_s}));
    // The appointment of the day before, Dünkü, is what makes the delete button appear, although
    // it is not in the list.
    EXPECT_TRUE(deleteOffered);
    EXPECT_EQ(buttons, (QStringList{u"Eski Randevuları Sil"_s, dilmetni(QStringLiteral("Tamam"))}));
    EXPECT_FALSE(ui::Windows::isLoaded<Frmaprec>());
}

// A hidden person's appointments are listed at opening and at closing only while the lock is
// open; with only such appointments and the lock closed, no window shows.
TEST_F(AppointmentReminder, HiddenPersonsOnlyWhileTheLockIsOpen)
{
    // A Saturday is chosen so that opening and closing look at different days: opening lists the
    // 19th and closing skips Sunday and lists Monday the 21st. Both days get the same two
    // appointments.
    const QDate saturday(2026, 12, 19);
    today(saturday);
    const QDate monday = saturday.addDays(2);
    dbPersonal.Execute(
        QStringLiteral("INSERT INTO \"IDCard\" (\"Name\", \"Key\") VALUES ('Gizli', ?), ('Açık', 'x')"),
        {dao::Value(QStringLiteral("\u00AC"))});
    for (const QDate day : {saturday, monday}) {
        addAppointment(QStringLiteral("Gizli"), day, QStringLiteral("09:00"), QString(), dao::Value::byte(0));
        addAppointment(QStringLiteral("Açık"), day, QStringLiteral("10:00"), QString(), dao::Value::byte(0));
    }
    const struct {
        bool lockOpen;
        void (*reminder)();
        Rows listed;
    } cases[] = {
        {false, acilisrandevulari, {{u"Açık"_s, u"10:00"_s, u""_s}}},
        {false, kapanisrandevulari, {{u"Açık"_s, u"10:00"_s, u""_s}}},
        {true, acilisrandevulari, {{u"Gizli"_s, u"09:00"_s, u""_s}, {u"Açık"_s, u"10:00"_s, u""_s}}},
        {true, kapanisrandevulari, {{u"Gizli"_s, u"09:00"_s, u""_s}, {u"Açık"_s, u"10:00"_s, u""_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lockOpen ? "lock open" : "lock closed");
        setLockOpen(c.lockOpen);
        // Three of the four runs follow an earlier one, so without clearing, a window that never
        // opened could pass with the rows of the run before.
        shown.clear();
        expectWindow();
        c.reminder();
        EXPECT_EQ(shown, c.listed);
    }

    // Only a hidden person's appointment, the lock closed: nothing to show.
    setLockOpen(false);
    // Leaves just Gizli's appointments on both days. No answer is queued for the two calls below,
    // so an opened window would fail the test.
    dbPersonal.Execute(QStringLiteral("DELETE FROM \"Appointment\" WHERE \"Name\" = 'Açık'"));
    acilisrandevulari();
    kapanisrandevulari();
    EXPECT_FALSE(ui::Windows::isLoaded<Frmaprec>());
}

TEST_F(AppointmentReminder, DeletingOldAppointmentsKeepsTodayAndLater)
{
    const QDate day(2026, 12, 17);
    today(day);
    // One past appointment has state 1 and the other state 0. Both have to go, so the deletion
    // depends on the date and not on the state.
    addAppointment(QStringLiteral("Eski Gelen"), day.addDays(-30), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(1));
    addAppointment(QStringLiteral("Dünkü"), day.addDays(-1), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(0));
    addAppointment(QStringLiteral("Bugünkü"), day, QStringLiteral("10:00"), QString(), dao::Value::byte(0));
    addAppointment(QStringLiteral("Yarınki"), day.addDays(1), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(0));

    bool hiddenAfter = false;
    Rows rowsAfter;
    expectWindow([&](Frmaprec& window) {
        // The click runs inside the open modal window. The button has to disappear afterwards
        // because no past appointment is left to delete.
        window.butesransil->click();
        hiddenAfter = window.butesransil->isHidden();
        rowsAfter = rowsOf(*window.ListBD);
    });
    acilisrandevulari();

    EXPECT_TRUE(hiddenAfter);
    EXPECT_EQ(rowsAfter, shown); // the listed rows stay
    EXPECT_EQ(storedNames(), (QStringList{u"Bugünkü"_s, u"Yarınki"_s}));
}

// The book cannot be read when the user presses the delete button (its table has gone meanwhile):
// the user is told, the window stays open and the button stays offered.
TEST_F(AppointmentReminder, AFailingDeletionIsReportedAndTheWindowStays)
{
    const QDate day(2026, 12, 17);
    today(day);
    addAppointment(QStringLiteral("Dünkü"), day.addDays(-1), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(0));
    addAppointment(QStringLiteral("Bugünkü"), day, QStringLiteral("10:00"), QString(), dao::Value::byte(0));

    int reportedStyle = 0;
    QString reported;
    bool stillOpen = false;
    bool stillOffered = false;
    expectWindow([&](Frmaprec& window) {
        // Renamed only now, when the window has already read its rows, so that opening succeeds
        // and the deletion alone fails.
        dbPersonal.Execute(QStringLiteral("ALTER TABLE \"Appointment\" RENAME TO \"Gone\""));
        // Has to be queued before the click, since the message box opens and is answered while
        // click() is still running.
        ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
            reportedStyle = box.icon();
            reported = box.text;
            return int(ui::vbOK);
        });
        window.butesransil->click();
        stillOpen = ui::Windows::isLoaded<Frmaprec>();
        stillOffered = !window.butesransil->isHidden();
    });
    acilisrandevulari();

    EXPECT_EQ(reportedStyle, ui::vbCritical);
    // The message starts with the fixed sentence in the current language, followed by a line
    // break. What comes after it is left unchecked.
    EXPECT_TRUE(
        reported.startsWith(dilmetni(QStringLiteral("msgdegisiklikyazilamadi")) + QStringLiteral("\r\n")))
        << reported.toStdString();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(stillOffered);
}

TEST_F(AppointmentReminder, NoDeleteButtonWithoutPastAppointments)
{
    const QDate day(2026, 12, 17);
    today(day);
    // An appointment of the current day does not count as past, so there is nothing to delete.
    addAppointment(QStringLiteral("Bugünkü"), day, QStringLiteral("10:00"), QString(), dao::Value::byte(0));
    expectWindow();
    acilisrandevulari();
    EXPECT_FALSE(deleteOffered);
}

TEST_F(AppointmentReminder, NothingShownWhenOffOrWithoutOpenAppointments)
{
    const QDate day(2026, 12, 17);
    today(day);
    acilisrandevulari(); // no appointment at all
    addAppointment(QStringLiteral("Gelen"), day, QStringLiteral("10:00"), QString(), dao::Value::byte(1));
    // Open but for tomorrow, while Gelen is for today but has state 1. Neither meets both
    // conditions, so the list stays empty.
    addAppointment(QStringLiteral("Yarınki"), day.addDays(1), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(0));
    acilisrandevulari(); // none open today
    EXPECT_FALSE(ui::Windows::isLoaded<Frmaprec>());

    // This one would be listed, so from here on the setting alone keeps the window away, first as
    // "0" and then by being absent.
    addAppointment(QStringLiteral("Açık"), day, QStringLiteral("10:00"), QString(), dao::Value::byte(0));
    setMainSetting(QStringLiteral("openapp"), QStringLiteral("0"));
    acilisrandevulari();
    registry::DeleteSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("openapp"));
    acilisrandevulari();
}

TEST(ClosingDay, IsTheNextDaySkippingSunday)
{
    // closingReminderDay() takes the date as an argument, so no clock or database is needed. The
    // day after Saturday the 19th is Sunday the 20th, which moves on to Monday the 21st; from
    // Sunday the next day is Monday already.
    const struct {
        QDate today;
        QDate listed;
    } cases[] = {
        {QDate(2026, 12, 17), QDate(2026, 12, 18)}, // Thursday: Friday
        {QDate(2026, 12, 18), QDate(2026, 12, 19)}, // Friday: Saturday
        {QDate(2026, 12, 19), QDate(2026, 12, 21)}, // Saturday: Monday
        {QDate(2026, 12, 20), QDate(2026, 12, 21)}, // Sunday: Monday
        {QDate(2026, 12, 31), QDate(2027, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(closingReminderDay(c.today), c.listed) << c.today.toString(Qt::ISODate).toStdString();
}

TEST_F(AppointmentReminder, ClosingOnASaturdayListsMonday)
{
    const QDate saturday(2026, 12, 19);
    today(saturday);
    // Falls on the skipped Sunday and must not be listed, although it is the very next day.
    addAppointment(QStringLiteral("Pazar"), saturday.addDays(1), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(0));
    addAppointment(QStringLiteral("Pazartesi"), saturday.addDays(2), QStringLiteral("10:00"),
                   QStringLiteral("not"), dao::Value::byte(0));
    // Fixes the language so that the caption can be compared with a literal text instead of a
    // lookup. It must be set before the window is built.
    servicestest::useLanguage(QStringLiteral("en"));

    expectWindow();
    kapanisrandevulari();

    EXPECT_EQ(shown, (Rows{{u"Pazartesi"_s, u"10:00"_s, u"not"_s}}));
    EXPECT_EQ(caption, QStringLiteral("Appointment  21.12.2026"));
}

TEST_F(AppointmentReminder, ClosingReminderOff)
{
    const QDate day(2026, 12, 17);
    today(day);
    // Open and on the next working day, so it would be listed if closeapp were still "1".
    addAppointment(QStringLiteral("Yarınki"), day.addDays(1), QStringLiteral("10:00"), QString(),
                   dao::Value::byte(0));
    setMainSetting(QStringLiteral("closeapp"), QStringLiteral("0"));
    kapanisrandevulari();
    EXPECT_FALSE(ui::Windows::isLoaded<Frmaprec>());
}

} // namespace
