// The growth record window leaves a measurement typed and not saved only as the user answers
// its save question: picking another visit in the grid (a click, Down), leaving the date box on
// another listed visit's day, and New. Yes saves, No gives the entry up, Cancel keeps it with
// the grid back on its row; read back from the stored rows. The visit already shown picked
// again asks nothing and loads nothing again.

#include "PaediatricsFixture.h"
#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "paediatrics/frmpersantil.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/windows/KeyboardWalk.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace growthleaving {

const QString child = u"Ali Can*"_s;
const QDate firstDay(2021, 1, 1);
const QDate secondDay(2021, 3, 1);

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Two visits stored, 9000 and 9500 grams; the window shown with a new visit begun.
frmpersantil& openWithTwoVisits()
{
    basic::setClockForTest(QDateTime(today, QTime(10, 0)));
    loadMain(child, u"01.01.2020"_s);
    frmpersantil& window = ui::Windows::get<frmpersantil>();
    for (const auto& [day, weight] : {std::pair{firstDay, u"9000"_s}, std::pair{secondDay, u"9500"_s}}) {
        window.txttarih->setDate(day);
        window.txtkilo->setText(weight);
        window.txtboy->setText(u"73"_s);
        EXPECT_TRUE(window.Kaydet());
        window.Yeni();
    }
    windowtest::showActive(window);
    return window;
}

enum class GrowthEntry { NewVisit, ChangedVisit };
enum class GrowthLeaving { Click, Down, DateBox, New };

struct GrowthLeavingCase {
    const char* name;
    GrowthEntry entry;
    GrowthLeaving leaving;
    int answer;
};

} // namespace growthleaving

using namespace growthleaving;

class GrowthRecordLeaving : public ::testing::TestWithParam<GrowthLeavingCase> {};

TEST_P(GrowthRecordLeaving, TheEntryIsSavedGivenUpOrKeptAsTheUserAnswers)
{
    const GrowthLeavingCase& given = GetParam();
    QPointer<frmpersantil> window = &openWithTwoVisits();
    controls::Grid& grid = *window->msgrid1;
    ASSERT_EQ(storedWeights(child), u"9000|9500"_s);
    if (given.entry == GrowthEntry::NewVisit) {
        window->txttarih->setDate(QDate(2021, 5, 1));
        typeInto(window->txtkilo, u"9800"_s);
    } else {
        clickRow(grid, 1);
        ASSERT_EQ(window->txtkilo->text(), u"9000"_s) << "nothing typed: the visit loads unasked";
        typeInto(window->txtkilo, u"9100"_s);
    }
    ASSERT_TRUE(window->tbToolBar->ButtonEnabled(u"Save"_s));
    const QString typed = window->txtkilo->text();
    const int rowBefore = grid.Row();

    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given](const ui::MessageBoxRequest& box) {
        asked << box.text;
        // New asks Yes or No, as the record windows' New does; a pick offers Cancel too.
        EXPECT_EQ(box.buttons(), given.leaving == GrowthLeaving::New ? ui::vbYesNo : ui::vbYesNoCancel);
        return given.answer;
    });
    switch (given.leaving) {
    case GrowthLeaving::Click:
        clickRow(grid, 2);
        break;
    case GrowthLeaving::Down:
        // From the new visit (no row current) Down reaches the first visit, from the first the
        // second.
        grid.setFocus();
        windowtest::pressKey(Qt::Key_Down);
        break;
    case GrowthLeaving::DateBox:
        window->txttarih->setFocus();
        window->txttarih->setDate(secondDay);
        windowtest::pressKey(Qt::Key_Tab);
        break;
    case GrowthLeaving::New:
        QTest::mouseClick(window->tbToolBar->ButtonWidget(u"New"_s), Qt::LeftButton);
        break;
    }
    EXPECT_EQ(asked,
              QStringList{dilmetni(given.entry == GrowthEntry::NewVisit ? u"msgkayityapilsinmi"_s
                                                                        : u"msgdegisiklikyapilsinmi"_s)});

    const bool saved = given.answer == ui::vbYes || given.answer == ui::testing::escapeKey;
    // A changed first visit saved from the date box is stored on the second's day, before it
    // by its number: the weights read in the same order either way.
    const QString expected = !saved                                 ? u"9000|9500"_s
                             : given.entry == GrowthEntry::NewVisit ? u"9000|9500|9800"_s
                                                                    : u"9100|9500"_s;
    EXPECT_EQ(storedWeights(child), expected);
    if (given.answer == ui::vbCancel) {
        // The entry stays, and so does the grid's row.
        EXPECT_EQ(window->txtkilo->text(), typed);
        EXPECT_TRUE(window->tbToolBar->ButtonEnabled(u"Save"_s));
        if (given.leaving != GrowthLeaving::DateBox) {
            EXPECT_EQ(grid.Row(), rowBefore);
        }
        ui::testing::answerMessageBox(ui::vbNo);
    } else if (given.leaving == GrowthLeaving::New) {
        EXPECT_EQ(window->txtkilo->text(), QString());
        EXPECT_EQ(window->txtnumara->text(), QString());
    } else {
        // The visit picked is the one shown.
        EXPECT_NE(window->txtkilo->text(), typed);
        EXPECT_FALSE(window->tbToolBar->ButtonEnabled(u"Save"_s));
        EXPECT_EQ(grid.RowData(grid.Row()), window->txtnumara->text().toLongLong());
    }
    ui::unload(window.data());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayAndAnswer, GrowthRecordLeaving,
    ::testing::Values(
        GrowthLeavingCase{"NewVisitClickYes", GrowthEntry::NewVisit, GrowthLeaving::Click, ui::vbYes},
        GrowthLeavingCase{"NewVisitClickNo", GrowthEntry::NewVisit, GrowthLeaving::Click, ui::vbNo},
        GrowthLeavingCase{"NewVisitClickCancel", GrowthEntry::NewVisit, GrowthLeaving::Click, ui::vbCancel},
        GrowthLeavingCase{"NewVisitDownYes", GrowthEntry::NewVisit, GrowthLeaving::Down, ui::vbYes},
        GrowthLeavingCase{"NewVisitDownNo", GrowthEntry::NewVisit, GrowthLeaving::Down, ui::vbNo},
        GrowthLeavingCase{"NewVisitDownCancel", GrowthEntry::NewVisit, GrowthLeaving::Down, ui::vbCancel},
        GrowthLeavingCase{"NewVisitNewYes", GrowthEntry::NewVisit, GrowthLeaving::New, ui::vbYes},
        GrowthLeavingCase{"NewVisitNewNo", GrowthEntry::NewVisit, GrowthLeaving::New, ui::vbNo},
        GrowthLeavingCase{"NewVisitNewEsc", GrowthEntry::NewVisit, GrowthLeaving::New,
                          ui::testing::escapeKey},
        GrowthLeavingCase{"ChangedClickYes", GrowthEntry::ChangedVisit, GrowthLeaving::Click, ui::vbYes},
        GrowthLeavingCase{"ChangedClickNo", GrowthEntry::ChangedVisit, GrowthLeaving::Click, ui::vbNo},
        GrowthLeavingCase{"ChangedClickCancel", GrowthEntry::ChangedVisit, GrowthLeaving::Click,
                          ui::vbCancel},
        GrowthLeavingCase{"ChangedDownYes", GrowthEntry::ChangedVisit, GrowthLeaving::Down, ui::vbYes},
        GrowthLeavingCase{"ChangedDownNo", GrowthEntry::ChangedVisit, GrowthLeaving::Down, ui::vbNo},
        GrowthLeavingCase{"ChangedDownCancel", GrowthEntry::ChangedVisit, GrowthLeaving::Down, ui::vbCancel},
        GrowthLeavingCase{"ChangedDateBoxYes", GrowthEntry::ChangedVisit, GrowthLeaving::DateBox, ui::vbYes},
        GrowthLeavingCase{"ChangedDateBoxNo", GrowthEntry::ChangedVisit, GrowthLeaving::DateBox, ui::vbNo},
        GrowthLeavingCase{"ChangedDateBoxCancel", GrowthEntry::ChangedVisit, GrowthLeaving::DateBox,
                          ui::vbCancel},
        GrowthLeavingCase{"ChangedNewYes", GrowthEntry::ChangedVisit, GrowthLeaving::New, ui::vbYes},
        GrowthLeavingCase{"ChangedNewNo", GrowthEntry::ChangedVisit, GrowthLeaving::New, ui::vbNo},
        GrowthLeavingCase{"ChangedNewEsc", GrowthEntry::ChangedVisit, GrowthLeaving::New,
                          ui::testing::escapeKey}),
    [](const ::testing::TestParamInfo<GrowthLeavingCase>& info) { return std::string(info.param.name); });

