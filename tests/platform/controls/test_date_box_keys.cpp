// The date box's and the time box's whole key table, typed as a clinic types: every state of
// the box (nothing typed, a first part, two parts, a whole text, a text refused), every class
// of key typed in it (a digit, a separator, a modifier alone, a letter, Backspace, a paste by
// each of its paths) and every way out of it (Tab, Shift+Tab, Enter on the window's default
// button, a click on a button that takes no focus, a command key, Esc, the close box, the
// window unloaded by the program). The box ends with the value meant, which the way out then
// stores (the next box takes the next value typed), or it refuses with the message once and
// keeps the focus and the text, the window open and nothing stored. Under Turkish and English
// (United States) settings, typed as their keyboards type: "/" is Shift+7 on the Turkish
// layout, ":" needs Shift on both.

#include "platform/clock/Clock.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/DateTimeTyping.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/WindowEvents.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

const QDate openedDate(2024, 1, 2);
const QTime openedTime(9, 0);

// What the window stored last, kept past the window's unload.
std::optional<QString> stored;

// A window as the program's record windows have it: a box before, the date or time box, the
// next box; Save as its default button, a toolbar button that takes no focus, F3, and the save
// its query-unload does (Yes on its save question). Each stores the box's value.
class FrmTyped : public QDialog, public ui::WindowEvents {
public:
    QLineEdit* before = new QLineEdit(this);
    QAbstractSpinBox* box = nullptr;
    QLineEdit* after = new QLineEdit(this);
    QPushButton* save = new QPushButton(u"Kaydet"_s, this);
    QPushButton* toolbarSave = new QPushButton(u"Kaydet"_s, this);

    void make(bool time)
    {
        if (time) {
            auto* timeBox = new controls::TimeBox(this);
            timeBox->setDisplayFormat(u"HH:mm"_s);
            timeBox->setTime(openedTime);
            box = timeBox;
        } else {
            auto* dateBox = new controls::DateBox(this);
            dateBox->setDisplayFormat(basic::regionalSettings().shortDatePattern);
            dateBox->setCalendarPopup(true);
            dateBox->setDate(openedDate);
            box = dateBox;
        }
        before->setGeometry(0, 0, 120, 22);
        box->setGeometry(0, 30, 120, 22);
        after->setGeometry(0, 60, 120, 22);
        save->setGeometry(0, 90, 80, 24);
        toolbarSave->setGeometry(100, 90, 80, 24);
        toolbarSave->setFocusPolicy(Qt::NoFocus);
        setTabOrder(before, box);
        setTabOrder(box, after);
        save->setDefault(true);
        connect(save, &QPushButton::clicked, this, [this] { store(); });
        connect(toolbarSave, &QPushButton::clicked, this, [this] { store(); });
        connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
                [this] { store(); });
    }

    QString value() const
    {
        if (auto* dateBox = qobject_cast<const QDateEdit*>(box))
            return dateBox->date().toString(Qt::ISODate);
        return static_cast<const QTimeEdit*>(box)->time().toString(u"HH:mm"_s);
    }

    bool onQueryUnload() override
    {
        store();
        return true;
    }

private:
    void store() { stored = value(); }
};

// The keys of a row in a small notation: characters are typed as the setting's keyboard types
// them; {Shift}, {Ctrl}, {Alt}, {AltGr} press and release the modifier alone; {Back} is
// Backspace; {Tab} leaves the box by Tab (a state that is a refused text); {Ctrl+V},
// {Shift+Ins}, {Menu}, {Middle} paste the clipboard's text by Ctrl+V, Shift+Insert, the
// context menu's Paste and the middle button.
struct Keyboard {
    bool turkish = false;

    static QWidget* focus() { return QApplication::focusWidget(); }

    // A key as the keyboard sends it, with the text it types (none for a modifier or a command).
    static void send(QTest::KeyAction action, Qt::Key key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(action, focus(), key, text, modifiers);
    }

