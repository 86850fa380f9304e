// Every window of the program worked with the keys alone, in both languages, through real key
// presses on the widget that has the focus: it opens with the focus in its first entry box; Tab
// from there visits every entry box the user can reach once, in reading order (or the order the
// window's rules give), and reaches no control the user cannot see or that shows no focus; Esc
// closes the window from every control the focus reaches, except that it first closes an open
// list; Esc after a typed entry asks what the close box asks; an entry typed where the
// window's rule keeps Save off is cleared by the close box or Esc only after the user agrees;
// and Esc on an entry Save takes asks before it goes.

#include "MainWindowTestSupport.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlText.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/BoxTexts.h"
#include "support/windows/GivenTabOrders.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/ProgramWindows.h"
#include "support/windows/SaveCommand.h"
#include "support/windows/TabOrder.h"
#include "support/TestToday.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using windowtest::ProgramWindow;

namespace {

struct KeyboardLanguage {
    const char* name;
    const char* setting;
    basic::RegionalSettings (*regional)();
};

const KeyboardLanguage keyboardTurkish{"Turkish", "tr", &basic::RegionalSettings::turkish};
const KeyboardLanguage keyboardEnglish{"English", "en", &basic::RegionalSettings::englishUS};

std::string keyboardCaseName(const ::testing::TestParamInfo<std::tuple<ProgramWindow, KeyboardLanguage>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// The questions a window asked while the keys did their work, each answered as given.
class Questions {
public:
    // Up to `count` message boxes answered: Cancel where the box offers it, else No (or OK);
    // or Yes, where the box offers it, when that is the answer given.
    void answerWith(int keepOpenOrNo, int count = 3)
    {
        for (int box = 0; box < count; ++box)
            ui::testing::answerMessageBox([this, keepOpenOrNo](const ui::MessageBoxRequest& request) {
                asked_ << request.text;
                const int buttons = request.buttons();
                if (keepOpenOrNo == ui::vbCancel && (buttons == ui::vbYesNoCancel || buttons == ui::vbOKCancel)) {
                    cancelled_ = true;
                    return int(ui::vbCancel);
                }
                if (buttons == ui::vbYesNo || buttons == ui::vbYesNoCancel)
                    return int(keepOpenOrNo == ui::vbYes ? ui::vbYes : ui::vbNo);
                return int(ui::vbOK);
            });
    }

    // The answers no box took are dropped; every other failure stays the test's.
    QStringList settle()
    {
        for (const QString& failure : ui::testing::takeUnansweredFailures())
            if (!failure.startsWith(u"an answer for a message box was queued"_s))
                ui::testing::recordFailure(failure);
        return std::exchange(asked_, {});
    }

    // Whether a box was answered Cancel.
    bool cancelled() const { return cancelled_; }

private:
    QStringList asked_;
    bool cancelled_ = false;
};

class WindowKeyboard : public ::testing::TestWithParam<std::tuple<ProgramWindow, KeyboardLanguage>> {
protected:
    void SetUp() override
    {
        const KeyboardLanguage& language = std::get<1>(GetParam());
        servicestest::useLanguage(QString::fromLatin1(language.setting));
        basic::setRegionalSettings(language.regional());
        basic::setClockForTest(QDateTime(testclock::today, QTime(10, 30)));
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(windowtest::shownPerson());
        main.Txtİsim->setText(windowtest::shownPerson());
        main.TxtDTarihi->setText(basic::shortDateText(QDate(2022, 6, 20)));
    }

    const ProgramWindow& shown() const { return std::get<0>(GetParam()); }
    bool isMainWindow() const { return QLatin1String(shown().name) == "FrmMain"_L1; }

    // The window opened as the program opens it, shown and active.
    QWidget& openActive() const
    {
        QWidget& window = shown().open();
        windowtest::showActive(window);
        return window;
    }

    // A window closed is gone once the events due have run, so the next opening starts afresh.
    static bool isGone(const QPointer<QWidget>& window)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull() || !ui::Windows::instance().isLoaded(window);
    }

    // The window unloaded where a check left it open, its questions answered No.
    static void closeIfOpen(const QPointer<QWidget>& window)
    {
        if (isGone(window))
            return;
        Questions questions;
        questions.answerWith(ui::vbNo);
        ui::unload(window);
        questions.settle();
        if (!isGone(window))
            delete window.data();
        isGone(window);
    }
};

// The entry boxes Tab is to visit: of a group of option buttons only the chosen one (or the
// first where none is chosen), the group's other buttons being reached by the arrow keys.
QStringList tabStops(const QWidget& window, const QStringList& expected)
{
    QStringList stops;
    QSet<const QObject*> groupsSeen;
    for (const QString& name : expected) {
        const auto* option = qobject_cast<const QRadioButton*>(window.findChild<QWidget*>(name));
        if (option == nullptr || !option->autoExclusive()) {
            stops << name;
            continue;
        }
        // The group: the button group it belongs to, else the buttons of its panel.
        const QObject* group = option->group() != nullptr ? static_cast<const QObject*>(option->group())
                                                          : static_cast<const QObject*>(option->parentWidget());
        QList<QAbstractButton*> members = option->group() != nullptr ? option->group()->buttons() : QList<QAbstractButton*>();
        if (option->group() == nullptr)
            for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other->group() == nullptr)
                    members << other;
        const bool anyChosen =
            std::any_of(members.begin(), members.end(), [](const QAbstractButton* other) { return other->isChecked(); });
        if (anyChosen ? option->isChecked() : !groupsSeen.contains(group))
            stops << name;
        groupsSeen.insert(group);
    }
    return stops;
}

