// The control-visit window over the pregnancy window: a new control saved from the button, a
// stored one opened from the grid, the date rule on every way to a save, the person's
// "Cont\" row rebuilt from the table, deleting, and the fee of another person never taken.

#include "PregnancyFixture.h"
#include "core/DatabaseHandles.h"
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
#include <QTest>
#include <gtest/gtest.h>

using namespace pregnancytest;
using namespace Qt::StringLiterals;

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

// After the control-visit window stored or deleted a control, the grid and the hidden list of
// the person's control numbers show what the pregnancy window opened afresh shows: the rows in
// date order with their ordinals, weeks and findings, the next row numbered after them, and
// what another workstation stored or deleted meanwhile.
struct GridFollowCase {
    const char* name;
    // What another workstation did first: stored a control the index does not list yet,
    // deleted the second control.
    bool otherDeskAdds = false;
    bool otherDeskDeletes = false;
    // The grid row opened (-1: the button's new control), and what is typed or done there.
    int row = -1;
    QDate date = {};
    QString complaint = {};
    bool remove = false;
    // The complaints the grid then lists, in its order.
    QString listed = {};
    // The pregnancy's last period typed anew in its window first (the weeks follow it).
    QDate lastPeriod = {};
};

void PrintTo(const GridFollowCase& step, std::ostream* out)
{
    *out << step.name;
}

// The grid's rows as shown (every cell, the row's number) and the window's numbers list.
QStringList shownControls(const FrmGravid& window)
{
    QStringList shown;
    for (int row = 0; row < window.MSGrid1->rowCount(); ++row) {
        QStringList cells{QString::number(recordkit::childRowNumber(*window.MSGrid1, row))};
        for (int column = 0; column < window.MSGrid1->columnCount(); ++column)
            cells << recordkit::childCell(*window.MSGrid1, row, column);
        shown << cells.join(u'|');
    }
    QStringList numbers;
    for (int entry = 0; entry < window.Lstkon->count(); ++entry)
        numbers << window.Lstkon->item(entry)->text();
    shown << u"numbers: "_s + numbers.join(u',');
    return shown;
}

class GridFollowsTheWrittenControl : public ControlVisits,
                                     public ::testing::WithParamInterface<GridFollowCase> {};

