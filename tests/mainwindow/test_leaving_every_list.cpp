// Every window of the program that lists its entries (a visit list, a grid of visits, a date
// list) leaves an entry typed and not saved only as the user answers its save question, whichever
// way the user leaves it: Down in the list, a click on the other entry's row, New, and the date box
// left by Tab on the other listed entry's day. Yes saves the change, No gives it up (the stored rows
// unchanged, the change gone from the window), Cancel keeps it (the rows unchanged, the change still
// in the window); read back from the stored rows. A window is walked when it has a Save and a New
// (menu items, or toolbar buttons) and lists two entries typed into it as the user types and each
// stored through its Save: the first dated nine days back through its date box, the second on the
// day the window opened on, the window's other date boxes typed with a day before each. After the
// second save the list's current row is the entry shown, unless the window's save clears the
// fields for a new entry. Each way of leaving with each answer starts afresh from the same data.
// The windows whose rules give another way of leaving are named with the reason. The walk is one
// test per window of the program's table, so that the test shards share it; the windows it
// reaches are named here, and a change that stops one of them listing two entries, or makes a
// window list them that is not named, fails.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "WindowWalk.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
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
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace mainwindowtest;
using namespace windowwalk;

namespace leavingwalk {

enum class Leave { ArrowKey, Click, New, DateBox };
const Leave leaves[] = {Leave::ArrowKey, Leave::Click, Leave::New, Leave::DateBox};
const char* nameOf(Leave leave)
{
    switch (leave) {
    case Leave::ArrowKey:
        return "arrow key";
    case Leave::Click:
        return "click";
    case Leave::New:
        return "New";
    case Leave::DateBox:
        return "date box";
    }
    return "";
}

const int answers[] = {ui::vbYes, ui::vbNo, ui::vbCancel};
const char* nameOfAnswer(int answer)
{
    return answer == ui::vbYes ? "Yes" : answer == ui::vbNo ? "No" : "Cancel";
}

// The change typed at the end of every box; no entry the walk stores holds it otherwise.
const QString change = QStringLiteral("7");

// The windows the walk reaches: each lists the two entries stored through its Save.
const char* const walkedWindows[] = {
    "FrmExam",      "frmangio",  "frmecho",      "frmefor", "FrmRad",  "frmoperation",
    "frmpathology", "frmvaccin", "frmpersantil", "frmtest", "frmlens", "frmappoint",
};

bool walkedHere(const char* window)
{
    for (const char* walked : walkedWindows)
        if (QLatin1String(walked) == QLatin1String(window))
            return true;
    return false;
}

// The windows whose leaving follows another rule than the save question, and why.
enum class Rule {
    Asks,
    // Nothing typed is asked about: the window leaves its entry as it stands.
    LeavesUnasked,
    // The date box is the entry's own date: left on another entry's day it shows no other entry,
    // and the entry typed stays as it is (the other ways ask).
    DateIsTheEntrys,
    // Two entries of the window are not listed with one current, as its own rules give.
    NotListed,
};
struct OtherRule {
    const char* window;
    Rule rule;
    const char* reason;
};
const OtherRule otherRules[] = {
    {"frmappoint", Rule::LeavesUnasked,
     "the appointment book: a click on the day list loads its row into the entry and New clears it, "
     "nothing saved; its Cancel closes the book saving nothing"},
    {"FrmRad", Rule::DateIsTheEntrys,
     "a radiology report is a record of its own however many a day holds: leaving the date box checks "
     "the date and keeps the report being entered"},
    {"frmlens", Rule::DateIsTheEntrys,
     "a lens sale is a record of its own however many a day holds: the date box sets the sale's date"},
    {"frmtest", Rule::DateIsTheEntrys,
     "a day holds many results, one a test: leaving the date box checks the result's date only"},
    {"frmvaccin", Rule::DateIsTheEntrys,
     "a day holds several doses, each a record of its own: leaving the date box checks the dose's date "
     "and shows the age on it"},
    {"FrmGravid", Rule::NotListed,
     "the pregnancy record offers New only once the pregnancy shown has an outcome, and after a save "
     "no pregnancy of its list is selected; its control visits are walked in their own window"},
    {"frmsmokcontrol", Rule::NotListed,
     "the smoking clinic's visit window selects no visit of its list after a save, the saved visit still "
     "shown; its own check walks the list (test_visit_leaving)"},
};

// The windows whose save clears the fields for a new entry, so that no row of the list is current
// after it, and why.
struct ClearingSave {
    const char* window;
    const char* reason;
};
const ClearingSave savesIntoANewEntry[] = {
    {"frmtest", "every save of a result lists the results again and clears the fields for a new one"},
    {"frmlens", "every save of a sale lists the sales again and clears the fields for the next sale"},
};

bool savesIntoNew(const char* window)
{
    for (const ClearingSave& clearing : savesIntoANewEntry)
        if (QLatin1String(clearing.window) == QLatin1String(window))
            return true;
    return false;
}

Rule ruleOf(const char* window)
{
    for (const OtherRule& other : otherRules)
        if (QLatin1String(other.window) == QLatin1String(window))
            return other.rule;
    return Rule::Asks;
}

// The day of the first entry, and of the second: the day the window opens on.
QDate firstDay()
{
    return basic::Date().addDays(-9);
}

// The window's date box of its entry: the one named as the record date, else the first shown.
controls::DateBox* dateBoxOf(QWidget& window)
{
    controls::DateBox* first = nullptr;
    for (controls::DateBox* box : window.findChildren<controls::DateBox*>()) {
        if (!box->isVisibleTo(&window) || !box->isEnabled() || box->isReadOnly())
            continue;
        if (box->objectName() == QLatin1String("txttarih"))
            return box;
        if (!first)
            first = box;
    }
    return first;
}

// A command of the window, Save or New: its menu item, or its toolbar button where the window
// gives it no menu item.
class Command {
public:
    Command(QWidget& window, const char* item, const char* key)
        : action_(actionNamed(window, QString::fromLatin1(item)))
    {
        if (action_)
            return;
        for (controls::Toolbar* toolbar : window.findChildren<controls::Toolbar*>())
            if (QToolButton* button = toolbar->ButtonWidget(QString::fromLatin1(key)); button && !button_)
                button_ = button;
    }
    bool exists() const { return action_ || button_; }
    bool isEnabled() const { return action_ ? action_->isEnabled() : button_ && button_->isEnabled(); }
    // The user picks the menu item, or clicks the button.
    void give() const
    {
        if (action_)
            action_->trigger();
        else if (button_)
            QTest::mouseClick(button_, Qt::LeftButton);
    }

private:
    QAction* action_ = nullptr;
    QToolButton* button_ = nullptr;
};

// The user types a day into the date box and leaves it by Tab.
void typeDay(QWidget& window, controls::DateBox& box, QDate day)
{
    QApplication::setActiveWindow(&window);
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&box, basic::shortDateText(day));
    QTest::keyClick(&box, Qt::Key_Tab);
    QApplication::processEvents();
}