// The faults of the window's Tab walk from where the focus is: an entry box missed, visited
// twice or out of the expected order, and every control it reaches unseen or without showing
// the focus. A box the walk itself shows (the age box once the birth box is left) is expected
// where it stands.
QStringList tabWalkFaults(QWidget& window, const QStringList& given, const QString& page = {})
{
    const QStringList before = tabStops(window, windowtest::expectedTabOrder(window, given));
    // What a box asks on leaving it untouched (the card's name of a stored person) is answered No.
    Questions questions;
    questions.answerWith(ui::vbNo);
    const QWidget* start = windowtest::focusedControl(window);
    const QString startName = start != nullptr && windowtest::isEntryBox(start, window) ? start->objectName() : QString();
    const QList<windowtest::FocusStop> walk = windowtest::walkWithTab(window);
    questions.settle();
    const QStringList after = tabStops(window, windowtest::expectedTabOrder(window, given));
    QStringList faults = windowtest::faultsOf(walk);
    QStringList visits = windowtest::entryBoxesOf(walk);
    // A box the window shows only while it has the focus (the age box after an empty birth box)
    // is hidden before and after the walk.
    visits.removeIf([&](const QString& name) {
        const QWidget* box = window.findChild<QWidget*>(name);
        return box != nullptr && !box->isVisible() && !before.contains(name);
    });
    // The walk comes round to where it started; that box is counted once.
    if (visits.size() > 1 && visits.first() == visits.last() && !walk.isEmpty() && walk.last().control == visits.last())
        visits.removeLast();
    // Coming round passes the date box at the head of the order the walk started in: the walk
    // ends at its first stop again, and the box it started in was its first visit.
    if (!startName.isEmpty() && !visits.contains(startName) && visits.size() > 1 && visits.first() == visits.last()) {
        visits.removeLast();
        visits.prepend(startName);
    }
    const QStringList& expected = visits.contains(before.value(0)) || after.isEmpty() ? before : after;
    if (!expected.isEmpty() && visits.contains(expected.first()))
        std::rotate(visits.begin(), visits.begin() + visits.indexOf(expected.first()), visits.end());
    if (visits != before && visits != after)
        faults << u"Tab visits %1; the order expected is %2"_s.arg(visits.join(u", "), expected.join(u", "));
    // The order read from where the boxes stand, apart from the program's own reading.
    faults << windowtest::layoutOrderFaults(window, visits, given);
    if (!page.isEmpty())
        for (QString& fault : faults)
            fault = page + u": "_s + fault;
    return faults;
}

