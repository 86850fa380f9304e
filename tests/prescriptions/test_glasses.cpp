// The glasses prescription: what OK hands back for a table of entries, the comma typed as a
// point, the near row taking the distance cylinders and axes only into empty boxes, New, and
// the printable page filled from the window.

#include "PrescriptionFixture.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmglaspw.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace rxtest;

namespace {

// One row of the table: what is typed into the numbered boxes and the three texts OK must leave.
// The map keeps its keys sorted, so the boxes are filled in ascending order whatever order a row
// lists them in: a row listing 8, 7, 22 is typed as 7, 8, 22.
struct GlassesCase {
    const char* name;
    std::map<int, const char*> typed; // box number to typed text
    const char* right;
    const char* left;
    const char* near;
};

class GlassesHandBack : public ::testing::TestWithParam<GlassesCase> {};

TEST_P(GlassesHandBack, ComposesTheThreeTexts)
{
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    for (const auto& [number, text] : GetParam().typed)
        typeInto(glasses.box(number), QString::fromUtf8(text));
    glasses.ButTamam->click();
    // These three are variables shared with the window and filled by the OK click, so they are
    // read only after it.
    EXPECT_EQ(gozluksag, QString::fromUtf8(GetParam().right));
    EXPECT_EQ(gozluksol, QString::fromUtf8(GetParam().left));
    EXPECT_EQ(gozlukmetni, QString::fromUtf8(GetParam().near));
}

// In the distance texts an empty value takes its separator with it: -1.25, -0.50 and 180 give
// "-1.25,-0.50*180", while +2 and 90 without a cylinder give "+2*90". The near text depends on a
// near sphere: cylinder and axis alone give nothing, but one sphere writes both eyes with their
// separators, so the empty left row still leaves ",*". The row names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, GlassesHandBack,
    ::testing::Values(
        GlassesCase{"everything_empty", {}, "", "", ""},
        GlassesCase{"comma_typed_becomes_a_point",
                    {{1, "-1,25"}, {2, "-0,50"}, {3, "180"}},
                    "-1.25,-0.50*180",
                    "",
                    ""},
        GlassesCase{"left_eye_axis_without_cylinder", {{4, "+2"}, {6, "90"}}, "", "+2*90", ""},
        GlassesCase{"permanent_row_and_colour_are_not_handed_back",
                    {{8, "-3"}, {7, "brown"}, {22, "64"}},
                    "",
                    "",
                    ""},
        GlassesCase{"near_cylinders_without_a_near_sphere", {{16, "-0.5"}, {17, "90"}}, "", "", ""},
        GlassesCase{"right_near_sphere_only", {{15, "+2.00"}}, "", "", "  : +2.00,*    : ,*"},
        GlassesCase{"both_near_rows",
                    {{15, "+2"}, {16, "-0.5"}, {17, "90"}, {18, "+2.5"}, {19, "-1"}, {20, "85"}},
                    "",
                    "",
                    "  : +2,-0.5*90    : +2.5,-1*85"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hands the box a focus event directly, so its handler runs without the window being shown or
// active. The application's real focus does not move, and no other box is told that it lost it.
void focusInto(QLineEdit* box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
}

TEST(Glasses, TheNearRowTakesDistanceValuesOnlyIntoEmptyBoxes)
{
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    typeInto(glasses.box(2), QStringLiteral("-0.50"));
    typeInto(glasses.box(3), QStringLiteral("180"));
    typeInto(glasses.box(5), QStringLiteral("-0.75"));
    typeInto(glasses.box(6), QStringLiteral("10"));
    // A near axis corrected by hand before the focus comes back to the near sphere.
    typeInto(glasses.box(17), QStringLiteral("175"));
    // One focus event serves both eyes: boxes 2 and 3 go to 16 and 17, boxes 5 and 6 to 19 and 20.
    // Box 17 already holds 175, which differs from the 180 in box 3, so a kept value can be told
    // from a copied one.
    focusInto(glasses.box(15));
    EXPECT_EQ(glasses.box(16)->text(), QStringLiteral("-0.50"));
    EXPECT_EQ(glasses.box(17)->text(), QStringLiteral("175"));
    EXPECT_EQ(glasses.box(19)->text(), QStringLiteral("-0.75"));
    EXPECT_EQ(glasses.box(20)->text(), QStringLiteral("10"));
    EXPECT_TRUE(glasses.box(15)->text().isEmpty());
    // The left near sphere copies nothing.
    glasses.box(16)->clear();
    // Box 2 still holds -0.50, so a copy made from here would show up in the cleared box 16.
    focusInto(glasses.box(18));
    EXPECT_TRUE(glasses.box(16)->text().isEmpty());
}

TEST(Glasses, NewFollowsTheBoxesAndEmptiesThem)
{
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    EXPECT_FALSE(glasses.mnuyeni->isEnabled());
    typeInto(glasses.box(21), QStringLiteral("a,b"));
    EXPECT_EQ(glasses.box(21)->text(), QStringLiteral("a,b")) << "colour boxes keep the comma";
    EXPECT_TRUE(glasses.tbToolBar->ButtonEnabled(QStringLiteral("New")));
    // A disabled action ignores trigger, so this step relies on the typing above having enabled
    // New.
    glasses.mnuyeni->trigger();
    EXPECT_TRUE(glasses.box(21)->text().isEmpty());
    EXPECT_FALSE(glasses.mnuyeni->isEnabled());
}

TEST(Glasses, CancelHandsBackNothingEvenAfterAnEarlierOk)
{
    // Set before the window is fetched, because it is the opening that must clear it.
    gozluksag = QStringLiteral("old");
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    EXPECT_TRUE(gozluksag.isEmpty()) << "opening clears the texts";
    typeInto(glasses.box(1), QStringLiteral("-1"));
    glasses.Butİptal->click();
    EXPECT_TRUE(gozluksag.isEmpty());
}

TEST(Glasses, ThePrintablePageTakesTheValuesAndTheNameWithoutStars)
{
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    glasses.lblisim->setText(QStringLiteral("Ayşe Kaya**"));
    glasses.lbldoctor->setText(QStringLiteral("Dr. Demir"));
    typeInto(glasses.box(1), QStringLiteral("-1.25"));
    typeInto(glasses.box(22), QStringLiteral("63"));
    // This fills the printable page from the window, so the page is read only afterwards.
    glasses.Yazdırpw();
    frmglaspw& page = ui::Windows::get<frmglaspw>();
    EXPECT_EQ(page.lblisim->text(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(page.box(1)->text(), QStringLiteral("-1.25"));
    EXPECT_EQ(page.box(22)->text(), QStringLiteral("63"));
    EXPECT_EQ(page.lbldoctor->text(), QStringLiteral("Dr. Demir"));
    EXPECT_EQ(page.LUzak->text(), glasses.LUzak->text());
    // Without this check two empty captions would pass the comparison above.
    EXPECT_FALSE(page.LUzak->text().isEmpty());
}

} // namespace

namespace {

TEST(Glasses, EscAndEnterPressNoButton)
{
    gozluksag.clear();
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    glasses.box(1)->setText(QStringLiteral("-1"));
    QTest::keyClick(glasses.box(1), Qt::Key_Return);
    QTest::keyClick(glasses.box(1), Qt::Key_Escape);
    // The two checks divide the work: a window closed by either key would no longer be loaded, and
    // an OK pressed by Enter would have left "-1" in the text.
    EXPECT_TRUE(ui::Windows::isLoaded<Frmglas>());
    EXPECT_TRUE(gozluksag.isEmpty());
}

} // namespace
