// Deleting the card's person from the main window: the question names the stored person, Yes
// deletes the card with its records and empties the card, No changes nothing; the menu item and
// the toolbar button do the same, and are offered only while a stored person is on the card.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/PersonRecords.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/ExecutableName.h"
#include "services/hastayiyukle.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString deletedPerson = QStringLiteral("Ayşe Kaya");

int examinationsOf(const QString& name)
{
    return int(dbCorvane
                   .OpenRecordset(QStringLiteral("SELECT count(*) FROM \"Physical Exam\" WHERE Name = ?"), {name})
                   .Fields(0)
                   .toLongLong());
}

class CardDelete : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        main = &mainwindowtest::startMainWindow();
        servicestest::addPerson(deletedPerson, {{"Year of Birth", "1970"}});
        servicestest::addExamination(1, deletedPerson, QDate(2026, 1, 5), 20);
        servicestest::addVisit(QStringLiteral("GenMed\\") + deletedPerson);
        hastaadi = deletedPerson;
        hastayiyukle(*main);
    }

    // The delete as the user starts it: the menu item, or the toolbar button.
    void startDelete()
    {
        if (GetParam())
            main->menuItem(QStringLiteral("MnuSil"))->trigger();
        else
            main->tbToolBar->Button(QStringLiteral("Delete"))->trigger();
    }

    FrmMain* main = nullptr;
};

} // namespace

TEST_P(CardDelete, YesDeletesTheStoredPersonWithRecordsAndEmptiesTheCard)
{
    ASSERT_TRUE(main->menuItem(QStringLiteral("MnuSil"))->isEnabled());
    // A name typed but not saved: the stored person is the one named and deleted.
    main->Txtİsim->setText(QStringLiteral("Başka Biri"));
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgsilinecekkayit")) + deletedPerson);
        EXPECT_EQ(box.buttons(), ui::vbYesNo);
        EXPECT_EQ(box.icon(), ui::vbQuestion);
        EXPECT_EQ(box.title, main->windowTitle());
        return ui::vbYes;
    });
    startDelete();

    EXPECT_FALSE(personCardExists(deletedPerson));
    EXPECT_EQ(examinationsOf(deletedPerson), 0);
    EXPECT_TRUE(main->Txtİsim->text().isEmpty());
    EXPECT_TRUE(main->TxtEskiİsim->text().isEmpty());
    EXPECT_FALSE(main->menuItem(QStringLiteral("MnuSil"))->isEnabled());
    EXPECT_FALSE(main->tbToolBar->ButtonEnabled(QStringLiteral("Delete")));
}

TEST_P(CardDelete, NoChangesNothing)
{
    ui::testing::answerMessageBox(ui::vbNo);
    startDelete();
    EXPECT_TRUE(personCardExists(deletedPerson));
    EXPECT_EQ(examinationsOf(deletedPerson), 1);
    EXPECT_EQ(main->Txtİsim->text(), deletedPerson);
}

INSTANTIATE_TEST_SUITE_P(FromMenuAndToolbar, CardDelete, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Menu" : "Toolbar");
                         });

TEST(CardDeleteOffer, ANewCardOffersNoDelete)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    EXPECT_FALSE(main.menuItem(QStringLiteral("MnuSil"))->isEnabled());
    main.Txtİsim->setText(QStringLiteral("Yeni Hasta"));
    // Even when reached, a card that was never stored asks nothing and deletes nothing.
    main.mnusil_Click();
}

namespace {

int smokerCardsOf(const QString& name)
{
    EXPECT_TRUE(sigaraveritabaniniac());
    const int cards = int(dbSmoke.OpenRecordset(QStringLiteral("SELECT count(*) FROM Smoke WHERE name = ?"), {name})
                              .Fields(0)
                              .toLongLong());
    closeSmokeDatabase();
    return cards;
}

} // namespace

// In the smoking-clinic edition (internal medicine with the setting "smok"), deleting the card's
// person also deletes the person's smoker card; another person's card stays. In any other
// edition the smoker cards are not touched.
TEST(CardDeleteSmokingClinic, DeletesTheSmokerCardOnlyInTheSmokingClinicEdition)
{
    for (const bool clinic : {true, false}) {
        mainwindowtest::saveMain(QStringLiteral("smok"), clinic ? QStringLiteral("1") : QStringLiteral("0"));
        setStartedAsForTest(QStringLiteral("/opt/corvane/IntMed"));
        FrmMain& main = mainwindowtest::startMainWindow();
        ASSERT_EQ(main.menuItem(QStringLiteral("mnusigarabp"))->isVisible(), clinic);
        const QString smoker = clinic ? QStringLiteral("Ayşe Tan") : QStringLiteral("Veli Su");
        servicestest::addPerson(smoker, {{"Year of Birth", "1970"}});
        ASSERT_TRUE(sigaraveritabaniniac());
        for (const QString& name : {smoker, QStringLiteral("Ali Er")}) {
            rsSmoke.AddNew();
            rsSmoke.SetField(QStringLiteral("name"), dao::Value(name));
            rsSmoke.Update();
        }
        closeSmokeDatabase();
        hastaadi = smoker;
        hastayiyukle(main);

        ui::testing::answerMessageBox(ui::vbYes);
        main.menuItem(QStringLiteral("MnuSil"))->trigger();

        EXPECT_FALSE(personCardExists(smoker));
        EXPECT_EQ(smokerCardsOf(smoker), clinic ? 0 : 1) << (clinic ? "smoking clinic" : "other edition");
        EXPECT_EQ(smokerCardsOf(QStringLiteral("Ali Er")), clinic ? 1 : 2);
        ui::unload(&main);
        ui::testing::discardAllWindows();
        closeDatabases();
    }
}
