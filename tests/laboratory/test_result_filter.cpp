// The result filter narrows the results window's grid by days, tests and classes; the class
// comes from the one reading of a result against its limits.

#include "LaboratoryFixture.h"
#include "laboratory/frmtest.h"
#include "laboratory/frmtestfilter.h"
#include "platform/controls/Grid.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace labtest;

namespace {

using labtest::person;

// One row of the table: what the user sets in the filter window and what the grid must then show.
// The five results stay the same for every row, so a new case needs only its choices and the rows
// left.
struct FilterCase {
    const char* name;
    QDate first;
    QDate last;
    // Compared exactly, letter case included: unticking "Glucose" drops the results of 1 and 2
    // March, while "glucose" of 5 March stays.
    const char* untickedTest; // "" for none
    // The three class ticks act only on results that have a class. "negative" is no number, so Hb
    // is expected whichever of them are ticked, even with none.
    bool low;
    bool high;
    bool normal;
    // Each entry carries the mark as the grid shows it: " H", " L", or three trailing blanks for a
    // normal number, as in "Urea 30   ". Those blanks are part of the comparison.
    const char* expected; // the shown results' "test result" joined by ", ", oldest first
};

// The person's results (see SetUp): Glucose 130 H on 1 March, Glucose 60 L on 2 March, Urea 30
// normal on 3 March, Hb "negative" (no number) on 4 March, glucose (small letters) 50 L on 5 March.
// clang-format off
const FilterCase filterCases[] = {
    {"EverythingTicked", QDate(2024, 3, 1), QDate(2024, 3, 5), "", true, true, true,
     "Glucose 130 H, Glucose 60 L, Urea 30   , Hb negative, glucose 50 L"},
    {"BothEndDaysIncluded", QDate(2024, 3, 2), QDate(2024, 3, 3), "", true, true, true,
     "Glucose 60 L, Urea 30   "},
    {"StartAfterEndLeavesNothing", QDate(2024, 3, 4), QDate(2024, 3, 2), "", true, true, true, ""},
    {"UntickedTestGoesLetterCaseCounting", QDate(2024, 3, 1), QDate(2024, 3, 5), "Glucose", true, true, true,
     "Urea 30   , Hb negative, glucose 50 L"},
    {"HighOnly", QDate(2024, 3, 1), QDate(2024, 3, 5), "", false, true, false, "Glucose 130 H, Hb negative"},
    {"LowOnly", QDate(2024, 3, 1), QDate(2024, 3, 5), "", true, false, false,
     "Glucose 60 L, Hb negative, glucose 50 L"},
    {"NormalOnly", QDate(2024, 3, 1), QDate(2024, 3, 5), "", false, false, true, "Urea 30   , Hb negative"},
    {"NoClassKeepsOnlyTextResults", QDate(2024, 3, 1), QDate(2024, 3, 5), "", false, false, false, "Hb negative"},
};
// clang-format on

class ResultFilterTable : public LaboratoryTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    // The expected texts in the table depend on these five results; changing a value, limit or
    // date here changes the cases too.
    void SetUp() override
    {
        LaboratoryTest::SetUp();
        putOnCard(person);
        for (const char* test : {"Glucose", "Hb", "Urea"})
            addCatalogueTest(QString::fromLatin1(test), QString(), QString(), QString());
        // The last two strings are the lower and upper limit: 130 is above 110, hence H. The empty
        // string before them is the unit.
        addResult({person, QDate(2024, 3, 1), QStringLiteral("Glucose"), QStringLiteral("130"), QString(),
                   QStringLiteral("70"), QStringLiteral("110")});
        addResult({person, QDate(2024, 3, 2), QStringLiteral("Glucose"), QStringLiteral("60"), QString(),
                   QStringLiteral("70"), QStringLiteral("110")});
        addResult({person, QDate(2024, 3, 3), QStringLiteral("Urea"), QStringLiteral("30"), QString(),
                   QStringLiteral("10"), QStringLiteral("50")});
        // A lower limit is given, yet the result is text, so there is nothing to compare with it
        // and no mark appears.
        addResult({person, QDate(2024, 3, 4), QStringLiteral("Hb"), QStringLiteral("negative"), QString(),
                   QStringLiteral("0,5"), QString()});
        // 50 is below 70, hence L. The small first letter makes this a different test name from
        // "Glucose" for the filter.
        addResult({person, QDate(2024, 3, 5), QStringLiteral("glucose"), QStringLiteral("50"), QString(),
                   QStringLiteral("70"), QStringLiteral("110")});
    }
};

