#include "SmokingListFills.h"

#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/DialogAnswers.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/SmokeCatalogues.h"
#include "smoking/SmokeVisitStore.h"
#include "smoking/SmokerCard.h"
#include "smoking/frmsmokdrug.h"
#include "smoking/frmsmokestakip.h"
#include "smoking/frmsmoklist.h"
#include "smoking/frmsmoktestedit.h"
#include "support/TestToday.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/GridCells.h"
#include "support/windows/ModalGridCells.h"
#include "support/windows/Overprint.h"
#include "support/windows/ProgramWindows.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace smokingtest {
namespace {

using testclock::today;

// The long entries of the smoking clinic's catalogues the visit and the picker show.
const QString longDrug = u"Vareniklin Tartarat 1 mg Film Kaplı Tablet"_s;
const QString longSideEffect = u"Uykusuzluk ve canlı, rahatsız edici rüyalar"_s;
const QString longTest = u"Ekshale Havada Karbonmonoksit Düzeyi"_s;

// The person's current attempt as the smoker card writes it: a smoking history, every risk
// ticked and a result.
qint64 writeCard(const QString& person, int relapse, QDate quit, const QString& result,
                 std::optional<QDate> resultDate = std::nullopt)
{
    smokercard::CardSave card;
    card.person = person;
    card.relapse = relapse;
    card.date0 = u"1990"_s;
    card.date1 = quit;
    card.cigaret = u"25"_s;
    card.ftt = u"8"_s;
    card.risks.fill(true);
    card.final = result;
    card.finalDate = resultDate;
    return smokercard::saveCard(card);
}

// A visit of an attempt on a day as the visit window saves it, with a complaint, and the drugs,
// side effects and results given.
void writeVisit(const QString& person, qint64 attempt, int relapse, QDate day,
                std::vector<smokevisit::ResultRow> results = {}, std::vector<smokevisit::DrugRow> drugs = {},
                std::vector<smokevisit::SideEffectRow> sideEffects = {})
{
    smokevisit::VisitSave save;
    save.person = person;
    save.attempt = attempt;
    save.relapse = relapse;
    save.writeVisit = true;
    save.fields.date = day;
    save.fields.complain = u"Öksürük"_s;
    save.fields.co = u"12"_s;
    save.writeTests = !results.empty();
    save.results = std::move(results);
    save.writeDrugs = !drugs.empty();
    save.drugs = std::move(drugs);
    save.writeSideEffects = !sideEffects.empty();
    save.sideEffects = std::move(sideEffects);
    EXPECT_FALSE(smokevisit::saveVisit(save).vanished);
}

// A person of a 37-character name: the numbered name of an earlier attempt fills the
// attempt's 40 characters.
const QString thirdPerson = u"ÇİĞDEM GÜLŞAH KARAOSMANOĞLU ÖZTÜRKMEN"_s;

// The control calendar, and the attempts as the visit window leaves them: the person of the
// 40-character name has had every control, the last today with the long drug, side effect and
// test; the shown person's attempt has concluded successfully; the person of the 37-character
// name failed a first attempt and dropped out of the second over a year ago.
void storeAttempts()
{
    servicestest::addPerson(thirdPerson);
    const smokevisit::Session session;
    ASSERT_TRUE(session.isOpen());
    smokecatalogue::saveCalendar({{1, 15}, {2, 30}, {3, 60}, {4, 90}});

    const QString forty = windowtest::fortyCharacterName();
    const qint64 usedUp = writeCard(forty, 1, today.addDays(-60), QString());
    for (const int daysAgo : {60, 50, 40, 30, 20})
        writeVisit(forty, usedUp, 1, today.addDays(-daysAgo));
    writeVisit(forty, usedUp, 1, today, {{longTest, u"12 ppm"_s, 0}}, {{longDrug, u"Günde 2 kez 1"_s, u"56"_s}},
               {{longSideEffect, u"Akşam dozu erkene"_s}});

    const QString shown = windowtest::shownPerson();
    const qint64 concluded = writeCard(shown, 1, today.addDays(-200), u"+"_s, today.addDays(-10));
    for (const int daysAgo : {200, 185, 155})
        writeVisit(shown, concluded, 1, today.addDays(-daysAgo));

    const qint64 failed = writeCard(thirdPerson, 1, today.addDays(-700), u"-"_s, today.addDays(-450));
    writeVisit(thirdPerson, failed, 1, today.addDays(-700));
    const std::optional<qint64> droppedOut = smokevisit::startNewAttempt(thirdPerson, failed, 1);
    ASSERT_TRUE(droppedOut.has_value());
    writeCard(thirdPerson, 2, today.addDays(-400), QString());
    writeVisit(thirdPerson, *droppedOut, 2, today.addDays(-400));
}

// A test of a long name typed into the test catalogue's boxes and added to its list.
void addLongTest(frmsmoktestedit& tests)
{
    tests.txttest->setFocus();
    servicestest::typeText(tests.txttest, longTest);
    tests.txtunit->setFocus();
    servicestest::typeText(tests.txtunit, u"ppm"_s);
    QTest::mouseClick(tests.butOK, Qt::LeftButton);
}

// The start of the long drug typed into the picker's name box, which suggests the drug.
void typeStartOfLongDrug(frmsmokdrug& picker)
{
    picker.txt1->setFocus();
    servicestest::typeText(picker.txt1, longDrug.left(5));
    EXPECT_EQ(picker.List1->count(), 1) << "the long drug suggested";
}

void clickTab(controls::TabStrip& strip, int index)
{
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(index).center());
    EXPECT_EQ(strip.currentIndex(), index);
}

