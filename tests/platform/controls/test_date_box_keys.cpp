// A date box is one Tab stop: Tab and Shift+Tab leave it whichever part of the date is being
// typed, a letter typed into it leaves the date as it was, and the parts of the date are still
// reached with the arrow keys and the separators, in the Turkish and the English short date.

#include "platform/controls/DateBoxKeys.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct DateFormat {
    const char* name;
    const char* pattern;
};

void PrintTo(const DateFormat& format, std::ostream* os)
{
    *os << format.name;
}

// A text box, a date box and a text box after it, as a record window's header has them.
class DateBoxKeys : public ::testing::TestWithParam<DateFormat> {
protected:
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    QDateEdit* date = new QDateEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    const QDate day{2026, 12, 28};

    void SetUp() override
    {
        controls::keepDateBoxesOneTabStop();
        controls::keepDateBoxesOneTabStop(); // a second run adds no second filter
        date->setDisplayFormat(QString::fromLatin1(GetParam().pattern));
        date->setCalendarPopup(true);
        date->setDate(day);
        before->setGeometry(0, 0, 100, 20);
        date->setGeometry(0, 30, 100, 20);
        after->setGeometry(0, 60, 100, 20);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Key by key, letters outside ASCII as key events carrying their text.
    void type(const QString& text)
    {
        for (QChar character : text) {
            if (character.unicode() < 128)
                QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                    QString(character), Qt::NoModifier);
        }
    }
};

TEST_P(DateBoxKeys, TabLeavesTheBoxFromEveryPartAndTypedTextGoesOn)
{
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "one Tab stop";
    type(u"3 gündür ateş"_s);
    EXPECT_EQ(after->text(), u"3 gündür ateş"_s);
    EXPECT_EQ(date->date(), day);

    // From the month, reached by typing the separator, Tab leaves too; Shift+Tab goes back.
    type(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    type(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before) << "one Shift+Tab stop";
    type(Qt::Key_Tab);
    date->setCurrentSectionIndex(1);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(date->date(), day);
}

TEST_P(DateBoxKeys, ALetterNeverChangesTheDate)
{
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    for (int section = 0; section < date->sectionCount(); ++section) {
        date->setCurrentSectionIndex(section);
        type(u"Bışğ"_s);
        EXPECT_EQ(date->date(), day) << "part " << section;
    }
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(date->date(), day);
}

TEST_P(DateBoxKeys, TheArrowKeysAndSeparatorsStillReachThePartsOfTheDate)
{
    // A day whose every part can go up.
    date->setDate(QDate(2026, 6, 15));
    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    date->setCurrentSectionIndex(0);
    type(Qt::Key_Up);
    const QDate firstPartUp = date->date();
    EXPECT_NE(firstPartUp, QDate(2026, 6, 15));
    // The separator moves on to the second part, which Up then changes.
    type(QString(date->displayFormat().at(date->displayFormat().indexOf(QRegularExpression(u"[^dMy]"_s)))));
    EXPECT_EQ(date->currentSectionIndex(), 1);
    type(Qt::Key_Up);
    EXPECT_NE(date->date(), firstPartUp);
    EXPECT_EQ(QApplication::focusWidget(), date);
}

// Alt+Down, Alt+Up and F4 open the calendar as its arrow does; none of them steps the month,
// and Esc closes the calendar with the date as it was.
TEST_P(DateBoxKeys, TheListKeysOpenTheCalendarAndLeaveTheDate)
{
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_Up, Qt::AltModifier},
                                         std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(int(modifiers) | int(key)).toString().toStdString());
        date->setFocus(Qt::OtherFocusReason);
        type(key, modifiers);
        EXPECT_EQ(date->date(), day);
        QWidget* calendar = QApplication::activePopupWidget();
        ASSERT_NE(calendar, nullptr) << "the calendar is open";
        QTest::keyClick(calendar, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(date->date(), day);
    }
}

INSTANTIATE_TEST_SUITE_P(ShortDates, DateBoxKeys,
                         ::testing::Values(DateFormat{"Turkish", "dd.MM.yyyy"},
                                           DateFormat{"English", "M/d/yyyy"}),
                         [](const ::testing::TestParamInfo<DateFormat>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