// The visit shown picked again in the grid, a measurement typed into it: nothing is asked (an
// unanswered box fails the test) and what was typed stays.
TEST(GrowthRecordLeaving, PickingTheVisitShownAsksNothingAndLoadsNothingAgain)
{
    QPointer<frmpersantil> window = &openWithTwoVisits();
    controls::Grid& grid = *window->msgrid1;
    clickRow(grid, 1);
    typeInto(window->txtkilo, u"9100"_s);
    clickRow(grid, 1);
    EXPECT_EQ(window->txtkilo->text(), u"9100"_s);
    EXPECT_TRUE(window->tbToolBar->ButtonEnabled(u"Save"_s));
    EXPECT_EQ(storedWeights(child), u"9000|9500"_s);
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(window.data());
}

// A growth visit typed as a nurse types it, by key events from the date box: the day and month
// alone, Tab, the weight, Tab, the height, Tab, Save. The date is that day of the current year
// and each measurement is stored in its own field: the date box never takes the weight typed
// after it as its year.
TEST(GrowthRecordLeaving, ADayAndMonthTabTheWeightTabTheHeightStoresEachInItsField)
{
    QPointer<frmpersantil> window = &openWithTwoVisits();
    const QDate meant(today.year(), 3, 5);
    QString dayAndMonth =
        QLocale::c().toString(meant, QString(basic::regionalSettings().shortDatePattern).remove(u"yyyy"_s));
    while (!dayAndMonth.isEmpty() && !dayAndMonth.back().isDigit())
        dayAndMonth.chop(1);
    window->txttarih->setFocus(Qt::TabFocusReason);
    for (const QString& typed : {dayAndMonth, u"18"_s, u"105"_s}) {
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        windowtest::pressKey(Qt::Key_Tab);
    }
    EXPECT_EQ(window->txttarih->date(), meant);
    QTest::mouseClick(window->tbToolBar->ButtonWidget(u"Save"_s), Qt::LeftButton);
    QStringList stored;
    dao::Recordset rows = dbCorvane.OpenRecordset(
        u"SELECT \"Date\", Weight, Height FROM Persantil WHERE Name = ? ORDER BY \"Date\""_s,
        {dao::Value(child)});
    for (; !rows.AtEOF(); rows.MoveNext())
        stored << rows.Fields(0).toDate().toString(Qt::ISODate) + u' ' + rows.Fields(1).toString() + u' ' +
                      rows.Fields(2).toString();
    EXPECT_EQ(stored.join(u" | "_s).toStdString(),
              "2021-01-01 9000 73 | 2021-03-01 9500 73 | 2021-03-05 18 105");
    ui::unload(window.data());
}
