// The test catalogue dialog and the control calendar: their working copies, what OK writes and
// what Cancel drops.

#include "SmokingFixture.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeCatalogues.h"
#include "smoking/frmsmoktakvim.h"
#include "smoking/frmsmoktestedit.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace smokingtest;

namespace {

// Both dialogs are tested with today fixed and the main window loaded first. The handlers are
// mostly called directly, so a test has to make the calls that user events would otherwise
// trigger.
class CatalogueDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(QDate(2024, 6, 15));
        loadMain(u"Deniz Ak"_s, u"1979"_s);
    }
};

TEST_F(CatalogueDialogs, TheTestListIsWrittenBackInItsNewOrderOnOk)
{
    addTest(u"Hb"_s, u"g/dl"_s, 2);
    addTest(u"Glukoz"_s, u"mg/dl"_s, 1);
    frmsmoktestedit& dialog = ui::Windows::get<frmsmoktestedit>();
    // Row 0 is the heading, so two tests make three rows. Glukoz was added second but has position
    // 1, and so it stands in row 1.
    ASSERT_EQ(dialog.MSGrid1->Rows(), 3);
    EXPECT_EQ(dialog.MSGrid1->TextMatrix(1, 0), u"Glukoz"_s);
    // The second test moves up; a new one is added with the tick.
    dialog.MSGrid1->setRow(2);
    // The selection handler is called explicitly after the row is set, to bring the buttons in
    // line with it. Row 2 is the last one, so moving down is disabled.
    dialog.MSGrid1_SelChange();
    EXPECT_FALSE(dialog.butdown->isEnabled());
    dialog.butup_Click();
    dialog.Butnew_Click();
    dialog.txttest->setText(u"CO"_s);
    dialog.txtunit->setText(u"ppm"_s);
    // Two steps: butOK takes the typed test into the list, then buttamam writes the list and
    // closes the dialog. The order becomes Hb, Glukoz, CO.
    dialog.butOK_Click();
    dialog.buttamam->click();
    EXPECT_FALSE(ui::Windows::isLoaded<frmsmoktestedit>());
    EXPECT_TRUE(frmsmoktestedit::takeListChanged());
    // Reading the changed flag also clears it, so a second call reports false until the list is
    // changed again.
    EXPECT_FALSE(frmsmoktestedit::takeListChanged());

    const smokevisit::Session session;
    const std::vector<smokecatalogue::Test> tests = smokecatalogue::tests();
    ASSERT_EQ(tests.size(), 3u);
    EXPECT_EQ(tests[0].name, u"Hb"_s);
    EXPECT_EQ(tests[1].name, u"Glukoz"_s);
    EXPECT_EQ(tests[2].unit, u"ppm"_s);
}

TEST_F(CatalogueDialogs, TheCalendarTakesItsCountAndLeavesOutEmptyDays)
{
    frmsmoktakvim& calendar = ui::Windows::get<frmsmoktakvim>();
    EXPECT_TRUE(calendar.txtks->text().isEmpty());
    calendar.txtks->setText(u"2,5"_s);
    calendar.txtks_LostFocus();
    EXPECT_EQ(calendar.MSGrid1->Rows(), 4); // 2.5 + 1 rounds to 4 rows: three controls
    // Row 2 stays without days. Rows 1 and 3 are saved, and after reopening they are shown as
    // controls 1 and 2 with no gap, so 30 moves from row 3 to row 2 and the count is 2.
    calendar.MSGrid1->setTextMatrix(1, 1, u"7"_s);
    calendar.MSGrid1->setTextMatrix(3, 1, u"30"_s);
    calendar.Timer1_Timer();
    EXPECT_TRUE(calendar.buttamam->isEnabled());
    ASSERT_TRUE(calendar.kayit());
    ui::unload(&calendar);

    frmsmoktakvim& reopened = ui::Windows::get<frmsmoktakvim>();
    EXPECT_EQ(reopened.txtks->text(), u"2"_s);
    EXPECT_EQ(reopened.MSGrid1->TextMatrix(2, 0), u"2"_s);
    EXPECT_EQ(reopened.MSGrid1->TextMatrix(2, 1), u"30"_s);
    // A freshly loaded calendar has nothing to save, so the same timer step that enabled the
    // button after the edits now leaves it disabled.
    reopened.Timer1_Timer();
    EXPECT_FALSE(reopened.buttamam->isEnabled());
    // Double-clicking the only row left empties the calendar.
    reopened.MSGrid1->setRow(1);
    reopened.MSGrid1_DblClick();
    EXPECT_EQ(reopened.txtks->text(), u"1"_s);
    // The row is not set again between the double-clicks. The count goes from 2 to 1 and then to
    // 0, leaving just the heading row.
    reopened.MSGrid1_DblClick();
    EXPECT_EQ(reopened.MSGrid1->Rows(), 1);
    EXPECT_EQ(reopened.txtks->text(), u"0"_s);
    ui::unload(&reopened);
}

} // namespace
