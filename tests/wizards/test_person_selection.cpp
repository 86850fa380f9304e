// The wizards' first page: who is listed, the moves between the two lists, the count and the
// enabling of the buttons, the finder's names, the pages.

#include "WizardFixture.h"
#include "platform/controls/Label.h"
#include "platform/controls/SortedListBox.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "wizards/PersonFinderLink.h"
#include "wizards/frmwizardEnvelop.h"
#include "wizards/frmwizardLabel.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>

using namespace Qt::StringLiterals;
using wizardtest::addAddressee;

namespace {

class PersonSelection : public wizardtest::WizardTest {
protected:
    // The finder is set for the whole program, and one test installs a finder that refers to a
    // local variable of its own. It has to be gone before another test can call it.
    void TearDown() override { setPersonFinder({}); }
};

// Adds to the selection without clearing what is selected already. A name must be in the list
// exactly once; if not, the assertion ends this helper but not the test that called it.
void select(controls::SortedListBox& list, const QStringList& names)
{
    for (const QString& name : names) {
        const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.first()->setSelected(true);
    }
}

int selectedCount(const controls::SortedListBox& list)
{
    return static_cast<int>(list.selectedItems().size());
}

// One address field with content is enough to be listed, whichever it is: the persons here have
// Address1, Address2 or Address3. An e-mail address alone does not count, nor does a record with
// no address.
TEST_F(PersonSelection, ThePostalWizardsListWhoHasAnAddressLeavingHiddenPersonsOutWhileLocked)
{
    servicestest::addPerson(u"Ali Kaya"_s, {{"Key", dao::Value(QString())}, {"Address1", dao::Value(u"Cad. 1"_s)}});
    servicestest::addPerson(u"Berk Su"_s, {{"Key", dao::Value(QString())}, {"Address3", dao::Value(u"Ankara"_s)}});
    servicestest::addPerson(u"Cem Ak"_s, {{"Key", dao::Value(QString())}, {"email", dao::Value(u"cem@ak.tr"_s)}});
    servicestest::addPerson(u"Deniz Gizli"_s, {{"Key", dao::Value(u"¬"_s)}, {"Address1", dao::Value(u"Sok. 2"_s)}});
    // No mark at all is no mark of a hidden person.
    servicestest::addPerson(u"Ece Boş"_s, {{"Address2", dao::Value(u"İzmir"_s)}});
    servicestest::addPerson(u"Fuat Yok"_s, {{"Key", dao::Value(QString())}});

    // The lock is set before each window is opened, because the list is filled according to its
    // state at that time.
    servicestest::setLockOpen(false);
    {
        auto& wizard = ui::Windows::get<frmwizardEnvelop>();
        EXPECT_EQ(wizard.LstTüm->entries(), (QStringList{u"Ali Kaya"_s, u"Berk Su"_s, u"Ece Boş"_s}));
        ui::unload(&wizard);
    }
    servicestest::setLockOpen(true);
    auto& label = ui::Windows::get<frmwizardLabel>();
    // With the lock open the only newcomer is the person whose Key holds the mark; the two without
    // an address stay out here as well.
    EXPECT_EQ(label.LstTüm->entries(),
              (QStringList{u"Ali Kaya"_s, u"Berk Su"_s, u"Deniz Gizli"_s, u"Ece Boş"_s}));
    EXPECT_EQ(selectedCount(*label.LstTüm), 0);
}

TEST_F(PersonSelection, ListsKeepTheAlphabetOfTheRegionWithoutRegardToCase)
{
    for (const QString& name : {u"zeki"_s, u"Çetin"_s, u"ayşe"_s, u"Can"_s, u"Ömer"_s, u"İlker"_s, u"Irmak"_s})
        addAddressee(name, {}, {u"Adres"_s});
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardEnvelop>();
    EXPECT_EQ(wizard.LstTüm->entries(),
              (QStringList{u"ayşe"_s, u"Can"_s, u"Çetin"_s, u"Irmak"_s, u"İlker"_s, u"Ömer"_s, u"zeki"_s}));
}

TEST_F(PersonSelection, AddingChosenNamesCountsThemAndEnablesNextAndPrint)
{
    for (const QString& name : {u"Ali"_s, u"Banu"_s, u"Cem"_s, u"Dilek"_s, u"Emre"_s})
        addAddressee(name, {}, {u"Adres"_s});
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardEnvelop>();
    // Nobody is chosen and nothing is selected yet, so neither the steps forward nor the button
    // that moves names over can be used.
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"0"_s);
    EXPECT_FALSE(wizard.Butİleri->isEnabled());
    EXPECT_FALSE(wizard.ButYazdır->isEnabled());
    EXPECT_FALSE(wizard.ButGeri->isEnabled());
    EXPECT_FALSE(wizard.buttasi->isEnabled());

