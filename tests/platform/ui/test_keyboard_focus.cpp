// Tab and Shift+Tab never leave the focus in a control the user cannot see (one parked outside
// its panel's view, one covered whole by a control in front of it): the focus goes on the way
// the key went, to the next control the user sees, Shift+Tab backwards and Tab forwards. A box
// that takes Tab as a character is left by Ctrl+Tab and Ctrl+Shift+Tab, and no window opens in one.

#include "platform/ui/KeyboardFocus.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Four boxes in a row of Tab; the second stands outside the view of its panel, the third is
// covered by a box in front of it.
class UnseenControls : public ::testing::Test {
protected:
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QWidget* panel = new QWidget(&window);
    QLineEdit* parked = new QLineEdit(panel);
    QLineEdit* covered = new QLineEdit(&window);
    QLineEdit* cover = new QLineEdit(&window);
    QLineEdit* last = new QLineEdit(&window);

    void SetUp() override
    {
        ui::KeyboardFocus::install();
        first->setGeometry(0, 0, 100, 20);
        panel->setGeometry(0, 30, 100, 20);
        parked->setGeometry(0, 200, 100, 20); // below the panel's view
        covered->setGeometry(0, 60, 100, 20);
        cover->setGeometry(0, 60, 100, 20); // in front of it, out of Tab
        cover->setFocusPolicy(Qt::NoFocus);
        cover->raise();
        last->setGeometry(0, 90, 100, 20);
        QWidget::setTabOrder(first, parked);
        QWidget::setTabOrder(parked, covered);
        QWidget::setTabOrder(covered, last);
        window.resize(120, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
};

TEST_F(UnseenControls, TabAndShiftTabPassTheUnseenControlsTheWayTheKeyWent)
{
    first->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), last) << "Tab passes both unseen boxes forwards";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), first) << "Shift+Tab passes them backwards, never forwards";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), parked);
    EXPECT_NE(QApplication::focusWidget(), covered);
    EXPECT_EQ(QApplication::focusWidget(), last)
        << "Shift+Tab from the first goes round backwards to the last";
}

} // namespace

namespace {

// A record window's head: its date first, then its boxes; Tab after the last box comes round.
class ComingRound : public ::testing::Test {
protected:
    QWidget window;
    QDateEdit* date = new QDateEdit(&window);
    QLineEdit* doctor = new QLineEdit(&window);
    QLineEdit* note = new QLineEdit(&window);

    void SetUp() override
    {
        ui::KeyboardFocus::install();
        date->setGeometry(0, 0, 100, 20);
        doctor->setGeometry(0, 30, 100, 20);
        note->setGeometry(0, 60, 100, 20);
        QWidget::setTabOrder(date, doctor);
        QWidget::setTabOrder(doctor, note);
        ui::KeyboardFocus::markHeadOfTabOrder(*date);
        window.show();
        QApplication::setActiveWindow(&window);
        doctor->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    bool dateHasTheFocus() const
    {
        return QApplication::focusWidget() == date || date->isAncestorOf(QApplication::focusWidget());
    }
};

TEST_F(ComingRound, TabAfterTheLastBoxPassesTheDateAtTheHeadButShiftTabReachesIt)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), note);
    const QDate day = date->date();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(dateHasTheFocus()) << "Tab coming round passes the date";
    EXPECT_EQ(QApplication::focusWidget(), doctor);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(date->date(), day) << "digits typed on after the last box leave the date as it was";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(dateHasTheFocus()) << "Shift+Tab reaches the date";
}

} // namespace

namespace {

// A window whose head date box stands behind a list, the head of its order marked on the date
// itself or on a hidden box before the list: Tab after the last box comes round through the
// list and passes the date, in both.
TEST(ComingRoundThroughAList, TabPassesTheDateAfterTheListWhereverTheHeadIsMarked)
{
    ui::KeyboardFocus::install();
    for (const bool marked : {false, true}) {
        QWidget window;
        auto* hidden = new QLineEdit(&window);
        auto* list = new QListWidget(&window);
        auto* date = new QDateEdit(&window);
        auto* note = new QLineEdit(&window);
        hidden->hide();
        list->setGeometry(0, 0, 100, 40);
        date->setGeometry(0, 50, 100, 20);
        note->setGeometry(0, 80, 100, 20);
        if (marked) {
            QWidget::setTabOrder(note, hidden);
            QWidget::setTabOrder(hidden, list);
            QWidget::setTabOrder(list, date);
            ui::KeyboardFocus::markHeadOfTabOrder(*hidden);
        } else {
            ui::KeyboardFocus::markHeadOfTabOrder(*date);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        note->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QDate day = date->date();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list) << "marked on the hidden box " << marked;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), date) << "marked on the hidden box " << marked;
        EXPECT_FALSE(date->isAncestorOf(QApplication::focusWidget())) << "marked on the hidden box " << marked;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        EXPECT_EQ(date->date(), day) << "marked on the hidden box " << marked;
    }
}

} // namespace