TEST_P(GridFollowsTheWrittenControl, AsTheWindowOpenedAfreshShowsIt)
{
    const GridFollowCase& step = GetParam();
    addControl(visitPerson, QDate(2024, 4, 1), u"first"_s);
    const qint64 second = addControl(visitPerson, QDate(2024, 5, 1), u"second"_s);
    addControl(visitPerson, QDate(2024, 6, 1), u"third"_s);
    // A control of the person before this pregnancy: listed in her numbers, in no grid row.
    addControl(visitPerson, QDate(2023, 12, 1), u"earlier"_s);
    FrmGravid& window = openGravid(visitPerson);
    ASSERT_EQ(window.MSGrid1->rowCount(), 4);
    if (step.otherDeskAdds)
        addControl(visitPerson, QDate(2024, 4, 20), u"from the other desk"_s, false);
    if (step.lastPeriod.isValid())
        window.txtSAT->setDate(step.lastPeriod);
    if (step.otherDeskDeletes)
        dbCorvane.Execute(u"DELETE FROM \"Gravid Control\" WHERE Count = ?"_s, {dao::Value(second)});
    ui::testing::answerModal<FrmControl>([&step](FrmControl& control) {
        if (step.date.isValid())
            control.txttarih->setDate(step.date);
        if (!step.complaint.isEmpty())
            typeInto(control.txtşikayet, step.complaint);
        if (step.remove) {
            ui::testing::answerMessageBox(ui::vbYes);
            control.ButSil->click();
        } else {
            control.ButTamam->click();
        }
    });

    if (step.row < 0) {
        window.ButKontrol->click();
    } else {
        window.MSGrid1->setFocus();
        window.MSGrid1->setCurrentCell(step.row, 0);
        QTest::keyClick(window.MSGrid1, Qt::Key_Return);
    }

    EXPECT_FALSE(ui::Windows::isLoaded<FrmControl>());
    QStringList complaints;
    for (int row = 0; row + 1 < window.MSGrid1->rowCount(); ++row)
        complaints << recordkit::childCell(*window.MSGrid1, row, 3);
    EXPECT_EQ(complaints.join(u','), step.listed);
    const QStringList followed = shownControls(window);
    ui::unload(&window);
    EXPECT_EQ(followed, shownControls(openGravid(visitPerson)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, GridFollowsTheWrittenControl, ::testing::Values(
    GridFollowCase{"NewestControl", false, false, -1, QDate(2024, 6, 10), u"newest"_s, false,
                   u"first,second,third,newest"_s},
    GridFollowCase{"ControlBeforeTheOthers", false, false, -1, QDate(2024, 3, 15), u"before them"_s, false,
                   u"before them,first,second,third"_s},
    GridFollowCase{"ControlBetweenOthers", false, false, -1, QDate(2024, 4, 15), u"between"_s, false,
                   u"first,between,second,third"_s},
    GridFollowCase{"ControlOnADayListedAlready", false, false, -1, QDate(2024, 5, 1), u"same day"_s, false,
                   u"first,second,same day,third"_s},
    GridFollowCase{"FindingOfAStoredControlChanged", false, false, 1, {}, u"changed"_s, false, u"first,changed,third"_s},
    GridFollowCase{"StoredControlMovedLater", false, false, 0, QDate(2024, 5, 20), {}, false, u"second,first,third"_s},
    GridFollowCase{"StoredControlMovedFirst", false, false, 2, QDate(2024, 3, 5), {}, false, u"third,first,second"_s},
    GridFollowCase{"FirstControlDeleted", false, false, 0, {}, {}, true, u"second,third"_s},
    GridFollowCase{"LastControlDeleted", false, false, 2, {}, {}, true, u"first,second"_s},
    GridFollowCase{"OtherDeskAddedMeanwhile", true, false, -1, QDate(2024, 6, 10), u"newest"_s, false,
                   u"first,from the other desk,second,third,newest"_s},
    GridFollowCase{"OtherDeskDeletedMeanwhile", false, true, -1, QDate(2024, 3, 15), u"before them"_s, false,
                   u"before them,first,third"_s},
    GridFollowCase{"OtherDeskBothThenADelete", true, true, 2, {}, {}, true, u"first,from the other desk"_s},
    GridFollowCase{"AfterTheLastPeriodChanged", false, false, -1, QDate(2024, 6, 10), u"newest"_s, false,
                   u"first,second,third,newest"_s, QDate(2024, 3, 8)}),
    [](const ::testing::TestParamInfo<GridFollowCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ControlVisits, DeletingThePersonsOnlyControlLeavesTheEmptyGrid)
{
    addControl(visitPerson, QDate(2024, 4, 1), u"only"_s);
    FrmGravid& window = openGravid(visitPerson);
    ASSERT_EQ(window.MSGrid1->rowCount(), 2);
    ui::testing::answerModal<FrmControl>([](FrmControl& control) {
        ui::testing::answerMessageBox(ui::vbYes);
        control.ButSil->click();
    });

    window.MSGrid1->setCurrentCell(0, 0);
    window.MSGrid1_DblClick();

    EXPECT_FALSE(visitNumbers(visitControls).has_value());
    EXPECT_EQ(shownControls(window), (QStringList{u"0|1||||||"_s, u"numbers: "_s}));
    // The grid keeps its place and the button; a new control is the first again.
    EXPECT_TRUE(window.ButKontrol->isEnabled());
    QString caption;
    ui::testing::answerModal<FrmControl>([&caption](FrmControl& control) {
        caption = control.windowTitle();
        control.Butİptal->click();
    });
    window.ButKontrol->click();
    EXPECT_EQ(caption, u"1. kontrol"_s);
}

} // namespace
