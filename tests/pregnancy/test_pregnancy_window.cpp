// The pregnancy window's record cycle: opening on the newest pregnancy, Save only after the
// last menstrual period, deleting a pregnancy with its own control visits, the dates and the
// outcome panel, the Rh warning.

#include "PregnancyFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Toolbar.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "recordkit/ChildGrid.h"
#include "support/TestToday.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace pregnancytest;

namespace {

// The mother of every test but the last; her name also ends the two index paths below, so a test
// that opens another mother's window must not check these paths.
const QString windowPerson = QStringLiteral("Elif Kaya");
using testclock::today;
// visitNumbers reads the index under this path as the record numbers, each followed by a
// semicolon: one saved pregnancy with the number 1 gives "1;". It gives no value at all once the
// index is gone.
const QString pregnancies = section + QStringLiteral("Grv\\") + windowPerson;
const QString controls = section + QStringLiteral("Cont\\") + windowPerson;

class PregnancyWindow : public ::testing::Test {
protected:
    // The clock is set before the main window is loaded, so everything opened afterwards sees the
    // same day. The mother's group is Rh negative, which the Rh warning test relies on.
    void SetUp() override
    {
        setToday(today);
        loadMain(windowPerson, QStringLiteral("0 Rh(-)"));
    }
};

TEST_F(PregnancyWindow, OpensOnTheNewestPregnancyWhileItGoesOnWithItsControlVisits)
{
    // The values stand for the record date, the first day of the last period, the outcome and the
    // outcome's date. A pregnancy given the first two alone is still going on.
    addPregnancy(windowPerson, {QDate(2022, 1, 10), QDate(2021, 12, 1), 1, QDate(2022, 8, 20)});
    const qint64 ongoing = addPregnancy(windowPerson, {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    addControl(windowPerson, QDate(2024, 4, 20), QStringLiteral("nausea"));
    addControl(windowPerson, QDate(2024, 3, 15), QStringLiteral("tired"));
    // This control lies in the span of the 2022 pregnancy, so it must stay out of the grid checked
    // below.
    addControl(windowPerson, QDate(2022, 5, 1), QStringLiteral("earlier pregnancy"));

    FrmGravid& window = openGravid(windowPerson);

    EXPECT_EQ(window.txtnumaraGebe->text(), QString::number(ongoing));
    // The list runs from the oldest pregnancy to the newest and counts rows from 0, so row 1 is
    // the one of 2024.
    EXPECT_EQ(window.Lstgebelikler->currentRow(), 1);
    // The two controls of this pregnancy in date order, then the row of the next control.
    ASSERT_EQ(window.MSGrid1->rowCount(), 3);
    // The controls were added with April before March, so finding March in row 0 shows that the
    // grid sorts by date and not by record number.
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 0, 3), QStringLiteral("tired"));
    // Full weeks since the last period: from 1 February to 15 March 2024 are 43 days, which is 6
    // weeks and 1 day. Counted from the record date of 1 March it would be 2.
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 0, 2), QStringLiteral("6"));
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 1, 3), QStringLiteral("nausea"));
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 2, 0), QStringLiteral("3"));
    // The row for the next control already shows its running number 3, but has no stored record
    // yet, which the record number 0 stands for.
    EXPECT_EQ(recordkit::childRowNumber(*window.MSGrid1, 2), 0);
    EXPECT_TRUE(window.commandEnabled(QStringLiteral("mnusil")));
    EXPECT_TRUE(window.commandEnabled(QStringLiteral("mnuyazdır")));
    EXPECT_TRUE(window.commandEnabled(QStringLiteral("mnudöküm")));
    // Still followed: the expected delivery date, and no New before an outcome.
    EXPECT_EQ(window.LblBDT->text(), QStringLiteral("07.11.2024"));
    EXPECT_FALSE(window.commandEnabled(QStringLiteral("mnuyeni")));
}