// The follow-up list on each tab as the user chooses it: the concluded attempts, the dropped
// out, the participation and the outcome statistics, and the due controls again.
QStringList cutCellsOfEveryTab(frmsmoklist& list)
{
    storeAttempts();
    QStringList cut;
    const auto read = [&cut, &list](int rows, const char* shown) {
        EXPECT_EQ(list.msgrid2->Rows(), rows) << shown;
        cut << windowtest::cutGridCells(list);
    };
    clickTab(*list.TabStrip1, 1);
    read(3, "the header, the shown person's attempt and the first attempt of the 37-character name");
    clickTab(*list.TabStrip1, 2);
    read(2, "the header and the second attempt of the 37-character name");
    clickTab(*list.TabStrip1, 3);
    read(7, "the participation table");
    QTest::mouseClick(list.Opsonuclanan, Qt::LeftButton, {}, QPoint(4, list.Opsonuclanan->height() / 2));
    read(25, "the outcome table");
    clickTab(*list.TabStrip1, 0);
    read(2, "the header and the attempt of the 40-character name, its controls used up");
    return cut;
}

// The visit window for the person of the 40-character name, as its opener writes the name:
// a test of a long name added through the test catalogue first, then the person's attempt and
// today's visit shown with its summary, result, drug and side effect.
QStringList cutCellsOfVisit(frmsmokcontrol& visit)
{
    bool edited = false;
    ui::testing::answerModal<frmsmoktestedit>([&edited](frmsmoktestedit& tests) {
        edited = true;
        addLongTest(tests);
        QTest::mouseClick(tests.buttamam, Qt::LeftButton);
    });
    visit.menuItem(u"mnutestdüzenle"_s)->trigger();
    EXPECT_TRUE(edited);
    storeAttempts();
    visit.lblisim->setText(windowtest::fortyCharacterName());
    EXPECT_GE(visit.MSGrid1->Rows(), 14) << "the summary of the attempt with every risk";
    EXPECT_TRUE(visit.gridTests().contains(longTest));
    EXPECT_EQ(visit.MSGrid3->Rows(), 2) << "the header and today's drug";
    EXPECT_EQ(visit.MSGrid4->Rows(), 2) << "the header and today's side effect";
    QStringList cut = windowtest::cutGridCells(visit);
    // The picker opened by the drug and by the side-effect button lists the visit's row.
    for (QPushButton* button : {visit.buttedavi, visit.butyanetki}) {
        SCOPED_TRACE(button->objectName().toStdString());
        cut << windowtest::cutGridCellsWhileShown<frmsmokdrug>(
            &frmsmokdrug::butiptal,
            [](frmsmokdrug& picker) { EXPECT_EQ(picker.MSGrid1->Rows(), 2) << "the header and the visit's row"; },
            [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    return cut;
}

// The earlier attempts of the person of the 37-character name, as the visit window's menu
// writes the name.
QStringList cutCellsOfEarlierAttempts(frmsmokestakip& earlier)
{
    storeAttempts();
    earlier.lblisim->setText(thirdPerson);
    EXPECT_EQ(earlier.MSGrid1->Rows(), 2) << "the header and the failed first attempt";
    return windowtest::cutGridCells(earlier);
}

// The long drug typed by its start, picked from the suggestions and added to the visit's list.
QStringList cutCellsOfPickedDrug(frmsmokdrug& picker)
{
    typeStartOfLongDrug(picker);
    if (picker.List1->count() == 1) {
        const QRect item = picker.List1->visualItemRect(picker.List1->item(0));
        QTest::mouseClick(picker.List1->viewport(), Qt::LeftButton, {}, item.center());
    }
    EXPECT_EQ(picker.txt1->text(), longDrug);
    QTest::mouseClick(picker.butOK, Qt::LeftButton);
    EXPECT_EQ(picker.MSGrid1->Rows(), 2) << "the header and the long drug";
    return windowtest::cutGridCells(picker);
}

QStringList cutCellsOfAddedTest(frmsmoktestedit& tests)
{
    addLongTest(tests);
    EXPECT_EQ(tests.MSGrid1->Rows(), 2) << "the header and the long test";
    return windowtest::cutGridCells(tests);
}

} // namespace

void fillSmokingLists(QWidget& shownWindow)
{
    if (auto* picker = qobject_cast<frmsmokdrug*>(&shownWindow))
        typeStartOfLongDrug(*picker);
}

QStringList cutCellsOfFilledSmokingWindow(QWidget& shownWindow)
{
    if (auto* list = qobject_cast<frmsmoklist*>(&shownWindow))
        return cutCellsOfEveryTab(*list);
    if (auto* visit = qobject_cast<frmsmokcontrol*>(&shownWindow))
        return cutCellsOfVisit(*visit);
    if (auto* earlier = qobject_cast<frmsmokestakip*>(&shownWindow))
        return cutCellsOfEarlierAttempts(*earlier);
    if (auto* picker = qobject_cast<frmsmokdrug*>(&shownWindow))
        return cutCellsOfPickedDrug(*picker);
    if (auto* tests = qobject_cast<frmsmoktestedit*>(&shownWindow))
        return cutCellsOfAddedTest(*tests);
    return {};
}

} // namespace smokingtest
