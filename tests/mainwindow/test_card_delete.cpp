// Deleting the card's person from the main window: the question names the stored person, Yes
// deletes the card with its records and empties the card, No changes nothing; the menu item and
// the toolbar button do the same, and are offered only while a stored person is on the card.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/PersonRecords.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/hastayiyukle.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString person = QStringLiteral("Ayşe Kaya");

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
        servicestest::addPerson(person, {{"Year of Birth", "1970"}});
        servicestest::addExamination(1, person, QDate(2026, 1, 5), 20);
        servicestest::addVisit(QStringLiteral("GenMed\\") + person);
        hastaadi = person;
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
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgsilinecekkayit")) + person);
        EXPECT_EQ(box.buttons(), ui::vbYesNo);
        EXPECT_EQ(box.icon(), ui::vbQuestion);
        EXPECT_EQ(box.title, main->windowTitle());
        return ui::vbYes;
    });
    startDelete();

    EXPECT_FALSE(personCardExists(person));
    EXPECT_EQ(examinationsOf(person), 0);
    EXPECT_TRUE(main->Txtİsim->text().isEmpty());
    EXPECT_TRUE(main->TxtEskiİsim->text().isEmpty());
    EXPECT_FALSE(main->menuItem(QStringLiteral("MnuSil"))->isEnabled());
    EXPECT_FALSE(main->tbToolBar->ButtonEnabled(QStringLiteral("Delete")));
}

TEST_P(CardDelete, NoChangesNothing)
{
    ui::testing::answerMessageBox(ui::vbNo);
    startDelete();
    EXPECT_TRUE(personCardExists(person));
    EXPECT_EQ(examinationsOf(person), 1);
    EXPECT_EQ(main->Txtİsim->text(), person);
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