// Opens the results, answers the filter window with the case's choices and reads the grid back.
// The answer has to be queued before the menu action is triggered, because the filter window is
// modal and is worked while that call runs.
TEST_P(ResultFilterTable, GridShowsTheChosenResults)
{
    const FilterCase& c = GetParam();
    frmtest& window = openResults();
    ui::testing::answerModal<frmtestfilter>([&c](frmtestfilter& filter) {
        // The range opens on the grid's first and last day, every test and class ticked.
        EXPECT_EQ(filter.dpt1->date(), QDate(2024, 3, 1));
        EXPECT_EQ(filter.dpt2->date(), QDate(2024, 3, 5));
        // Neither date is corrected to fit the other: with 4 March as start and 2 March as end, no
        // day lies in the range and the grid ends up empty.
        filter.dpt1->setDate(c.first);
        filter.dpt2->setDate(c.last);
        // The entry is looked up by its text, so its place in the list does not matter. A name
        // that matches no entry leaves every test ticked.
        for (int line = 0; line < filter.Lsttest->count(); ++line)
            if (filter.Lsttest->item(line)->text() == QLatin1String(c.untickedTest))
                filter.Lsttest->item(line)->setCheckState(Qt::Unchecked);
        filter.ChkDüşük->setChecked(c.low);
        filter.ChkYüksek->setChecked(c.high);
        filter.ChkNormal->setChecked(c.normal);
        // The choices take effect through this click; the grid is read only after the filter
        // window is done.
        filter.ButTamam->click();
    });
    window.menuItem(QStringLiteral("mnutestfiltrele"))->trigger();

    QStringList shown;
    // Row 0 is the heading, so the results start at 1. Column 1 holds the test and column 2 the
    // result with its mark.
    for (int row = 1; row < window.MSGrid1->Rows(); ++row)
        shown << window.MSGrid1->TextMatrix(row, 1) + u' ' + window.MSGrid1->TextMatrix(row, 2);
    EXPECT_EQ(shown.join(QStringLiteral(", ")), QString::fromUtf8(c.expected));
    // Printing follows what the filter left, not what is stored: StartAfterEndLeavesNothing must
    // turn the menu item off although the person has five results.
    EXPECT_EQ(window.menuItem(QStringLiteral("mnuyazdır"))->isEnabled(), !shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Choices, ResultFilterTable, ::testing::ValuesIn(filterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                             // GoogleTest builds the test's name from this, so each case name must
                             // be unique and made of letters, digits and underscores only.
                             return std::string(info.param.name);
                         });

// The single result is high (130 above 110) and High is the class unticked, so applying the choice
// despite the cancel would empty the grid and fail the comparison.
TEST_F(LaboratoryTest, CancellingTheFilterLeavesTheGridAsItWas)
{
    putOnCard(person);
    addResult({person, QDate(2024, 3, 1), QStringLiteral("Glucose"), QStringLiteral("130"), QString(),
               QStringLiteral("70"), QStringLiteral("110")});
    frmtest& window = openResults();
    const QStringList before = gridRows(window);
    ui::testing::answerModal<frmtestfilter>([](frmtestfilter& filter) {
        filter.ChkYüksek->setChecked(false);
        filter.Butİptal->click();
    });
    window.menuItem(QStringLiteral("mnutestfiltrele"))->trigger();
    EXPECT_EQ(gridRows(window), before);
}

} // namespace
