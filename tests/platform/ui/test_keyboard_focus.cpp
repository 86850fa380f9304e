// Tab and Shift+Tab never leave the focus in a control the user cannot see (one parked outside
// its panel's view, one covered whole by a control in front of it): the focus goes on the way
// the key went, to the next control the user sees, Shift+Tab backwards and Tab forwards.

#include "platform/ui/KeyboardFocus.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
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