TEST_F(PregnancyWindow, OpensOnABlankPregnancyOnceTheNewestHasEnded)
{
    addPregnancy(windowPerson, {QDate(2023, 3, 1), QDate(2023, 2, 1), 2, QDate(2023, 4, 1)});

    FrmGravid& window = openGravid(windowPerson);

    EXPECT_TRUE(window.txtnumaraGebe->text().isEmpty());
    EXPECT_EQ(window.Lstgebelikler->count(), 1);
    // The ended pregnancy stays in the list but must not be selected, or the boxes would seem to
    // belong to it.
    EXPECT_TRUE(window.Lstgebelikler->selectedItems().isEmpty());
    EXPECT_EQ(window.txttarih->date(), today);
    EXPECT_EQ(window.txtSAT->date(), today);
    EXPECT_FALSE(window.commandEnabled(QStringLiteral("mnusil")));
    // A blank pregnancy starts with both dates on today, so the record date is not yet after the
    // last period and Save stays off.
    EXPECT_FALSE(window.commandEnabled(QStringLiteral("mnukaydet")));
}

TEST_F(PregnancyWindow, AnEndedPregnancyShowsItsOutcomePanelAndOffersNew)
{
    const qint64 ended =
        addPregnancy(windowPerson, {QDate(2023, 3, 1), QDate(2023, 2, 1), 2, QDate(2023, 4, 1)});
    FrmGravid& window = openGravid(windowPerson);

    // Selecting the row is what loads the pregnancy, because the window opened on a blank one.
    window.Lstgebelikler->setCurrentRow(0);

    EXPECT_EQ(window.txtnumaraGebe->text(), QString::number(ended));
    EXPECT_FALSE(window.POperation->isHidden());
    EXPECT_EQ(window.txtOptarih->date(), QDate(2023, 4, 1));
    // With outcome 2 the panel is shown without the box for the baby's name. The expected delivery
    // date goes too, since the pregnancy has ended.
    EXPECT_TRUE(window.txtbebekadı->isHidden());
    EXPECT_TRUE(window.LblBDT->isHidden());
    EXPECT_TRUE(window.commandEnabled(QStringLiteral("mnuyeni")));
}

TEST_F(PregnancyWindow, SaveWaitsForARecordDateAfterTheLastPeriod)
{
    FrmGravid& window = openGravid(windowPerson);
    // The typed text gives the window something to save, so the equal dates are the one thing left
    // that can hold Save back.
    typeInto(window.TxtAlkol, QStringLiteral("none"));
    // Both dates are today: nothing can be saved.
    EXPECT_FALSE(window.commandEnabled(QStringLiteral("mnukaydet")));
    // The command is called directly, past the disabled menu entry: it has to refuse by itself and
    // store nothing.
    EXPECT_FALSE(window.saveCommand());
    EXPECT_TRUE(storedPregnancies(windowPerson).empty());

    // Moving the last period 40 days back puts the record date after it, and that alone turns Save
    // on.
    window.txtSAT->setDate(today.addDays(-40));
    ASSERT_TRUE(window.commandEnabled(QStringLiteral("mnukaydet")));
    ASSERT_TRUE(window.saveCommand());

    EXPECT_EQ(storedPregnancies(windowPerson), std::vector<qint64>{1});
    // One save has to write both the table row and the index entry. Save then goes off again, as
    // no change is waiting.
    EXPECT_EQ(visitNumbers(pregnancies), QStringLiteral("1;"));
    EXPECT_FALSE(window.commandEnabled(QStringLiteral("mnukaydet")));
}

