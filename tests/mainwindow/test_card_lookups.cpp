// The card's lookup lists while the user works in them: a typed value joins its list when the
// box is left (sorted where the list is sorted), the institution box drives the payer button,
// and the sex box guards the gynaecology speciality.

#include "CardTestSupport.h"
#include "support/services/ComboItems.h"
#include "support/services/ServicesFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace servicestest;
using namespace mainwindowtest;

namespace {

// These tests put text and choices straight into the card's boxes and call the lost-focus handlers
// by hand, so no real focus has to move. The fixture opens the window, stores two values for each
// of two lists, and then has the card fill its lists. The tests then compare the items, the
// enabled state of buttons and the chosen sex or speciality.
class CardLookups : public testing::Test {
protected:
    void SetUp() override
    {
        main = &startMainWindow();
        for (const char* place : {"Ankara", "İzmir"})
            addListValue(QStringLiteral("Place Of Birth"), QString::fromUtf8(place));
        // Stored with Sayın first, yet the AddressingAtTheEnd case expects "Bay|Sayın|Dr.": the
        // filled list is in order, while a value added on leaving the box goes last.
        for (const char* form : {"Sayın", "Bay"})
            addListValue(QStringLiteral("Adressing"), QString::fromUtf8(form));
        // Has to follow the additions above, as the window was already open when they were stored.
        main->Listeleriyaz();
    }

    FrmMain* main = nullptr;
};

struct LeaveCase {
    const char* name;
    bool addressing; // the form-of-address box, else the place-of-birth box
    const char* typed;
    const char* list; // afterwards, joined by "|"
};

// GoogleTest finds this by argument-dependent lookup and shows the typed text for a case instead
// of its raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* out)
{
    *out << c.typed;
}

class LeavingABox : public CardLookups, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingABox, AddsANewValueToItsList)
{
    const LeaveCase& c = GetParam();
    QComboBox* box = c.addressing ? main->ComHitap : main->comdogumyeri;
    box->setEditText(QString::fromUtf8(c.typed));
    main->lookupBox_LostFocus(box);
    main->lookupBox_LostFocus(box); // leaving again adds nothing more
    // An empty item shows up as a leading bar: EmptyOnce gives "|Ankara|İzmir", three items with
    // the empty one first.
    EXPECT_EQ(comboItems(*box).join(u'|'), QString::fromUtf8(c.list));
    EXPECT_EQ(box->currentText(), QString::fromUtf8(c.typed));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, LeavingABox, testing::Values(
    LeaveCase{"SortedIntoPlace",     false, "Bursa",  "Ankara|Bursa|İzmir"},
    LeaveCase{"KnownValue",          false, "Ankara", "Ankara|İzmir"},
    LeaveCase{"EmptyOnce",           false, "",       "|Ankara|İzmir"},
    LeaveCase{"AddressingAtTheEnd",  true,  "Dr.",    "Bay|Sayın|Dr."}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CardLookups, AValueInAnotherLetterCaseIsANewItem)
{
    main->comdogumyeri->setEditText(QStringLiteral("ANKARA"));
    main->lookupBox_LostFocus(main->comdogumyeri);
    EXPECT_EQ(main->comdogumyeri->count(), 3);
    // The match is case-sensitive, so the stored "Ankara" cannot satisfy it.
    EXPECT_GE(
        main->comdogumyeri->findText(QStringLiteral("ANKARA"), Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
}

TEST_F(CardLookups, TheInstitutionBoxEnablesThePayerButton)
{
    EXPECT_FALSE(main->butfatbil->isEnabled());
    // A single letter is enough, and the button follows the text at once, without the box being
    // left.
    main->ComKurum->setEditText(QStringLiteral("S"));
    EXPECT_TRUE(main->butfatbil->isEnabled());
    main->ComKurum->setEditText(QString());
    EXPECT_FALSE(main->butfatbil->isEnabled());
}

TEST_F(CardLookups, OnlyAWomanKeepsTheGynaecologySpeciality)
{
    main->ComCinsiyet->setCurrentIndex(0);
    ASSERT_TRUE(main->BKadınDoğum->isEnabled());
    main->BKadınDoğum->setChecked(true);
    main->ComCinsiyet->setCurrentIndex(1);
    EXPECT_FALSE(main->BKadınDoğum->isEnabled());
    EXPECT_TRUE(main->BGenel->isChecked());
    // Going back to index 0 only enables the speciality again; the general one, chosen when it was
    // disabled, stays checked.
    main->ComCinsiyet->setCurrentIndex(0);
    EXPECT_TRUE(main->BKadınDoğum->isEnabled());
    EXPECT_TRUE(main->BGenel->isChecked());
}

TEST_F(CardLookups, TheGynaecologyEditionMakesANamedCardFemale)
{
    surumkodu = 245;
    main->Txtİsim->setText(QStringLiteral("Ayşe Kaya"));
    main->Txtİsim_LostFocus();
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), 0);
    // A sex chosen by hand after the name was first left must survive leaving the name again.
    main->ComCinsiyet->setCurrentIndex(1);
    main->Txtİsim_LostFocus();
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), 1);
}

} // namespace
