// Reaching a person from the card: the find list under the name box, filled one timer tick
// after typing (Turkish letters, hidden persons, its height), a click on it, and Previous and
// Next through the registry in name order.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/dao/Transaction.h"
#include "services/ChangeSnapshots.h"
#include "services/HiddenLock.h"
#include "services/PersonIndex.h"
#include "services/WorkstationSlots.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/ListCells.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

using namespace servicestest;
using namespace mainwindowtest;

namespace {

class FindAsYouType : public testing::Test {
protected:
    void SetUp() override
    {
        useLanguage(QStringLiteral("tr"));
        main = &startMainWindow();
        for (const char* name : {"IŞIK Can", "Işıl Ak", "İsmail Er", "Aslı Kaya", "Ayşe Yıldız", "Zeki Tan"})
            addPerson(QString::fromUtf8(name), {{"Year of Birth", "1970"}});
        addPerson(QStringLiteral("Ayla Gizli"), {{"Year of Birth", "1970"}, {"Key", hiddenMark()}});
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < main->Lstdat->count(); ++i)
            names << main->Lstdat->item(i)->text();
        return names;
    }

    FrmMain* main = nullptr;
};

TEST_F(FindAsYouType, TurkishLettersFindTheirCapitalsOnTheNextTick)
{
    // The user types "ış": nothing shows until the timer ticks.
    typeText(main->Txtİsim, QStringLiteral("ış"));
    EXPECT_TRUE(main->Lstdat->isHidden());
    main->Timer1_Timer();
    EXPECT_FALSE(main->Lstdat->isHidden());
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("IŞIK Can"), QStringLiteral("Işıl Ak")}));
    // Both names show whole, with no empty rows under them.
    EXPECT_EQ(main->Lstdat->height(), 2 * main->Lstdat->sizeHintForRow(0) + 2 * main->Lstdat->frameWidth());
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("ış"));
    // A second tick without a key does not look again.
    main->Lstdat->clear();
    main->Timer1_Timer();
    EXPECT_EQ(main->Lstdat->count(), 0);
}

TEST_F(FindAsYouType, HiddenPersonsFollowTheLock)
{
    typeText(main->Txtİsim, QStringLiteral("Ay"));
    main->Timer1_Timer();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Ayşe Yıldız")});
    setLockOpen(*main, true);
    typeText(main->Txtİsim, QStringLiteral("l"));
    main->Timer1_Timer();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Ayla Gizli")});
}

TEST_F(FindAsYouType, NoMatchHidesTheListAndAnEmptyBoxHidesItAtOnce)
{
    typeText(main->Txtİsim, QStringLiteral("A"));
    main->Timer1_Timer();
    ASSERT_FALSE(main->Lstdat->isHidden());
    typeText(main->Txtİsim, QStringLiteral("q"));
    main->Timer1_Timer();
    EXPECT_TRUE(main->Lstdat->isHidden());
    typeText(main->Txtİsim, QStringLiteral("A"));
    main->Timer1_Timer();
    main->Txtİsim->selectAll();
    QTest::keyClick(main->Txtİsim, Qt::Key_Backspace);
    EXPECT_TRUE(main->Lstdat->isHidden());
    EXPECT_EQ(main->Lstdat->count(), 0);
}