TEST_F(PregnancyWindow, ChoosingAnotherPregnancySavesTheChangesWithoutAQuestion)
{
    const qint64 first =
        addPregnancy(windowPerson, {QDate(2023, 3, 1), QDate(2023, 2, 1), 1, QDate(2023, 11, 1)});
    addPregnancy(windowPerson, {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    FrmGravid& window = openGravid(windowPerson);
    // The window has opened on the pregnancy of 2024, so the text belongs to row 1 and is still
    // unsaved when row 0 is chosen.
    typeInto(window.txtsigara, QStringLiteral("10 a day"));

    // No message box is answered: none may be asked.
    window.Lstgebelikler->setCurrentRow(0);

    EXPECT_EQ(window.txtnumaraGebe->text(), QString::number(first));
    // Coming back loads the pregnancy again, so the text found now was stored when the row was
    // left.
    window.Lstgebelikler->setCurrentRow(1);
    EXPECT_EQ(window.txtsigara->text(), QStringLiteral("10 a day"));
}

TEST_F(PregnancyWindow, TheRhWarningColoursTheMothersBloodGroup)
{
    FrmGravid& window = openGravid(windowPerson);
    // An Rh positive group entered here against the mother's Rh negative one gives the warning
    // colour; an Rh negative one puts the label back to blue.
    typeInto(window.ComKanGrubu, QStringLiteral("AB Rh(+)"));
    EXPECT_EQ(window.Lkangr->palette().color(QPalette::WindowText), QColor(192, 64, 0));
    typeInto(window.ComKanGrubu, QStringLiteral("A Rh(-)"));
    EXPECT_EQ(window.Lkangr->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(PregnancyWindow, DeletingAPregnancyDeletesItsOwnControlVisitsOnly)
{
    // An older pregnancy never given an outcome, and the later one: the older one's dates
    // reach up to today and so over the later one's control visits.
    const qint64 older = addPregnancy(windowPerson, {QDate(2023, 2, 1), QDate(2023, 1, 1)});
    const qint64 later = addPregnancy(windowPerson, {QDate(2024, 2, 1), QDate(2024, 1, 10)});
    const qint64 olderControl = addControl(windowPerson, QDate(2023, 3, 1), QStringLiteral("older"));
    const qint64 laterControl = addControl(windowPerson, QDate(2024, 3, 1), QStringLiteral("later"));
    FrmGravid& window = openGravid(windowPerson);
    window.Lstgebelikler->setCurrentRow(0);
    ASSERT_EQ(window.txtnumaraGebe->text(), QString::number(older));
    // Both controls appear in the older pregnancy's grid, although one belongs to the later
    // pregnancy. Deleting whatever the grid lists would therefore take a foreign visit along.
    ASSERT_EQ(recordkit::childNumbers(*window.MSGrid1).size(), 2u)
        << "the older pregnancy's grid reaches today";

    QString asked;
    // The answer has to be in place before the menu entry is triggered, because the question comes
    // up inside that call. Its text is kept to check which pregnancy it names.
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return ui::vbYes;
    });
    window.menuItem(QStringLiteral("mnusil"))->trigger();

    // The question names the pregnancy by its record date, 1 February 2023, and not by the last
    // period, 1 January.
    EXPECT_TRUE(asked.endsWith(QStringLiteral("01.02.2023")));
    EXPECT_EQ(storedPregnancies(windowPerson), std::vector<qint64>{later});
    EXPECT_EQ(storedControls(windowPerson), std::vector<qint64>{laterControl});
    // The indexes must follow the tables: each keeps the later record's number and loses the older
    // one's.
    EXPECT_EQ(visitNumbers(controls), QString::number(laterControl) + u';');
    EXPECT_EQ(visitNumbers(pregnancies), QString::number(later) + u';');
    // If both controls had the same number, the check of the controls left could not tell which of
    // them was deleted.
    EXPECT_NE(olderControl, laterControl);
    // The window goes on to the pregnancy left, still followed.
    EXPECT_EQ(window.txtnumaraGebe->text(), QString::number(later));
}

TEST_F(PregnancyWindow, DeletingTheOnlyPregnancyDeletesItsIndexRows)
{
    addPregnancy(windowPerson, {QDate(2024, 2, 1), QDate(2024, 1, 10)});
    addControl(windowPerson, QDate(2024, 3, 1), QStringLiteral("only"));
    FrmGravid& window = openGravid(windowPerson);
    ui::testing::answerMessageBox(ui::vbYes);

    window.menuItem(QStringLiteral("mnusil"))->trigger();

    EXPECT_TRUE(storedPregnancies(windowPerson).empty());
    EXPECT_TRUE(storedControls(windowPerson).empty());
    // With the last record gone the index entry itself has to go; an entry left behind with empty
    // text would still have a value and fail here.
    EXPECT_FALSE(visitNumbers(pregnancies).has_value());
    EXPECT_FALSE(visitNumbers(controls).has_value());
    EXPECT_TRUE(window.txtnumaraGebe->text().isEmpty());
    EXPECT_FALSE(window.commandEnabled(QStringLiteral("mnudöküm")));
}

TEST_F(PregnancyWindow, SavingRebuildsThePregnancyIndexFromTheTable)
{
    // Another workstation saved a pregnancy this window's list does not show.
    FrmGravid& window = openGravid(windowPerson);
    // The row is added after the window has opened, so the window's list cannot know of it. An
    // index built from that list would lose this pregnancy.
    const qint64 elsewhere =
        addPregnancy(windowPerson, {QDate(2022, 3, 1), QDate(2022, 2, 1), 1, QDate(2022, 11, 1)});
    window.txtSAT->setDate(today.addDays(-30));
    typeInto(window.txtilaç, QStringLiteral("folic acid"));

    ASSERT_TRUE(window.saveCommand());

    // The index holds both numbers, the foreign one first, although this window saved just its
    // own.
    EXPECT_EQ(visitNumbers(pregnancies),
              QString::number(elsewhere) + u';' + window.txtnumaraGebe->text() + u';');
}

TEST_F(PregnancyWindow, ClosingKeepsTheSizeUnderThePregnancyWindowsOwnNames)
{
    FrmGravid& window = openGravid(windowPerson);
    FrmControl& control = ui::Windows::get<FrmControl>();
    // The control-visit window is used and unloaded too, so that any size it might store is in the
    // settings before they are read.
    window.prepareControl(control, -1);
    ui::unload(&control);
    ui::unload(&window);

    // The default is an empty text, so an empty result means that nothing was stored under the
    // name.
    const auto stored = [](const char* name) {
        return registry::GetSetting(QStringLiteral("Corvane"), section, section + QString::fromUtf8(name),
                                    QString());
    };
    EXPECT_FALSE(stored("Grv Width").isEmpty());
    EXPECT_EQ(stored("Grv WindowState"), QStringLiteral("0"));
    // The control-visit window keeps no size, and never the examination window's.
    EXPECT_TRUE(stored(" Width").isEmpty());
}

TEST_F(PregnancyWindow, DeletingAPregnancyAnotherWorkstationDeletedIsReported)
{
    const qint64 gone = addPregnancy(windowPerson, {QDate(2024, 2, 1), QDate(2024, 1, 10)});
    const qint64 control = addControl(windowPerson, QDate(2024, 3, 1), QStringLiteral("kept"));
    FrmGravid& window = openGravid(windowPerson);
    ASSERT_EQ(window.txtnumaraGebe->text(), QString::number(gone));
    // Another workstation deletes the pregnancy, then the user deletes it here.
    dbCorvane.Execute(QStringLiteral("DELETE FROM \"Gravid\" WHERE \"Count\" = ?"), {dao::Value(gone)});
    // Each box adds its text to the list, so comparing the whole list also proves that no question
    // came before the report.
    QStringList told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told << box.text;
        return ui::vbOK;
    });

    window.menuItem(QStringLiteral("mnusil"))->trigger();

    EXPECT_EQ(told,
              QStringList{QStringLiteral(
                  "Bu kayıt bu arada başka bir bilgisayarda silinmiş ya da başka bir hastaya verilmiş.")});
    EXPECT_EQ(window.Lstgebelikler->count(), 0);
    // The control visit stays, unlike in a normal deletion: when the pregnancy's own row is
    // missing, nothing else may be deleted in its name.
    EXPECT_EQ(storedControls(windowPerson), std::vector<qint64>{control});
}

// The expected delivery date shows while the record date lies at most 330 days after the last
// period; a pregnancy recorded later than that shows none.
TEST_F(PregnancyWindow, ShowsNoExpectedDeliveryDatePast330Days)
{
    // With this period, 330 days lead to 26 April 2024, where the date still shows, and 331 days
    // to 27 April, where it does not.
    const QDate period(2023, 6, 1);
    // Each length has its own mother, so the window opens on the one pregnancy under test and the
    // first case cannot affect the second.
    for (const auto& [mother, days] : {std::pair{QStringLiteral("Ece Tan"), 330}, std::pair{QStringLiteral("Ece Kar"), 331}}) {
        const qint64 number = addPregnancy(mother, {period.addDays(days), period});
        FrmGravid& window = openGravid(mother);
        ASSERT_EQ(window.txtnumaraGebe->text(), QString::number(number));
        EXPECT_EQ(window.LblBDT->isHidden(), days > 330) << days;
        // The text must be empty as well as hidden, so that no stale date is left in the label.
        EXPECT_EQ(window.LblBDT->text().isEmpty(), days > 330) << days;
        // The window is unloaded so that the next mother's turn starts with a newly opened one.
        ui::unload(&window);
    }
}

} // namespace