    void character(QChar c) const
    {
        // "/" is Shift+7 on the Turkish layout, ":" is Shift+. there and Shift+; on the US one.
        const bool shifted = c == u':' || (c == u'/' && turkish);
        if (shifted)
            send(QTest::Press, Qt::Key_Shift, {}, Qt::ShiftModifier);
        const Qt::Key key = c == u'/' ? Qt::Key_Slash : c == u':' ? Qt::Key_Colon : Qt::Key_unknown;
        send(QTest::Click, key, QString(c), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        if (shifted)
            send(QTest::Release, Qt::Key_Shift);
    }

    static void modifierAlone(Qt::Key key, Qt::KeyboardModifier modifier)
    {
        send(QTest::Press, key, {}, modifier);
        send(QTest::Release, key);
    }

    void pasteByMenu(QAbstractSpinBox& box) const
    {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "the context menu is open";
            if (auto* paste = menu->findChild<QAction*>(u"edit-paste"_s)) {
                menu->setActiveAction(paste);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                ADD_FAILURE() << "the menu offers no Paste";
                menu->close();
            }
        });
        const QPoint at = box.rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box.mapToGlobal(at));
        QApplication::sendEvent(&box, &event);
        // The offscreen desktop leaves no window active after a popup; a desktop gives the
        // activation back to the window the menu was opened over.
        QApplication::setActiveWindow(box.window());
    }

    void type(const QString& keys, QAbstractSpinBox& box) const
    {
        for (qsizetype at = 0; at < keys.size(); ++at) {
            if (keys[at] != u'{') {
                character(keys[at]);
                continue;
            }
            const qsizetype end = keys.indexOf(u'}', at);
            const QString name = keys.mid(at + 1, end - at - 1);
            at = end;
            if (name == u"Shift"_s)
                modifierAlone(Qt::Key_Shift, Qt::ShiftModifier);
            else if (name == u"Ctrl"_s)
                modifierAlone(Qt::Key_Control, Qt::ControlModifier);
            else if (name == u"Alt"_s)
                modifierAlone(Qt::Key_Alt, Qt::AltModifier);
            else if (name == u"AltGr"_s)
                modifierAlone(Qt::Key_AltGr, Qt::GroupSwitchModifier);
            else if (name == u"Back"_s)
                QTest::keyClick(focus(), Qt::Key_Backspace);
            else if (name == u"Tab"_s)
                QTest::keyClick(focus(), Qt::Key_Tab);
            else if (name == u"Ctrl+V"_s)
                send(QTest::Click, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
            else if (name == u"Shift+Ins"_s)
                send(QTest::Click, Qt::Key_Insert, {}, Qt::ShiftModifier);
            else if (name == u"Menu"_s)
                pasteByMenu(box);
            else if (name == u"Middle"_s)
                QTest::mouseClick(box.findChild<QLineEdit*>(), Qt::MiddleButton);
            else
                ADD_FAILURE() << "no key " << name.toStdString();
        }
    }
};

// What a row ends with: "=" the value the box opened with, the way out going on as with
// nothing typed; "!" refused; else the value meant, ISO date or HH:mm. "tr|en" where the two
// settings differ.
struct Outcome {
    QString text;
    bool refused() const { return text == u"!"_s; }
    bool unchanged() const { return text == u"="_s; }
};

Outcome outcomeFor(const char* column, bool turkish)
{
    const QString text = QString::fromLatin1(column);
    if (!text.contains(u'|'))
        return {text};
    return {text.section(u'|', turkish ? 0 : 1, turkish ? 0 : 1)};
}

// One state of the box, its keys in both settings, and what each class of key added to it
// ends with. A modifier alone and a letter end as the state alone does; the four paths of a
// paste end alike (the middle button's only where the desktop has a selection to paste).
struct StateRow {
    const char* state;
    const char* turkish;
    const char* english;
    const char* alone;
    const char* digit;     // "1"
    const char* separator; // "/" for a date, ":" for a time
    const char* backspace;
    const char* paste; // the clipboard holding a whole date or time
    int refusalsBefore = 0;
};

