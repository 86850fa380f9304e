// The daily-examinations list: the persons examined on the picked day in the current
// speciality, in the order the examinations were recorded.

#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "services/ChangeSnapshots.h"
#include "services/gunlukhastalistesi.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

using mainwindowtest::listed;

// Fixture for the list's tests: each starts from a loaded main window with speciality 1 and 10
// March 2026 picked, records examinations, fills Liste through gunlukhastalistesi or the window's
// own controls, and reads the rows back with listed.
class DailyList : public testing::Test {
protected:
    void SetUp() override
    {
        main = &mainwindowtest::startMainWindow();
        bransturu = 1;
        // A changed date fills the list at once, and the list keeps to the current speciality, so
        // bransturu is set first.
        main->txttarih->setDate(day);
    }

    // Borrowed from startMainWindow, which returns a reference; the fixture never deletes it. Null
    // until SetUp has run.
    FrmMain* main = nullptr;
    const QDate day{2026, 3, 10};
};

TEST_F(DailyList, AnEmptyTableGivesTheColumnTitleAlone)
{
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    EXPECT_EQ(main->Liste->ItemCount(), 0);
    ASSERT_EQ(main->Liste->ColumnHeaderCount(), 1);
    EXPECT_EQ(main->Liste->ColumnHeaderText(0), QStringLiteral("İsim"));

    // The title follows the language in force when the list is filled, so the second fill comes
    // after the switch. The count of 1 afterwards shows that filling again replaces the column
    // instead of adding a second.
    servicestest::useLanguage(QStringLiteral("en"));
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    ASSERT_EQ(main->Liste->ColumnHeaderCount(), 1);
    EXPECT_EQ(main->Liste->ColumnHeaderText(0), QStringLiteral("Name"));
}

TEST_F(DailyList, TheDaysExaminationsOfTheSpecialityInRecordOrder)
{
    // The first argument is the record number, given out of order on purpose. Numbers 3 and 5 drop
    // out by speciality and day; 2, 4, 6 and 7 remain, giving Mehmet, Zeynep, Can, Zeynep: neither
    // the order of insertion nor the alphabet, and a person examined twice keeps both rows.
    addExamination(4, QStringLiteral("Zeynep"), day, 1);
    addExamination(2, QStringLiteral("Mehmet"), day, 1);
    addExamination(3, QStringLiteral("Ahmet"), day, 2);          // another speciality
    addExamination(5, QStringLiteral("Ali"), day.addDays(1), 1); // another day
    addExamination(7, QStringLiteral("Zeynep"), day, 1);         // listed again
    addExamination(6, QStringLiteral("Can"), day, 1);

    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    EXPECT_EQ(listed(*main->Liste), (QStringList{u"Mehmet"_s, u"Zeynep"_s, u"Can"_s, u"Zeynep"_s}));
    // The expected width follows the list's own: a list 200 wide gives 200 * 15 - 100 = 2900.
    EXPECT_EQ(main->Liste->ColumnHeaderWidth(0), main->Liste->width() * 15 - 100);
}

TEST_F(DailyList, ListsAgainForAnotherDayAndForExaminationsAddedMeanwhile)
{
    addExamination(1, QStringLiteral("Mehmet"), day, 1);
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    EXPECT_EQ(listed(*main->Liste), QStringList{u"Mehmet"_s});

    addExamination(2, QStringLiteral("Ayşe"), day, 1);
    addExamination(3, QStringLiteral("Ali"), day.addDays(1), 1);
    // Mehmet is already listed from the first fill; he must appear once, so a fill has to clear
    // the old rows.
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    EXPECT_EQ(listed(*main->Liste), (QStringList{u"Mehmet"_s, u"Ayşe"_s}));

    main->txttarih->setDate(day.addDays(1));
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    EXPECT_EQ(listed(*main->Liste), QStringList{u"Ali"_s});
}

// The user picks another day in the panel: the list follows at once; the refresh button shows
// the examinations recorded meanwhile (at this or another workstation).
TEST_F(DailyList, ThePickerAndTheRefreshButtonListAgain)
{
    addExamination(1, QStringLiteral("Mehmet"), day, 1);
    addExamination(2, QStringLiteral("Ali"), day.addDays(1), 1);
    main->txttarih->setDate(day.addDays(1));
    // No direct call to gunlukhastalistesi here: the date change alone must have filled the list.
    EXPECT_EQ(listed(*main->Liste), QStringList{u"Ali"_s});

    // Recorded after the list was filled and with the date left as it is, so only the button's
    // click can bring this row in.
    addExamination(3, QStringLiteral("Ayşe"), day.addDays(1), 1);
    QTest::mouseClick(main->btnguncel, Qt::LeftButton);
    EXPECT_EQ(listed(*main->Liste), (QStringList{u"Ali"_s, u"Ayşe"_s}));
}

class DailyListOpening : public DailyList {
protected:
    void SetUp() override
    {
        // The base SetUp assigns main, which the next lines use.
        DailyList::SetUp();
        ui::show(main);
        main->Pexam->show();
    }

    // The user double-clicks the list at the row (or, without a row, in its empty part).
    void doubleClick(controls::ListItem* row)
    {
        QWidget* area = main->Liste->viewport();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport, not the
        // list. Without a row it lands 5 pixels in from the left and bottom edges, at (5, 195) for
        // a height of 200, which is empty only while the rows are few.
        const QPoint place = row ? main->Liste->visualItemRect(row).center() : QPoint(5, area->height() - 5);
        QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, place);
    }
};

TEST_F(DailyListOpening, ADoubleClickedNameBecomesTheCurrentPersonWithSaveOff)
{
    // The mother's name stands only on the card, so seeing it later proves the card was loaded and
    // not just the name copied from the row.
    addPerson(QStringLiteral("Mehmet Yılmaz"), {{"Mothers Name", dao::Value(QStringLiteral("Ayşe"))}});
    addExamination(1, QStringLiteral("Mehmet Yılmaz"), day, 1);
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    // Enabled beforehand, so that finding it disabled at the end is the work of the opening.
    main->menuItem(QStringLiteral("mnukaydet"))->setEnabled(true);

    doubleClick(main->Liste->ListItems(1));
    EXPECT_EQ(hastaadi, QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(main->TxtAnaAdı->text(), QStringLiteral("Ayşe"));
    EXPECT_FALSE(cardChanged(*main)) << "the loaded card is its own snapshot";
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnukaydet"))->isEnabled());
}

TEST_F(DailyListOpening, WithoutAChosenRowNothingHappens)
{
    addExamination(1, QStringLiteral("Mehmet"), day, 1);
    gunlukhastalistesi(*main->Liste, main->txttarih->date());
    // One row is listed but none is selected; the marker texts below differ from its name, so a
    // row opened by mistake would show.
    main->Liste->setSelectedItem(nullptr);
    hastaadi = QStringLiteral("önceki");
    main->Txtİsim->setText(QStringLiteral("önceki"));

    doubleClick(nullptr);
    EXPECT_EQ(hastaadi, QStringLiteral("önceki"));
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("önceki"));
}

} // namespace
