// Windows the main window opens: the address book from the Tools menu, and the dialer from
// the card's telephone buttons with the number of the box beside each.

#include "MainWindowTestSupport.h"
#include "patients/Frmaddress.h"
#include "patients/frmphone.h"
#include "platform/comm/PortNumbers.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/modem/FakeModem.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(WindowsItOpens, TheToolsMenuOpensTheAddressBookWithNothingChosen)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::useLanguage(QStringLiteral("en"));
    servicestest::addPerson(QStringLiteral("Ayla Demir"));
    // The user chooses Addresses in the Tools menu.
    ui::testing::answerModal<Frmaddress>([](Frmaddress& book) {
        EXPECT_EQ(book.windowTitle(), QStringLiteral("Addresses"));
        EXPECT_EQ(book.buttamam->text(), QStringLiteral("OK"));
        EXPECT_EQ(book.butyardim->text(), QStringLiteral("Help"));
        ASSERT_EQ(book.lstisim->count(), 1);
        EXPECT_EQ(book.lstisim->item(0)->text(), QStringLiteral("Ayla Demir"));
        EXPECT_EQ(book.lstisim->currentRow(), -1);
        EXPECT_TRUE(book.lblisim->text().isEmpty());
        EXPECT_TRUE(book.Picture1->isHidden());
        book.buttamam->click();
    });
    main.menuItem(QStringLiteral("mnuadresler"))->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<Frmaddress>());
}

struct CardButtonCase {
    const char* name;
    QPushButton* FrmMain::*button;
    QLineEdit* FrmMain::*number;
};

void PrintTo(const CardButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

// A modem on a pseudo-terminal stands at the stored port, as for the dialer's own tests.
class CardDialButtons : public ::testing::TestWithParam<CardButtonCase> {
protected:
    void SetUp() override
    {
        comm::testing::setPortLocations({modem.portLocation()});
        registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("main"), QStringLiteral("PortNo"),
                              QStringLiteral("1"));
    }
    void TearDown() override { comm::testing::resetPortLocations(); }

    testsupport::FakeModem modem;
};

TEST_P(CardDialButtons, OpenTheDialerWithTheirBoxesNumber)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    (main.*GetParam().number)->setText(QStringLiteral("0532 111 22 33"));
    ui::testing::answerModal<frmphone>([](frmphone& dialer) {
        EXPECT_EQ(dialer.txttelefon->text(), QStringLiteral("0532 111 22 33"));
        dialer.ButÇık->click();
    });
    (main.*GetParam().button)->setEnabled(true);
    (main.*GetParam().button)->click();
    EXPECT_FALSE(ui::Windows::isLoaded<frmphone>());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardDialButtons,
    ::testing::Values(CardButtonCase{"Telephone1", &FrmMain::ButPhone1, &FrmMain::TxtTelefon1},
                      CardButtonCase{"Telephone2", &FrmMain::ButPhone2, &FrmMain::TxtTelefon2},
                      CardButtonCase{"Mobile", &FrmMain::ButPhone3, &FrmMain::TxtMobil}),
    [](const ::testing::TestParamInfo<CardButtonCase>& info) { return std::string(info.param.name); });

} // namespace
