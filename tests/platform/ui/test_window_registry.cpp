/*
 * Exercises the window registry with small test windows: loading on first use, lookup by type and
 * by class name, accepted and refused unloads, and the signals sent when windows go. The static
 * counters of FrmCounter record what the registry did, and the fixture zeroes them before each
 * test. Windows come in through Windows::get and leave through ui::unload, the close box or Esc.
 * Leaving the registry and being destroyed are two moments: the object lives on until its deferred
 * deletion is processed.
 */
#include "TestWindows.h"
#include "platform/ui/DialogAnswers.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using ui::Windows;

namespace {

void processDeletions()
{
    // Deferred deletions otherwise wait for an event loop; the null receiver sends those of every
    // object now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowRegistry : public ::testing::Test {
protected:
    // The counters are static and outlive a window, so an earlier test's loads would spoil checks
    // such as loads == 1.
    void SetUp() override
    {
        FrmCounter::loads = 0;
        FrmCounter::unloads = 0;
        FrmCounter::seenDuringLoad = nullptr;
    }
};

} // namespace

TEST_F(WindowRegistry, FirstUseCreatesAndLoadsOnceLaterUsesFindTheSameWindow)
{
    EXPECT_FALSE(Windows::isLoaded<FrmCounter>());
    FrmCounter& first = Windows::get<FrmCounter>();
    FrmCounter& again = Windows::get<FrmCounter>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(FrmCounter::loads, 1);
    // The load that looked the window up found itself, not a second window.
    EXPECT_EQ(FrmCounter::seenDuringLoad, &first);
    EXPECT_TRUE(Windows::isLoaded<FrmCounter>());
    EXPECT_EQ(Windows::instance().findByClassName(u"FrmCounter"_s), &first);
    // Looking up a class that is not loaded gives null and does not create the window.
    EXPECT_EQ(Windows::instance().findByClassName(u"FrmNote"_s), nullptr);
}

TEST_F(WindowRegistry, UnloadDestroysTheWindowAndTheNextUseLoadsAFreshOne)
{
    // The QPointer turns null when the object dies; a plain pointer would dangle and could not
    // show the destruction.
    QPointer<FrmCounter> first = &Windows::get<FrmCounter>();
    first->setWindowTitle(u"changed"_s);
    EXPECT_TRUE(ui::unload(first));
    EXPECT_EQ(FrmCounter::unloads, 1);
    EXPECT_FALSE(Windows::isLoaded<FrmCounter>());
    // Still a valid call: the window is unregistered and hidden, but its deletion is pending until
    // processDeletions.
    EXPECT_FALSE(first->isVisible());
    processDeletions();
    EXPECT_TRUE(first.isNull());

    FrmCounter& fresh = Windows::get<FrmCounter>();
    EXPECT_EQ(FrmCounter::loads, 2);
    // The title set on the first window is gone, so this is a new object and not the old one shown
    // again.
    EXPECT_EQ(fresh.windowTitle(), u""_s);
}

TEST_F(WindowRegistry, RefusedUnloadKeepsTheWindowLoaded)
{
    FrmCounter& window = Windows::get<FrmCounter>();
    window.refuseUnload = true;
    EXPECT_FALSE(ui::unload(&window));
    EXPECT_TRUE(Windows::isLoaded<FrmCounter>());
    EXPECT_EQ(FrmCounter::unloads, 0);
}

TEST_F(WindowRegistry, CloseBoxUnloadsAndHideKeepsLoaded)
{
    FrmCounter& window = Windows::get<FrmCounter>();
    ui::show(&window);
    window.hide();
    EXPECT_TRUE(Windows::isLoaded<FrmCounter>());

    ui::show(&window);
    window.refuseUnload = true;
    // A refused close returns false and leaves the window visible; only the later, accepted one
    // counts, hence one unload in the end.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    window.refuseUnload = false;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(Windows::isLoaded<FrmCounter>());
    EXPECT_EQ(FrmCounter::unloads, 1);
}

