// The pop-up lists of ready-made phrases: which phrases are chosen for a box's text, what the
// box holds after a choice, and the lists of the echocardiography window's method and windows
// boxes as the user works them.

#include "CardiologyFixture.h"
#include "cardiology/frmecho.h"
#include "recordkit/ValueListPopup.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace cardiologytest;
using recordkit::ValueChoice;

namespace {

// The order matters: the flags in the cases below refer to these phrases by position. "typical" is
// also the tail of "atypical", which exposes a search that looks for parts of words.
const QStringList phrases{QStringLiteral("typical"), QStringLiteral("atypical"), QStringLiteral("M-mode"),
                          QStringLiteral("2D")};

struct ChoiceCase {
    const char* name;
    ValueChoice choice;
    QString boxText;
    // One flag for each phrase, in the order of the list above: {true, false, false, true} means
    // "typical" and "2D".
    std::vector<bool> chosen;
};

// GoogleTest prints a parameter through this operator, so a failure names the case instead of
// showing the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c)
{
    return out << c.name;
}

class ChosenPhrases : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChosenPhrases, AreThoseTheBoxHoldsAsWholeItems)
{
    const ChoiceCase& c = GetParam();
    // With Several, the text is taken apart at the commas and each item must equal a phrase: "2D,
    // typical" sets the first and last flags, while "a typical case" sets none. With One, the
    // whole text must be the phrase, so "M-mode, 2D" sets none although both parts are in the
    // list.
    EXPECT_EQ(recordkit::chosenPhrases(phrases, c.boxText, c.choice), c.chosen);
}

// The case name becomes part of the test name, so it must be unique within the suite and consist
// of letters and digits, without blanks.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChosenPhrases,
    ::testing::Values(
        ChoiceCase{"PartOfALongerPhraseIsNotChosen", ValueChoice::Several, u"atypical"_s, {false, true, false, false}},
        ChoiceCase{"ItemsInAnyOrder", ValueChoice::Several, u"2D, typical"_s, {true, false, false, true}},
        ChoiceCase{"FreeTextBesideAPhrase", ValueChoice::Several, u"typical, seen from below"_s,
                   {true, false, false, false}},
        ChoiceCase{"PhraseInsideFreeTextIsNotChosen", ValueChoice::Several, u"a typical case"_s,
                   {false, false, false, false}},
        ChoiceCase{"OneChoiceTakesTheWholeText", ValueChoice::One, u"M-mode"_s, {false, false, true, false}},
        ChoiceCase{"OneChoiceIsNotPartOfTheText", ValueChoice::One, u"M-mode, 2D"_s, {false, false, false, false}},
        ChoiceCase{"EmptyBoxChoosesNothing", ValueChoice::Several, u""_s, {false, false, false, false}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

struct AfterCase {
    const char* name;
    ValueChoice choice;
    QString boxText;
    // Here the flags are the input, the state of the list when the user leaves it, and the text
    // expected in the box is in the last field.
    std::vector<bool> chosen;
    QString after;
};

std::ostream& operator<<(std::ostream& out, const AfterCase& c)
{
    return out << c.name;
}

class TextAfterChoice : public ::testing::TestWithParam<AfterCase> {};

TEST_P(TextAfterChoice, KeepsFreeTextAndWritesPhrasesInListOrder)
{
    const AfterCase& c = GetParam();
    // Old items that are phrases of the list give way to the flagged ones; other items stay, in
    // front. From "seen from below, typical" with "M-mode" flagged, "typical" drops out, "seen
    // from below" stays, and the result is "seen from below, M-mode".
    EXPECT_EQ(recordkit::textAfterChoice(phrases, c.chosen, c.boxText, c.choice), c.after);
}

// The two One cases differ in what the box held: "M-mode" is a phrase and is replaced by "2D",
// while "subcostal view" is not in the list and survives when nothing is flagged.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextAfterChoice,
    ::testing::Values(
        AfterCase{"ListOrderNotChoiceOrder", ValueChoice::Several, u""_s, {false, true, false, true}, u"atypical, 2D"_s},
        AfterCase{"FreeTextStaysFirst", ValueChoice::Several, u"seen from below, typical"_s, {false, false, true, false},
                  u"seen from below, M-mode"_s},
        AfterCase{"NothingChosenLeavesTheFreeText", ValueChoice::Several, u"free words"_s, {false, false, false, false},
                  u"free words"_s},
        AfterCase{"OneChoiceReplacesTheText", ValueChoice::One, u"M-mode"_s, {false, false, false, true}, u"2D"_s},
        AfterCase{"OneChoiceNoneChosenKeepsFreeText", ValueChoice::One, u"subcostal view"_s,
                  {false, false, false, false}, u"subcostal view"_s}),
    [](const ::testing::TestParamInfo<AfterCase>& info) { return std::string(info.param.name); });

// --- In the echocardiography window -----------------------------------------------------------

class EchoValueLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(QStringLiteral("Deniz Ak"), QStringLiteral("1980"));
        // The phrases of both lists lie among the centre rows, told apart by a tag at the start of
        // the text. The rows include a tag in capitals, a tag followed by blanks and an ordinary
        // centre without a tag, none of which may turn up in the lists.
        addCenterRows({QStringLiteral("#yntM-mode"), QStringLiteral("#yntDoppler"), QStringLiteral("#YNTupper tag"),
                       QStringLiteral("#pncapical"), QStringLiteral("#pnc   "), QStringLiteral("Ankara Centre")});
    }

    // Gives the texts in the order of the list's rows, so the comparisons below check the order
    // too.
    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};

