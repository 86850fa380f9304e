// The editor's e-mail item: the e-mail wizard opens with the document's title as its subject and
// sends the document's text, to a real SMTP server started by the test.

#include "../mail/MailFixture.h"
#include "EditorFixture.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "editor/DocumentEditor.h"
#include "editor/FrmWrite.h"
#include "mail/MailServerSettings.h"
#include "mail/MailWizardPage.h"
#include "platform/controls/SortedListBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "wizards/frmwizardmail.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;
using editortest::writeDocument;

namespace {

// Gives each test its own running SMTP server and three people to write to. The server is a
// member, so it is built anew for every test and its message list starts empty.
class EditorMail : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The port is stored only once the server is known to run; a fatal failure here keeps the
        // test body from running at all.
        ASSERT_TRUE(server_.running()) << server_.failure().toStdString();
        forgetMailPassword();
        MailFixture::storeMailServer(server_.port());
        // The three differ in what the wizard has to handle: a form of address with a name, a name
        // alone, and a person without an e-mail address.
        MailFixture::addMailPerson(u"Ayşe Öztürk"_s, u"Sayın"_s, u"ayse@example.com"_s);
        MailFixture::addMailPerson(u"Çağla Şen"_s, QString(), u"cagla@example.com"_s);
        MailFixture::addMailPerson(u"Posta Yok"_s, u"Bay"_s, QString());
    }

    SmtpTestServer server_;
};

// Mail text may arrive with CRLF line ends, while the expected texts are written with a bare
// newline.
QString unixLines(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// Moves people to the chosen side as a user would, by a double click on each exact name. The
// assertion needs a function that returns void, and it leaves only this function: the calling test
// goes on.
void choose(frmwizardmail& wizard, const QStringList& names)
{
    for (const QString& name : names) {
        const auto found = wizard.LstTüm->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        wizard.LstTüm_DblClick(found.first());
    }
}

} // namespace

TEST_F(EditorMail, TheDocumentGoesToEachChosenPersonUnderItsTitle)
{
    FrmWrite& editor = loadEditor();
    ASSERT_TRUE(editor.openFile(writeDocument(u"Kontrol günü.rtf"_s, u"\\'c7ar\\'feamba saat 10'da g\\'f6r\\'fc\\'feelim."_s)));
    QString caption;
    QStringList listed;
    // Both answers, for the wizard and for the report box, must be in place before the item is
    // triggered, since the send runs inside that call.
    ui::testing::answerModal<frmwizardmail>([&](frmwizardmail& wizard) {
        caption = wizard.windowTitle();
        listed = wizard.LstTüm->entries();
        EXPECT_EQ(wizard.page().txtkonu->text(), u"Kontrol günü"_s);
        choose(wizard, {u"Ayşe Öztürk"_s, u"Çağla Şen"_s});
        // With this box ticked each message opens with its own person's greeting, which is why the
        // two texts differ.
        wizard.page().Chkiletiyeisimyaz->setChecked(true);
        wizard.Butgönder->click();
    });
    ui::testing::answerMessageBox(ui::vbOK); // the report of what was sent
    editor.menuItem(u"mnuemail"_s)->trigger();

    EXPECT_EQ(caption, captionOfItem(editor.menuItem(u"mnuemail"_s)->text()));
    EXPECT_FALSE(caption.startsWith(u'&'));
    EXPECT_FALSE(listed.contains(u"Posta Yok"_s)) << "a person without an address cannot be chosen";
    EXPECT_FALSE(ui::Windows::isLoaded<frmwizardmail>());

    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 2);
    // Ayşe's greeting carries her form of address; Çağla has none, so hers begins with the name,
    // without a leading blank. The messages are expected in the order the people were chosen.
    const struct {
        const char* to;
        const char* greeting;
    } expected[] = {{"ayse@example.com", "Sayın Ayşe Öztürk,\n"}, {"cagla@example.com", "Çağla Şen,\n"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject& m = received[i];
        // One recipient per message: the two people do not see each other's address.
        EXPECT_EQ(m[u"rcpt_tos"].toArray(), QJsonArray({QString::fromUtf8(expected[i].to)}));
        EXPECT_EQ(m[u"subject"].toString(), u"Kontrol günü"_s);
        EXPECT_EQ(unixLines(m[u"text"].toString()).trimmed(),
                  QString::fromUtf8(expected[i].greeting) + u"Çarşamba saat 10'da görüşelim."_s);
        EXPECT_TRUE(m[u"attachments"].toArray().isEmpty());
    }
    // Reads record 6 back into the shared buffer ayartamponu, where the wizard's name must now
    // stand.
    readSettingRecord(6);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"frmwizardmail"_s);
    EXPECT_EQ(ayartamponu.i3, 1);
}

TEST_F(EditorMail, AnUntitledDumpHasNoSubjectAndCancelSendsNothing)
{
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(u"{\\rtf1 Muayene bulgular\\par}"_s);
    // Starting from a filled text, an empty subject can only come from the wizard's own field.
    QString subject = u"unset"_s;
    ui::testing::answerModal<frmwizardmail>([&](frmwizardmail& wizard) {
        subject = wizard.page().txtkonu->text();
        // Someone is chosen before the cancel, so the empty server is due to the cancel and not to
        // a missing recipient.
        choose(wizard, {u"Ayşe Öztürk"_s});
        wizard.Butİptal->click();
    });
    editor.menuItem(u"mnuemail"_s)->trigger();
    EXPECT_TRUE(subject.isEmpty());
    EXPECT_TRUE(server_.messages().isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmwizardmail>());
    EXPECT_EQ(editor.rtfText->Text().trimmed(), u"Muayene bulgular"_s);
}
