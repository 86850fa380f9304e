// The program's date and time boxes as the user types into them, key by key: a date in every
// form of the regional settings (separators or none, leading zeros or none, a two- or
// four-digit year) is the box's date once the box is left, whether it was entered by Tab or
// by Shift+Tab; a text that is no date is refused and keeps the focus, never becoming another
// date; the first parts alone are read at Tab ("15.11" is this year's, "9" is 09:00);
// Tab in a box with nothing typed leaves it (one Tab stop); letters change nothing; the arrow
// keys still step the parts; the list keys open the calendar without stepping the month.

#include "platform/clock/Clock.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/DateTimeTyping.h"
#include "platform/runtime/RegionalSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Regional {
    const char* name;
    basic::RegionalSettings (*settings)();
};

void PrintTo(const Regional& regional, std::ostream* os)
{
    *os << regional.name;
}

// Letters outside ASCII as key events carrying their text.
void typeText(const QString& text)
{
    for (QChar character : text) {
        if (character.unicode() < 128)
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A text box, a date box, a time box and a text box after them, as a window has them.
class TypedBoxes : public ::testing::TestWithParam<Regional> {
protected:
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    controls::DateBox* date = new controls::DateBox(&window);
    controls::TimeBox* time = new controls::TimeBox(&window);
    QLineEdit* after = new QLineEdit(&window);
    const QDate day{2026, 12, 28};
    int refusals = 0;

    void SetUp() override
    {
        basic::setRegionalSettings(GetParam().settings());
        controls::setTypedEntryRefusal([this](QWidget&, bool) { ++refusals; });
        date->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        date->setCalendarPopup(true);
        date->setDate(day);
        time->setDisplayFormat(u"HH:mm"_s);
        time->setTime(QTime(9, 0));
        before->setGeometry(0, 0, 100, 20);
        date->setGeometry(0, 30, 100, 20);
        time->setGeometry(0, 60, 100, 20);
        after->setGeometry(0, 90, 100, 20);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        controls::setTypedEntryRefusal({});
        basic::resetRegionalSettings();
    }

    bool english() const { return QLatin1String(GetParam().name) == "English"_L1; }
};

struct TypedForm {
    const char* turkish; // as typed under Turkish settings
    const char* english; // the same date as typed under English (United States) settings
    QDate meant;
};

// The forms of several dates: separators of every kind, digits alone, short years, no
// leading zeros, a four-digit year first.
const TypedForm forms[] = {
    {"15.11.2025", "11/15/2025", {2025, 11, 15}},
    {"15112025", "11152025", {2025, 11, 15}},
    {"151125", "111525", {2025, 11, 15}},
    {"15.11.25", "11/15/25", {2025, 11, 15}},
    {"05.03.2026", "03/05/2026", {2026, 3, 5}},
    {"5.3.2026", "3/5/2026", {2026, 3, 5}},
    {"5/3/26", "3-5-26", {2026, 3, 5}},
    {"05032026", "03052026", {2026, 3, 5}},
    {"2026-03-05", "2026-03-05", {2026, 3, 5}},
    {"1.1.1961", "1.1.1961", {1961, 1, 1}}, // dots are day, month and year in every setting
    {"29.02.2024", "2/29/2024", {2024, 2, 29}},
    {"31 12 1999", "12 31 1999", {1999, 12, 31}},
};

TEST_P(TypedBoxes, EveryFormOfADateTypedIsTheDateStoredEnteredByTabOrShiftTab)
{
    for (const TypedForm& form : forms) {
        const QString typed = QString::fromLatin1(english() ? form.english : form.turkish);
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(typed.toStdString() + (backwards ? " after Shift+Tab" : " after Tab"));
            date->setDate(day);
            (backwards ? static_cast<QWidget*>(time) : before)->setFocus(Qt::OtherFocusReason);
            press(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), date);
            typeText(typed);
            EXPECT_EQ(date->text(), typed) << "the box shows what is typed";
            press(Qt::Key_Tab);
            EXPECT_EQ(date->date(), form.meant);
            EXPECT_EQ(QApplication::focusWidget(), time);
            EXPECT_EQ(date->text(), QLocale::c().toString(form.meant, date->displayFormat()));
        }
    }
    EXPECT_EQ(refusals, 0);
}

TEST_P(TypedBoxes, ATextThatIsNoDateIsRefusedAndKeepsTheFocus)
{
    for (const char* wrong :
         {"31.02.2025", "15.13.2025", "0.0.2000", "1511", "15.11.", "1.2.3.4", "99999999"}) {
        SCOPED_TRACE(wrong);
        date->setDate(day);
        before->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Tab);
        const int refusedBefore = refusals;
        typeText(QString::fromLatin1(wrong));
        press(Qt::Key_Tab);
        EXPECT_EQ(refusals, refusedBefore + 1);
        EXPECT_EQ(QApplication::focusWidget(), date) << "the focus stays";
        EXPECT_EQ(date->date(), day) << "never another date";
        EXPECT_EQ(date->text(), QString::fromLatin1(wrong)) << "the text stays for the user to mend";
        // Retyped right, the box is left with the date typed.
        while (!date->text().isEmpty())
            press(Qt::Key_Backspace);
        typeText(english() ? u"1/2/2024"_s : u"2.1.2024"_s);
        press(Qt::Key_Tab);
        EXPECT_EQ(date->date(), QDate(2024, 1, 2));
        EXPECT_EQ(QApplication::focusWidget(), time);
    }
}