    select(*wizard.LstTüm, {u"Ali"_s, u"Cem"_s, u"Emre"_s});
    EXPECT_TRUE(wizard.buttasi->isEnabled());
    wizard.buttasi->click();
    EXPECT_EQ(wizard.chosenNames(), (QStringList{u"Ali"_s, u"Cem"_s, u"Emre"_s}));
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"3"_s);
    EXPECT_EQ(wizard.LstTüm->count(), 5) << "the names stay in the full list";
    // Adding clears the selection in the full list, and with it the reason for the button to be
    // enabled.
    EXPECT_EQ(selectedCount(*wizard.LstTüm), 0);
    EXPECT_FALSE(wizard.buttasi->isEnabled());
    EXPECT_TRUE(wizard.Butİleri->isEnabled());
    EXPECT_TRUE(wizard.ButYazdır->isEnabled());

    // A name chosen already, by the button or by a double-click, stays once.
    select(*wizard.LstTüm, {u"Ali"_s, u"Banu"_s});
    wizard.buttasi->click();
    // Item 2 of the full list is Cem, who was chosen in the first round, so the double-click must
    // change nothing. Of the two names added just before, only Banu is new, which takes the count
    // from 3 to 4.
    wizard.LstTüm_DblClick(wizard.LstTüm->item(2));
    EXPECT_EQ(wizard.chosenNames(), (QStringList{u"Ali"_s, u"Banu"_s, u"Cem"_s, u"Emre"_s}));
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"4"_s);

    // Removing: the selected one by the button, another by a double-click, until none is left.
    wizard.LstSeçili->item(1)->setSelected(true);
    EXPECT_TRUE(wizard.ButGeriTaşı->isEnabled());
    // The chosen list is sorted, so the selected item 1 is Banu. Afterwards nothing is selected
    // there and the button is disabled again.
    wizard.ButGeriTaşı->click();
    EXPECT_EQ(wizard.chosenNames(), (QStringList{u"Ali"_s, u"Cem"_s, u"Emre"_s}));
    EXPECT_FALSE(wizard.ButGeriTaşı->isEnabled());
    // Item 0 is taken afresh in each round, because every removal moves the others up. The loop
    // ends only if the double-click really removes the name.
    while (wizard.LstSeçili->count() > 0)
        wizard.LstSeçili_DblClick(wizard.LstSeçili->item(0));
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"0"_s);
    EXPECT_FALSE(wizard.Butİleri->isEnabled());
    EXPECT_FALSE(wizard.ButYazdır->isEnabled());
    EXPECT_EQ(wizard.LstTüm->count(), 5);
}

// Select all is enabled while a name is still unselected, Invert and the add button while at least
// one is selected. Inverting a full selection therefore leaves only Select all enabled.
TEST_F(PersonSelection, SelectAllAndInvertFollowTheSelection)
{
    for (const QString& name : {u"Ali"_s, u"Banu"_s, u"Cem"_s, u"Dilek"_s, u"Emre"_s})
        addAddressee(name, {}, {u"Adres"_s});
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardLabel>();
    EXPECT_TRUE(wizard.ButTümünüseç->isEnabled());
    EXPECT_FALSE(wizard.ButSeçimiEvir->isEnabled());
    wizard.ButTümünüseç->click();
    EXPECT_EQ(selectedCount(*wizard.LstTüm), 5);
    EXPECT_FALSE(wizard.ButTümünüseç->isEnabled());
    EXPECT_TRUE(wizard.buttasi->isEnabled());
    EXPECT_TRUE(wizard.ButSeçimiEvir->isEnabled());
    wizard.ButSeçimiEvir->click();
    EXPECT_EQ(selectedCount(*wizard.LstTüm), 0);
    EXPECT_TRUE(wizard.ButTümünüseç->isEnabled());
    EXPECT_FALSE(wizard.buttasi->isEnabled());
    EXPECT_FALSE(wizard.ButSeçimiEvir->isEnabled());
    select(*wizard.LstTüm, {u"Banu"_s, u"Dilek"_s});
    wizard.ButSeçimiEvir->click();
    QStringList inverted;
    for (QListWidgetItem* entry : wizard.LstTüm->selectedItems())
        inverted << entry->text();
    // Qt promises no order for the selected items, so they are sorted before the comparison.
    inverted.sort();
    EXPECT_EQ(inverted, (QStringList{u"Ali"_s, u"Cem"_s, u"Emre"_s}));
}

