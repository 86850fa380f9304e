// Every window of the program, shown as the user sees it: its menu bar stands in view at the
// height its menus need with no control over it, and no menu or menu item shows its raw
// control name instead of a caption. The table of every window holds every window class of
// the sources, so a new window comes under the same checks.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/MenuChecks.h"
#include "support/windows/ProgramWindows.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <tuple>

using windowtest::ProgramWindow;

namespace {

class EveryWindowShown : public ::testing::TestWithParam<std::tuple<ProgramWindow, const char*>> {};

// In Turkish and in English: the window is shown over the main window with a person on the
// card, and laid out as on the screen.
TEST_P(EveryWindowShown, ItsMenuBarIsInViewAndNoMenuShowsARawName)
{
    const auto& [window, language] = GetParam();
    servicestest::useLanguage(QString::fromLatin1(language));
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
    QWidget& shown = window.open();
    shown.show();
    QApplication::processEvents();
    EXPECT_EQ(windowtest::menuBarFaults(shown).join(u", ").toStdString(), "");
    EXPECT_EQ(windowtest::rawMenuNames(shown).join(u' ').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowShown,
                         ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()),
                                            ::testing::Values("tr", "en")),
                         [](const ::testing::TestParamInfo<std::tuple<ProgramWindow, const char*>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

TEST(EveryWindowTable, HoldsEveryWindowClassOfTheSources)
{
    EXPECT_GT(windowtest::declaredWindowClasses().size(), 40);
    EXPECT_EQ(windowtest::windowsMissingFromTheTable().join(u' ').toStdString(), "");
}

} // namespace
