// The control rows the pregnancy window holds between readings (`HeldChildRows`): read whole
// for a person and a period, and after a write only what changed, never keeping a control that
// lies outside the period as it now stands.

#include "PregnancyFixture.h"
#include "core/DatabaseHandles.h"
#include "recordkit/ChildRecords.h"
#include "recordkit/HeldChildRows.h"
#include "support/TestToday.h"

#include <gtest/gtest.h>

using namespace pregnancytest;

namespace {

const QString person = QStringLiteral("Selin Karataş");
const QString otherPerson = QStringLiteral("Derya Akın");

class HeldControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(testclock::today);
        loadMain(person);
        march_ = addControl(person, QDate(2024, 3, 20), QStringLiteral("march"));
        june_ = addControl(person, QDate(2024, 6, 10), QStringLiteral("june"));
        lastYear_ = addControl(person, QDate(2023, 5, 1), QStringLiteral("an earlier pregnancy"));
        addControl(otherPerson, QDate(2024, 4, 1), QStringLiteral("someone else"));
    }

    // The complaints of the rows held, in their order.
    QStringList complaints() const
    {
        QStringList texts;
        for (const recordkit::ChildRow& row : held_.rows())
            texts << row.fields.value(QStringLiteral("Complain")).toString();
        return texts;
    }

    recordkit::ChildRecords controls_{
        {QStringLiteral("Gravid Control"), &rsGravidControl, QStringLiteral("Cont\\"), true, false, false}};
    recordkit::HeldChildRows held_{controls_};
    qint64 march_ = 0;
    qint64 june_ = 0;
    qint64 lastYear_ = 0;
};

const recordkit::DateWindow pregnancy{QDate(2024, 3, 1), QDate(2024, 12, 6)};

TEST_F(HeldControls, AMovedPeriodKeepsOnlyTheControlsInsideIt)
{
    ASSERT_TRUE(held_.readAll(person, pregnancy));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("march"), QStringLiteral("june")}));

    // The last menstrual period moved later, the end of the pregnancy kept (its outcome's
    // date), then both moved, whether or not a control was written with them.
    const recordkit::DateWindow laterStart{QDate(2024, 4, 1), QDate(2024, 12, 6)};
    EXPECT_FALSE(held_.holds(person, laterStart));
    ASSERT_TRUE(held_.readChanged(person, laterStart, {}));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("june")}));
    ASSERT_TRUE(held_.readAll(person, pregnancy));
    const recordkit::DateWindow later{QDate(2024, 4, 1), QDate(2025, 1, 6)};
    EXPECT_FALSE(held_.holds(person, later));
    ASSERT_TRUE(held_.readChanged(person, later, {}));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("june")}));

    const recordkit::DateWindow earlier{QDate(2023, 4, 1), QDate(2024, 4, 1)};
    const qint64 written[] = {june_};
    ASSERT_TRUE(held_.readChanged(person, earlier, written));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("an earlier pregnancy"), QStringLiteral("march")}));

    // The end of the period moved alone.
    const recordkit::DateWindow shorter{QDate(2023, 4, 1), QDate(2024, 3, 1)};
    ASSERT_TRUE(held_.readChanged(person, shorter, {}));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("an earlier pregnancy")}));
    EXPECT_TRUE(held_.holds(person, shorter));
    EXPECT_FALSE(held_.holds(otherPerson, shorter));
}

TEST_F(HeldControls, AWrittenControlMovedOutOfThePeriodIsLetGoAndNewOnesJoin)
{
    ASSERT_TRUE(held_.readAll(person, pregnancy));
    // The march control's date written as a day after the pregnancy, and another workstation's
    // control listed meanwhile.
    dbCorvane.Execute(QStringLiteral("UPDATE \"Gravid Control\" SET Date = ? WHERE Count = ?"),
                      {dao::Value(QDate(2025, 2, 1)), dao::Value(march_)});
    addControl(person, QDate(2024, 8, 15), QStringLiteral("from the other desk"));
    const qint64 written[] = {march_};
    ASSERT_TRUE(held_.readChanged(person, pregnancy, written));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("june"), QStringLiteral("from the other desk")}));

    // A control deleted and its person's index row rebuilt is let go as well.
    controls_.remove({june_});
    controls_.rebuildIndex(person);
    ASSERT_TRUE(held_.readChanged(person, pregnancy, {}));
    EXPECT_EQ(complaints(), QStringList({QStringLiteral("from the other desk")}));
}

} // namespace