TEST_F(WindowRegistry, LastUnloadIsAnnouncedSoTheProgramCanEnd)
{
    QSignalSpy allUnloaded(&Windows::instance(), &Windows::allUnloaded);
    FrmCounter& counter = Windows::get<FrmCounter>();
    FrmOther& other = Windows::get<FrmOther>();
    // The list follows the order of loading: counter, then other.
    EXPECT_EQ(Windows::instance().loaded(), (QList<QWidget*>{&counter, &other}));
    ui::unload(&counter);
    EXPECT_EQ(allUnloaded.count(), 0);
    ui::unload(&other);
    EXPECT_EQ(allUnloaded.count(), 1);
}

// A window shown modally over another stays loaded when that other window goes.
TEST_F(WindowRegistry, WindowsShownOverAnUnloadedWindowStayLoaded)
{
    FrmOwner& owner = Windows::get<FrmOwner>();
    FrmCounter& counter = Windows::get<FrmCounter>();
    // The answer only hides the window, so showModal returns with counter still loaded and still a
    // child of owner.
    ui::testing::answerModal([](QWidget& shown) { shown.hide(); });
    ui::showModal(&counter, &owner);
    EXPECT_EQ(counter.parentWidget(), &owner);
    ui::unload(&owner);
    // Qt deletes children with their parent, so owner must really be destroyed here to prove that
    // counter was let go first.
    processDeletions();
    ASSERT_TRUE(Windows::isLoaded<FrmCounter>());
    EXPECT_EQ(&Windows::get<FrmCounter>(), &counter);
    EXPECT_EQ(FrmCounter::unloads, 0);
}

// The main window's unload ends the program even while a hidden dialog is still loaded.
TEST_F(WindowRegistry, TheMainWindowsUnloadEndsTheProgramWhateverElseIsLoaded)
{
    QSignalSpy mainUnloaded(&Windows::instance(), &Windows::mainWindowUnloaded);
    FrmOwner& owner = Windows::get<FrmOwner>();
    Windows::instance().setMainWindow(&owner);
    Windows::get<FrmNote>().hide();
    // Loads FrmCounter just to unload it, while the main window and the hidden note stay loaded.
    ui::unload(&Windows::get<FrmCounter>());
    EXPECT_EQ(mainUnloaded.count(), 0) << "another window's unload does not end the program";

    ui::unload(&owner);
    EXPECT_EQ(mainUnloaded.count(), 1);
    EXPECT_TRUE(Windows::isLoaded<FrmNote>());
    EXPECT_EQ(Windows::instance().mainWindow(), nullptr);
}

// Esc in a dialog rejects it; the dialog is then unloaded as by its close box, its query-unload
// asked first, instead of staying loaded out of sight.
TEST_F(WindowRegistry, EscInADialogUnloadsItLikeTheCloseBox)
{
    FrmNote& note = Windows::get<FrmNote>();
    ui::show(&note);
    note.txtNot->setFocus();
    QTest::keyClick(note.txtNot, Qt::Key_Escape);
    EXPECT_FALSE(Windows::isLoaded<FrmNote>());

    // A changed note asks first; Yes saves it and unloads it.
    FrmNote& changed = Windows::get<FrmNote>();
    changed.path = testsupport::programFolder() + QStringLiteral("/note.txt");
    ui::show(&changed);
    changed.txtNot->setText(QStringLiteral("typed"));
    // Queued before the key press, because the question is asked while keyClick is still running.
    ui::testing::answerMessageBox(ui::vbYes);
    QTest::keyClick(changed.txtNot, Qt::Key_Escape);
    EXPECT_FALSE(Windows::isLoaded<FrmNote>());
    // The path is read from the unloaded window, which works only while its deletion is pending;
    // processDeletions must not come before this.
    QFile saved(changed.path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("typed"));
}