TEST_F(FindAsYouType, AClickOnAListedNameLoadsThePerson)
{
    main->TxtAdres1->setText(QStringLiteral("yazılmış ama kaydedilmemiş"));
    typeText(main->Txtİsim, QStringLiteral("ı"));
    main->Timer1_Timer();
    ASSERT_EQ(main->Lstdat->count(), 2);
    // The user clicks the second name.
    const QRect line = main->Lstdat->visualItemRect(main->Lstdat->item(1));
    QTest::mouseClick(main->Lstdat->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Işıl Ak"));
    EXPECT_EQ(main->TxtAdres1->text(), QString());
    EXPECT_TRUE(main->Lstdat->isHidden());
    EXPECT_FALSE(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")));
}

TEST_F(FindAsYouType, TheListShowsEightWholeRowsBesideItsScrollBarOverThePanels)
{
    for (int i = 0; i < 12; ++i)
        addPerson(QStringLiteral("Bora %1").arg(i, 2, 10, QLatin1Char('0')), {{"Year of Birth", "1970"}});
    typeText(main->Txtİsim, QStringLiteral("Bo"));
    main->Timer1_Timer();
    ASSERT_EQ(main->Lstdat->count(), 12);
    QListWidget& list = *main->Lstdat;
    const int row = list.sizeHintForRow(0);
    const int inside = list.height() - 2 * list.frameWidth();
    EXPECT_GE(inside, 8 * row) << "eight rows show whole";
    EXPECT_LT(inside, 9 * row);
    // The scroll bar stands beside the names and shows while there are more than fit; no
    // bar runs along the bottom over the last row.
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(list.fontMetrics().horizontalAdvance(QStringLiteral("Bora 11")) +
                  list.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
              list.width());
    // The list is no part of the card's strip, which would cut it off at its edge.
    EXPECT_NE(list.parentWidget(), main->Picture1);
    EXPECT_GT(list.geometry().bottom(), main->Picture1->geometry().bottom());
}

TEST_F(FindAsYouType, DownAndEnterLoadTheHighlightedPerson)
{
    main->TxtAdres1->setText(QStringLiteral("yazılmış ama kaydedilmemiş"));
    typeText(main->Txtİsim, QStringLiteral("ı"));
    main->Timer1_Timer();
    ASSERT_EQ(listed(), (QStringList{QStringLiteral("IŞIK Can"), QStringLiteral("Işıl Ak")}));
    // Down moves into the list, a second Down to the next name, Up back; the focus stays in
    // the name box and its text as typed.
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    EXPECT_EQ(main->Lstdat->currentRow(), 0);
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    EXPECT_EQ(main->Lstdat->currentRow(), 1) << "the last name stays highlighted";
    QTest::keyClick(main->Txtİsim, Qt::Key_Up);
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("ı"));
    EXPECT_FALSE(main->Lstdat->isHidden());
    // Enter loads the highlighted person as a click does.
    QTest::keyClick(main->Txtİsim, Qt::Key_Return);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Işıl Ak"));
    EXPECT_EQ(main->TxtAdres1->text(), QString());
    EXPECT_TRUE(main->Lstdat->isHidden());
}

// Thirty names: Page Down and Page Up step by the rows the list shows less one, End and Home
// (once the highlight is in the list) go to the last and the first name; Enter loads the one
// highlighted. Before the highlight is in the list, Home and End move in the typed name.
TEST_F(FindAsYouType, PageKeysHomeAndEndMoveThroughTheListByRows)
{
    for (int i = 0; i < 30; ++i)
        addPerson(QStringLiteral("Bora %1").arg(i, 2, 10, QLatin1Char('0')), {{"Year of Birth", "1970"}});
    typeText(main->Txtİsim, QStringLiteral("Bo"));
    main->Timer1_Timer();
    ASSERT_EQ(main->Lstdat->count(), 30);
    QTest::keyClick(main->Txtİsim, Qt::Key_Home);
    EXPECT_EQ(main->Lstdat->currentRow(), -1);
    EXPECT_EQ(main->Txtİsim->cursorPosition(), 0);
    const struct {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_PageDown, 7},  {Qt::Key_PageDown, 14}, {Qt::Key_PageUp, 7}, {Qt::Key_End, 29},
                 {Qt::Key_PageDown, 29}, {Qt::Key_Home, 0},      {Qt::Key_PageUp, 0}, {Qt::Key_End, 29}};
    for (const auto& step : steps) {
        QTest::keyClick(main->Txtİsim, step.key);
        EXPECT_EQ(main->Lstdat->currentRow(), step.row) << step.key;
    }
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Bo"));
    QTest::keyClick(main->Txtİsim, Qt::Key_Return);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Bora 29"));
}

TEST_F(FindAsYouType, EscClosesTheListAndEnterWithoutAHighlightLoadsNobody)
{
    typeText(main->Txtİsim, QStringLiteral("ı"));
    main->Timer1_Timer();
    QTest::keyClick(main->Txtİsim, Qt::Key_Return);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("ı"));
    QTest::keyClick(main->Txtİsim, Qt::Key_Escape);
    EXPECT_TRUE(main->Lstdat->isHidden());
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    EXPECT_EQ(main->Lstdat->currentRow(), -1) << "a closed list takes no keys";
}