TEST_F(PersonSelection, TheFindersNamesAreAppendedUntilTheNextAddRemovesTwins)
{
    for (const QString& name : {u"Ali"_s, u"Banu"_s, u"Cem"_s})
        addAddressee(name, {}, {u"Adres"_s});
    servicestest::setLockOpen(true);
    QWidget* shownOver = nullptr;
    // Stands in for the finder window: it notes the window it was opened over and returns one name
    // that is chosen already and one that is not among the stored persons.
    setPersonFinder([&shownOver](QWidget& owner) {
        shownOver = &owner;
        return QStringList{u"Cem"_s, u"Zerrin"_s};
    });
    auto& wizard = ui::Windows::get<frmwizardEnvelop>();
    select(*wizard.LstTüm, {u"Cem"_s});
    wizard.buttasi->click();
    wizard.butbul->click();
    EXPECT_EQ(shownOver, &wizard);
    // The finder's names go in unchecked: Cem a second time, and Zerrin although the full list
    // does not have her.
    EXPECT_EQ(wizard.chosenNames(), (QStringList{u"Cem"_s, u"Cem"_s, u"Zerrin"_s}));
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"3"_s) << "twins count twice";
    select(*wizard.LstTüm, {u"Ali"_s});
    wizard.buttasi->click();
    // The add button cleans the whole chosen list, not just the name it adds. Ali comes in and one
    // Cem goes, so the count of 3 is the same as before.
    EXPECT_EQ(wizard.chosenNames(), (QStringList{u"Ali"_s, u"Cem"_s, u"Zerrin"_s}));

    // A finder that found nothing adds nothing.
    setPersonFinder([](QWidget&) { return QStringList(); });
    wizard.butbul->click();
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"3"_s);
}

TEST_F(PersonSelection, NextAndBackSwitchThePagesAndTheLastStepStaysOnBoth)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardEnvelop>();
    EXPECT_EQ(wizard.pageInFront(), 1);
    // One person has to be chosen first, since Next is disabled while the chosen list is empty.
    wizard.LstTüm_DblClick(wizard.LstTüm->item(0));
    wizard.Butİleri->click();
    EXPECT_EQ(wizard.pageInFront(), 2);
    // isHidden tells whether the page itself was hidden; isVisible would also be false if merely
    // the window around it were not shown.
    EXPECT_TRUE(wizard.Pano1->isHidden());
    EXPECT_FALSE(wizard.Butİleri->isEnabled());
    EXPECT_TRUE(wizard.ButGeri->isEnabled());
    EXPECT_TRUE(wizard.ButYazdır->isEnabled());
    wizard.ButGeri->click();
    EXPECT_EQ(wizard.pageInFront(), 1);
    EXPECT_TRUE(wizard.Butİleri->isEnabled());
    EXPECT_FALSE(wizard.ButGeri->isEnabled());
}

TEST_F(PersonSelection, EachWizardShowsItsRecordAndOnlyTheLabelWizardItsOwnColour)
{
    auto& envelope = ui::Windows::get<frmwizardEnvelop>();
    auto& label = ui::Windows::get<frmwizardLabel>();
    // The letter wizard uses record 5, so each of the three wizards keeps its settings in a record
    // of its own.
    EXPECT_EQ(envelope.settingsRecord(), 3);
    EXPECT_EQ(label.settingsRecord(), 4);
    EXPECT_TRUE(envelope.WizardNo->isHidden());
    const QColor labelColour(192, 192, 255);
    EXPECT_EQ(label.palette().color(QPalette::Window), labelColour);
    // The second page is checked separately, as a panel can have a palette that differs from that
    // of its window.
    EXPECT_EQ(label.Pano2->palette().color(QPalette::Window), labelColour);
    EXPECT_NE(envelope.palette().color(QPalette::Window), labelColour);
}

TEST_F(PersonSelection, HelpOpensThePageOfTheWizardsKeywordInTheLanguage)
{
    const QDir help(testsupport::programFolder() + u"/Help"_s);
    ASSERT_TRUE(help.mkpath(u"."_s));
    // Empty files will do, since only the address handed to the shell is checked. The index page
    // exists too, but no case expects it, so opening it instead of the keyword's page would fail.
    for (const char* page : {"index.html", "Zarf.html", "Etiket.html", "Envelope.html", "Label.html"}) {
        QFile file(help.filePath(QString::fromLatin1(page)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* language;
        bool envelope;
        const char* page;
    } cases[] = {{"tr", true, "/Help/Zarf.html"},
                 {"tr", false, "/Help/Etiket.html"},
                 {"en", true, "/Help/Envelope.html"},
                 {"en", false, "/Help/Label.html"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        servicestest::useLanguage(QString::fromLatin1(row.language));
        // The casts give both branches the same type, which the conditional operator needs in
        // order to yield a reference to the common base.
        WizardFrame& wizard = row.envelope ? static_cast<WizardFrame&>(ui::Windows::get<frmwizardEnvelop>())
                                           : static_cast<WizardFrame&>(ui::Windows::get<frmwizardLabel>());
        // Empties the record of shell calls, so that the one call counted below comes from this
        // click.
        shell::testing::takeCalls();
        wizard.ButYardım->click();
        const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls.first().url.toString().endsWith(QString::fromLatin1(row.page)))
            << calls.first().url.toString().toStdString();
        // Both wizards come up again in the second language. Unloading makes the next get open a
        // new window instead of handing back the one made under the first language.
        ui::unload(&wizard);
    }
}

} // namespace
