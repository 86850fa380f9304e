// The reminder windows as a user meets them: the entry with its same-day question, the call
// list with its filter, colours and deletion question, the outcome stored as typed or not at
// all, the detail, a person's reminders, the contact links, and the warning note.

#include "appointments/ReminderBook.h"
#include "appointments/ReminderContacts.h"
#include "appointments/ReminderGrid.h"
#include "appointments/frmCalDetail.h"
#include "appointments/frmCalList.h"
#include "appointments/frmOutcome.h"
#include "appointments/frmRemFind.h"
#include "appointments/frmremplus.h"
#include "appointments/frmwarn.h"
#include "core/DatabaseHandles.h"
#include "patients/frmphone.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/runtime/DateText.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace servicestest;

namespace {

// Fixed, so that day arithmetic gives known dates: two days on is 17 June, forty days back is 6
// May.
const QDate today(2026, 6, 15);

// A modal window blocks the call that opens it until it closes. Each test therefore registers
// first what the user will do there, with answerModal or answerMessageBox, and then opens the
// window; the registered steps run inside that call and must end by closing it. A window opened
// from another one is answered from within the first one's steps.
class ReminderWindows : public testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        // The windows take their first day from this clock, so it is set before any of them opens.
        basic::setClockForTest(QDateTime(today, QTime(10, 0)));
        // Drops shell calls recorded earlier, so that a test counts only its own.
        shell::testing::resetForTest();
    }
    void TearDown() override { basic::resetClock(); }

    // Stores a reminder the way the program does and returns its id. addReminder hands back no id
    // here, so the reminder is looked up by its subject among the person's own; a test therefore
    // gives each person distinct subjects. The outcome is set in each case, empty for a reminder
    // not called, and 0 means that the lookup failed.
    static qint64 store(const QString& name, QDate day, const QString& subject,
                        const QString& outcome = QString())
    {
        addReminder(name, day, subject, u"açıklama"_s);
        const QList<CallReminder> list = personReminders(name);
        for (const CallReminder& reminder : list)
            if (reminder.subject == subject) {
                setReminderOutcome(reminder.id, outcome);
                return reminder.id;
            }
        return 0;
    }

    // The texts of one column from top to bottom, without the header in row 0.
    static QStringList column(const controls::Grid& grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid.Rows(); ++row)
            texts << grid.TextMatrix(row, col);
        return texts;
    }

    // The user clicks, or double-clicks, a row's first cell as the mouse does it.
    static QPoint cellCentre(controls::Grid& grid, int row)
    {
        // The rectangle is in the coordinates of the viewport, which is why the mouse events go to
        // the viewport and not to the grid itself.
        return grid.visualRect(grid.gridModel()->index(row, 0)).center();
    }
    static void click(controls::Grid& grid, int row)
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, row));
    }
    // A user's double click begins with an ordinary click, which selects the row. The window then
    // finds the row selected when the double click arrives, as it would under a real mouse.
    static void doubleClick(controls::Grid& grid, int row)
    {
        click(grid, row);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, row));
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, row));
    }

    // The grid tells the colour of its current cell only, so reading one moves the current row and
    // column. Use it where the selection no longer matters.
    static std::int32_t colour(controls::Grid& grid, int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        return grid.CellForeColor();
    }
};

} // namespace

TEST_F(ReminderWindows, TheEntryStoresNothingWithoutASubject)
{
    // OK with an empty subject closes the entry without storing, which the two checks below
    // confirm: no reminder, and no window left loaded.
    ui::testing::answerModal<frmremplus>([](frmremplus& entry) { entry.btnOK->click(); });
    openReminderEntry(u"Ekle..."_s, u"Ali"_s, nullptr);
    EXPECT_TRUE(personReminders(u"Ali"_s).isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmremplus>());
}