// The first parts alone are read at Tab, never waiting for a further part: a day and month
// are that day of the current year, the hours alone the full hour, and what is typed next
// goes to the next box.
TEST_P(TypedBoxes, TheFirstPartsLeftByTabAreReadAndTheNextValueGoesToTheNextBox)
{
    basic::setClockForTest(QDateTime(QDate(2026, 6, 10), QTime(10, 0)));
    before->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    typeText(english() ? u"11/15"_s : u"15.11"_s);
    press(Qt::Key_Tab);
    EXPECT_EQ(date->date(), QDate(2026, 11, 15));
    EXPECT_EQ(QApplication::focusWidget(), time);

    // The appointment's way: "9", Tab, then the next box's text.
    typeText(u"9"_s);
    press(Qt::Key_Tab);
    typeText(u"Ayşe"_s);
    EXPECT_EQ(time->time(), QTime(9, 0));
    EXPECT_EQ(after->text(), u"Ayşe"_s);
    EXPECT_EQ(refusals, 0);
    basic::resetClock();
}

TEST_P(TypedBoxes, EveryFormOfATimeIsTheTimeStored)
{
    const std::pair<const char*, QTime> times[] = {{"14:30", {14, 30}}, {"1430", {14, 30}}, {"930", {9, 30}},
                                                   {"9.05", {9, 5}},    {"08", {8, 0}},     {"0:00", {0, 0}}};
    for (const auto& [typed, meant] : times) {
        SCOPED_TRACE(typed);
        date->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), time);
        typeText(QString::fromLatin1(typed));
        press(Qt::Key_Tab);
        EXPECT_EQ(time->time(), meant);
    }
    for (const char* wrong : {"25:00", "14:60", "12345"}) {
        SCOPED_TRACE(wrong);
        time->setTime(QTime(9, 0));
        date->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Tab);
        const int refusedBefore = refusals;
        typeText(QString::fromLatin1(wrong));
        press(Qt::Key_Tab);
        EXPECT_EQ(refusals, refusedBefore + (QString::fromLatin1(wrong).size() > 5 ? 0 : 1));
        EXPECT_EQ(QApplication::focusWidget(), time);
        EXPECT_EQ(time->time(), QTime(9, 0));
        time->settleTyping();
    }
}

TEST_P(TypedBoxes, TabLeavesABoxWithNothingTypedAndLettersChangeNothing)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), time) << "one Tab stop";
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before) << "one Shift+Tab stop";
    press(Qt::Key_Tab);
    for (int section = 0; section < date->sectionCount(); ++section) {
        date->setCurrentSectionIndex(section);
        typeText(u"Bışğ"_s);
        EXPECT_EQ(date->date(), day) << "part " << section;
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), time);
    EXPECT_EQ(date->date(), day);
    EXPECT_EQ(refusals, 0);
}

TEST_P(TypedBoxes, ShiftTabEntersAtTheFirstPartAndTheArrowKeysStepIt)
{
    date->setDate(QDate(2026, 6, 15));
    time->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(date->currentSectionIndex(), 0) << "the first part, not the year";
    press(Qt::Key_Up);
    const QDate stepped = date->date();
    EXPECT_EQ(stepped, english() ? QDate(2026, 7, 15) : QDate(2026, 6, 16));
    // Right reaches the next part, which Up then steps.
    for (int at = 0; at < 3 && date->currentSectionIndex() == 0; ++at)
        press(Qt::Key_Right);
    EXPECT_EQ(date->currentSectionIndex(), 1);
    press(Qt::Key_Up);
    EXPECT_NE(date->date(), stepped);
    // A text typed and then stepped: the text is read first, then stepped.
    typeText(english() ? u"3/5/2026"_s : u"5.3.2026"_s);
    press(Qt::Key_Down);
    EXPECT_FALSE(date->isTyping());
    EXPECT_EQ(date->date().year(), 2026);
    EXPECT_EQ(QApplication::focusWidget(), date);
}

