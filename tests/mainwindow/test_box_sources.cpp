// The boxes of the program as its sources hold them. Every box goes through the program's own
// message box, input box, file and font dialogs and modal show, which take the answer that
// changes nothing once the system has asked the program to end: a Qt box or dialog run past them
// would wait for a person who is gone, or act on its default. The question sites found here are
// the ones the walk of the questions at the end (test_questions_at_the_end.cpp) must meet.

#include "BoxSources.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace boxsources;

TEST(BoxesOfTheSources, NoneIsShownPastTheProgramsOwnBoxes)
{
    const QStringList past = boxesPastTheDoor();
    EXPECT_TRUE(past.isEmpty()) << past.join(QLatin1Char('\n')).toStdString();
}

TEST(BoxesOfTheSources, TheQuestionsAreFoundWithTheirKeys)
{
    const QList<QuestionSite> sites = questionSites();
    const auto site = [&sites](const char* file, const char* key) {
        return std::any_of(sites.begin(), sites.end(), [&](const QuestionSite& each) {
            return each.file == QLatin1String(file) && (!*key || each.keys.contains(QLatin1String(key)));
        });
    };
    // A question on one line, one over several lines, one whose buttons are a variable, one whose
    // prompt is made elsewhere.
    EXPECT_TRUE(site("messages/frmmesajlar.cpp", "msgmesajlarisil"));
    EXPECT_TRUE(site("mainwindow/FrmMainCardSave.cpp", "msgisimtekrari"));
    EXPECT_TRUE(site("windowkit/UnsavableEntries.cpp", ""));
    EXPECT_TRUE(site("mainwindow/FrmMainBackup.cpp", ""));
    // A prompt handed on through two callers, the last making it of its key.
    EXPECT_TRUE(site("windowkit/MessageBoxFeedback.cpp", "msgdosyabakimisor"));
    // A box that only tells is no question.
    EXPECT_FALSE(std::any_of(sites.begin(), sites.end(), [](const QuestionSite& each) {
        return each.keys.contains(QLatin1String("msgkayitkaydedilemedi"));
    }));
    EXPECT_GE(sites.size(), 20);
}
