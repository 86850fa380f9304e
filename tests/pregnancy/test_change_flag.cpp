// The pregnancy window's own change tracking: the snapshot of its values, the hidden change
// flag `GebeKay` that Save, the control grid and the outcome list follow, the baby's name that
// counts as any other value, and the record dates that follow the pregnancy's rules alone.

#include "PregnancyFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace pregnancytest;
using namespace Qt::StringLiterals;

namespace {

const QString flagPerson = u"Selin Tan"_s;
using testclock::today;

class ChangeFlag : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(flagPerson, u"A Rh(+)"_s);
    }

    static bool saveOn(const FrmGravid& window) { return window.commandEnabled(u"mnukaydet"_s); }
};

// The baby's name is stored with the pregnancy: its change alone sets the flag and Save, and
// taking it back clears them.
TEST_F(ChangeFlag, ChangingOnlyTheBabysNameTurnsSaveOn)
{
    addPregnancy(flagPerson, {QDate(2023, 3, 1), QDate(2023, 2, 1), 1, QDate(2023, 11, 8)});
    FrmGravid& window = openGravid(flagPerson);
    window.Lstgebelikler->setCurrentRow(0);
    ASSERT_FALSE(window.txtbebekadı->isHidden());

    typeInto(window.txtbebekadı, u"Ada"_s);
    EXPECT_TRUE(saveOn(window));
    EXPECT_EQ(window.GebeKay->text(), u"1"_s);
    typeInto(window.txtbebekadı, QString());
    EXPECT_FALSE(saveOn(window));
    EXPECT_EQ(window.GebeKay->text(), u"0"_s);
}