TEST_F(ReminderWindows, TheEntryAsksBeforeASecondReminderOfTheDay)
{
    store(u"Ali"_s, today.addDays(2), u"first"_s);
    // Registers one run of the entry and opens nothing itself; the steps run later, inside
    // openReminderEntry. The subject is captured as a pointer, which is fine for the string
    // literals passed here.
    const auto enter = [](const char* subject) {
        ui::testing::answerModal<frmremplus>([subject](frmremplus& entry) {
            EXPECT_EQ(entry.lblDate->text(), basic::shortDateText(today));
            EXPECT_TRUE(entry.dtRem->isHidden());
            // The calendar stays hidden until the date button is pressed.
            entry.btnDate->click();
            EXPECT_FALSE(entry.dtRem->isHidden());
            // A press on a text box hides the calendar and leaves the day.
            QTest::mousePress(entry.txtSubject, Qt::LeftButton);
            EXPECT_TRUE(entry.dtRem->isHidden());
            EXPECT_EQ(entry.lblDate->text(), basic::shortDateText(today));
            QTest::keyClicks(entry.txtSubject, QString::fromUtf8(subject));
            // The chosen day: two days on.
            entry.btnDate->click();
            // The signal is sent directly, as if the user had clicked that day, because finding
            // the day's cell in the calendar would depend on its layout.
            emit entry.dtRem->clicked(today.addDays(2));
            EXPECT_TRUE(entry.dtRem->isHidden());
            EXPECT_EQ(entry.lblDate->text(), basic::shortDateText(today.addDays(2)));
            entry.btnOK->click();
        });
    };
    // Two answers are queued for one opening: the entry's steps, and the question that its OK
    // raises because 17 June already has a reminder.
    enter("second");
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text,
                  u"Ali ismine ayni gün hatırlatma var. Yeni bir hatırlatma girmek istiyor musunuz?"_s);
        // The second button is the default, so the Enter key alone does not store a second
        // reminder.
        EXPECT_EQ(box.defaultButton(), ui::vbDefaultButton2);
        return ui::vbNo;
    });
    openReminderEntry(u"Ekle..."_s, u"Ali"_s, nullptr);
    // After No the first reminder is still the only one.
    EXPECT_EQ(personReminders(u"Ali"_s).size(), 1);

    enter("second");
    ui::testing::answerMessageBox(ui::vbYes);
    openReminderEntry(u"Ekle..."_s, u"Ali"_s, nullptr);
    const QList<CallReminder> stored = personReminders(u"Ali"_s);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].day, today.addDays(2));
    EXPECT_FALSE(stored[1].called());

    // Another day: no question.
    ui::testing::answerModal<frmremplus>([](frmremplus& entry) {
        // The day is left at 15 June, where Ali has no reminder, so no message box answer is
        // registered. The three blanks count as a subject, unlike the empty text of the test
        // above.
        entry.txtSubject->setText(u"   "_s);
        entry.btnOK->click();
    });
    openReminderEntry(u"Ekle..."_s, u"Ali"_s, nullptr);
    EXPECT_EQ(dayReminders(today, false).size(), 1) << "a subject of blanks is a subject";
}

TEST_F(ReminderWindows, TheCallListShowsTodaysUncalledAndTheFilterShowsAllColoured)
{
    // One uncalled and one called reminder for today and one for tomorrow: the opening list must
    // show only the first of them.
    store(u"Veli"_s, today, u"v"_s);
    store(u"Ali"_s, today, u"a"_s, u"aradım"_s);
    store(u"Can"_s, today.addDays(1), u"c"_s);
    ui::testing::answerModal<frmCalList>([this](frmCalList& list) {
        EXPECT_EQ(list.lblDate->text(), basic::shortDateText(today));
        EXPECT_EQ(list.Combo1->currentText(), u"Aranmayanlar"_s);
        EXPECT_EQ(column(*list.msgrid1, 0), QStringList({u"Veli"_s}));
        list.Combo1->setCurrentIndex(1);
        // The refill is called directly, so the check does not depend on what a change of index
        // made from code sets off in the window.
        list.listRemAra();
        // Names are in order, Ali before Veli, although Veli was stored first.
        EXPECT_EQ(column(*list.msgrid1, 0), QStringList({u"Ali"_s, u"Veli"_s}));
        // Row 1 is Ali, who was called, and row 2 is Veli, who was not. The colour covers all four
        // columns of a called row.
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(colour(*list.msgrid1, 1, col), calledColour) << col;
            EXPECT_NE(colour(*list.msgrid1, 2, col), calledColour) << col;
        }
        // Choosing a day in the calendar lists that day at once.
        emit list.dtRem->clicked(today.addDays(1));
        EXPECT_EQ(column(*list.msgrid1, 0), QStringList({u"Can"_s}));
        list.close();
    });
    ui::showModal(&ui::Windows::get<frmCalList>(), nullptr);
}

