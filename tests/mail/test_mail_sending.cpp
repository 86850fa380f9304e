#include "../platform/mail/MailerStandIn.h"
#include "MailFixture.h"

#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

QString unixLines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class MailSending : public MailFixture {
protected:
    void SetUp() override
    {
        MailFixture::SetUp();
        addMailPerson(QStringLiteral("Ayşe Öztürk"), QStringLiteral("Sayın"), QStringLiteral("ayse@example.com"));
        addMailPerson(QStringLiteral("Çağla Şen"), QString(), QStringLiteral(" cagla@example.com"));
        addMailPerson(QStringLiteral("Mehmet Yılmaz**"), QStringLiteral("Bay"), QStringLiteral("mehmet@example.com"));
        addMailPerson(QStringLiteral("İlker Ünal"), QStringLiteral("Bay"), QString());
        addMailPerson(QStringLiteral("Reddedilen"), QString(), QStringLiteral("refused@example.com"));
        addMailPerson(QStringLiteral("Sızan"), QString(), QStringLiteral("x@example.com\r\nBcc: evil@example.net"));
    }

    QString attachmentFile()
    {
        const QString path = folder_.filePath(QStringLiteral("sonuç.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("Hemoglobin: 14,2 g/dL\n");
        return path;
    }

    // Answers the next message box with OK and keeps its text.
    void keepReport()
    {
        ui::testing::answerMessageBox([this](const ui::MessageBoxRequest& box) {
            report_ = box.text;
            return static_cast<int>(ui::vbOK);
        });
    }

    QTemporaryDir folder_;
    QString report_;
};

const QStringList threePersons{QStringLiteral("Ayşe Öztürk"), QStringLiteral("Çağla Şen"), QStringLiteral("Mehmet Yılmaz**")};

} // namespace

TEST_F(MailSending, OneMessagePerPersonWithTheGreetingLineInTheOrderChosen)
{
    MailRequest mail = request(threePersons, {true, true, false, false});
    mail.attachment = attachmentFile();
    const MailReport report = İsmeGönder(mail, testServer());
    EXPECT_EQ(report.sentCount(), 3);
    EXPECT_EQ(report.failedCount(), 0);

    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 3);
    const struct {
        const char* to;
        const char* greeting;
    } expected[] = {{"ayse@example.com", "Sayın Ayşe Öztürk,\n"},
                    {"cagla@example.com", "Çağla Şen,\n"},
                    {"mehmet@example.com", "Bay Mehmet Yılmaz,\n"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject& m = received[i];
        EXPECT_EQ(m[u"rcpt_tos"].toArray(), QJsonArray({QString::fromUtf8(expected[i].to)}));
        EXPECT_EQ(m[u"to"].toString(), QString::fromUtf8(expected[i].to));
        EXPECT_EQ(m[u"from"].toString(), QStringLiteral("klinik@example.com"));
        EXPECT_EQ(m[u"subject"].toString(), QStringLiteral("Kontrol randevusu"));
        EXPECT_EQ(unixLines(m[u"text"].toString()),
                  QString::fromUtf8(expected[i].greeting) + QStringLiteral("Belge metni\nİkinci satır"));
        const QJsonArray attachments = m[u"attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0][u"filename"].toString(), QStringLiteral("sonuç.txt"));
        EXPECT_EQ(QByteArray::fromBase64(attachments[0][u"data"].toString().toLatin1()),
                  QByteArray("Hemoglobin: 14,2 g/dL\n"));
    }
}

TEST_F(MailSending, WithoutTheGreetingEachMessageIsTheDocumentAloneAndABlankAttachmentIsNone)
{
    MailRequest mail = request(threePersons);
    mail.attachment = QStringLiteral("   ");
    EXPECT_EQ(İsmeGönder(mail, testServer()).sentCount(), 3);
    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 3);
    for (const QJsonObject& m : received) {
        EXPECT_EQ(unixLines(m[u"text"].toString()), QStringLiteral("Belge metni\nİkinci satır"));
        EXPECT_TRUE(m[u"attachments"].toArray().isEmpty());
    }
}

TEST_F(MailSending, APersonWhoCannotBeWrittenToIsReportedAndTheOthersStillGetTheirMessage)
{
    const QStringList chosen{QStringLiteral("Ayşe Öztürk"), QStringLiteral("Yok Kişi"), QStringLiteral("İlker Ünal"),
                             QStringLiteral("Reddedilen"), QStringLiteral("Sızan"), QStringLiteral("Mehmet Yılmaz**")};
    const MailReport report = İsmeGönder(request(chosen, {true, true, false, false}), testServer());
    ASSERT_EQ(report.lines.size(), 6);
    EXPECT_EQ(report.sentCount(), 2);
    const bool sent[] = {true, false, false, false, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(report.lines[i].failure.isEmpty(), sent[i]) << report.lines[i].name.toStdString();
    EXPECT_TRUE(report.lines[3].failure.contains(QStringLiteral("550"))) << report.lines[3].failure.toStdString();

    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("ayse@example.com")}));
    EXPECT_EQ(received[1][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("mehmet@example.com")}));
    for (const QJsonObject& m : received)
        EXPECT_FALSE(m[u"header_names"].toArray().contains(QStringLiteral("Bcc")));

    const QString text = mailReportText(report, MailChoices{});
    for (const char* part : {"Ayşe Öztürk <ayse@example.com>", "Yok Kişi", "İlker Ünal", "Reddedilen <refused@example.com>",
                             "Sızan", "Mehmet Yılmaz** <mehmet@example.com>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST_F(MailSending, ASubjectWithALineBreakSendsNothing)
{
    MailRequest mail = request(threePersons);
    mail.subject = QStringLiteral("Konu\r\nBcc: evil@example.net");
    const MailReport report = İsmeGönder(mail, testServer());
    EXPECT_TRUE(report.stopped);
    EXPECT_FALSE(report.stopReason.isEmpty());
    EXPECT_TRUE(server_.messages().isEmpty());
}

TEST_F(MailSending, TheServerIsAskedForOnceStoredAndItsPasswordKeptOnlyForTheRun)
{
    using ui::testing::answerInputBox;
    answerInputBox(QStringLiteral("127.0.0.1"));
    answerInputBox(QString::number(server_.port()));
    ui::testing::answerMessageBox(ui::vbNo); // no encryption on the test's own server
    answerInputBox(QStringLiteral("doktor"));
    answerInputBox(QStringLiteral("klinik@example.com"));
    ui::testing::answerInputBox([](const ui::InputBoxRequest& box) -> std::optional<QString> {
        EXPECT_TRUE(box.masked);
        return QStringLiteral("gizli şifre");
    });
    keepReport();
    MailReport report = sendWizardMail(request(threePersons, {true, true, false, false}));
    EXPECT_EQ(report.sentCount(), 3);
    EXPECT_TRUE(report_.contains(QStringLiteral("cagla@example.com")));
    ASSERT_EQ(server_.messages().size(), 3);
    EXPECT_EQ(server_.messages()[0][u"login"].toString(), QStringLiteral("doktor"));

    EXPECT_EQ(mainSetting(mainsettings::mailServer), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(mainSettingNumber(mainsettings::mailPort), server_.port());
    EXPECT_EQ(mainSetting(mainsettings::mailSecurity), QStringLiteral("none"));
    EXPECT_EQ(mainSetting(mainsettings::mailUser), QStringLiteral("doktor"));
    EXPECT_EQ(mainSetting(mainsettings::mailSender), QStringLiteral("klinik@example.com"));
    QDirIterator files(testsupport::settingsFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_FALSE(content.contains(QStringLiteral("gizli şifre").toUtf8())) << file.fileName().toStdString();
        EXPECT_FALSE(content.contains("gizli")) << file.fileName().toStdString();
    }

    // The choices are stored with the sending.
    readSettingRecord(mailSettingRecord);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("frmwizardmail"));
    EXPECT_EQ(ayartamponu.i3, 1);

    // The next sending of this run asks nothing but shows its report.
    keepReport();
    report = sendWizardMail(request({QStringLiteral("Ayşe Öztürk")}));
    EXPECT_EQ(report.sentCount(), 1);
    EXPECT_EQ(server_.messages().size(), 4);

    // A password the server refuses is forgotten, so the next sending asks for it again.
    forgetMailPassword();
    answerInputBox(QStringLiteral("yanlış"));
    keepReport();
    report = sendWizardMail(request({QStringLiteral("Ayşe Öztürk")}));
    EXPECT_EQ(report.failedCount(), 1);
    EXPECT_EQ(server_.messages().size(), 4);
    answerInputBox(QStringLiteral("gizli şifre"));
    keepReport();
    EXPECT_EQ(sendWizardMail(request({QStringLiteral("Ayşe Öztürk")})).sentCount(), 1);
}

TEST_F(MailSending, CancellingTheServerQuestionsSendsNothingAndStillStoresTheChoices)
{
    ui::testing::cancelInputBox();
    const MailReport report = sendWizardMail(request(threePersons, {true, true, false, false}));
    EXPECT_TRUE(report.stopped);
    EXPECT_TRUE(server_.messages().isEmpty());
    EXPECT_TRUE(mainSetting(mainsettings::mailServer).isEmpty());
    readSettingRecord(mailSettingRecord);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("frmwizardmail"));
}

TEST_F(MailSending, AStoredServerIsUsedWithoutQuestions)
{
    storeTestServer();
    keepReport();
    EXPECT_EQ(sendWizardMail(request(threePersons)).sentCount(), 3);
    EXPECT_EQ(server_.messages().size(), 3);
}

TEST_F(MailSending, OneMessageToAllGoesToTheMailProgramAsBlindCopiesWithoutGreeting)
{
    MailerStandIn mailer;
    MailRequest mail = request({QStringLiteral("Ayşe Öztürk"), QStringLiteral("İlker Ünal"), QStringLiteral("Çağla Şen"),
                                QStringLiteral("Yok Kişi"), QStringLiteral("Mehmet Yılmaz**")},
                               {false, true, true, true});
    mail.attachment = attachmentFile();
    keepReport(); // the two persons left out are reported
    const MailReport report = sendWizardMail(mail);
    EXPECT_EQ(report.sentCount(), 3);
    EXPECT_EQ(report.failedCount(), 2);
    EXPECT_TRUE(report_.contains(QStringLiteral("İlker Ünal")));
    EXPECT_TRUE(report_.contains(QStringLiteral("Yok Kişi")));

    const QUrl url = mailer.recordedAddress();
    ASSERT_TRUE(url.isValid());
    EXPECT_TRUE(url.path().isEmpty());
    const QUrlQuery query(url);
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("bcc"), QUrl::FullyDecoded),
              (QStringList{QStringLiteral("ayse@example.com"), QStringLiteral("cagla@example.com"),
                           QStringLiteral("mehmet@example.com")}));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Kontrol randevusu"));
    EXPECT_EQ(unixLines(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)),
              QStringLiteral("Belge metni\nİkinci satır"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded), QFileInfo(mail.attachment).canonicalFilePath());
    EXPECT_TRUE(server_.messages().isEmpty());
}

TEST_F(MailSending, OneMessageToAllWithoutBlindCopiesNamesEveryRecipientAndNeedsNoReportWhenWhole)
{
    MailerStandIn mailer;
    const MailReport report = sendWizardMail(request(threePersons, {false, false, true, false}));
    EXPECT_EQ(report.sentCount(), 3);
    const QUrl url = mailer.recordedAddress();
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.path(), QStringLiteral("ayse@example.com"));
    EXPECT_EQ(QUrlQuery(url).allQueryItemValues(QStringLiteral("to"), QUrl::FullyDecoded),
              (QStringList{QStringLiteral("cagla@example.com"), QStringLiteral("mehmet@example.com")}));
}

TEST_F(MailSending, AMailProgramThatCannotTakeTheMessageIsReported)
{
    MailerStandIn mailer;
    mailer.failFromNow();
    keepReport();
    const MailReport report = sendWizardMail(request(threePersons, {false, false, true, false}));
    EXPECT_EQ(report.sentCount(), 0);
    EXPECT_EQ(report.failedCount(), 3);
    EXPECT_FALSE(report_.isEmpty());
}