namespace {

// A window whose Tab order begins with a many-line box that takes Tab as a character (a letter's
// text), then a one-line box, a box that leaves by Tab and a button.
struct DocumentWindow {
    QWidget window;
    QTextEdit* letter = new QTextEdit(&window);
    QLineEdit* name = new QLineEdit(&window);
    QPlainTextEdit* note = new QPlainTextEdit(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);

    DocumentWindow()
    {
        ui::KeyboardFocus::install();
        letter->setGeometry(0, 0, 200, 80);
        name->setGeometry(0, 90, 200, 20);
        note->setGeometry(0, 120, 200, 60);
        ok->setGeometry(0, 190, 80, 24);
        QWidget::setTabOrder(letter, name);
        QWidget::setTabOrder(name, note);
        QWidget::setTabOrder(note, ok);
        window.resize(220, 220);
    }

    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
};

} // namespace

// Tab types a tab character into a box that takes it; Ctrl+Tab leaves the box for the next
// control and Ctrl+Shift+Tab (as the keyboard sends it: Backtab, or Tab with Shift) for the one
// before, typing nothing; a box that leaves by Tab is left by Ctrl+Tab too.
TEST(ManyLineBoxes, CtrlTabAndCtrlShiftTabLeaveABoxThatTakesTabAsACharacter)
{
    DocumentWindow shown;
    shown.showActive();
    shown.name->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), shown.letter) << "Shift+Tab reaches the letter";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Dear"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), shown.letter) << "Tab is the letter's own character";
    EXPECT_EQ(shown.letter->toPlainText(), QStringLiteral("Dear\t"));

    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QWidget* from;
        QWidget* to;
    } cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, shown.letter, shown.name},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, shown.letter, shown.ok},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, shown.letter, shown.ok},
        {Qt::Key_Tab, Qt::ControlModifier, shown.note, shown.ok},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, shown.note, shown.name},
    };
    for (const auto& c : cases) {
        c.from->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.to)
            << c.from->metaObject()->className() << " key " << c.key << " modifiers " << int(c.modifiers);
    }
    EXPECT_EQ(shown.letter->toPlainText(), QStringLiteral("Dear\t")) << "no key typed into the letter";
    EXPECT_EQ(shown.note->toPlainText(), QString());
}

// A window opens with the focus in its first entry box that does not take Tab as a character,
// not in the letter its Tab order begins with; a window that is the document opens in it.
TEST(ManyLineBoxes, NoWindowOpensInABoxThatTakesTabUnlessItIsTheWindowsDocument)
{
    {
        DocumentWindow shown;
        shown.showActive();
        EXPECT_EQ(QApplication::focusWidget(), shown.name) << "the window opens in the first other entry box";
        // Coming back to the window later keeps where the user was, the letter too.
        shown.letter->setFocus(Qt::MouseFocusReason);
        shown.window.hide();
        QApplication::processEvents();
    }
    {
        // The letter the window gives the focus to before it opens: still not there.
        DocumentWindow shown;
        shown.letter->setFocus();
        shown.showActive();
        EXPECT_EQ(QApplication::focusWidget(), shown.name);
    }
    {
        DocumentWindow shown;
        ui::KeyboardFocus::markDocument(*shown.letter);
        shown.showActive();
        EXPECT_EQ(QApplication::focusWidget(), shown.letter) << "the document's window opens in it";
    }
    {
        // A box that leaves by Tab is no trap: the window may open in it.
        DocumentWindow shown;
        shown.letter->setTabChangesFocus(true);
        shown.showActive();
        EXPECT_EQ(QApplication::focusWidget(), shown.letter);
    }
}

// The mouse wheel turned over a date box, the keyboard in it or not, steps no part of it: the
// date stays as the user left it.
TEST(DateBoxes, TheMouseWheelStepsNoDate)
{
    ui::KeyboardFocus::install();
    QWidget window;
    auto* date = new QDateEdit(QDate(2024, 6, 15), &window);
    date->setGeometry(0, 0, 120, 24);
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 30, 120, 24);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    for (QWidget* focus : {static_cast<QWidget*>(date), static_cast<QWidget*>(other)})
        for (const int turn : {120, -120, 360}) {
            focus->setFocus(Qt::OtherFocusReason);
            const QPointF at(date->width() / 4.0, date->height() / 2.0);
            QWheelEvent wheel(at, date->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(date, &wheel);
            EXPECT_EQ(date->date(), QDate(2024, 6, 15)) << "turned " << turn;
        }
}