// Previous and Next: the names in order are Aslı Kaya, Ayla Gizli (hidden), Ayşe Yıldız,
// IŞIK Can, Işıl Ak, İsmail Er, Zeki Tan.
TEST_F(FindAsYouType, BrowsingStopsAtTheEndsAndPassesOverHiddenPersons)
{
    main->mnuileri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Aslı Kaya"));
    main->mnugeri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Aslı Kaya"));
    EXPECT_FALSE(commandEnabled(*main, QStringLiteral("mnugeri"), QStringLiteral("Geri")));
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnuileri"), QStringLiteral("ileri")));
    main->mnuileri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Yıldız"));
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnugeri"), QStringLiteral("Geri")));
    main->tbToolBar->ButtonClick(QStringLiteral("Geri"));
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Aslı Kaya"));
    main->Yeni();
    main->mnugeri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Zeki Tan"));
    main->mnuileri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Zeki Tan"));
    EXPECT_FALSE(commandEnabled(*main, QStringLiteral("mnuileri"), QStringLiteral("ileri")));
}

TEST_F(FindAsYouType, AChangedCardIsSavedBeforeTheStep)
{
    loadPerson(*main, QStringLiteral("Ayşe Yıldız"));
    main->txtnot->setPlainText(QStringLiteral("not"));
    main->mnuileri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("IŞIK Can"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yıldız"), "Notes"), QStringLiteral("not"));
}

TEST_F(FindAsYouType, ACardThatCannotBeSavedIsReplacedByTheStep)
{
    // A new name without a birth entry: Save is off, so the step does not save it.
    typeText(main->Txtİsim, QStringLiteral("Yeni Kişi"));
    main->mnuileri_Click();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Zeki Tan"));
    EXPECT_EQ(storedField(QStringLiteral("Yeni Kişi"), "Name"), QStringLiteral("<no row>"));
}

// A step shows the card from the row it has just read; it must show what loading the person by
// name shows, for every kind of field, a hidden person while the lock is open, and at the ends.
class BrowsedCard : public FindAsYouType {
protected:
    // What loading leaves that the user or the program reads afterwards.
    QString shownCard() const
    {
        return cardSnapshotText(*main) + u'|' + main->TxtEskiİsim->text() + u'|' + main->txtyaşı->text() +
               u'|' + dogumbilgisi + u'|' + readSlot(ownSlot()).hastaismi + u'|' +
               QString::number(main->ComCinsiyet->currentIndex());
    }
    QString loadedByName(const QString& name)
    {
        main->Yeni();
        loadPerson(*main, name);
        return shownCard();
    }
};

TEST_F(BrowsedCard, AStepShowsThePersonAsLoadingByNameDoes)
{
    addPerson(QStringLiteral("Ayşe Zambak"), {{"Date of Birth", dao::Value(QDate(2021, 3, 20))},
                                              {"Sex", "0"},
                                              {"Blood Group", " 0 Rh(-) "},
                                              {"Place of Birth", "Muğla"},
                                              {"Profession", "Mimar"},
                                              {"Mothers Name", "Nur"},
                                              {"Fathers Name", "Ege"},
                                              {"ID Number", "98765432109"},
                                              {"Address1", "Çarşı 2"},
                                              {"Address2", "Kat 3"},
                                              {"Address3", "Daire 4"},
                                              {"Address4", "Bodrum"},
                                              {"email", "zambak@example.org"},
                                              {"Telephone1", "555"},
                                              {"Telephone2", "666"},
                                              {"Mobil", "777"},
                                              {"Fax", "888"},
                                              {"Company", "Bağkur"},
                                              {"Personnel", "Can Zambak"},
                                              {"Personnel Number", "B-7"},
                                              {"Job", "Şef"},
                                              {"Relationship", "Kızı"},
                                              {"Notes", "İki satır\nnot"},
                                              {"Adressing", "Sayın"},
                                              {"Referance", "Dr. Ak"},
                                              {"Photo", "foto.jpg"},
                                              {"Option2", "D-12"},
                                              {"Option3", "SGK"}});
    mainwindowtest::setLockOpen(*main, true);
    // In name order: Aslı Kaya, Ayla Gizli (hidden), Ayşe Yıldız, Ayşe Zambak, IŞIK Can, ...
    const struct {
        const char* from;
        BrowseDirection direction;
        const char* reached;
    } steps[] = {
        {"", BrowseDirection::Next, "Aslı Kaya"},           // the first, from a blank card
        {"", BrowseDirection::Previous, "Zeki Tan"},        // the last
        {"Aslı Kaya", BrowseDirection::Next, "Ayla Gizli"}, // hidden, the lock open
        {"Ayşe Yıldız", BrowseDirection::Next, "Ayşe Zambak"},
        {"IŞIK Can", BrowseDirection::Previous, "Ayşe Zambak"},
        {"Ayşe Zambak", BrowseDirection::Previous, "Ayşe Yıldız"},
    };
    for (const auto& step : steps) {
        const QString from = QString::fromUtf8(step.from);
        const QString reached = QString::fromUtf8(step.reached);
        const QString expected = loadedByName(reached);
        main->Yeni();
        if (!from.isEmpty())
            loadPerson(*main, from);
        if (step.direction == BrowseDirection::Next)
            main->mnuileri_Click();
        else
            main->mnugeri_Click();
        EXPECT_EQ(shownCard(), expected) << step.from << " to " << step.reached;
        EXPECT_FALSE(cardChanged(*main)) << step.reached;
        // The commands follow the card reached: nothing to save, the stored person deletable.
        EXPECT_FALSE(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save"))) << step.reached;
        EXPECT_TRUE(commandEnabled(*main, QStringLiteral("MnuSil"), QStringLiteral("Delete"))) << step.reached;
        EXPECT_TRUE(commandEnabled(*main, QStringLiteral("MnuYeni"), QStringLiteral("New"))) << step.reached;
    }
}

TEST_F(BrowsedCard, AtTheEndsTheCardKeepsItsPerson)
{
    loadPerson(*main, QStringLiteral("Zeki Tan"));
    const QString shown = shownCard();
    main->mnuileri_Click();
    EXPECT_EQ(shownCard(), shown);
    loadPerson(*main, QStringLiteral("Aslı Kaya"));
    const QString first = shownCard();
    main->mnugeri_Click();
    EXPECT_EQ(shownCard(), first);
}

} // namespace

namespace {

// A long name shows whole in the find list, which widens beyond its laid-out width for it and
// takes that width again for short names.
TEST_F(FindAsYouType, ALongNameShowsWholeAndShortNamesTakeTheListsOwnWidth)
{
    addPerson(QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"), {{"Year of Birth", "1970"}});
    const int laidOut = main->Lstdat->width();
    typeText(main->Txtİsim, QStringLiteral("Gül"));
    main->Timer1_Timer();
    ASSERT_EQ(listed(), QStringList{QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu")});
    EXPECT_GT(main->Lstdat->width(), laidOut);
    QStringList cut = windowtest::cutListCells(*main);
    cut.removeIf([](const QString& fault) { return !fault.startsWith(QStringLiteral("Lstdat")); });
    EXPECT_EQ(cut.join(QLatin1Char('\n')).toStdString(), "");
    main->Txtİsim->clear();
    typeText(main->Txtİsim, QStringLiteral("Ze"));
    main->Timer1_Timer();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Zeki Tan")});
    EXPECT_EQ(main->Lstdat->width(), laidOut);
}

} // namespace

namespace {

// A long name picked from the find list, by Enter or by a click, fills the name box while the
// box keeps the keyboard: the name shows from its first letter, not its end.
TEST_F(FindAsYouType, ALongNamePickedShowsFromItsFirstLetterInTheBoxThatKeepsTheFocus)
{
    const QString longName = QStringLiteral("MUAMMER MÜMTAZ MEHMETOĞLU MAĞMUMOĞULLARI");
    addPerson(longName, {{"Year of Birth", "1970"}});
    main->show();
    QApplication::setActiveWindow(main);
    for (const bool byClick : {false, true}) {
        main->Yeni();
        main->Txtİsim->setFocus(Qt::TabFocusReason);
        typeText(main->Txtİsim, QStringLiteral("MUAM"));
        main->Timer1_Timer();
        ASSERT_EQ(listed(), QStringList{longName});
        if (byClick) {
            const QRect line = main->Lstdat->visualItemRect(main->Lstdat->item(0));
            QTest::mouseClick(main->Lstdat->viewport(), Qt::LeftButton, {}, line.center());
        } else {
            QTest::keyClick(main->Txtİsim, Qt::Key_Down);
            QTest::keyClick(main->Txtİsim, Qt::Key_Return);
        }
        ASSERT_EQ(main->Txtİsim->text(), longName);
        EXPECT_TRUE(main->Txtİsim->hasFocus()) << "the name box keeps the focus";
        ASSERT_GT(main->Txtİsim->fontMetrics().horizontalAdvance(longName),
                  main->Txtİsim->contentsRect().width())
            << "the name is wider than the box";
        EXPECT_EQ(main->Txtİsim->cursorPosition(), 0)
            << (byClick ? "a click" : "Enter") << ": the box shows the name's end";
    }
}

// A registry where one letter finds thousands of names: "Bora 0000" to "Bora 4199" and, last
// in name order, a long one.
class LongFindList : public FindAsYouType {
protected:
    void SetUp() override
    {
        FindAsYouType::SetUp();
        dao::Transaction work(dbPersonal);
        for (int i = 0; i < boras; ++i)
            addPerson(QStringLiteral("Bora %1").arg(i, 4, 10, QLatin1Char('0')), {{"Year of Birth", "1970"}});
        addPerson(longName, {{"Year of Birth", "1970"}});
        work.Commit();
    }

    // Lets the event loop run until it has nothing left to do.
    static void idle()
    {
        for (int turn = 0; turn < 50; ++turn)
            QTest::qWait(5);
    }

    static constexpr int boras = 4200;
    const QString longName = QStringLiteral("Bora Çağlayan Öztürkoğlu Karaosmanoğlu");
};

// The list shows at once; its later names join while the event loop is idle, every one in
// order and once, and the long name far down widens the list when it joins. End, Page Down and
// Down reach names not read yet, and Enter loads the one reached.
TEST_F(LongFindList, ThousandsOfNamesShowAtOnceAndTheKeysReachTheLastOfThem)
{
    const int laidOut = main->Lstdat->width();
    typeText(main->Txtİsim, QStringLiteral("bo"));
    main->Timer1_Timer();
    ASSERT_FALSE(main->Lstdat->isHidden());
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    for (int page = 0; page < 10; ++page)
        QTest::keyClick(main->Txtİsim, Qt::Key_PageDown);
    EXPECT_EQ(main->Lstdat->currentRow(), 70);
    EXPECT_EQ(main->Lstdat->currentItem()->text(), QStringLiteral("Bora 0070"));
    QTest::keyClick(main->Txtİsim, Qt::Key_End);
    EXPECT_EQ(main->Lstdat->currentItem()->text(), longName);
    EXPECT_LT(main->Lstdat->count(), boras + 1) << "End read the last names, not every name before them";

    idle();
    QStringList expected;
    for (int i = 0; i < boras; ++i)
        expected << QStringLiteral("Bora %1").arg(i, 4, 10, QLatin1Char('0'));
    expected << longName;
    EXPECT_EQ(listed(), expected);
    EXPECT_GT(main->Lstdat->width(), laidOut) << "the long name far down widened the list";
    EXPECT_GE(main->Lstdat->width(), main->Lstdat->fontMetrics().horizontalAdvance(longName) +
                                         main->Lstdat->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QTest::keyClick(main->Txtİsim, Qt::Key_Return);
    EXPECT_EQ(main->Txtİsim->text(), longName);
}

// End before the event loop is idle shows the last names at once; coming back up from them with
// Up and Page Up meets every name before them in order, none skipped, and once idle the list
// is the whole stretch as one reading gives it, the highlight still on its name.
TEST_F(LongFindList, FromTheEndTheHighlightComesBackUpThroughEveryName)
{
    typeText(main->Txtİsim, QStringLiteral("bo"));
    main->Timer1_Timer();
    const QStringList whole = namesBeginningWith(QStringLiteral("bo"), nameMatchingOfLanguage());
    ASSERT_EQ(whole.size(), boras + 1);
    QTest::keyClick(main->Txtİsim, Qt::Key_Down);
    QTest::keyClick(main->Txtİsim, Qt::Key_End);
    ASSERT_EQ(main->Lstdat->currentItem()->text(), longName);
    // At the last name Down and Page Down stay there, and read nothing more.
    const int read = int(main->Lstdat->count());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown}) {
        QTest::keyClick(main->Txtİsim, key);
        EXPECT_EQ(main->Lstdat->currentItem()->text(), longName);
        EXPECT_EQ(main->Lstdat->count(), read);
    }
    qsizetype place = whole.size() - 1;
    // Past the end's own names and into those read after them.
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(main->Txtİsim, Qt::Key_Up);
        ASSERT_EQ(main->Lstdat->currentItem()->text(), whole[--place]) << step;
    }
    const int page = 7;
    for (int step = 0; step < 30; ++step) {
        QTest::keyClick(main->Txtİsim, Qt::Key_PageUp);
        place -= page;
        ASSERT_EQ(main->Lstdat->currentItem()->text(), whole[place]) << step;
    }
    const QString highlighted = main->Lstdat->currentItem()->text();
    idle();
    EXPECT_EQ(listed(), whole);
    EXPECT_EQ(main->Lstdat->currentItem()->text(), highlighted);
}

// The scroll bar dragged to its bottom before the event loop is idle shows the last names; the
// names that join above them while it is idle leave the rows shown as they were.
TEST_F(LongFindList, DraggedToItsBottomTheListShowsItsLastNamesAndKeepsThemInView)
{
    typeText(main->Txtİsim, QStringLiteral("bo"));
    main->Timer1_Timer();
    main->Lstdat->doItemsLayout();
    QScrollBar& bar = *main->Lstdat->verticalScrollBar();
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    main->Lstdat->doItemsLayout();
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    const QListWidgetItem* bottom =
        main->Lstdat->itemAt(0, main->Lstdat->viewport()->height() - main->Lstdat->sizeHintForRow(0) / 2);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->text(), longName);
    EXPECT_LT(main->Lstdat->count(), boras + 1);
    const QString top = main->Lstdat->itemAt(0, 0)->text();
    idle();
    EXPECT_EQ(listed(), namesBeginningWith(QStringLiteral("bo"), nameMatchingOfLanguage()));
    const QListWidgetItem* shown = main->Lstdat->itemAt(0, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), top);
}

// The names join as the list is scrolled down to them, before the event loop is idle.
TEST_F(LongFindList, ScrolledToItsEndTheListReadsOn)
{
    typeText(main->Txtİsim, QStringLiteral("Bo"));
    main->Timer1_Timer();
    const int shown = int(main->Lstdat->count());
    // Laid out as the event loop lays out the list it shows, and its scroll bar dragged down.
    main->Lstdat->doItemsLayout();
    ASSERT_GT(main->Lstdat->verticalScrollBar()->maximum(), 0);
    main->Lstdat->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_GT(main->Lstdat->count(), shown);
    EXPECT_EQ(main->Lstdat->item(shown)->text(), QStringLiteral("Bora %1").arg(shown, 4, 10, QLatin1Char('0')));
}

// Another letter, or the name box emptied, before the names of the first letters have all
// joined: the list then holds the new letters' names alone, or stays empty.
TEST_F(LongFindList, ANewLetterOrAnEmptiedBoxEndsTheOldReading)
{
    typeText(main->Txtİsim, QStringLiteral("Bo"));
    main->Timer1_Timer();
    typeText(main->Txtİsim, QStringLiteral("ra 1"));
    main->Timer1_Timer();
    idle();
    QStringList expected;
    for (int i = 0; i < boras; ++i)
        if (const QString name = QStringLiteral("Bora %1").arg(i, 4, 10, QLatin1Char('0'));
            name.startsWith(QStringLiteral("Bora 1")))
            expected << name;
    EXPECT_EQ(listed(), expected);

    main->Txtİsim->clear();
    typeText(main->Txtİsim, QStringLiteral("B"));
    main->Timer1_Timer();
    ASSERT_FALSE(main->Lstdat->isHidden());
    QTest::keyClick(main->Txtİsim, Qt::Key_Backspace);
    idle();
    EXPECT_TRUE(main->Lstdat->isHidden());
    EXPECT_EQ(main->Lstdat->count(), 0);
}

} // namespace