TEST_P(WindowKeyboard, OpensInItsFirstEntryBoxAndTabVisitsEveryEntryBoxOnceInReadingOrder)
{
    QWidget& window = openActive();
    const windowtest::GivenTabOrder given = windowtest::givenTabOrder(window);
    const QStringList expected = windowtest::expectedTabOrder(window, given.order);
    QStringList faults;
    const QString first = !given.firstFocus.isEmpty() ? given.firstFocus : expected.value(0);
    if (!first.isEmpty() && windowtest::focusedControlName(window) != first)
        faults << u"The window opens with the focus in %1; the first entry box is %2"_s.arg(
                      windowtest::focusedControlName(window), first);
    if (QWidget* start = window.findChild<QWidget*>(first); start != nullptr && !expected.isEmpty()) {
        if (windowtest::focusedControl(window) != start)
            start->setFocus(Qt::OtherFocusReason);
        faults << tabWalkFaults(window, given.order);
    }
    // Each other page of the window's tab strips, chosen in turn, from its first entry box.
    const auto onEveryPage = [&](auto* strip) {
        const int opened = strip->currentIndex();
        for (int page = 0; page < strip->count(); ++page) {
            if (page == opened || !strip->isTabEnabled(page))
                continue;
            strip->setCurrentIndex(page);
            QApplication::processEvents();
            const QStringList pageOrder = windowtest::expectedTabOrder(window, given.order);
            if (QWidget* start = window.findChild<QWidget*>(pageOrder.value(0)); start != nullptr) {
                start->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                faults << tabWalkFaults(window, given.order, u"page %1 of %2"_s.arg(page).arg(strip->objectName()));
            }
        }
        strip->setCurrentIndex(opened);
    };
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        if (!pages->objectName().isEmpty() && pages->isVisible())
            onEveryPage(pages);
    for (QTabBar* strip : window.findChildren<QTabBar*>())
        if (!strip->objectName().isEmpty() && !strip->objectName().startsWith(u"qt_"_s) && strip->isVisible())
            onEveryPage(strip);
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Tab from the window's last entry box comes round (through its grids, lists and buttons) to
// the first: where the head of the order is a date or time box, Tab passes it, so what is typed
// on after the last box never changes the date unseen; the digits typed go elsewhere and the
// date stays.
TEST_P(WindowKeyboard, TabComingRoundFromTheLastEntryBoxPassesTheDateBoxAtTheHead)
{
    QWidget& window = openActive();
    const windowtest::GivenTabOrder given = windowtest::givenTabOrder(window);
    const QStringList order = tabStops(window, windowtest::expectedTabOrder(window, given.order));
    auto* head = qobject_cast<QDateTimeEdit*>(window.findChild<QWidget*>(order.value(0)));
    if (head == nullptr || order.size() < 2)
        GTEST_SKIP() << "the window's order has no date or time box at its head";
    QWidget* last = window.findChild<QWidget*>(order.last());
    ASSERT_NE(last, nullptr);
    last->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QDateTime before = head->dateTime();
    Questions questions;
    questions.answerWith(ui::vbNo);
    QString landed;
    for (int press = 0; press < 300; ++press) {
        windowtest::pressKey(Qt::Key_Tab);
        const QWidget* focus = windowtest::focusedControl(window);
        if (focus != nullptr && focus != last && windowtest::isEntryBox(focus, window)) {
            landed = focus->objectName();
            break;
        }
    }
    if (landed == head->objectName()) {
        windowtest::pressKey(Qt::Key_1);
        windowtest::pressKey(Qt::Key_2);
        windowtest::pressKey(Qt::Key_Tab);
    }
    questions.settle();
    EXPECT_NE(landed.toStdString(), head->objectName().toStdString())
        << "Tab coming round from " << order.last().toStdString() << " lands in the date box at the head";
    EXPECT_EQ(head->dateTime(), before)
        << "digits typed after Tab came round change " << head->objectName().toStdString();
}

// A control whose list opens from the keyboard: a combo box, or a date box with a calendar.
bool opensAList(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QComboBox*>(control))
        return box->count() > 0;
    if (const auto* date = qobject_cast<const QDateEdit*>(control))
        return date->calendarPopup();
    return false;
}