TEST_F(ReminderWindows, AnOutcomeStoredFromTheCallListTakesTheReminderOffTheList)
{
    const qint64 id = store(u"Veli"_s, today, u"kontrol"_s);
    ui::testing::answerModal<frmCalList>([](frmCalList& list) {
        // A real mouse click, because selecting the row is what fills lblId and enables the menu
        // item.
        click(*list.msgrid1, 1);
        EXPECT_EQ(list.lblId->text(), QString::number(list.msgrid1->RowData(1)));
        EXPECT_TRUE(list.mnuOpen->isEnabled());
        // Registered from inside the list's own steps, since the outcome window opens on top of
        // the list when the item is triggered below.
        ui::testing::answerModal<frmOutcome>([](frmOutcome& outcome) {
            EXPECT_TRUE(outcome.RTB1->toPlainText().contains(u"kontrol"_s));
            // The apostrophes check that the text reaches the table as typed.
            outcome.txtOutCome->setText(u"O'Neil'i aradım"_s);
            outcome.btnOK->click();
        });
        list.mnuOpen->trigger();
        list.onActivate(); // the list becomes active again when the outcome closes
        // The list still shows only uncalled reminders, so the answered one is gone and just the
        // header is left.
        EXPECT_EQ(list.msgrid1->Rows(), 1);
        // The id and the menu item are cleared together with the row, so the menu cannot act on a
        // reminder that is no longer shown.
        EXPECT_TRUE(list.lblId->text().isEmpty());
        EXPECT_FALSE(list.mnuOpen->isEnabled());
        list.close();
    });
    ui::showModal(&ui::Windows::get<frmCalList>(), nullptr);
    EXPECT_EQ(reminderOf(id)->outcome, u"O'Neil'i aradım"_s);
}

TEST_F(ReminderWindows, CancelAndTheCloseBoxStoreNoOutcomeAndAnEmptyOneUncalls)
{
    const qint64 id = store(u"Veli"_s, today, u"kontrol"_s, u"aradım"_s);
    // Both ways of leaving without OK are tried with the text box cleared first. If either of them
    // stored, the old outcome would be lost, and the check after them would find it empty.
    ui::testing::answerModal<frmOutcome>([](frmOutcome& outcome) {
        EXPECT_EQ(outcome.txtOutCome->text(), u"aradım"_s);
        outcome.txtOutCome->clear();
        outcome.btnCancel->click();
    });
    openReminderOutcome(id, nullptr);
    ui::testing::answerModal<frmOutcome>([](frmOutcome& outcome) {
        outcome.txtOutCome->clear();
        outcome.close();
    });
    openReminderOutcome(id, nullptr);
    EXPECT_EQ(reminderOf(id)->outcome, u"aradım"_s);
    // With OK the empty text is stored. An empty outcome means not called, so the reminder returns
    // to the day's not-called list.
    ui::testing::answerModal<frmOutcome>([](frmOutcome& outcome) {
        outcome.txtOutCome->clear();
        outcome.btnOK->click();
    });
    openReminderOutcome(id, nullptr);
    EXPECT_FALSE(reminderOf(id)->called());
    EXPECT_EQ(dayReminders(today, true).size(), 1);
}

TEST_F(ReminderWindows, DeletingAsksWithTheSubject)
{
    store(u"Veli"_s, today, u"kontrol"_s);
    ui::testing::answerModal<frmCalList>([](frmCalList& list) {
        // Selects the row by the window's own method, since the mouse is not what this test is
        // about.
        list.selectRow(1);
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, u"'kontrol' silinecek. Onaylıyor musunuz?"_s);
            return ui::vbNo;
        });
        // The question quotes the subject of the selected row. After No the row stays, so the grid
        // has 2 rows with its header; after Yes only the header is left.
        list.mnusil->trigger();
        EXPECT_EQ(list.msgrid1->Rows(), 2);
        ui::testing::answerMessageBox(ui::vbYes);
        list.mnusil->trigger();
        EXPECT_EQ(list.msgrid1->Rows(), 1);
        list.close();
    });
    ui::showModal(&ui::Windows::get<frmCalList>(), nullptr);
    // Checks the stored reminders too, because the row could vanish from the grid without being
    // deleted.
    EXPECT_TRUE(personReminders(u"Veli"_s).isEmpty());
}