TEST_F(ChangeFlag, TheConsanguinityBoxIsPartOfTheSnapshot)
{
    addPregnancy(flagPerson, {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    FrmGravid& window = openGravid(flagPerson);
    ASSERT_FALSE(saveOn(window));

    // Ticked without a degree typed yet: the box alone is a change.
    window.Chkakrabaevliliği->setChecked(true);
    EXPECT_TRUE(saveOn(window));
    window.Chkakrabaevliliği->setChecked(false);
    EXPECT_FALSE(saveOn(window));
}

TEST_F(ChangeFlag, SaveAndTheControlGridFollowTheHiddenFlag)
{
    FrmGravid& window = openGravid(flagPerson);
    // A blank pregnancy: both dates today, nothing to save, no control visits yet.
    EXPECT_EQ(window.GebeKay->text(), u"0"_s);
    EXPECT_TRUE(window.MSGrid1->isHidden());
    EXPECT_FALSE(window.ButKontrol->isEnabled());

    window.txtSAT->setDate(today.addDays(-50));
    EXPECT_EQ(window.GebeKay->text(), u"1"_s);
    EXPECT_TRUE(saveOn(window));
    EXPECT_FALSE(window.MSGrid1->isHidden());
    EXPECT_TRUE(window.ButKontrol->isEnabled());
    EXPECT_TRUE(window.ComGebeliksonu->isEnabled());

    // Undoing the change brings the flag back to "0", and the equal dates close the grid.
    window.txtSAT->setDate(today);
    EXPECT_EQ(window.GebeKay->text(), u"0"_s);
    EXPECT_FALSE(saveOn(window));
    EXPECT_TRUE(window.MSGrid1->isHidden());
    EXPECT_FALSE(window.ComGebeliksonu->isEnabled());
}

TEST_F(ChangeFlag, SavingANewPregnancyLeavesDeletePrintAndTheListChoiceForLater)
{
    addPregnancy(flagPerson, {QDate(2022, 3, 1), QDate(2022, 2, 1), 1, QDate(2022, 11, 1)});
    FrmGravid& window = openGravid(flagPerson);
    window.txtSAT->setDate(today.addDays(-30));
    typeInto(window.TxtAlkol, u"none"_s);

    window.menuItem(u"mnukaydet"_s)->trigger();

    EXPECT_EQ(storedPregnancies(flagPerson).size(), 2u);
    EXPECT_FALSE(window.txtnumaraGebe->text().isEmpty());
    EXPECT_EQ(window.GebeKay->text(), u"0"_s);
    EXPECT_TRUE(window.Lstgebelikler->selectedItems().isEmpty());
    EXPECT_FALSE(window.commandEnabled(u"mnusil"_s));
    EXPECT_FALSE(window.commandEnabled(u"mnuyazdır"_s));
    EXPECT_FALSE(window.commandEnabled(u"mnuonizleme"_s));

    // Chosen from the list, the saved pregnancy offers them.
    window.Lstgebelikler->setCurrentRow(1);
    EXPECT_TRUE(window.commandEnabled(u"mnusil"_s));
    EXPECT_TRUE(window.commandEnabled(u"mnuyazdır"_s));
}

TEST_F(ChangeFlag, ARecordDateAfterTodayIsNoWrongDateForThePregnancy)
{
    FrmGravid& window = openGravid(flagPerson);
    window.txtSAT->setDate(today.addDays(-20));
    // No message box is answered: none may be shown, and the date stays as typed.
    window.txttarih->setDate(today.addDays(3));
    leave(window.txttarih);

    EXPECT_EQ(window.txttarih->date(), today.addDays(3));
    ASSERT_TRUE(saveOn(window));
    window.menuItem(u"mnukaydet"_s)->trigger();
    EXPECT_EQ(storedPregnancies(flagPerson).size(), 1u);
}

TEST_F(ChangeFlag, LeavingTheRecordDateOnAnotherPregnancysDateOpensIt)
{
    const qint64 first =
        addPregnancy(flagPerson, {QDate(2022, 3, 1), QDate(2022, 2, 1), 1, QDate(2022, 11, 1)});
    addPregnancy(flagPerson, {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    FrmGravid& window = openGravid(flagPerson);

    window.txttarih->setDate(QDate(2022, 3, 1));
    leave(window.txttarih);

    EXPECT_EQ(window.txtnumaraGebe->text(), QString::number(first));
    EXPECT_EQ(window.Lstgebelikler->currentRow(), 0);
}

TEST_F(ChangeFlag, AControlUpToAFutureOutcomeDateIsAcceptedWithoutTheTodayRule)
{
    // The outcome was entered ahead of its day: the pregnancy's controls reach up to it.
    addPregnancy(flagPerson, {QDate(2024, 3, 1), QDate(2024, 2, 1), 1, today.addDays(20)});
    FrmGravid& window = openGravid(flagPerson);
    window.Lstgebelikler->setCurrentRow(0);
    ASSERT_EQ(window.txtOptarih->date(), today.addDays(20));
    FrmControl& control = ui::Windows::get<FrmControl>();
    window.prepareControl(control, -1);

    control.txttarih->setDate(today.addDays(5));
    leave(control.txttarih);

    EXPECT_EQ(control.txttarih->date(), today.addDays(5));
    EXPECT_EQ(control.lblgebelikhaftasi->text(), QString::number(QDate(2024, 2, 1).daysTo(today.addDays(5)) / 7));
    typeInto(control.txtşikayet, u"check-up"_s);
    control.ButTamam->click();
    EXPECT_EQ(storedControls(flagPerson).size(), 1u);
    // Handed back through the pregnancy's list position, which rebuilt the grid.
    EXPECT_EQ(window.Gebeno->text(), u"0"_s);
    EXPECT_EQ(window.MSGrid1->rowCount(), 2);
}

TEST_F(ChangeFlag, AControlDateOutsideThePregnancyIsToldAndLeftAsTyped)
{
    addPregnancy(flagPerson, {QDate(2024, 3, 20), QDate(2024, 3, 1)});
    FrmGravid& window = openGravid(flagPerson);
    FrmControl& control = ui::Windows::get<FrmControl>();
    window.prepareControl(control, -1);
    control.txttarih->setDate(QDate(2024, 4, 1));
    leave(control.txttarih);
    const QString week = control.lblgebelikhaftasi->text();
    QStringList told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told << box.text;
        return ui::vbOK;
    });

    control.txttarih->setDate(QDate(2024, 3, 1));
    leave(control.txttarih);

    EXPECT_EQ(told, QStringList{u" Kontrol için geçersiz tarih girildi."_s});
    // Nothing else changes: the date stays for the user to mend, the week as it was.
    EXPECT_EQ(control.txttarih->date(), QDate(2024, 3, 1));
    EXPECT_EQ(control.lblgebelikhaftasi->text(), week);
    ui::unload(&control);
}

TEST_F(ChangeFlag, PrintingShowsThePregnancyAsItStandsWithoutSavingIt)
{
    const qint64 shown = addPregnancy(flagPerson, {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    auto recording = std::make_unique<printing::RecordingSurface>();
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    FrmGravid& window = openGravid(flagPerson);
    typeInto(window.TxtAlkol, u"wine"_s);
    ASSERT_TRUE(saveOn(window));

    window.menuItem(u"mnuyazdır"_s)->trigger();

    EXPECT_TRUE(printer.texts().join(QString()).contains(u"wine"_s));
    dao::Recordset stored = dbCorvane.OpenRecordset(u"SELECT \"Alchol\" FROM \"Gravid\" WHERE \"Count\" = ?"_s,
                                                    {dao::Value(shown)});
    ASSERT_FALSE(stored.AtEOF());
    EXPECT_TRUE(stored.Fields(0).toString().isEmpty());
    EXPECT_TRUE(saveOn(window)) << "the change is still to be saved";
}

TEST_F(ChangeFlag, APersonWithControlVisitsHasTheGridOnABlankPregnancy)
{
    addPregnancy(flagPerson, {QDate(2023, 3, 1), QDate(2023, 2, 1), 2, QDate(2023, 4, 1)});
    addControl(flagPerson, QDate(2023, 3, 10), u"spotting"_s);

    FrmGravid& window = openGravid(flagPerson);

    ASSERT_TRUE(window.txtnumaraGebe->text().isEmpty());
    EXPECT_FALSE(window.MSGrid1->isHidden());
    EXPECT_TRUE(window.ButKontrol->isEnabled());
    EXPECT_EQ(window.MSGrid1->rowCount(), 1) << "the blank dates list no control";
}

TEST_F(ChangeFlag, TheControlWindowOffersPreviewAndPrintOnceAFindingIsTyped)
{
    addPregnancy(flagPerson, {QDate(2024, 3, 20), QDate(2024, 3, 1)});
    FrmGravid& window = openGravid(flagPerson);
    FrmControl& control = ui::Windows::get<FrmControl>();
    window.prepareControl(control, -1);
    ASSERT_FALSE(control.commandEnabled(u"mnuyazdir"_s));

    typeInto(control.txtöneri, u"rest"_s);

    EXPECT_TRUE(control.commandEnabled(u"mnuyazdir"_s));
    EXPECT_TRUE(control.commandEnabled(u"mnuonizleme"_s));
    typeInto(control.txtöneri, QString());
    EXPECT_FALSE(control.commandEnabled(u"mnuyazdir"_s));
    ui::unload(&control);
}

} // namespace