// The windows whose rules give Esc a meaning of its own: the hidden-patients lock, where Esc
// presses nothing, and the glasses prescription, where it presses neither OK nor Cancel; and the
// password dialog, where it is OK (checked with the dialog's own tests).
bool keepsEscForItsRules(const ProgramWindow& window)
{
    return QLatin1String(window.name) == "Frmkey"_L1 || QLatin1String(window.name) == "Frmglas"_L1;
}

bool escIsItsOk(const ProgramWindow& window)
{
    return QLatin1String(window.name) == "frmpass"_L1;
}

// The printable glasses panel is filled and printed, never shown.
bool isNeverShown(const ProgramWindow& window)
{
    return QLatin1String(window.name) == "frmglaspw"_L1;
}

// The many-line boxes of every page of the window that take Tab as a character (a letterhead, a
// report, a letter): no window opens with the focus in one but the document editor, whose window
// is its document; Ctrl+Tab leaves each for the next control and Ctrl+Shift+Tab for the one before,
// typing nothing into it.
TEST_P(WindowKeyboard, NoWindowOpensInABoxThatTakesTabAndCtrlTabLeavesEachOne)
{
    if (isNeverShown(shown()))
        GTEST_SKIP();
    QPointer<QWidget> window = &openActive();
    QStringList faults;
    if (QWidget* focus = QApplication::focusWidget(); focus != nullptr &&
                                                      ui::KeyboardFocus::takesTabAsCharacter(*focus) &&
                                                      !ui::KeyboardFocus::isDocument(*focus))
        faults << u"The window opens with the focus in %1, which takes Tab as a character"_s.arg(
            focus->objectName());
    Questions questions;
    questions.answerWith(ui::vbNo, 10);
    const auto leaveEachBox = [&](const QString& page) {
        for (QWidget* box : window->findChildren<QWidget*>()) {
            if (!box->isVisible() || !box->isEnabled() || !ui::KeyboardFocus::takesTabAsCharacter(*box) ||
                box->window() != window)
                continue;
            const auto* asText = qobject_cast<QTextEdit*>(box);
            const auto textOf = [&] {
                return asText != nullptr ? asText->toPlainText()
                                         : qobject_cast<QPlainTextEdit*>(box)->toPlainText();
            };
            const QString before = textOf();
            const struct {
                const char* keys;
                int key;
                Qt::KeyboardModifiers modifiers;
            } ways[] = {
                {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
                {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
            };
            for (const auto& way : ways) {
                box->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                windowtest::pressKey(way.key, way.modifiers);
                if (window.isNull())
                    return;
                if (QApplication::focusWidget() == box)
                    faults << u"%1%2: %3 does not leave it"_s.arg(page, box->objectName(),
                                                                  QLatin1String(way.keys));
            }
            if (textOf() != before)
                faults << u"%1%2: the keys typed into it"_s.arg(page, box->objectName());
        }
    };
    leaveEachBox({});
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        if (window.isNull() || !pages->isVisible())
            continue;
        const int opened = pages->currentIndex();
        for (int page = 0; page < pages->count() && !window.isNull(); ++page) {
            if (page == opened || !pages->isTabEnabled(page))
                continue;
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            leaveEachBox(u"page %1 of %2: "_s.arg(page).arg(pages->objectName()));
        }
        if (!window.isNull())
            pages->setCurrentIndex(opened);
    }
    questions.settle();
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    closeIfOpen(window);
}

// Every one-line box of the window (a text box, a combo box's field) that takes what is typed,
// given a fifteen-digit number by the keys and left by Tab: once left it shows the number from
// its first digit, where the number is wider than the box. A box that refuses the number keeps
// the focus and is passed over; so are date and time boxes, which write their own form. The rule
// is the same in both languages: the walk runs under the Turkish settings.
TEST_P(WindowKeyboard, EveryOneLineBoxLeftShowsTheStartOfWhatWasTyped)
{
    if (isNeverShown(shown()) || QLatin1String(std::get<1>(GetParam()).name) != "Turkish"_L1)
        GTEST_SKIP();
    QPointer<QWidget> window = &openActive();
    const QString typed = u"123456789012345"_s;
    QStringList faults;
    Questions questions;
    questions.answerWith(ui::vbNo, 60);
    QList<QPointer<QLineEdit>> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        boxes << box;
    for (const QPointer<QLineEdit>& box : boxes) {
        if (window.isNull() || isGone(window))
            break;
        if (box.isNull() || qobject_cast<QAbstractSpinBox*>(box->parentWidget()) != nullptr)
            continue;
        QWidget* control =
            qobject_cast<QComboBox*>(box->parentWidget()) != nullptr ? box->parentWidget() : box.data();
        if (!windowtest::isEntryBox(control, *window) || !control->isVisible() || box->isReadOnly())
            continue;
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!box->hasFocus())
            continue;
        box->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        if (box->text().isEmpty())
            continue;
        const QString name = control->objectName();
        windowtest::pressKey(Qt::Key_Tab);
        QApplication::processEvents();
        if (window.isNull() || isGone(window) || box.isNull() || box->hasFocus() || !box->isVisible())
            continue;
        if (!windowtest::showsItsStart(*box))
            faults << u"%1 given %2 and left by Tab shows \"%3\" from its end"_s.arg(name, typed,
                                                                                     box->text());
    }
    questions.settle();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    closeIfOpen(window);
}

