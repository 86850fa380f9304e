// The control-visit window over the pregnancy window: a new control saved from the button, a
// stored one opened from the grid, the date rule on every way to a save, the person's
// "Cont\" row rebuilt from the table, deleting, and the fee of another person never taken.

#include "PregnancyFixture.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "recordkit/ChildGrid.h"
#include "support/TestToday.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace pregnancytest;

namespace {

const QString visitPerson = QStringLiteral("Zeynep Ak");
using testclock::today;
const QDate visitLastPeriod(2024, 3, 1);
const QString visitControls = section + QStringLiteral("Cont\\") + visitPerson;

class ControlVisits : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(visitPerson);
        pregnancy_ = addPregnancy(visitPerson, {QDate(2024, 3, 20), visitLastPeriod});
    }

    qint64 pregnancy_ = 0;
};

TEST_F(ControlVisits, ANewControlIsSavedAndTheGridAndTheIndexRowAreRebuiltFromTheTable)
{
    FrmGravid& window = openGravid(visitPerson);
    // Another workstation stored a control of this person meanwhile, not yet in the index.
    const qint64 elsewhere =
        addControl(visitPerson, QDate(2024, 4, 2), QStringLiteral("from the other desk"), false);
    QString caption;
    ui::testing::answerModal<FrmControl>([&caption](FrmControl& control) {
        caption = control.windowTitle();
        control.txttarih->setDate(QDate(2024, 5, 10));
        typeInto(control.txtşikayet, QStringLiteral("back pain"));
        typeInto(control.txtöneri, QStringLiteral("rest"));
        control.ButTamam->click();
    });

    window.ButKontrol->click();

    EXPECT_EQ(caption, QStringLiteral("1. kontrol"));
    ASSERT_EQ(storedControls(visitPerson).size(), 2u);
    const qint64 saved = storedControls(visitPerson).back();
    EXPECT_EQ(visitNumbers(visitControls), QString::number(elsewhere) + u';' + QString::number(saved) + u';');
    // Both controls lie in the pregnancy: the grid lists them in date order with their weeks.
    ASSERT_EQ(window.MSGrid1->rowCount(), 3);
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 0, 3), QStringLiteral("from the other desk"));
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 1, 1), QStringLiteral("10.05.2024"));
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 1, 2), QStringLiteral("10"));
    EXPECT_EQ(recordkit::childCell(*window.MSGrid1, 1, 6), QStringLiteral("rest"));
    EXPECT_FALSE(ui::Windows::isLoaded<FrmControl>());
}

TEST_F(ControlVisits, TheDateRuleHoldsWhenOkIsPressedWithoutLeavingTheDate)
{
    FrmGravid& window = openGravid(visitPerson);
    QStringList told;
    ui::testing::answerModal<FrmControl>([&told](FrmControl& control) {
        // The date of the period itself, never left: OK must still refuse it.
        control.txttarih->setDate(visitLastPeriod);
        typeInto(control.txtşikayet, QStringLiteral("headache"));
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
            told << box.text;
            return ui::vbOK;
        });
        control.ButTamam->click();
        EXPECT_TRUE(ui::Windows::isLoaded<FrmControl>()) << "the typed control is kept";
        control.Butİptal->click();
    });

    window.ButKontrol->click();

    EXPECT_EQ(told, QStringList{QStringLiteral(" Kontrol için geçersiz tarih girildi.")});
    EXPECT_TRUE(storedControls(visitPerson).empty());
}

TEST_F(ControlVisits, ADateAfterTheEndOfThePregnancyIsRefusedWhenTheDateIsLeft)
{
    FrmGravid& window = openGravid(visitPerson);
    FrmControl& control = ui::Windows::get<FrmControl>();
    window.prepareControl(control, -1);
    ui::testing::answerMessageBox(ui::vbOK);
    control.txttarih->setDate(today.addDays(1));
    leave(control.txttarih);
    EXPECT_EQ(control.txttarih->date(), today.addDays(1)) << "the refused date stays for the user to mend";
    control.txttarih->setDate(QDate(2024, 3, 2));
    leave(control.txttarih);
    EXPECT_EQ(control.lblgebelikhaftasi->text(), QStringLiteral("0"));
    control.txttarih->setDate(QDate(2024, 3, 8));
    leave(control.txttarih);
    EXPECT_EQ(control.lblgebelikhaftasi->text(), QStringLiteral("1"));
    ui::unload(&control);
}

TEST_F(ControlVisits, AStoredControlOpensFromTheGridAndCanBeDeleted)
{
    const qint64 first = addControl(visitPerson, QDate(2024, 4, 1), QStringLiteral("first"));
    const qint64 second = addControl(visitPerson, QDate(2024, 5, 1), QStringLiteral("second"));
    FrmGravid& window = openGravid(visitPerson);
    window.MSGrid1->setCurrentCell(0, 0);
    QString shown;
    ui::testing::answerModal<FrmControl>([&](FrmControl& control) {
        shown = control.txtşikayet->toPlainText();
        EXPECT_EQ(control.windowTitle(), QStringLiteral("1. kontrol"));
        EXPECT_EQ(control.txtnumara->text(), QString::number(first));
        EXPECT_TRUE(control.ButSil->isEnabled());
        ui::testing::answerMessageBox(ui::vbYes);
        control.ButSil->click();
    });

    window.MSGrid1_DblClick();

    EXPECT_EQ(shown, QStringLiteral("first"));
    EXPECT_EQ(storedControls(visitPerson), std::vector<qint64>{second});
    EXPECT_EQ(visitNumbers(visitControls), QString::number(second) + u';');
    EXPECT_EQ(recordkit::childNumbers(*window.MSGrid1), std::vector<qint64>{second});
}

// What the user typed is saved whichever box it went into: a control of a date and a fee alone
// is one, and a control of nothing typed is none.
TEST_F(ControlVisits, AControlOfADateAndAFeeAloneIsSavedOneOfNothingTypedIsNot)
{
    FrmGravid& window = openGravid(visitPerson);
    ui::testing::answerModal<FrmControl>([](FrmControl& control) { control.ButTamam->click(); });
    window.ButKontrol->click();
    EXPECT_TRUE(storedControls(visitPerson).empty());
    ui::testing::answerModal<FrmControl>([](FrmControl& control) {
        control.txttarih->setDate(QDate(2024, 5, 10));
        typeInto(control.txtücret, QStringLiteral("100"));
        control.ButTamam->click();
    });
    window.ButKontrol->click();
    EXPECT_EQ(storedControls(visitPerson).size(), 1u);
}

TEST_F(ControlVisits, AFeeLeftFromAnotherPersonIsNotTakenAfterACancel)
{
    // The fee window confirmed a fee for the person before; then another person is opened.
    girilenucret = QStringLiteral("75,00");
    feeConfirmed = true;
    loadMain(QStringLiteral("Derya Su"));
    addPregnancy(QStringLiteral("Derya Su"), {QDate(2024, 3, 20), visitLastPeriod});
    FrmGravid& window = openGravid(QStringLiteral("Derya Su"));
    FrmControl& control = ui::Windows::get<FrmControl>();
    window.prepareControl(control, -1);
    EXPECT_TRUE(girilenucret.isEmpty());

    // The user types a fee, opens the fee window and cancels it.
    typeInto(control.txtücret, QStringLiteral("20,00"));
    control.takeFee();

    EXPECT_EQ(control.txtücret->text(), QStringLiteral("20,00"));
    ui::unload(&control);
}

} // namespace
