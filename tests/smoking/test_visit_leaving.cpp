// The smoking clinic's visit window leaves a visit typed and not saved only as the user answers
// its save question: another visit picked in the visit list (a click, Down), the date box left on
// a listed visit's day, and New. Yes saves, No gives the entry up, Cancel keeps it with the list
// on its row; read back from the stored rows. A visit never stored is asked about as a stored
// one's changes are. The visit already shown picked again asks nothing and loads nothing again.

#include "SmokingFixture.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "smoking/FrmSmokControl.h"
#include "support/TestToday.h"
#include "support/services/Typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;
using namespace smokingtest;

namespace visitleaving {

using testclock::today;

const QString typed = u"nefes darlığı"_s;

enum class VisitEntry { NewVisit, ChangedVisit };
enum class VisitLeaving { Click, Down, DateBox, New };

struct VisitLeavingCase {
    const char* name;
    VisitEntry entry;
    VisitLeaving leaving;
    int answer;
};

void clickVisit(frmsmokcontrol& window, int row)
{
    const QRect item = window.lstdate->visualItemRect(window.lstdate->item(row));
    QTest::mouseClick(window.lstdate->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

void typeComplaint(frmsmokcontrol& window)
{
    window.txtcomplain->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.txtcomplain, Qt::Key_End, Qt::ControlModifier);
    servicestest::typeText(window.txtcomplain, typed);
}

qint64 storedWithTheTypedComplaint()
{
    return countRows(u"Smoke_Control"_s, u"complain LIKE ?"_s, dao::Value(u"%"_s + typed));
}

// Two visits of the attempt stored, 60 and 30 days ago; the window shown on today's new visit.
frmsmokcontrol& shownWithTwoVisits(qint64& earliest, qint64& later)
{
    setToday(today);
    FrmMain& main = loadMain(person, u"1979"_s);
    main.ComCinsiyet->setCurrentIndex(1);
    const qint64 attempt = addAttempt(person, 1);
    earliest = addVisit(attempt, today.addDays(-60), u"earliest"_s);
    later = addVisit(attempt, today.addDays(-30), u"later"_s);
    frmsmokcontrol& window = openVisitWindow(person);
    ui::show(&window);
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    return window;
}

class VisitWindowLeaving : public ::testing::TestWithParam<VisitLeavingCase> {};

} // namespace visitleaving

using namespace visitleaving;

TEST_P(VisitWindowLeaving, TheVisitIsSavedGivenUpOrKeptAsTheUserAnswers)
{
    const VisitLeavingCase& given = GetParam();
    qint64 earliest = 0;
    qint64 later = 0;
    frmsmokcontrol& window = shownWithTwoVisits(earliest, later);
    ASSERT_EQ(window.lstdate->count(), 2);
    ASSERT_TRUE(window.txtsmc_num->text().isEmpty()) << "today's visit is a new one";
    if (given.entry == VisitEntry::ChangedVisit) {
        clickVisit(window, 0);
        ASSERT_EQ(window.txtcomplain->toPlainText(), u"earliest"_s)
            << "nothing typed: the visit loads unasked";
    }
    typeComplaint(window);
    window.Timer1_Timer();
    ASSERT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    const QString shownBefore = window.txtsmc_num->text();
    const int rowBefore = window.lstdate->currentRow();

    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given](const ui::MessageBoxRequest& box) {
        asked << box.text;
        EXPECT_EQ(box.buttons(), ui::vbYesNoCancel);
        return given.answer;
    });
    switch (given.leaving) {
    case VisitLeaving::Click:
        clickVisit(window, 1);
        break;
    case VisitLeaving::Down:
        // From today's new visit (no row current) Down reaches the first visit, from the first
        // the second.
        window.lstdate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.lstdate, Qt::Key_Down);
        break;
    case VisitLeaving::DateBox:
        // The user clicks into the date box (Tab coming round passes it), types the day of
        // another listed visit and leaves by Tab.
        window.txttarih->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(window.txttarih, basic::shortDateText(today.addDays(-30)));
        QTest::keyClick(window.txttarih, Qt::Key_Tab);
        break;
    case VisitLeaving::New:
        QTest::mouseClick(window.tbToolBar->ButtonWidget(u"New"_s), Qt::LeftButton);
        break;
    }
    QApplication::processEvents();
    EXPECT_EQ(asked,
              QStringList{dilmetni(given.entry == VisitEntry::NewVisit ? u"msgkayityapilsinmi"_s
                                                                       : u"msgdegisiklikyapilsinmi"_s)});

    EXPECT_EQ(storedWithTheTypedComplaint(), given.answer == ui::vbYes ? 1 : 0);
    if (given.entry == VisitEntry::ChangedVisit && given.answer == ui::vbYes) {
        EXPECT_EQ(fieldOf(u"Smoke_Control"_s, u"smc_num"_s, earliest, u"complain"_s).toString(),
                  u"earliest"_s + typed);
    }
    if (given.answer == ui::vbCancel) {
        // The visit stays as typed, and so does the list's row.
        EXPECT_TRUE(window.txtcomplain->toPlainText().endsWith(typed));
        EXPECT_EQ(window.txtsmc_num->text(), shownBefore);
        if (given.leaving != VisitLeaving::DateBox) {
            EXPECT_EQ(window.lstdate->currentRow(), rowBefore);
        }
        ui::testing::answerMessageBox(ui::vbNo);
    } else if (given.leaving == VisitLeaving::New) {
        EXPECT_TRUE(window.txtsmc_num->text().isEmpty());
        EXPECT_TRUE(window.txtcomplain->toPlainText().isEmpty());
    } else {
        // The visit picked is the one shown, with its list row current.
        EXPECT_FALSE(window.txtcomplain->toPlainText().endsWith(typed));
        EXPECT_NE(window.txtsmc_num->text(), shownBefore);
        ASSERT_GE(window.lstdate->currentRow(), 0);
        EXPECT_EQ(window.lstdate->currentItem()->data(Qt::UserRole).toLongLong(),
                  window.txtsmc_num->text().toLongLong());
        window.Timer1_Timer();
        EXPECT_FALSE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    }
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayAndAnswer, VisitWindowLeaving,
    ::testing::Values(
        VisitLeavingCase{"NewVisitClickYes", VisitEntry::NewVisit, VisitLeaving::Click, ui::vbYes},
        VisitLeavingCase{"NewVisitClickNo", VisitEntry::NewVisit, VisitLeaving::Click, ui::vbNo},
        VisitLeavingCase{"NewVisitClickCancel", VisitEntry::NewVisit, VisitLeaving::Click, ui::vbCancel},
        VisitLeavingCase{"NewVisitDownYes", VisitEntry::NewVisit, VisitLeaving::Down, ui::vbYes},
        VisitLeavingCase{"NewVisitDownNo", VisitEntry::NewVisit, VisitLeaving::Down, ui::vbNo},
        VisitLeavingCase{"NewVisitDownCancel", VisitEntry::NewVisit, VisitLeaving::Down, ui::vbCancel},
        VisitLeavingCase{"NewVisitDateBoxYes", VisitEntry::NewVisit, VisitLeaving::DateBox, ui::vbYes},
        VisitLeavingCase{"NewVisitDateBoxNo", VisitEntry::NewVisit, VisitLeaving::DateBox, ui::vbNo},
        VisitLeavingCase{"NewVisitDateBoxCancel", VisitEntry::NewVisit, VisitLeaving::DateBox, ui::vbCancel},
        VisitLeavingCase{"NewVisitNewYes", VisitEntry::NewVisit, VisitLeaving::New, ui::vbYes},
        VisitLeavingCase{"NewVisitNewNo", VisitEntry::NewVisit, VisitLeaving::New, ui::vbNo},
        VisitLeavingCase{"NewVisitNewCancel", VisitEntry::NewVisit, VisitLeaving::New, ui::vbCancel},
        VisitLeavingCase{"ChangedClickYes", VisitEntry::ChangedVisit, VisitLeaving::Click, ui::vbYes},
        VisitLeavingCase{"ChangedClickNo", VisitEntry::ChangedVisit, VisitLeaving::Click, ui::vbNo},
        VisitLeavingCase{"ChangedClickCancel", VisitEntry::ChangedVisit, VisitLeaving::Click, ui::vbCancel},
        VisitLeavingCase{"ChangedDownYes", VisitEntry::ChangedVisit, VisitLeaving::Down, ui::vbYes},
        VisitLeavingCase{"ChangedDownNo", VisitEntry::ChangedVisit, VisitLeaving::Down, ui::vbNo},
        VisitLeavingCase{"ChangedDownCancel", VisitEntry::ChangedVisit, VisitLeaving::Down, ui::vbCancel},
        VisitLeavingCase{"ChangedDateBoxYes", VisitEntry::ChangedVisit, VisitLeaving::DateBox, ui::vbYes},
        VisitLeavingCase{"ChangedDateBoxNo", VisitEntry::ChangedVisit, VisitLeaving::DateBox, ui::vbNo},
        VisitLeavingCase{"ChangedDateBoxCancel", VisitEntry::ChangedVisit, VisitLeaving::DateBox,
                         ui::vbCancel},
        VisitLeavingCase{"ChangedNewYes", VisitEntry::ChangedVisit, VisitLeaving::New, ui::vbYes},
        VisitLeavingCase{"ChangedNewNo", VisitEntry::ChangedVisit, VisitLeaving::New, ui::vbNo},
        VisitLeavingCase{"ChangedNewCancel", VisitEntry::ChangedVisit, VisitLeaving::New, ui::vbCancel}),
    [](const ::testing::TestParamInfo<VisitLeavingCase>& info) { return std::string(info.param.name); });

// The visit shown clicked again, something typed into it: nothing is asked (an unanswered box
// fails the test) and what was typed stays.
TEST(VisitWindowLeaving, PickingTheVisitShownAsksNothingAndLoadsNothingAgain)
{
    qint64 earliest = 0;
    qint64 later = 0;
    frmsmokcontrol& window = shownWithTwoVisits(earliest, later);
    clickVisit(window, 0);
    typeComplaint(window);
    clickVisit(window, 0);
    EXPECT_TRUE(window.txtcomplain->toPlainText().endsWith(typed));
    EXPECT_EQ(window.txtsmc_num->text(), QString::number(earliest));
    EXPECT_EQ(storedWithTheTypedComplaint(), 0);
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}