TEST_P(WindowKeyboard, EscClosesTheWindowFromEveryControlAndAnOpenListFirst)
{
    // Esc on the main window would end the program; it closes the card's lists alone.
    if (isMainWindow() || isNeverShown(shown()) || escIsItsOk(shown()))
        GTEST_SKIP();
    if (keepsEscForItsRules(shown())) {
        QPointer<QWidget> window = &openActive();
        Questions questions;
        questions.answerWith(ui::vbOK);
        windowtest::pressKey(Qt::Key_Escape);
        questions.settle();
        EXPECT_FALSE(isGone(window)) << "Esc closes the window its rules keep open";
        closeIfOpen(window);
        return;
    }
    int stops = 0;
    {
        QPointer<QWidget> window = &openActive();
        stops = int(windowtest::walkWithTab(*window).size());
        closeIfOpen(window);
    }
    QStringList faults;
    for (int tabs = 0; tabs < std::max(stops, 1); ++tabs) {
        QPointer<QWidget> window = &openActive();
        for (int press = 0; press < tabs; ++press)
            windowtest::pressKey(Qt::Key_Tab);
        const QString control = windowtest::focusedControlName(*window);
        if (control.isEmpty()) {
            closeIfOpen(window);
            continue;
        }
        Questions questions;
        if (QWidget* focused = windowtest::focusedControl(*window); opensAList(focused)) {
            windowtest::pressKey(Qt::Key_Down, Qt::AltModifier);
            if (QApplication::activePopupWidget() != nullptr) {
                windowtest::pressKey(Qt::Key_Escape);
                if (QApplication::activePopupWidget() != nullptr)
                    faults << u"Esc leaves the list of %1 open"_s.arg(control);
                else if (isGone(window))
                    faults << u"Esc in the open list of %1 closes the window, not the list"_s.arg(control);
            }
        }
        if (!window.isNull() && !isGone(window)) {
            QPointer<QWidget> focused = windowtest::focusedControl(*window);
            questions.answerWith(ui::vbNo);
            windowtest::pressKey(Qt::Key_Escape);
            // A list of phrases open under its box closes first, the focus back in the box.
            if (!isGone(window) && (focused.isNull() || !focused->isVisible()))
                windowtest::pressKey(Qt::Key_Escape);
            questions.settle();
            if (!isGone(window))
                faults << u"Esc in %1 leaves the window open"_s.arg(control);
        }
        closeIfOpen(window);
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The first entry box given a keystroke the box takes: a check box or option button its Space,
// every other box a digit (which a text, number or date box and an editable list all take).
void typeIntoTheFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QCheckBox*>(focus) != nullptr || qobject_cast<QRadioButton*>(focus) != nullptr)
        windowtest::pressKey(Qt::Key_Space);
    else
        windowtest::pressKey(Qt::Key_7);
}