TEST_F(ReminderWindows, TheContactsShowOnlyWhatTheCardHoldsAndLinkToTheDialerAndMail)
{
    // The card has one telephone and a mail address, an empty second telephone and no mobile
    // number at all, so a link must hide for an empty field as well as for one never filled.
    addPerson(u"Veli"_s, {{"Telephone1", dao::Value(u"0212 555 11 22"_s)},
                          {"email", dao::Value(u"veli@example.com"_s)},
                          {"Telephone2", dao::Value(QString())}});
    const qint64 id = store(u"Veli"_s, today, u"kontrol"_s, u"geldi"_s);
    ui::testing::answerModal<frmCalDetail>([](frmCalDetail& detail) {
        ReminderContacts& contacts = *detail.contacts;
        EXPECT_EQ(contacts.lblName->text(), u"Veli"_s);
        // isHidden reports the label's own state, so the result does not depend on whether the
        // window around it is shown yet.
        EXPECT_FALSE(contacts.lbltelefon1->isHidden());
        EXPECT_TRUE(contacts.lbltelefon2->isHidden());
        EXPECT_TRUE(contacts.lblmobil->isHidden());
        EXPECT_FALSE(contacts.lblmail->isHidden());
        // Each heading is followed by its text on a line of its own. The middle text is the fixed
        // explanation that store gives to each reminder.
        EXPECT_EQ(detail.RTB1->toPlainText(), u"Konu\nkontrol\nAçıklama\naçıklama\nSonuç\ngeldi"_s);
        // Registered before the telephone is clicked, as the click opens the dialer and waits for
        // it to close.
        ui::testing::answerModal<frmphone>([](frmphone& dialer) {
            EXPECT_EQ(dialer.txttelefon->text(), u"0212 555 11 22"_s);
            dialer.close();
        });
        QTest::mouseClick(contacts.lbltelefon1, Qt::LeftButton);
        QTest::mouseClick(contacts.lblmail, Qt::LeftButton);
        detail.btnOK->click();
    });
    openReminderDetail(id, nullptr);
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    // One call from two clicks: the telephone goes to the program's own dialer window, and only
    // the mail link is handed to the system.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.toString(), u"mailto:veli@example.com"_s);

    // A reminder of a person without a card: no contacts.
    const qint64 stranger = store(u"Kimse"_s, today, u"x"_s);
    // The outcome window uses the same contacts part as the detail, so it serves here to show that
    // a name without a card leaves the four links hidden.
    ui::testing::answerModal<frmOutcome>([](frmOutcome& outcome) {
        for (QLabel* link : {outcome.contacts->lbltelefon1, outcome.contacts->lbltelefon2,
                             outcome.contacts->lblmobil, outcome.contacts->lblmail})
            EXPECT_TRUE(link->isHidden());
        outcome.close();
    });
    openReminderOutcome(stranger, nullptr);
}

TEST_F(ReminderWindows, APersonsRemindersOpenTheirOwnDetail)
{
    store(u"Ali"_s, today.addDays(-40), u"old"_s, u"geldi"_s);
    store(u"Ali"_s, today, u"new"_s);
    store(u"Veli"_s, today, u"other"_s);
    ui::testing::answerModal<frmRemFind>([this](frmRemFind& found) {
        // Newest first puts the reminder of today in row 1 and the one of 6 May in row 2; Veli's
        // is left out.
        EXPECT_EQ(column(*found.msgrid1, 1), QStringList({u"new"_s, u"old"_s}));
        EXPECT_EQ(column(*found.msgrid1, 0)[1], basic::shortDateText(today.addDays(-40)));
        // Only the old reminder has an outcome, so only its row has the called colour.
        EXPECT_EQ(colour(*found.msgrid1, 2, 3), calledColour);
        EXPECT_NE(colour(*found.msgrid1, 1, 3), calledColour);
        ui::testing::answerModal<frmCalDetail>([](frmCalDetail& detail) {
            EXPECT_TRUE(detail.RTB1->toPlainText().startsWith(u"Konu\nold\n"_s));
            detail.close();
        });
        // The row opened is the second one, so a window that always showed the first reminder
        // would fail the check on the subject.
        doubleClick(*found.msgrid1, 2);
        // Reached only after the detail has closed, since the double click returns no earlier.
        found.btnOK->click();
    });
    openPersonReminders(u"Ali"_s, nullptr);
}

TEST_F(ReminderWindows, TheWindowsWithoutATitleShowABlankOneNotTheProgramsName)
{
    // An empty title would be replaced by the program's file name, the edition's raw name.
    const std::pair<const char*, QWidget* (*)()> windows[] = {
        {"frmOutcome", []() -> QWidget* { return &ui::Windows::get<frmOutcome>(); }},
        {"frmCalDetail", []() -> QWidget* { return &ui::Windows::get<frmCalDetail>(); }},
        {"frmRemFind", []() -> QWidget* { return &ui::Windows::get<frmRemFind>(); }},
    };
    for (const auto& [name, open] : windows) {
        // Each entry of the table creates its window without showing it modally, so no answer has
        // to be registered.
        QWidget* window = open();
        EXPECT_FALSE(window->windowTitle().isEmpty()) << name;
        // Together with the check above this means a title of one or more blanks: not empty, yet
        // nothing to read.
        EXPECT_TRUE(window->windowTitle().trimmed().isEmpty()) << name;
        ui::unload(window);
    }
}