TEST_P(TypedBoxes, ACommandKeyAndEscReadTheTextFirstAndARefusedTextStopsThem)
{
    // A command key (a shortcut of the window) reads the text before the command runs.
    QDate dateWhenSaved;
    auto* save = new QShortcut(QKeySequence(Qt::Key_F3), &window);
    QObject::connect(save, &QShortcut::activated, &window, [&] { dateWhenSaved = date->date(); });
    date->setFocus(Qt::OtherFocusReason);
    typeText(english() ? u"11/15/2025"_s : u"15.11.2025"_s);
    press(Qt::Key_F3);
    EXPECT_EQ(dateWhenSaved, QDate(2025, 11, 15));
    // A text that is no date keeps the command from running, with the message.
    dateWhenSaved = {};
    typeText(u"3199"_s);
    press(Qt::Key_F3);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(dateWhenSaved.isValid());
    EXPECT_EQ(date->date(), QDate(2025, 11, 15));
    // Esc refuses it as well and keeps it for the user to mend; a date typed over it is read.
    press(Qt::Key_Escape);
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(date->isTyping());
    EXPECT_EQ(date->text(), u"3199"_s);
    typeText(english() ? u"3/5/2026"_s : u"5.3.2026"_s);
    press(Qt::Key_Escape);
    EXPECT_FALSE(date->isTyping());
    EXPECT_EQ(date->date(), QDate(2026, 3, 5));
    EXPECT_EQ(refusals, 2);
}

TEST_P(TypedBoxes, AClickOnAButtonThatTakesNoFocusReadsTheTextFirst)
{
    auto* button = new QPushButton(&window);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(0, 120, 100, 20);
    button->show();
    QDate dateWhenClicked;
    QObject::connect(button, &QPushButton::clicked, &window, [&] { dateWhenClicked = date->date(); });
    date->setFocus(Qt::OtherFocusReason);
    typeText(english() ? u"3/5/26"_s : u"5.3.26"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dateWhenClicked, QDate(2026, 3, 5));
    // Refused, the click does nothing.
    dateWhenClicked = {};
    typeText(u"77"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(dateWhenClicked.isValid());
    EXPECT_EQ(QApplication::focusWidget(), date);
}

// Alt+Down, Alt+Up and F4 open the calendar as its arrow does; none of them steps the month,
// and Esc closes the calendar with the date as it was.
TEST_P(TypedBoxes, TheListKeysOpenTheCalendarAndLeaveTheDate)
{
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_Up, Qt::AltModifier},
          std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(int(modifiers) | int(key)).toString().toStdString());
        date->setFocus(Qt::OtherFocusReason);
        press(key, modifiers);
        EXPECT_EQ(date->date(), day);
        QWidget* calendar = QApplication::activePopupWidget();
        ASSERT_NE(calendar, nullptr) << "the calendar is open";
        QTest::keyClick(calendar, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(date->date(), day);
    }
}

// Over a text typed, the list keys read it first: a date opens the calendar on it; a text that
// is no date is refused once, with the text kept, and no calendar opens over it.
TEST_P(TypedBoxes, TheListKeysReadATypedTextFirstAndOpenNoCalendarOverARefusedOne)
{
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_Up, Qt::AltModifier},
          std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(int(modifiers) | int(key)).toString().toStdString());
        date->setDate(day);
        date->setFocus(Qt::OtherFocusReason);
        const int refusedBefore = refusals;
        typeText(u"31.02.2025"_s);
        press(key, modifiers);
        EXPECT_EQ(refusals, refusedBefore + 1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no calendar over the refused text";
        EXPECT_EQ(date->text(), u"31.02.2025"_s);
        EXPECT_EQ(date->date(), day);
        // Retyped, the date is read and the calendar opens on it.
        typeText(english() ? u"3/5/2026"_s : u"5.3.2026"_s);
        press(key, modifiers);
        EXPECT_EQ(date->date(), QDate(2026, 3, 5));
        QWidget* calendar = QApplication::activePopupWidget();
        ASSERT_NE(calendar, nullptr);
        QTest::keyClick(calendar, Qt::Key_Escape);
        EXPECT_EQ(refusals, refusedBefore + 1);
    }
}

// A box locked to typing takes no digit and no paste, still opens its calendar, and is drawn on the ground
// of a read-only box.
TEST_P(TypedBoxes, ABoxLockedToTypingKeepsItsCalendarAndShowsItIsLocked)
{
    const QColor entryGround = date->palette().color(QPalette::Base);
    date->setTypingLocked(true);
    EXPECT_NE(date->palette().color(QPalette::Base), entryGround);
    date->setFocus(Qt::OtherFocusReason);
    typeText(u"15112025"_s);
    EXPECT_FALSE(date->isTyping());
    EXPECT_EQ(date->date(), day);
    // Nor a paste.
    QGuiApplication::clipboard()->setText(u"15.11.2025"_s);
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_FALSE(date->isTyping());
    EXPECT_EQ(date->date(), day);
    press(Qt::Key_F4);
    QWidget* calendar = QApplication::activePopupWidget();
    ASSERT_NE(calendar, nullptr) << "the calendar still opens";
    QTest::keyClick(calendar, Qt::Key_Escape);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), time);
    date->setTypingLocked(false);
    EXPECT_EQ(date->palette().color(QPalette::Base), entryGround);
}

INSTANTIATE_TEST_SUITE_P(RegionalSettings, TypedBoxes,
                         ::testing::Values(Regional{"Turkish", &basic::RegionalSettings::turkish},
                                           Regional{"English", &basic::RegionalSettings::englishUS}),
                         [](const ::testing::TestParamInfo<Regional>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
