// Reaching a person from the card: the find list under the name box, filled one timer tick
// after typing (Turkish letters, hidden persons, its height), a click on it, and Previous and
// Next through the registry in name order.

#include "CardTestSupport.h"
#include "platform/controls/Twips.h"
#include "services/HiddenLock.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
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
    EXPECT_EQ(main->Lstdat->height(), controls::twipsToPixels(3 * 195));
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

} // namespace