// The test's clock stands in 2026: "15.11" alone is 15 November 2026. The box opened with
// 2 January 2024; Backspace on it types "02.01.202", a year the box cannot hold.
const StateRow dateRows[] = {
    {"nothing typed", "", "", "=", "!", "!", "!", "2026-03-05"},
    {"a first part", "15", "11", "!", "!", "!", "!", "!"},
    {"two parts", "15.11", "11/15", "2026-11-15", "!", "!", "2026-01-15|2026-11-01", "!"},
    {"a whole text", "15/11/2025", "11/15/2025", "2025-11-15", "2025-11-15", "2025-11-15", "!", "!"},
    {"a refused text", "31.02.2025{Tab}", "02/31/2025{Tab}", "!", "!", "!", "!", "2026-03-05", 1},
    {"a year the box cannot hold", "15.11.1025", "11/15/1025", "!", "!", "!", "!", "!"},
    {"digits alone", "15112025", "11152025", "2025-11-15", "!", "!", "!", "!"},
};

const StateRow timeRows[] = {
    {"nothing typed", "", "", "=", "01:00", "!", "09:00", "16:45"},
    {"a first part", "14", "14", "14:00", "01:41", "!", "01:00", "!"},
    {"two parts", "14:3", "14:3", "14:03", "14:31", "!", "!", "!"},
    {"a whole text", "14:30", "14:30", "14:30", "!", "!", "14:03", "!"},
    {"a refused text", "25:00{Tab}", "25:00{Tab}", "!", "01:00", "!", "!", "16:45", 1},
    {"hours without a leading zero", "9:05", "9:05", "09:05", "!", "!", "09:00", "!"},
};

enum class Way { Tab, ShiftTab, Enter, Click, Command, Esc, CloseBox, ProgramClose };

struct WayOut {
    const char* name;
    Way way;
};

const WayOut waysOut[] = {{"Tab", Way::Tab},
                          {"Shift+Tab", Way::ShiftTab},
                          {"Enter", Way::Enter},
                          {"a click on the toolbar", Way::Click},
                          {"F3", Way::Command},
                          {"Esc", Way::Esc},
                          {"the close box", Way::CloseBox},
                          {"the window unloaded by the program", Way::ProgramClose}};

struct KeyColumn {
    const char* name;
    const char* keys; // after the state's keys; %1 is the separator
    const char* StateRow::*outcome;
};

const KeyColumn keyColumns[] = {
    {"nothing more", "", &StateRow::alone},
    {"a digit", "1", &StateRow::digit},
    {"a separator", "%1", &StateRow::separator},
    {"Shift alone", "{Shift}", &StateRow::alone},
    {"Ctrl alone", "{Ctrl}", &StateRow::alone},
    {"Alt alone", "{Alt}", &StateRow::alone},
    {"AltGr alone", "{AltGr}", &StateRow::alone},
    {"a letter", "xş", &StateRow::alone},
    {"Backspace", "{Back}", &StateRow::backspace},
    {"Ctrl+V", "{Ctrl+V}", &StateRow::paste},
    {"Shift+Insert", "{Shift+Ins}", &StateRow::paste},
    {"the context menu's Paste", "{Menu}", &StateRow::paste},
    {"the middle button", "{Middle}", &StateRow::paste},
};

struct Setting {
    const char* name;
    basic::RegionalSettings (*regional)();
    bool turkish;
};

class KeyTable : public ::testing::TestWithParam<std::tuple<Setting, bool>> {
protected:
    int refusals = 0;

