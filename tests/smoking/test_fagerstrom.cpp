// The Fagerström score and answer pattern, and the test dialog's preset, OK and language switch.

#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "smoking/Fagerstrom.h"
#include "smoking/frmsmokFTT.h"

#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns option names into a selection. All options start as false, and a name that matches none of
// optionNames is silently ignored, so a misspelt name shows up as a wrong score or pattern.
fagerstrom::Selection chosen(std::initializer_list<const char*> names)
{
    fagerstrom::Selection selection{};
    for (const char* name : names)
        for (std::size_t option = 0; option < selection.size(); ++option)
            if (QString::fromLatin1(fagerstrom::optionNames[option]) == QString::fromLatin1(name))
                selection[option] = true;
    return selection;
}

// The pattern has one digit for each of the 19 options in the order of optionNames, so 01 at the
// start means ans1b. From the second case to the third, ans4b becomes ans4c, ans6b becomes ans6a
// and ans7b becomes ans7c, which raises the score from 8 to 11. The first and last cases both
// score 0, and just the pattern tells no answers from answers worth no points.
TEST(FagerstromScore, AddsThePointsOfTheChosenOptions)
{
    const struct {
        std::initializer_list<const char*> answers;
        int score;
        const char* pattern;
    } cases[] = {
        {{}, 0, "0000000000000000000"},
        {{"ans1b", "ans2a", "ans3a", "ans4b", "ans5a", "ans6b", "ans7b", "ans8c"}, 8, "0110100101001010001"},
        {{"ans1b", "ans2a", "ans3a", "ans4c", "ans5a", "ans6a", "ans7c", "ans8c"}, 11, "0110100011010001001"},
        {{"ans1a", "ans2b", "ans3b", "ans4a", "ans5b", "ans6b", "ans7a", "ans8a"}, 0, "1001011000101100100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fagerstrom::score(chosen(c.answers)), c.score);
        EXPECT_EQ(fagerstrom::pattern(chosen(c.answers)), QString::fromLatin1(c.pattern));
    }
}

// The result has three states: true for a digit other than 0, false for 0, and no value where the
// position holds a non-digit or lies past the end of the pattern. A caller must keep false apart
// from no value.
TEST(FagerstromPattern, PresetsByPosition)
{
    EXPECT_EQ(fagerstrom::presetOf(u"0000000010"_s, 8), true);   // ans4c
    EXPECT_EQ(fagerstrom::presetOf(u"0000000010"_s, 7), false);
    EXPECT_EQ(fagerstrom::presetOf(u"0000000020"_s, 8), true);   // any other digit chooses
    EXPECT_EQ(fagerstrom::presetOf(u"000000x"_s, 6), std::nullopt);
    EXPECT_EQ(fagerstrom::presetOf(QString(), 0), std::nullopt);
}

TEST(FagerstromDialog, ReopenedWithAPatternShowsTheSameAnswersAndOkWritesScoreAndPattern)
{
    // The dialog is given pointers to these labels, so they have to live until OK has written to
    // them and closed it.
    controls::Label score;
    controls::Label pattern;
    frmsmokFTT& test = ui::Windows::get<frmsmokFTT>();
    test.preset(u"0110100101001010001"_s);
    EXPECT_EQ(fagerstrom::pattern(test.selection()), u"0110100101001010001"_s);
    // Choosing another option of a question clears the one chosen before.
    test.answers[8]->setChecked(true);
    test.setTargets(&score, &pattern);
    test.buttamam_Click();
    EXPECT_EQ(score.text(), u"9"_s);
    EXPECT_EQ(pattern.text(), u"0110100011001010001"_s);
    EXPECT_FALSE(ui::Windows::isLoaded<frmsmokFTT>());
}

// The first option goes through three captions: the one it loads with, the English one, and a
// second Turkish one that differs from the first (dakka, then dakika). Two clicks therefore do not
// bring back the starting text. The switch itself names the language that the next click gives.
TEST(FagerstromDialog, TwoClicksOnTheSwitchGiveTheLastColumnsTurkishCaptions)
{
    frmsmokFTT& test = ui::Windows::get<frmsmokFTT>();
    EXPECT_EQ(test.answers[0]->text(), u"a. 30 dakka sonra"_s);
    test.Label9_Click();
    EXPECT_EQ(test.answers[0]->text(), u"a. After 30 minutes"_s);
    EXPECT_EQ(test.Label9->text(), u"Türçe"_s);
    test.Label9_Click();
    EXPECT_EQ(test.answers[0]->text(), u"a. 30 dakika sonra"_s);
    EXPECT_EQ(test.Label9->text(), u"English"_s);
    ui::unload(&test);
}

} // namespace
