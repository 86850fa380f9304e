// The expected-births list: the pregnancies without an outcome by their last period, with
// the expected date, past dates in red; hidden persons left out while the lock is closed.

#include "PregnancyFixture.h"
#include "core/DatabaseHandles.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"
#include "pregnancy/frmsearchgrav.h"
#include "support/TestToday.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using namespace pregnancytest;

namespace {

using testclock::today;

// Each test starts from the same day and with a person loaded who has no pregnancy of her own, so
// the rows shown are those the test added, whoever is loaded in the main window.
class ExpectedBirthsList : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(QStringLiteral("Ayla Er"));
    }

    // Joins the date in column 0 and the name in column 1 with a space, in the grid's own row
    // order, so one comparison checks both content and sorting. Both cells must be set, since
    // item() returns null for a cell that never was.
    static QStringList rows(frmsearchgrav& list)
    {
        QStringList shown;
        for (int row = 0; row < list.msgrid1->rowCount(); ++row)
            shown << list.msgrid1->item(row, 0)->text() + u' ' + list.msgrid1->item(row, 1)->text();
        return shown;
    }

    // A person counts as hidden through an IDCard row whose Key is "¬". The pregnancy itself is
    // left untouched, so the list has to filter by that row.
    static void hide(const QString& name)
    {
        dbPersonal.Execute(QStringLiteral("INSERT INTO \"IDCard\" (\"Name\", \"Key\") VALUES (?, ?)"),
                           {dao::Value(name), dao::Value(QStringLiteral("¬"))});
    }
};

TEST_F(ExpectedBirthsList, ListsPregnanciesWithoutOutcomeEarliestFirstWithPastDatesInRed)
{
    // Added as March, January, February, so that the order of entry cannot pass for the sorted
    // one. 15.01.2023 plus 280 days gives 22.10.2023, the first row.
    addPregnancy(QStringLiteral("Mart Kadın"), {QDate(2023, 3, 20), QDate(2023, 3, 1)});
    addPregnancy(QStringLiteral("Ocak Kadın"), {QDate(2023, 1, 20), QDate(2023, 1, 15)});
    addPregnancy(QStringLiteral("Şubat Kadın"), {QDate(2023, 2, 25), QDate(2023, 2, 20)});
    // Were its outcome ignored, this one would head the list with 08.10.2023.
    addPregnancy(QStringLiteral("Doğurdu"), {QDate(2023, 1, 2), QDate(2023, 1, 1), 1, QDate(2023, 10, 1)});
    // A last period 280 days back puts the expected date on today itself, 15.06.2024, the edge
    // between past and coming dates.
    addPregnancy(QStringLiteral("Bugün"), {QDate(2023, 9, 20), today.addDays(-280)});

    frmsearchgrav& list = ui::Windows::get<frmsearchgrav>();

    EXPECT_EQ(rows(list),
              (QStringList{QStringLiteral("22.10.2023 Ocak Kadın"), QStringLiteral("27.11.2023 Şubat Kadın"),
                           QStringLiteral("06.12.2023 Mart Kadın"), QStringLiteral("15.06.2024 Bugün")}));
    EXPECT_EQ(list.msgrid1->item(0, 1)->foreground().color(), QColor(Qt::red));
    // Row 3 is due today, which does not yet count as past.
    EXPECT_NE(list.msgrid1->item(3, 0)->foreground().color(), QColor(Qt::red));
    ui::unload(&list);
}

TEST_F(ExpectedBirthsList, LeavesHiddenPersonsOutWhileTheLockIsClosed)
{
    addPregnancy(QStringLiteral("Gizli Kişi"), {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    addPregnancy(QStringLiteral("Açık Kişi"), {QDate(2024, 3, 2), QDate(2024, 2, 2)});
    hide(QStringLiteral("Gizli Kişi"));
    FrmMain& main = ui::Windows::get<FrmMain>();

    frmsearchgrav& closed = ui::Windows::get<frmsearchgrav>();
    EXPECT_EQ(rows(closed), QStringList{QStringLiteral("08.11.2024 Açık Kişi")});
    // Unloaded before the lock changes and fetched again after it, so that each check reads a list
    // filled under its own lock state.
    ui::unload(&closed);

    // The lock opened: the hidden person is listed too.
    main.tbToolBar->setButtonVisible(QStringLiteral("keyclose"), false);
    frmsearchgrav& open = ui::Windows::get<frmsearchgrav>();
    EXPECT_EQ(rows(open).size(), 2);
    ui::unload(&open);
}

// An outcome stored as "00" or "000" is code 0 as well: the pregnancy is still followed and
// listed. One stored without a last period has no expected date and is left out.
TEST_F(ExpectedBirthsList, OutcomeZeroInAnySpellingIsListedAndNoPeriodIsLeftOut)
{
    // The numbers returned are the Count values of the new rows, by which the updates below find
    // them.
    const qint64 twoZeros = addPregnancy(QStringLiteral("İki Sıfır"), {QDate(2024, 3, 1), QDate(2024, 2, 1)});
    const qint64 threeZeros = addPregnancy(QStringLiteral("Üç Sıfır"), {QDate(2024, 3, 2), QDate(2024, 2, 2)});
    // With its period this one would be due on 09.11.2024, and the next, with outcome 2, on
    // 10.11.2024. Neither date may appear.
    const qint64 noPeriod = addPregnancy(QStringLiteral("Tarihsiz"), {QDate(2024, 3, 3), QDate(2024, 2, 3)});
    addPregnancy(QStringLiteral("Düşük"), {QDate(2024, 3, 4), QDate(2024, 2, 4), 2, QDate(2024, 3, 4)});
    const auto set = [](const char* sql, qint64 number) {
        dbCorvane.Execute(QString::fromUtf8(sql), {dao::Value(number)});
    };
    set("UPDATE \"Gravid\" SET \"operation\" = '00' WHERE \"Count\" = ?", twoZeros);
    set("UPDATE \"Gravid\" SET \"operation\" = '000' WHERE \"Count\" = ?", threeZeros);
    set("UPDATE \"Gravid\" SET \"LM Date\" = NULL WHERE \"Count\" = ?", noPeriod);

    frmsearchgrav& list = ui::Windows::get<frmsearchgrav>();
    EXPECT_EQ(rows(list),
              (QStringList{QStringLiteral("07.11.2024 İki Sıfır"), QStringLiteral("08.11.2024 Üç Sıfır")}));
    ui::unload(&list);
}

} // namespace
