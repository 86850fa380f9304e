// Every window of the program, opened as the program opens it, wired to what it switches and
// listens to:
// - it listens on its grids only for the grid's own events (Click, DblClick, SelChange,
//   EnterCell, KeyPress, MouseDown), never for the item view's click signals, which the grid
//   never sends: a window that listened there would let a click, a double click or a key on a
//   row do nothing;
// - every menu item name its sources enable, disable, show or hide is the name of one of its
//   items (or controls): an item switched under another name keeps its state, as the main
//   window's reminder item once stayed on with an empty card.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "platform/controls/Grid.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/MenuChecks.h"
#include "support/windows/ProgramWindows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMetaMethod>
#include <gtest/gtest.h>

using windowtest::ProgramWindow;

namespace {

// The number of receivers of one of a grid's signals: `receivers` is for the object itself,
// so it is named through a class that makes it public.
struct SignalReceivers : QObject {
    using QObject::receivers;
};

int receiversOf(const controls::Grid& grid, const char* signal)
{
    return (grid.*(&SignalReceivers::receivers))(signal);
}

// What listens on a window's grids for signals the grid never sends.
QStringList unsentSignalsListenedTo(const QWidget& window)
{
    const char* unsent[] = {SIGNAL(clicked(QModelIndex)), SIGNAL(doubleClicked(QModelIndex)),
                            SIGNAL(pressed(QModelIndex)), SIGNAL(activated(QModelIndex)),
                            SIGNAL(entered(QModelIndex))};
    QStringList faults;
    for (const controls::Grid* grid : window.findChildren<controls::Grid*>())
        for (const char* signal : unsent)
            if (receiversOf(*grid, signal) > 0)
                faults << grid->objectName() + QLatin1Char('.') +
                              QString::fromLatin1(signal + 1).section(u'(', 0, 0);
    return faults;
}

class EveryWindowWiring : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(EveryWindowWiring, ListensOnlyForItsGridsOwnEventsAndSwitchesOnlyItsOwnItems)
{
    const ProgramWindow& window = GetParam();
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(),
                            {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
    QWidget& shown = window.open();
    EXPECT_EQ(unsentSignalsListenedTo(shown).join(u", ").toStdString(), "");
    const QStringList names = windowtest::itemNamesOfWindowSources(QString::fromLatin1(window.name));
    EXPECT_EQ(windowtest::namesMissingFromTheWindow(shown, names).join(u' ').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowWiring, ::testing::ValuesIn(windowtest::programWindows()),
                         [](const ::testing::TestParamInfo<ProgramWindow>& info) {
                             return std::string(info.param.name);
                         });

// The check sees a listener on those signals where there is one.
TEST(EveryWindowWiringCheck, FindsAListenerOnTheItemViewsClick)
{
    QWidget window;
    auto* grid = new controls::Grid(&window);
    grid->setObjectName(QStringLiteral("msgrid1"));
    EXPECT_TRUE(unsentSignalsListenedTo(window).isEmpty());
    QObject::connect(grid, &QAbstractItemView::doubleClicked, &window, [] {});
    EXPECT_EQ(unsentSignalsListenedTo(window), QStringList({QStringLiteral("msgrid1.doubleClicked")}));
}

// The check reads the names the sources switch, and sees a name no item carries.
TEST(EveryWindowWiringCheck, FindsAnItemSwitchedUnderAnotherName)
{
    // The main window switches its reminder item with the card.
    EXPECT_TRUE(
        windowtest::itemNamesOfWindowSources(QStringLiteral("FrmMain")).contains(QStringLiteral("mnuekle")));
    QWidget window;
    auto* item = new QAction(&window);
    item->setObjectName(QStringLiteral("MnuEkle"));
    EXPECT_EQ(
        windowtest::namesMissingFromTheWindow(window, {QStringLiteral("mnuekle"), QStringLiteral("MnuEkle")}),
        QStringList({QStringLiteral("mnuekle")}));
}

} // namespace
