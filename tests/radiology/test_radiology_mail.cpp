// The radiology window's e-mail item: the e-mail wizard opens under the item's caption with the
// report's sample as its subject and sends the report's text, to a real SMTP server started by
// the test.

#include "../exam/ExamFixture.h"
#include "../mail/MailFixture.h"
#include "editor/DocumentEditor.h"
#include "mail/MailServerSettings.h"
#include "mail/MailWizardPage.h"
#include "platform/controls/Label.h"
#include "platform/controls/SortedListBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"
#include "support/services/ServicesFixture.h"
#include "wizards/frmwizardmail.h"
#include "radiology/RadiologyPerson.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using radiologytest::person;

// Each test gets its own fixture, so its own SMTP server, stored mail settings and people to
// choose from. A test queues its answers to the dialogs first, then triggers the menu item, and
// last compares what the wizard showed with what the server received.
class RadiologyMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(person, u"1975"_s, 14, u"Radiology"_s);
        // A fatal failure here keeps the test body from running, so a server that did not start is
        // reported with its own reason and not as missing mail.
        ASSERT_TRUE(server_.running()) << server_.failure().toStdString();
        forgetMailPassword();
        MailFixture::storeMailServer(server_.port());
        MailFixture::addMailPerson(u"Dr. Şule Işık"_s, u"Sayın"_s, u"sule@example.com"_s);
        MailFixture::addMailPerson(u"Ömer Çelik"_s, QString(), u"omer@example.com"_s);
    }

    // The window open for the person with its report started from the sample "diz".
    static FrmRad& openWithSample()
    {
        const QString folder = FrmRad::sampleFolder();
        QDir().mkpath(folder);
        richtext::RichTextBox box;
        box.SetText(u"Diz grafisi: eklem aralığı korunmuş."_s);
        const QString sample = QDir(folder).filePath(u"diz.rtf"_s);
        // EXPECT, since a fatal assertion returns without a value and this function must return a
        // reference.
        EXPECT_TRUE(box.SaveFile(sample));
        // Queued before the window opens, because the sample is asked for during opening.
        ui::testing::answerFileDialog(sample);
        servicestest::ensureCard(person);
        FrmRad& window = ui::Windows::get<FrmRad>();
        window.lblisim->setText(person);
        return window;
    }

    // Built before SetUp runs, so its port is known when the mail settings are stored.
    SmtpTestServer server_;
};

void choose(frmwizardmail& wizard, const QStringList& names)
{
    for (const QString& name : names) {
        const auto found = wizard.LstTüm->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        wizard.LstTüm_DblClick(found.first());
    }
}

TEST_F(RadiologyMail, TheReportGoesToEachChosenPersonUnderItsSamplesName)
{
    FrmRad& window = openWithSample();
    // The subject expected later comes from this label: diz.rtf gives "diz", without folder or
    // extension.
    ASSERT_EQ(window.lblornek->text(), u"diz"_s);
    // The report as completed on screen, not as the sample left it.
    window.rtfText->SetText(u"Diz grafisi: eklem aralığı korunmuş.\r\nSonuç: osteoartrit bulgusu yok."_s);
    QAction* item = window.menuItem(u"mnuemail"_s);
    ASSERT_TRUE(item->isEnabled());
    QString caption;
    QString subject;
    // Registered before the trigger below, which runs the wizard. Caption and subject are copied
    // out here because the wizard is no longer loaded when they are compared.
    ui::testing::answerModal<frmwizardmail>([&](frmwizardmail& wizard) {
        caption = wizard.windowTitle();
        subject = wizard.page().txtkonu->text();
        choose(wizard, {u"Dr. Şule Işık"_s, u"Ömer Çelik"_s});
        wizard.Butgönder->click();
    });
    ui::testing::answerMessageBox(ui::vbOK); // the report of what was sent
    item->trigger();

    EXPECT_EQ(caption, captionOfItem(item->text()));
    // Equality alone would also hold if both texts kept the menu's access-key mark.
    EXPECT_FALSE(caption.startsWith(u'&'));
    EXPECT_EQ(subject, u"diz"_s);
    EXPECT_FALSE(ui::Windows::isLoaded<frmwizardmail>());
    const auto received = server_.messages();
    // Fatal, because the loop below indexes both messages.
    ASSERT_EQ(received.size(), 2);
    // In the order the people were chosen; each message must name one recipient alone.
    const char* const recipients[] = {"sule@example.com", "omer@example.com"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(received[i][u"rcpt_tos"].toArray(), QJsonArray({QString::fromUtf8(recipients[i])}));
        EXPECT_EQ(received[i][u"subject"].toString(), u"diz"_s);
        // Line ends and outer blanks may change on the way through mail, so both are evened out
        // before the comparison.
        const QString text = received[i][u"text"].toString().replace(u"\r\n"_s, u"\n"_s).trimmed();
        EXPECT_EQ(text, u"Diz grafisi: eklem aralığı korunmuş.\nSonuç: osteoartrit bulgusu yok."_s);
    }
    // The first 11 characters are exactly "Diz grafisi".
    EXPECT_EQ(window.rtfText->Text().trimmed().left(11), u"Diz grafisi"_s) << "the report stays as it was";
}

TEST_F(RadiologyMail, AReportWithoutASampleHasNoSubjectAndCancelSendsNothing)
{
    servicestest::ensureCard(person);
    FrmRad& window = ui::Windows::get<FrmRad>();
    window.lblisim->setText(person);
    window.rtfText->SetText(u"Akciğer grafisi normal."_s);
    // Starts non-empty, so the check for an empty subject also proves that the wizard opened.
    QString subject = u"unset"_s;
    QString body;
    ui::testing::answerModal<frmwizardmail>([&](frmwizardmail& wizard) {
        subject = wizard.page().txtkonu->text();
        // Read from the wizard itself, as no message will reach the server; without a text source
        // the body stays empty and the comparison below fails.
        body = wizard.documentText ? wizard.documentText() : QString();
        // Someone is chosen before cancelling, so an empty list of recipients cannot be why
        // nothing is sent.
        choose(wizard, {u"Ömer Çelik"_s});
        wizard.Butİptal->click();
    });
    window.menuItem(u"mnuemail"_s)->trigger();
    EXPECT_TRUE(subject.isEmpty());
    EXPECT_EQ(body.trimmed(), u"Akciğer grafisi normal."_s);
    EXPECT_TRUE(server_.messages().isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmwizardmail>());
}

} // namespace