TEST_F(EchoValueLists, OnlyThePhrasesOfTheListsTagAreOffered)
{
    // "Doppler" comes first although it was added after "M-mode". "upper tag" is missing because
    // its tag is written #YNT: capitals count as a different tag.
    EXPECT_EQ(recordkit::valueListPhrases(QStringLiteral("ynt"), false),
              (QStringList{QStringLiteral("Doppler"), QStringLiteral("M-mode")}));
    // The windows' list leaves out a row with only blanks after its tag.
    EXPECT_EQ(recordkit::valueListPhrases(QStringLiteral("pnc"), true), QStringList{QStringLiteral("apical")});
}

TEST_F(EchoValueLists, ChoosingMethodsWritesThemInListOrder)
{
    frmecho& echo = openEcho(QStringLiteral("Deniz Ak"));
    // The user enters the method box: its list pops up with the focus.
    echo.methodList->open();
    ASSERT_TRUE(echo.methodList->isOpen());
    ASSERT_EQ(items(echo.List1), (QStringList{QStringLiteral("Doppler"), QStringLiteral("M-mode")}));
    // The rows are selected from the bottom up on purpose; the text must still follow the order of
    // the list, with "Doppler" first. Both rows must be able to stay selected together.
    echo.List1->item(1)->setSelected(true);
    echo.List1->item(0)->setSelected(true);
    // ... and leaves it by Tab.
    echo.methodList->close();
    EXPECT_FALSE(echo.methodList->isOpen());
    // The box is read after close(), the step that ends the choice; the test expects nothing of
    // the text while the list is still open.
    EXPECT_EQ(echo.txtyöntem->text(), QStringLiteral("Doppler, M-mode"));
}

TEST_F(EchoValueLists, LeavingTheListWithoutAChoiceKeepsFreeText)
{
    frmecho& echo = openEcho(QStringLiteral("Deniz Ak"));
    // This word is not among the offered phrases, so opening the list selects no row for it, and
    // closing the list must not wipe it out.
    echo.txtyöntem->setText(QStringLiteral("transoesophageal"));
    echo.methodList->open();
    echo.methodList->close();
    EXPECT_EQ(echo.txtyöntem->text(), QStringLiteral("transoesophageal"));
}

TEST_F(EchoValueLists, AWindowClickedIsTakenAndTheListCloses)
{
    frmecho& echo = openEcho(QStringLiteral("Deniz Ak"));
    echo.windowsList->open();
    ASSERT_EQ(items(echo.List2), QStringList{QStringLiteral("apical")});
    // visualItemRect gives coordinates within the viewport, so the click has to be sent to the
    // viewport and not to the list widget itself. The list is opened first so that its row exists
    // and has a place.
    const QRect first = echo.List2->visualItemRect(echo.List2->item(0));
    QTest::mouseClick(echo.List2->viewport(), Qt::LeftButton, {}, first.center());
    // No close() is called in this test: the click alone must take the phrase and shut the list,
    // unlike the method list, which stays open for several choices.
    EXPECT_FALSE(echo.windowsList->isOpen());
    EXPECT_EQ(echo.txtpencere->text(), QStringLiteral("apical"));
}

} // namespace
