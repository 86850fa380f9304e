// Every window of the program that lists its entries (a visit list, a grid of visits) leaves an
// entry typed and not saved only as the user answers its save question: another row picked by a
// click and by the arrow key, and New. Yes saves the change, No gives it up, Cancel keeps it in
// the window; read back from the stored rows. The windows are those of the program's table with
// a Save and a New whose two entries, typed and saved through Save, the window then lists; each
// way of leaving with each answer on a fresh start.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "WindowWalk.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace mainwindowtest;
using namespace windowwalk;

namespace leavingwalk {

enum class Leave { ArrowKey, Click, New };
const Leave leaves[] = {Leave::ArrowKey, Leave::Click, Leave::New};
const char* nameOf(Leave leave)
{
    return leave == Leave::ArrowKey ? "arrow key" : leave == Leave::Click ? "click" : "New";
}

const int answers[] = {ui::vbYes, ui::vbNo, ui::vbCancel};
const char* nameOfAnswer(int answer)
{
    return answer == ui::vbYes ? "Yes" : answer == ui::vbNo ? "No" : "Cancel";
}

// The change typed at the end of every box; no entry the walk stores holds it otherwise.
const QString change = QStringLiteral("7");

// The windows whose leaving follows another rule than the save question, and why.
enum class Rule { Asks, LeavesUnasked, NotWalkedHere };
struct OtherRule {
    const char* window;
    Rule rule;
    const char* reason;
};
const OtherRule otherRules[] = {
    {"frmappoint", Rule::LeavesUnasked,
     "the appointment book: a click on the day list loads its row into the entry and New clears it, "
     "nothing saved; its Cancel closes the book saving nothing"},
    {"frmpersantil", Rule::NotWalkedHere,
     "the growth record's grid keeps its current row off the visit a save shows, so the row beside "
     "it is not another visit; its own check walks the grid by its visits (test_growth_record_leaving)"},
};

Rule ruleOf(const char* window)
{
    for (const OtherRule& other : otherRules)
        if (QLatin1String(other.window) == QLatin1String(window))
            return other.rule;
    return Rule::Asks;
}

// The window with two entries stored through its Save and the second shown, its list of them, and
// the row of the other entry.
struct Listing {
    QWidget* window = nullptr;
    QAbstractItemView* list = nullptr;
    int shownRow = -1;
    int otherRow = -1;
};

std::optional<Listing> twoEntriesListed(const windowtest::ProgramWindow& row)
{
    QWidget& window = row.open();
    ui::show(&window);
    QAction* save = actionNamed(window, QStringLiteral("mnukaydet"));
    QAction* fresh = actionNamed(window, QStringLiteral("mnuyeni"));
    if (!save || !fresh)
        return std::nullopt;
    typeIntoEveryBox(window);
    if (save->isEnabled())
        save->trigger();
    if (fresh->isEnabled())
        fresh->trigger();
    typeIntoEveryBox(window);
    if (save->isEnabled())
        save->trigger();
    QApplication::processEvents();
    ui::testing::takeUnansweredFailures();
    for (QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
        if (!list->isVisibleTo(&window) || !list->model() || !list->currentIndex().isValid())
            continue;
        const int shown = list->currentIndex().row();
        const int rows = list->model()->rowCount();
        const int other = shown + 1 < rows ? shown + 1 : shown - 1;
        if (other < 0)
            continue;
        return Listing{&window, list, shown, other};
    }
    return std::nullopt;
}

// The user leaves the entry shown.
void leave(const Listing& listing, Leave how)
{
    QAbstractItemView& list = *listing.list;
    switch (how) {
    case Leave::ArrowKey:
        list.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&list, listing.otherRow > listing.shownRow ? Qt::Key_Down : Qt::Key_Up);
        break;
    case Leave::Click:
        for (int column = 0; column < list.model()->columnCount(); ++column) {
            const QRect cell = list.visualRect(list.model()->index(listing.otherRow, column));
            if (cell.width() > 2 && cell.height() > 2) {
                QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                break;
            }
        }
        break;
    case Leave::New:
        actionNamed(*listing.window, QStringLiteral("mnuyeni"))->trigger();
        break;
    }
    QApplication::processEvents();
}

