// The growth record's grid marks the visit the fields show: after a save its current row is the
// saved visit's row, so Down and the row beside it lead to the visit next to it. Two visits of
// one day: the date box left on that day, with one of them shown, leads nowhere else, and a row
// picked from the date box asks the save question once.

#include "PaediatricsFixture.h"
#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "paediatrics/frmpersantil.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/windows/KeyboardWalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace growthgrid {

const QString child = u"Ayşe Nur*"_s;
const QDate sharedDay(2021, 2, 1);
const QDate laterDay(2021, 4, 1);

void typeInto(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A visit stored by the toolbar's Save. Its date is set in the date box without leaving it: two
// visits of one day come from a visit moved onto another's day, which the date box left would
// show instead.
void storeVisit(frmpersantil& window, QDate day, const QString& weight)
{
    QTest::mouseClick(window.tbToolBar->ButtonWidget(u"New"_s), Qt::LeftButton);
    window.txttarih->setDate(day);
    window.txtkilo->setText(weight);
    window.txtboy->setText(u"70"_s);
    QTest::mouseClick(window.tbToolBar->ButtonWidget(u"Save"_s), Qt::LeftButton);
    QApplication::processEvents();
}

// The window shown on the child, with `visits` stored through its Save.
frmpersantil& openWith(const std::vector<std::pair<QDate, QString>>& visits)
{
    basic::setClockForTest(QDateTime(today, QTime(10, 0)));
    loadMain(child, u"01.01.2020"_s);
    frmpersantil& window = ui::Windows::get<frmpersantil>();
    windowtest::showActive(window);
    for (const auto& [day, weight] : visits)
        storeVisit(window, day, weight);
    return window;
}

qint64 shownVisit(const frmpersantil& window)
{
    return window.txtnumara->text().toLongLong();
}

} // namespace growthgrid

// Each save, of a new visit and of a changed one, leaves the grid on the saved visit's row; Down
// from there shows the visit after it.
TEST(GrowthGridFollowsVisit, AfterASaveTheCurrentRowIsTheVisitShown)
{
    QPointer<frmpersantil> window = &growthgrid::openWith({{QDate(2021, 1, 1), u"9000"_s},
                                                           {growthgrid::laterDay, u"9900"_s},
                                                           {growthgrid::sharedDay, u"9400"_s}});
    controls::Grid& grid = *window->msgrid1;
    ASSERT_EQ(storedWeights(growthgrid::child), u"9000|9400|9900"_s);
    ASSERT_NE(growthgrid::shownVisit(*window), 0);
    EXPECT_EQ(grid.RowData(grid.Row()), growthgrid::shownVisit(*window)) << "after saving a new visit";

    clickRow(grid, 1);
    growthgrid::typeInto(window->txtkilo, u"9100"_s);
    QTest::mouseClick(window->tbToolBar->ButtonWidget(u"Save"_s), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(storedWeights(growthgrid::child), u"9100|9400|9900"_s);
    EXPECT_EQ(grid.RowData(grid.Row()), growthgrid::shownVisit(*window)) << "after saving a changed visit";

    // Down from the saved visit's row: the visit after it, with nothing asked.
    const int saved = grid.Row();
    grid.setFocus(Qt::MouseFocusReason);
    windowtest::pressKey(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), saved + 1);
    EXPECT_EQ(growthgrid::shownVisit(*window), grid.RowData(saved + 1));
    EXPECT_EQ(window->txtkilo->text(), grid.TextMatrix(saved + 1, 2));
    ui::unload(window.data());
}

enum class Way { TabOnItsOwnDay, ClickOtherRowCancel, ClickOtherRowNo, ClickOtherRowYes };

struct OneDayCase {
    const char* name;
    Way way;
};

class GrowthVisitsOfOneDay : public ::testing::TestWithParam<OneDayCase> {};

// Two visits on one day and a third later; the second of the day shown with a weight typed.
// The date box left by Tab on its own day asks nothing and keeps the visit shown; from the date
// box a click on the later visit's row asks the save question once, whatever the answer.
TEST_P(GrowthVisitsOfOneDay, TheDateBoxLeavesForOneQuestionOrNone)
{
    const OneDayCase& given = GetParam();
    QPointer<frmpersantil> window = &growthgrid::openWith({{growthgrid::sharedDay, u"9000"_s},
                                                           {growthgrid::sharedDay, u"9200"_s},
                                                           {growthgrid::laterDay, u"9900"_s}});
    controls::Grid& grid = *window->msgrid1;
    ASSERT_EQ(storedWeights(growthgrid::child), u"9000|9200|9900"_s);
    clickRow(grid, 2);
    ASSERT_EQ(window->txtkilo->text(), u"9200"_s);
    const qint64 second = growthgrid::shownVisit(*window);
    growthgrid::typeInto(window->txtkilo, u"9300"_s);
    QTest::mouseClick(window->txttarih, Qt::LeftButton);
    ASSERT_TRUE(window->txttarih->hasFocus());

    const int answer = given.way == Way::ClickOtherRowYes  ? ui::vbYes
                       : given.way == Way::ClickOtherRowNo ? ui::vbNo
                                                           : ui::vbCancel;
    // One answer queued where the save question is to come: a second question finds none and
    // fails the test, as one where none is to come does.
    QStringList asked;
    if (given.way != Way::TabOnItsOwnDay)
        ui::testing::answerMessageBox([&asked, answer](const ui::MessageBoxRequest& box) {
            asked << box.text;
            return answer;
        });
    if (given.way == Way::TabOnItsOwnDay)
        windowtest::pressKey(Qt::Key_Tab);
    else
        clickRow(grid, 3);

    if (given.way == Way::TabOnItsOwnDay) {
        EXPECT_EQ(asked, QStringList());
        EXPECT_EQ(growthgrid::shownVisit(*window), second);
        EXPECT_EQ(window->txtkilo->text(), u"9300"_s);
        EXPECT_EQ(storedWeights(growthgrid::child), u"9000|9200|9900"_s);
    } else {
        EXPECT_EQ(asked, QStringList{dilmetni(u"msgdegisiklikyapilsinmi"_s)});
        const bool kept = given.way == Way::ClickOtherRowCancel;
        EXPECT_EQ(storedWeights(growthgrid::child),
                  given.way == Way::ClickOtherRowYes ? u"9000|9300|9900"_s : u"9000|9200|9900"_s);
        EXPECT_EQ(window->txtkilo->text(), kept ? u"9300"_s : u"9900"_s);
        EXPECT_EQ(growthgrid::shownVisit(*window), kept ? second : grid.RowData(3));
        EXPECT_EQ(grid.RowData(grid.Row()), growthgrid::shownVisit(*window));
    }
    // The entry kept is given up as the window closes.
    if (given.way == Way::TabOnItsOwnDay || given.way == Way::ClickOtherRowCancel)
        ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(window.data());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, GrowthVisitsOfOneDay,
                         ::testing::Values(OneDayCase{"TabOnItsOwnDay", Way::TabOnItsOwnDay},
                                           OneDayCase{"ClickOtherRowCancel", Way::ClickOtherRowCancel},
                                           OneDayCase{"ClickOtherRowNo", Way::ClickOtherRowNo},
                                           OneDayCase{"ClickOtherRowYes", Way::ClickOtherRowYes}),
                         [](const ::testing::TestParamInfo<OneDayCase>& info) {
                             return std::string(info.param.name);
                         });