TEST_P(WindowKeyboard, EscAfterATypedEntryAsksWhatTheCloseBoxAsks)
{
    if (isMainWindow() || isNeverShown(shown()) || keepsEscForItsRules(shown()) || escIsItsOk(shown()))
        GTEST_SKIP();
    // By the close box: its questions, the first answered Cancel where it offers one.
    QStringList closeBoxAsks;
    bool closeBoxKeptOpen = false;
    {
        QPointer<QWidget> window = &openActive();
        if (windowtest::focusedControl(*window) == nullptr || !windowtest::isEntryBox(windowtest::focusedControl(*window), *window)) {
            closeIfOpen(window);
            GTEST_SKIP() << "the window opens with no entry box to type in";
        }
        typeIntoTheFocus();
        Questions questions;
        questions.answerWith(ui::vbCancel, 1);
        window->close();
        closeBoxAsks = questions.settle();
        closeBoxKeptOpen = !isGone(window);
        closeIfOpen(window);
    }
    QPointer<QWidget> window = &openActive();
    typeIntoTheFocus();
    Questions questions;
    questions.answerWith(ui::vbCancel, 1);
    windowtest::pressKey(Qt::Key_Escape);
    const QStringList escAsks = questions.settle();
    EXPECT_EQ(escAsks.join(u" | ").toStdString(), closeBoxAsks.join(u" | ").toStdString());
    EXPECT_EQ(!isGone(window), closeBoxKeptOpen);
    // Kept open, the window stays in view with the entry, not loaded out of sight.
    if (!isGone(window)) {
        EXPECT_TRUE(window->isVisible());
    }
    closeIfOpen(window);
}

// What a box holds as the user sees it: its text (a number or date box's as shown), its tick.
QString entryText(const QWidget* box)
{
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(box))
        return button->isChecked() ? u"on"_s : u"off"_s;
    return box != nullptr ? controls::controlText(*box).value_or(QString()) : QString();
}

// The windows whose own rules settle on closing an entry they cannot save: the pregnancy drops
// a new one, the control visit is saved by its own buttons and dropped by its close.
bool settlesUnsavableEntriesByItsRules(const ProgramWindow& window)
{
    return QLatin1String(window.name) == "FrmGravid"_L1 || QLatin1String(window.name) == "FrmControl"_L1;
}

// The boxes a window's own rule does not count as an entry alone: a growth visit or a smoking
// clinic's visit is a measurement or a note, its date alone none; an exercise test's finding is
// what is typed into the boxes its tick shows; a formatting bar's font boxes format the
// selection and are no part of the text; a writer's prescription or request is handed back by
// its OK, never saved, and goes with Cancel and the close box as its rules give.
const QHash<QString, QStringList>& noEntryAlone()
{
    static const QHash<QString, QStringList> boxes{
        {u"frmdrug"_s, {u"txtrecete"_s}},
        {u"frmdemand"_s, {u"txtistem"_s}},
        {u"frmpersantil"_s, {u"txttarih"_s}},
        {u"frmsmokcontrol"_s, {u"txttarih"_s}},
        {u"frmefor"_s, {u"LGöğüsAğrısı"_s, u"LAritmi"_s, u"L1mmçökme"_s}},
        {u"FrmRad"_s, {u"ComFontName"_s, u"ComFontSize"_s}},
    };
    return boxes;
}