// Whether a row stored in `after` and not in `before` holds a field ending with `text`.
bool storedAnew(const Stored& before, const Stored& after, const QString& text)
{
    const auto anew = [&text](const QStringList& was, const QStringList& is) {
        for (const QString& row : is)
            if (!was.contains(row) && (row + QLatin1Char('\x1f')).contains(text + QLatin1Char('\x1f')))
                return true;
        return false;
    };
    return anew(before.personal, after.personal) || anew(before.main, after.main) ||
           anew(before.smoke, after.smoke);
}

} // namespace leavingwalk

using namespace leavingwalk;

TEST(LeavingEveryList, YesSavesNoGivesUpCancelKeepsTheTypedChange)
{
    ui::testing::resetForTest();
    FrmMain& main = startMainWindow();
    ui::Windows::instance().setMainWindow(&main);
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", "1970"}});
    ui::unloadAllUnattended();
    // Every case starts from the data as it stands here.
    const QTemporaryDir kept;
    ASSERT_TRUE(kept.isValid());
    closeDatabases();
    copyFolder(dataFolder(), kept.path());

    QStringList walked;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows()) {
        if (QLatin1String(row.name) == QLatin1String("FrmMain") || ruleOf(row.name) == Rule::NotWalkedHere)
            continue;
        const bool asks = ruleOf(row.name) == Rule::Asks;
        bool lists = false;
        for (const Leave how : leaves)
            for (const int answer : answers) {
                const std::string trace =
                    std::string(row.name) + ", " + nameOf(how) + ", " + nameOfAnswer(answer);
                SCOPED_TRACE(trace);
                ui::testing::resetForTest();
                ui::detail::forgetEndRequest();
                closeDatabases();
                copyFolder(kept.path(), dataFolder());
                FrmMain& shown = startMainWindow();
                ui::Windows::instance().setMainWindow(&shown);
                ui::show(&shown);
                loadPerson(shown, windowtest::shownPerson());
                const std::optional<Listing> listing = twoEntriesListed(row);
                if (!listing) {
                    ui::unloadAllUnattended();
                    continue;
                }
                lists = true;
                SCOPED_TRACE(listing->list->metaObject()->className() + std::string(" ") +
                             listing->list->objectName().toStdString());
                typeIntoEveryBox(*listing->window, change, true);
                ASSERT_TRUE(someBoxEndsWith(*listing->window, change));
                const Stored before = storedNow();
                bool asked = false;
                bool offered = true;
                ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
                    asked = true;
                    const int buttons = box.buttons();
                    offered = answer != ui::vbCancel || buttons == ui::vbYesNoCancel;
                    return offered ? answer : int(ui::vbNo);
                });
                leave(*listing, how);
                const QStringList failures = ui::testing::takeUnansweredFailures();
                const Stored after = storedNow();
                if (!asks) {
                    EXPECT_FALSE(asked);
                    EXPECT_TRUE(after == before) << differences(before, after);
                    ui::testing::takeUnansweredFailures();
                    ui::unloadAllUnattended();
                    ui::testing::takeUnansweredFailures();
                    continue;
                }
                EXPECT_TRUE(asked) << "the change was left without a question";
                EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
                if (asked && offered) {
                    if (answer == ui::vbYes) {
                        EXPECT_TRUE(storedAnew(before, after, change)) << differences(before, after);
                    } else {
                        EXPECT_TRUE(after == before) << differences(before, after);
                        EXPECT_EQ(someBoxEndsWith(*listing->window, change), answer == ui::vbCancel);
                    }
                }
                ui::testing::takeUnansweredFailures();
                ui::unloadAllUnattended();
                ui::testing::takeUnansweredFailures();
            }
        if (lists)
            walked << QString::fromLatin1(row.name);
    }
    std::fprintf(stderr, "walked: %s\n", qPrintable(walked.join(u' ')));
    // The windows the walk reaches today: the radiology record, the laboratory results, the lens
    // record and the appointment book.
    EXPECT_GE(walked.size(), 4) << walked.join(u' ').toStdString();
    ui::testing::resetForTest();
}
