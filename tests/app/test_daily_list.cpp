// The daily-examinations list: the persons examined on the picked day in the current
// speciality, in the order the examinations were recorded.

#include "AppTestSupport.h"
#include "ServicesFixture.h"
#include "app/GunlukHastaListesi.h"
#include "app/ProgramVariables.h"
#include "mainwindow/FrmMain.h"

#include <QDateEdit>
#include <gtest/gtest.h>

using namespace servicestest;

namespace {

// List items are counted from 1 up to and including ItemCount(), while the column headers are
// counted from 0.
QStringList listed(controls::ListView& list)
{
    QStringList names;
    for (int i = 1; i <= list.ItemCount(); ++i)
        names << list.ListItems(i)->Text();
    return names;
}

// SetUp() fixes the two things the list is chosen by, the speciality in the global `bransturu` and
// the day in the main window's date box. The tests add examinations and call gunlukhastalistesi(),
// which fills `Liste` from them.
class DailyList : public testing::Test {
protected:
    void SetUp() override
    {
        main = &loadMainWindow();
        bransturu = 1;
        main->txttarih->setDate(day);
    }

    FrmMain* main = nullptr;
    const QDate day{2026, 3, 10};
};

TEST_F(DailyList, AnEmptyTableGivesTheColumnTitleAlone)
{
    gunlukhastalistesi(*main);
    EXPECT_EQ(main->Liste->ItemCount(), 0);
    ASSERT_EQ(main->Liste->ColumnHeaderCount(), 1);
    EXPECT_EQ(main->Liste->ColumnHeaderText(0), QStringLiteral("İsim"));

    apptest::useLanguage(QStringLiteral("en"));
    gunlukhastalistesi(*main);
    // Still one column after the second call: the title is replaced in the new language, not added
    // beside the old one.
    ASSERT_EQ(main->Liste->ColumnHeaderCount(), 1);
    EXPECT_EQ(main->Liste->ColumnHeaderText(0), QStringLiteral("Name"));
}

TEST_F(DailyList, TheDaysExaminationsOfTheSpecialityInRecordOrder)
{
    // The numbers are added out of order on purpose. Those that match are 2, 4, 6 and 7, which
    // gives Mehmet, Zeynep, Can, Zeynep; a person examined twice is listed twice.
    addExamination(4, QStringLiteral("Zeynep"), day, 1);
    addExamination(2, QStringLiteral("Mehmet"), day, 1);
    addExamination(3, QStringLiteral("Ahmet"), day, 2);          // another speciality
    addExamination(5, QStringLiteral("Ali"), day.addDays(1), 1); // another day
    addExamination(7, QStringLiteral("Zeynep"), day, 1);         // listed again
    addExamination(6, QStringLiteral("Can"), day, 1);

    gunlukhastalistesi(*main);
    EXPECT_EQ(listed(*main->Liste), (QStringList{"Mehmet", "Zeynep", "Can", "Zeynep"}));
    EXPECT_EQ(main->Liste->ColumnHeaderWidth(0), main->Liste->width() * 15 - 100);
}

TEST_F(DailyList, ListsAgainForAnotherDayAndForExaminationsAddedMeanwhile)
{
    addExamination(1, QStringLiteral("Mehmet"), day, 1);
    gunlukhastalistesi(*main);
    EXPECT_EQ(listed(*main->Liste), QStringList{"Mehmet"});

    addExamination(2, QStringLiteral("Ayşe"), day, 1);
    addExamination(3, QStringLiteral("Ali"), day.addDays(1), 1);
    gunlukhastalistesi(*main);
    // Two names, not three: each call empties the list before filling it.
    EXPECT_EQ(listed(*main->Liste), (QStringList{"Mehmet", "Ayşe"}));

    main->txttarih->setDate(day.addDays(1));
    gunlukhastalistesi(*main);
    EXPECT_EQ(listed(*main->Liste), QStringList{"Ali"});
}

} // namespace