    void SetUp() override
    {
        basic::setRegionalSettings(setting().regional());
        basic::setClockForTest(QDateTime(QDate(2026, 6, 10), QTime(10, 0)));
        controls::setTypedEntryRefusal([this](QWidget&, bool) { ++refusals; });
    }

    void TearDown() override
    {
        controls::setTypedEntryRefusal({});
        ui::testing::discardAllWindows();
        basic::resetClock();
        basic::resetRegionalSettings();
    }

    const Setting& setting() const { return std::get<0>(GetParam()); }
    bool timeBox() const { return std::get<1>(GetParam()); }

    FrmTyped& open()
    {
        FrmTyped& window = ui::Windows::get<FrmTyped>();
        window.make(timeBox());
        ui::show(&window);
        QApplication::setActiveWindow(&window);
        window.before->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return window;
    }

    // Types the row and leaves by the way out; what the row ended with, as faults.
    QStringList run(const StateRow& row, const KeyColumn& column, const WayOut& way)
    {
        const Keyboard keyboard{setting().turkish};
        Outcome outcome = outcomeFor(row.*column.outcome, setting().turkish);
        const bool middle = QString::fromLatin1(column.keys) == u"{Middle}"_s;
        if (middle && !QGuiApplication::clipboard()->supportsSelection())
            outcome = outcomeFor(row.alone, setting().turkish); // nothing to paste on this desktop
        const QString pasted = timeBox() ? u"16:45"_s : setting().turkish ? u"05.03.2026"_s : u"03/05/2026"_s;
        QGuiApplication::clipboard()->setText(pasted);
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(pasted, QClipboard::Selection);

        refusals = 0;
        stored.reset();
        QPointer<FrmTyped> window = &open();
        const QString opened = window->value();
        QTest::keyClick(Keyboard::focus(), Qt::Key_Tab);
        if (Keyboard::focus() != window->box)
            return {u"Tab does not reach the box"_s};
        const QString keys = QString::fromUtf8(setting().turkish ? row.turkish : row.english) +
                             QString::fromUtf8(column.keys).replace(u"%1"_s, timeBox() ? u":"_s : u"/"_s);
        keyboard.type(keys, *window->box);
        const QString shownBefore = window->box->text();
        if (Keyboard::focus() != window->box)
            return {u"the box lost the focus while typed"_s};

        switch (way.way) {
        case Way::Tab:
        case Way::ShiftTab:
            QTest::keyClick(Keyboard::focus(), way.way == Way::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
            break;
        case Way::Enter:
            QTest::keyClick(Keyboard::focus(), Qt::Key_Return);
            break;
        case Way::Click:
            QTest::mouseClick(window->toolbarSave, Qt::LeftButton);
            break;
        case Way::Command:
            QTest::keyClick(Keyboard::focus(), Qt::Key_F3);
            break;
        case Way::Esc:
            QTest::keyClick(Keyboard::focus(), Qt::Key_Escape);
            break;
        case Way::CloseBox:
            window->close();
            break;
        case Way::ProgramClose:
            ui::unload(window.data());
            break;
        }
        QApplication::processEvents();

        QStringList faults;
        const auto fault = [&faults](const QString& text) { faults << text; };
        const bool closes = way.way == Way::Esc || way.way == Way::CloseBox || way.way == Way::ProgramClose;
        const bool stores = way.way != Way::Tab && way.way != Way::ShiftTab;
        if (outcome.refused()) {
            if (refusals != row.refusalsBefore + 1)
                fault(u"%1 refusals, not one"_s.arg(refusals - row.refusalsBefore));
            if (window.isNull() || !ui::Windows::instance().isLoaded(window))
                return faults << u"the window went"_s;
            if (stored)
                fault(u"stored %1"_s.arg(*stored));
            if (Keyboard::focus() != window->box)
                fault(u"the box lost the focus"_s);
            if (window->box->text() != shownBefore)
                fault(u"the box shows \"%1\", not the text \"%2\""_s.arg(window->box->text(), shownBefore));
            if (window->value() != opened)
                fault(u"the box holds %1"_s.arg(window->value()));
            return faults;
        }
        const QString meant = outcome.unchanged() ? opened : outcome.text;
        if (refusals != row.refusalsBefore)
            fault(u"refused %1 times"_s.arg(refusals - row.refusalsBefore));
        if (closes && !window.isNull() && ui::Windows::instance().isLoaded(window))
            return faults << u"the window stays open"_s;
        if (stores && stored != meant)
            fault(u"stored %1"_s.arg(stored.value_or(u"nothing"_s)));
        if (window.isNull())
            return faults;
        if (!closes && window->value() != meant)
            fault(u"the box holds %1"_s.arg(window->value()));
        if (way.way == Way::Tab || way.way == Way::ShiftTab) {
            // The next value typed goes to the next box, never into this one.
            QLineEdit* next = way.way == Way::Tab ? window->after : window->before;
            if (Keyboard::focus() != next)
                return faults << u"the focus is not in the next box"_s;
            QTest::keyClicks(next, u"18"_s);
            if (next->text() != u"18"_s || window->value() != meant)
                fault(u"the next box holds \"%1\", the box %2"_s.arg(next->text(), window->value()));
        }
        return faults;
    }
};

TEST_P(KeyTable, EveryKeyInEveryStateEndsWithTheValueMeantOrIsRefusedByEveryWayOut)
{
    QStringList faults;
    const std::span<const StateRow> rows =
        timeBox() ? std::span<const StateRow>(timeRows) : std::span<const StateRow>(dateRows);
    for (const StateRow& row : rows)
        for (const KeyColumn& column : keyColumns) {
            if (row.*column.outcome == nullptr)
                continue;
            for (const WayOut& way : waysOut) {
                for (const QString& fault : run(row, column, way))
                    faults << u"%1, %2, %3: %4"_s.arg(QString::fromLatin1(row.state),
                                                      QString::fromUtf8(column.name),
                                                      QString::fromLatin1(way.name), fault);
                ui::testing::discardAllWindows();
            }
        }
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// The program ended by the system (SIGTERM, the session's end) with a text typed into the box:
// its save step reads the text first. A date is saved as typed; a text that is no date saves
// nothing of the window, never the date the box had before, and the window goes all the same.
TEST_P(KeyTable, AtTheProgramsEndATypedValueIsSavedAndARefusedTextSavesNothing)
{
    const QString meant = timeBox() ? u"14:30"_s : u"2025-11-15"_s;
    const QString typed = timeBox() ? u"14:30"_s : setting().turkish ? u"15/11/2025"_s : u"11/15/2025"_s;
    for (const QString& keys : {typed, u"99:99"_s}) {
        SCOPED_TRACE(keys.toStdString());
        stored.reset();
        refusals = 0;
        FrmTyped& window = open();
        QTest::keyClick(Keyboard::focus(), Qt::Key_Tab);
        ASSERT_EQ(Keyboard::focus(), window.box);
        Keyboard{setting().turkish}.type(keys, *window.box);
        ui::requestUnattendedEnd();
        ui::unloadAllUnattended();
        QApplication::processEvents();
        EXPECT_FALSE(ui::Windows::isLoaded<FrmTyped>());
        if (keys == typed) {
            EXPECT_EQ(stored.value_or(u"nothing"_s), meant);
            EXPECT_EQ(refusals, 0);
        } else {
            EXPECT_FALSE(stored.has_value()) << "stored " << stored->toStdString();
            EXPECT_EQ(refusals, 1);
        }
        ui::detail::forgetEndRequest();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KeyTable,
    ::testing::Combine(::testing::Values(Setting{"Turkish", &basic::RegionalSettings::turkish, true},
                                         Setting{"English", &basic::RegionalSettings::englishUS, false}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Setting, bool>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_TimeBox" : "_DateBox");
    });

} // namespace