TEST_F(ReminderWindows, TheWarningNoteIsWrittenOnlyWithTextAndDeletedOnlyBySil)
{
    ui::testing::answerModal<frmwarn>([](frmwarn& note) {
        EXPECT_EQ(note.windowTitle(), u"Ali"_s);
        EXPECT_TRUE(note.txtUyari->toPlainText().isEmpty());
        // Command2 closes the window, and with an empty text it writes no note.
        note.Command2->click();
    });
    openWarningNote(u"Ali"_s, nullptr);
    EXPECT_FALSE(hasWarningNote(u"Ali"_s));

    ui::testing::answerModal<frmwarn>([](frmwarn& note) {
        note.txtUyari->setPlainText(QString(260, u'y'));
        // The text box itself cuts the 260 characters to 250, before anything is saved, so the
        // user sees what will be kept.
        EXPECT_EQ(note.txtUyari->toPlainText().size(), 250);
        note.Command2->click();
    });
    openWarningNote(u"Ali"_s, nullptr);
    EXPECT_EQ(warningNote(u"Ali"_s), QString(250, u'y'));

    ui::testing::answerModal<frmwarn>([](frmwarn& note) {
        EXPECT_EQ(note.txtUyari->toPlainText(), QString(250, u'y'));
        // Command1 deletes the stored note and empties the box, but leaves the window open.
        note.Command1->click();
        EXPECT_TRUE(note.isVisible()) << "the window stays open after Sil";
        EXPECT_TRUE(note.txtUyari->toPlainText().isEmpty());
        // Closing with the emptied box must not bring the note back: an empty text writes nothing,
        // so the deletion stands.
        note.Command2->click();
    });
    openWarningNote(u"Ali"_s, nullptr);
    EXPECT_FALSE(hasWarningNote(u"Ali"_s));
}

namespace {

// Runs the caption check once for each window listed below, each time on freshly opened databases,
// since windows may read them while opening.
class ReminderCaptions : public ::testing::TestWithParam<windowtest::CaptionedWindow> {
protected:
    void SetUp() override { openDatabases(); }
};

TEST_P(ReminderCaptions, EveryShownTextIsCaptioned)
{
    // The parameter carries the window's name, the function that opens it and the names of the
    // controls left out of the check. A control added with a fixed text of its own has to be
    // listed there too.
    windowtest::expectCaptioned(GetParam());
}

// The reminder windows and the warning note carry fixed Turkish texts of their own; the
// person, the contacts and the reminder's id are data.
INSTANTIATE_TEST_SUITE_P(
    Windows, ReminderCaptions,
    ::testing::Values(
        windowtest::CaptionedWindow{
            "frmwarn", windowtest::opener<frmwarn>(), {u"Label1"_s, u"Command1"_s, u"Command2"_s}},
        windowtest::CaptionedWindow{"frmremplus",
                                    windowtest::opener<frmremplus>(),
                                    {u"lblName"_s, u"Label1"_s, u"lblDate"_s, u"btnDate"_s, u"Label2"_s,
                                     u"Label3"_s, u"btnCancel"_s, u"btnOK"_s}},
        windowtest::CaptionedWindow{"frmCalList",
                                    windowtest::opener<frmCalList>(),
                                    {u"Label1"_s, u"lblDate"_s, u"btnDate"_s, u"btnOK"_s, u"mnuduzen"_s,
                                     u"mnuOpen"_s, u"mnudetay"_s, u"mnusil"_s, u"lblId"_s}},
        windowtest::CaptionedWindow{
            "frmRemFind", windowtest::opener<frmRemFind>(), {u"btnOK"_s, u"lblName"_s, u"lblId"_s}},
        windowtest::CaptionedWindow{"frmOutcome",
                                    windowtest::opener<frmOutcome>(),
                                    {u"lblOutCome"_s, u"btnCancel"_s, u"btnOK"_s, u"lblId"_s, u"lblName"_s,
                                     u"lbltelefon1"_s, u"lbltelefon2"_s, u"lblmobil"_s, u"lblmail"_s}},
        windowtest::CaptionedWindow{"frmCalDetail",
                                    windowtest::opener<frmCalDetail>(),
                                    {u"btnOK"_s, u"lblId"_s, u"lblName"_s, u"lbltelefon1"_s, u"lbltelefon2"_s,
                                     u"lblmobil"_s, u"lblmail"_s}}),
    windowtest::captionedWindowName);

} // namespace