// The user types a day before the entry's into the window's other date boxes (a pregnancy's
// last menstrual period, say, which the record date follows).
void typeEarlierDays(QWidget& window, const controls::DateBox& date, QDate day)
{
    for (controls::DateBox* box : window.findChildren<controls::DateBox*>())
        if (box != &date && box->isVisibleTo(&window) && box->isEnabled() && !box->isReadOnly())
            typeDay(window, *box, day.addDays(-60));
}

// The window with two entries stored through its Save and the second shown, its list of them, and
// the row and day of the other entry.
struct Listing {
    QWidget* window = nullptr;
    QAbstractItemView* list = nullptr;
    controls::DateBox* date = nullptr;
    int shownRow = -1;
    int otherRow = -1;
    QDate otherDay;
    // The current row after the save is an entry's (a grid's header row is none).
    bool shownIsAnEntry = true;
};

std::optional<Listing> twoEntriesListed(const windowtest::ProgramWindow& row)
{
    QWidget& window = row.open();
    ui::show(&window);
    const Command save(window, "mnukaydet", "Save");
    const Command fresh(window, "mnuyeni", "New");
    if (!save.exists() || !fresh.exists())
        return std::nullopt;
    controls::DateBox* date = dateBoxOf(window);
    const QDate secondDay = date ? date->date() : QDate();
    if (date) {
        typeEarlierDays(window, *date, firstDay());
        typeDay(window, *date, firstDay());
    }
    typeIntoEveryBox(window);
    if (save.isEnabled())
        save.give();
    if (fresh.isEnabled())
        fresh.give();
    if (date) {
        typeEarlierDays(window, *date, secondDay);
        if (date->date() != secondDay)
            typeDay(window, *date, secondDay);
    }
    typeIntoEveryBox(window);
    if (save.isEnabled())
        save.give();
    QApplication::processEvents();
    ui::testing::takeUnansweredFailures();
    for (QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
        if (!list->isVisibleTo(&window) || !list->model() || !list->currentIndex().isValid())
            continue;
        const int shown = list->currentIndex().row();
        const int rows = list->model()->rowCount();
        const int other = shown + 1 < rows ? shown + 1 : shown - 1;
        // A grid's fixed rows are its header, no entry.
        const auto* grid = qobject_cast<const controls::Grid*>(list);
        if (other < (grid ? grid->FixedRows() : 0))
            continue;
        return Listing{&window,
                       list,
                       date,
                       shown,
                       other,
                       date && date->date() == secondDay ? firstDay() : secondDay,
                       !grid || shown >= grid->FixedRows()};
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
        Command(*listing.window, "mnuyeni", "New").give();
        break;
    case Leave::DateBox:
        typeDay(*listing.window, *listing.date, listing.otherDay);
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

// Every window of the program's table but the main window, which lists no entries of its own.
std::vector<windowtest::ProgramWindow> everyWindowButMain()
{
    std::vector<windowtest::ProgramWindow> windows;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows())
        if (QLatin1String(row.name) != QLatin1String("FrmMain"))
            windows.push_back(row);
    return windows;
}

// The data every case starts from: the person on the card stored, the main window closed.
void keepStartingData(const QString& folder)
{
    ui::testing::resetForTest();
    FrmMain& main = startMainWindow();
    ui::Windows::instance().setMainWindow(&main);
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", "1970"}});
    ui::unloadAllUnattended();
    closeDatabases();
    copyFolder(dataFolder(), folder);
}

// A fresh start on the kept data, the person loaded on the card.
void startAfresh(const QString& kept)
{
    ui::testing::resetForTest();
    ui::detail::forgetEndRequest();
    closeDatabases();
    copyFolder(kept, dataFolder());
    FrmMain& shown = startMainWindow();
    ui::Windows::instance().setMainWindow(&shown);
    ui::show(&shown);
    loadPerson(shown, windowtest::shownPerson());
}

void closeEverything()
{
    ui::testing::takeUnansweredFailures();
    ui::unloadAllUnattended();
    ui::testing::takeUnansweredFailures();
}

} // namespace leavingwalk