// Windows in which the check finds entries still given up unasked, each with the boxes.
const QHash<QString, QStringList>& openUnsavableEntryFaults()
{
    static const QHash<QString, QStringList> open{};
    return open;
}

// An entry typed where the window cannot save it (into a box other than the one its rule for
// Save needs), then the close box and Esc: the window asks "msgyazilanlarsilinsinmi" before
// what was typed is cleared; No keeps the window open with the entry, Yes closes it.
TEST_P(WindowKeyboard, AnEntryTheWindowCannotSaveIsClearedOnlyAfterAsking)
{
    if (isMainWindow() || isNeverShown(shown()) || keepsEscForItsRules(shown()) || escIsItsOk(shown()) ||
        settlesUnsavableEntriesByItsRules(shown()))
        GTEST_SKIP();
    int stops = 0;
    {
        QPointer<QWidget> window = &openActive();
        const bool hasSave = bool(windowtest::saveCommandOf(*window));
        if (hasSave)
            stops = int(windowtest::walkWithTab(*window).size());
        closeIfOpen(window);
        if (!hasSave)
            GTEST_SKIP() << "keeps no entry of its own to save";
    }
    const QString question = dilmetni(u"msgyazilanlarsilinsinmi"_s);
    const QStringList noEntry = noEntryAlone().value(QLatin1String(shown().name));
    const QStringList open = openUnsavableEntryFaults().value(QLatin1String(shown().name));
    QStringList faults;
    for (int tabs = 0; tabs < std::max(stops, 1); ++tabs) {
        QPointer<QWidget> window = &openActive();
        for (int press = 0; press < tabs; ++press)
            windowtest::pressKey(Qt::Key_Tab);
        QPointer<QWidget> box = windowtest::focusedControl(*window);
        if (box.isNull() || !windowtest::isEntryBox(box, *window) || noEntry.contains(box->objectName()) ||
            open.contains(box->objectName())) {
            closeIfOpen(window);
            continue;
        }
        const QString name = box->objectName();
        const QString before = entryText(box);
        // A date or time box is stepped, to the day or the hour before, which its form shows
        // whole (a digit typed into it is read, and shown in its form, when the window closes).
        if (qobject_cast<QDateTimeEdit*>(box.data()) != nullptr)
            windowtest::pressKey(Qt::Key_Down);
        else
            typeIntoTheFocus();
        // A list the keystroke opened under its box (phrases, names found) closes first.
        if (QApplication::activePopupWidget() != nullptr)
            windowtest::pressKey(Qt::Key_Escape);
        const std::function<bool()> save = windowtest::saveCommandOf(*window);
        const QString typed = entryText(box);
        if (isGone(window) || typed == before || !save || save()) {
            closeIfOpen(window);
            continue;
        }
        // The close box, answered No: the window stays with the entry.
        Questions questions;
        questions.answerWith(ui::vbNo, 1);
        window->close();
        QStringList asked = questions.settle();
        if (asked != QStringList{question})
            faults << u"%1: the close box after a typed entry Save does not take asks %2"_s.arg(
                          name, asked.isEmpty() ? u"nothing"_s : asked.join(u" | "));
        else if (isGone(window) || box.isNull() || entryText(box) != typed)
            faults << u"%1: No to clearing the entry does not keep the window with it"_s.arg(name);
        // Esc, answered Yes: the entry is cleared with the window.
        if (!isGone(window)) {
            if (QWidget* focus = windowtest::focusedControl(*window); focus == nullptr && !box.isNull())
                box->setFocus(Qt::OtherFocusReason);
            questions.answerWith(ui::vbYes, 1);
            windowtest::pressKey(Qt::Key_Escape);
            asked = questions.settle();
            if (asked != QStringList{question})
                faults << u"%1: Esc after a typed entry Save does not take asks %2"_s.arg(
                              name, asked.isEmpty() ? u"nothing"_s : asked.join(u" | "));
            else if (!isGone(window))
                faults << u"%1: Yes to clearing the entry keeps the window open"_s.arg(name);
        }
        closeIfOpen(window);
    }
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// Windows that settle a savable entry on closing by their own rules: the pregnancy and the
// control visit, as for an entry they cannot save; and the dialogs with OK and Cancel buttons
// (the test catalogue, the lens stock, the appointment book, the prescription and request
// writers), where OK stores the entry and Esc is their Cancel, which closes without saving.
bool settlesSavableEntriesByItsRules(const ProgramWindow& window)
{
    static const QSet<QString> okCancelDialogs{u"frmtestedit"_s, u"frmlensstock"_s, u"frmappoint"_s, u"frmdrug"_s,
                                               u"frmdemand"_s};
    return settlesUnsavableEntriesByItsRules(window) || okCancelDialogs.contains(QLatin1String(window.name));
}

// An entry typed box after box along the Tab order until the window offers Save, then Esc: the
// window asks before the entry goes, and Cancel, where the question offers it, keeps the window
// open with the entry.
TEST_P(WindowKeyboard, EscOnASavableEntryAsksBeforeItGoes)
{
    if (isMainWindow() || isNeverShown(shown()) || keepsEscForItsRules(shown()) || escIsItsOk(shown()) ||
        settlesSavableEntriesByItsRules(shown()))
        GTEST_SKIP();
    QPointer<QWidget> window = &openActive();
    const std::function<bool()> save = windowtest::saveCommandOf(*window);
    if (!save) {
        closeIfOpen(window);
        GTEST_SKIP() << "keeps no entry of its own to save";
    }
    const QStringList noEntry = noEntryAlone().value(QLatin1String(shown().name));
    QStringList typedInto;
    {
        // What a box asks on leaving it (a date the window refuses) is answered No.
        Questions questions;
        questions.answerWith(ui::vbNo, 6);
        for (int stop = 0; stop < 40 && !save() && !isGone(window); ++stop) {
            QWidget* box = windowtest::focusedControl(*window);
            if (box != nullptr && windowtest::isEntryBox(box, *window) && !noEntry.contains(box->objectName()) &&
                !typedInto.contains(box->objectName())) {
                typedInto << box->objectName();
                if (qobject_cast<QDateEdit*>(box) != nullptr)
                    windowtest::pressKey(Qt::Key_Down);
                else
                    typeIntoTheFocus();
                if (QApplication::activePopupWidget() != nullptr)
                    windowtest::pressKey(Qt::Key_Escape);
            }
            if (!save())
                windowtest::pressKey(Qt::Key_Tab);
        }
        questions.settle();
    }
    if (isGone(window) || !save()) {
        closeIfOpen(window);
        GTEST_SKIP() << "no entry typed into its boxes turns Save on";
    }
    QPointer<QWidget> box = windowtest::focusedControl(*window);
    const QString typed = box.isNull() ? QString() : entryText(box);
    Questions questions;
    questions.answerWith(ui::vbCancel, 1);
    windowtest::pressKey(Qt::Key_Escape);
    const QStringList asked = questions.settle();
    const QString entry = typedInto.join(u", "_s);
    if (asked.isEmpty() && isGone(window))
        ADD_FAILURE() << "Esc gives up the entry typed into " << entry.toStdString() << " without asking";
    else if (questions.cancelled() && (isGone(window) || box.isNull() || entryText(box) != typed))
        ADD_FAILURE() << "Cancel to " << asked.join(u" | "_s).toStdString()
                      << " does not keep the window with the entry typed into " << entry.toStdString();
    closeIfOpen(window);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowKeyboard,
                         ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()),
                                            ::testing::Values(keyboardTurkish, keyboardEnglish)),
                         keyboardCaseName);

} // namespace
