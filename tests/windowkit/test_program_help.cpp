// The program's help: a Help command opens the page of its keyword where help is installed,
// and says in the user's language that no help is installed where none is.

#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "windowkit/ProgramHelp.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NoHelpCase {
    const char* language;
    const char* text;
};

class NoHelpInstalled : public ::testing::TestWithParam<NoHelpCase> {};

TEST_P(NoHelpInstalled, SaysSoInTheUsersLanguage)
{
    servicestest::useLanguage(QString::fromLatin1(GetParam().language));
    QString shown;
    int style = 0;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        shown = box.text;
        style = box.style;
        return ui::vbOK;
    });
    showProgramHelp(u"Corhelp.hlp"_s, u"Muayene"_s);
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(style & 0xf0, ui::vbInformation);
    EXPECT_TRUE(shell::testing::takeCalls().isEmpty()) << "nothing is opened";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NoHelpInstalled,
                         ::testing::Values(NoHelpCase{"tr", "Yardım yüklü değil."},
                                           NoHelpCase{"en", "No help is installed."}),
                         [](const ::testing::TestParamInfo<NoHelpCase>& info) {
                             return std::string(info.param.language);
                         });

TEST(ProgramHelp, InstalledHelpOpensTheKeywordsPageWithoutABox)
{
    const QDir program(testsupport::programFolder());
    ASSERT_TRUE(program.mkpath(u"Help"_s));
    QFile page(program.filePath(u"Help/muayene.html"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();

    showProgramHelp(u"Corhelp.hlp"_s, u"Muayene"_s);
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.first().url.path().endsWith(u"muayene.html"_s, Qt::CaseInsensitive));
}

} // namespace