using namespace leavingwalk;

class LeavingEveryList : public ::testing::TestWithParam<windowtest::ProgramWindow> {};

TEST_P(LeavingEveryList, YesSavesNoGivesUpCancelKeepsTheTypedChange)
{
    const windowtest::ProgramWindow& row = GetParam();
    const QTemporaryDir kept;
    ASSERT_TRUE(kept.isValid());
    keepStartingData(kept.path());
    const Rule rule = ruleOf(row.name);
    bool first = true;
    for (const Leave how : leaves)
        for (const int answer : answers) {
            const std::string trace =
                std::string(row.name) + ", " + nameOf(how) + ", " + nameOfAnswer(answer);
            SCOPED_TRACE(trace);
            startAfresh(kept.path());
            const std::optional<Listing> listing = twoEntriesListed(row);
            if (first) {
                first = false;
                EXPECT_EQ(listing.has_value(), walkedHere(row.name))
                    << (listing ? "lists the two entries stored, and is not among the windows walked"
                                : "no longer lists two entries stored through its Save with one current");
                if (!listing) {
                    closeEverything();
                    ui::testing::resetForTest();
                    return;
                }
            }
            ASSERT_TRUE(listing.has_value());
            EXPECT_EQ(listing->shownIsAnEntry, !savesIntoNew(row.name))
                << "after the save the list's current row is not the entry shown";
            SCOPED_TRACE(listing->list->metaObject()->className() + std::string(" ") +
                         listing->list->objectName().toStdString());
            if (how == Leave::DateBox && !listing->date) {
                closeEverything();
                continue;
            }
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
            if (rule == Rule::LeavesUnasked || (rule == Rule::DateIsTheEntrys && how == Leave::DateBox)) {
                EXPECT_FALSE(asked);
                EXPECT_TRUE(after == before) << differences(before, after);
                if (rule == Rule::DateIsTheEntrys) {
                    EXPECT_TRUE(someBoxEndsWith(*listing->window, change));
                }
                closeEverything();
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
            closeEverything();
        }
    ui::testing::resetForTest();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LeavingEveryList, ::testing::ValuesIn(everyWindowButMain()),
                         [](const ::testing::TestParamInfo<windowtest::ProgramWindow>& info) {
                             return std::string(info.param.name);
                         });

// The windows named as walked, and those with another rule, are windows of the program's table.
TEST(LeavingEveryListNames, AreWindowsOfTheProgram)
{
    QStringList known;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows())
        known << QString::fromLatin1(row.name);
    for (const char* walked : walkedWindows)
        EXPECT_TRUE(known.contains(QString::fromLatin1(walked))) << walked;
    for (const ClearingSave& clearing : savesIntoANewEntry)
        EXPECT_TRUE(walkedHere(clearing.window)) << clearing.window;
    for (const OtherRule& other : otherRules)
        EXPECT_TRUE(known.contains(QString::fromLatin1(other.window)) &&
                    walkedHere(other.window) == (other.rule != Rule::NotListed))
            << other.window;
}
