// The envelope and label items open their wizards captioned as the item, and the wizards' Find
// shows the patient finder over them and takes the names its hidden list holds afterwards.

#include "finder/FrmFind.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Label.h"
#include "platform/controls/SortedListBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"
#include "wizards/frmwizardEnvelop.h"
#include "wizards/frmwizardLabel.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WizardOpening : public ::testing::Test {
protected:
    // The main window opens the databases as it loads.
    void SetUp() override { servicestest::useLanguage(u"en"_s); }
};

TEST_F(WizardOpening, TheItemsOpenTheirWizardsCaptionedWithoutTheAccessKey)
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    QString envelopeCaption;
    ui::testing::answerModal<frmwizardEnvelop>(
        [&envelopeCaption](frmwizardEnvelop& wizard) {
            envelopeCaption = wizard.windowTitle();
            wizard.Butİptal->click();
        });
    main.menuItem(u"mnuzarf"_s)->trigger();
    EXPECT_EQ(envelopeCaption, main.menuItem(u"mnuzarf"_s)->text().mid(1));
    EXPECT_EQ(envelopeCaption, u"Envelope..."_s);
    QString labelCaption;
    ui::testing::answerModal<frmwizardLabel>(
        [&labelCaption](frmwizardLabel& wizard) {
            labelCaption = wizard.windowTitle();
            wizard.Butİptal->click();
        });
    main.menuItem(u"mnuetiket"_s)->trigger();
    EXPECT_EQ(labelCaption, u"Label..."_s);
}

TEST_F(WizardOpening, FindAppendsTheNamesTheFinderLeftInTheHiddenList)
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    main.LstBulunan->addItems({u"Zehra Ak"_s, u"Ali Veli"_s});
    auto& wizard = ui::Windows::get<frmwizardLabel>();
    QString finderCaption;
    // Closed without its OK: the names of the last OK are taken all the same.
    ui::testing::answerModal<FrmFind>([&](FrmFind& finder) {
        finderCaption = finder.windowTitle();
        finder.close();
    });
    wizard.butbul->click();
    EXPECT_EQ(finderCaption, dilmetni(u"Bul"_s));
    EXPECT_EQ(wizard.chosenNames(), (QStringList{u"Ali Veli"_s, u"Zehra Ak"_s}));
    EXPECT_EQ(wizard.SeçiliSayısı->text(), u"2"_s);
    EXPECT_TRUE(wizard.ButYazdır->isEnabled());
}

} // namespace
