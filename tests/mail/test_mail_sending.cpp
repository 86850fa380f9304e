#include "../platform/mail/MailerStandIn.h"
#include "MailFixture.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QMap>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A mail server that takes each connection and never answers: on 127.0.0.1, on a thread of its
// own, each connection closed after `holdMs` (so a sending that waits for it ends, if slowly).
class SilentServer {
public:
    explicit SilentServer(int holdMs) : holdMs_(holdMs)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            close(listener_);
    }
    int port() const { return port_; }

private:
    void serve()
    {
        using Clock = std::chrono::steady_clock;
        std::vector<std::pair<int, Clock::time_point>> held;
        while (!stop_) {
            pollfd wanted{listener_, POLLIN, 0};
            if (poll(&wanted, 1, 50) > 0) {
                const int connection = accept(listener_, nullptr, nullptr);
                if (connection >= 0)
                    held.emplace_back(connection, Clock::now() + std::chrono::milliseconds(holdMs_));
            }
            for (auto it = held.begin(); it != held.end();) {
                if (Clock::now() >= it->second) {
                    close(it->first);
                    it = held.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const auto& [connection, until] : held)
            close(connection);
    }

    int holdMs_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic_bool stop_{false};
    std::thread thread_;
};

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
    EXPECT_EQ(report.lines[3].failure,
              QStringLiteral("sunucu bu alıcıyı kabul etmedi (Mailbox unavailable)"));

    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("ayse@example.com")}));
    EXPECT_EQ(received[1][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("mehmet@example.com")}));
    for (const QJsonObject& m : received)
        EXPECT_FALSE(m[u"header_names"].toArray().contains(QStringLiteral("Bcc")));

    // Those not written to are named under their reasons, those written to counted.
    const QString text = mailReportText(report, MailChoices{});
    for (const char* part : {"Yok Kişi", "İlker Ünal", "Reddedilen <refused@example.com>", "Sızan"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(text.contains(QStringLiteral("Gönderilen ileti: 2"))) << text.toStdString();
    for (const char* part : {"Ayşe Öztürk", "Mehmet Yılmaz"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(part))) << part;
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
    EXPECT_TRUE(report_.contains(QStringLiteral("Gönderilen ileti: 3"))) << report_.toStdString();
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

// A hand-over to the mail program that fails is one failure, told once in the user's words,
// never the program's own output, nor once per recipient; the persons who could not be written
// to are still named.
TEST_F(MailSending, AMailProgramThatCannotTakeTheMessageIsToldOnceInWords)
{
    const struct {
        const char* language;
        bool noProgram; // no mail program at all, else one that fails
        const char* expected;
    } cases[] = {
        {"tr", true, "Bu bilgisayarda bir e-posta programı kurulu değil; ileti verilemedi."},
        {"en", true, "No e-mail program is set up on this computer; the message was not handed over."},
        {"tr", false, "E-posta programı iletiyi alamadı."},
        {"en", false, "The e-mail program could not take the message."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.noProgram ? " without a mail program" : " failing"));
        saveMainSetting(mainsettings::language, QString::fromLatin1(c.language));
        MailerStandIn mailer;
        if (c.noProgram)
            mailer.noMailProgramFromNow();
        else
            mailer.failFromNow();
        QStringList boxes;
        ui::testing::answerMessageBox([&boxes](const ui::MessageBoxRequest& box) {
            boxes << box.text;
            return static_cast<int>(ui::vbOK);
        });
        const MailReport report = sendWizardMail(request(threePersons, {false, false, true, false}));
        EXPECT_EQ(report.sentCount(), 0);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0], QString::fromUtf8(c.expected));

        // With a person left out beforehand, the one reason and that person.
        boxes.clear();
        ui::testing::answerMessageBox([&boxes](const ui::MessageBoxRequest& box) {
            boxes << box.text;
            return static_cast<int>(ui::vbOK);
        });
        sendWizardMail(request({QStringLiteral("Ayşe Öztürk"), QStringLiteral("İlker Ünal")}, {false, false, true, false}));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8(c.expected))) << boxes[0].toStdString();
        EXPECT_EQ(boxes[0].count(QString::fromUtf8(c.expected)), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("İlker Ünal"))) << boxes[0].toStdString();
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("xdg-email"))) << boxes[0].toStdString();
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("ayse@example.com"))) << boxes[0].toStdString();
    }
}

// A message to all with one invalid address still reaches the valid ones, and the report names
// the invalid one, and why, in the user's language.
TEST_F(MailSending, OneMessageToAllLeavesAnInvalidAddressOutAndNamesIt)
{
    const struct {
        const char* language;
        const char* why;
    } cases[] = {{"tr", "e-posta adresi geçersiz"}, {"en", "not a valid e-mail address"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        saveMainSetting(mainsettings::language, QString::fromLatin1(c.language));
        MailerStandIn mailer;
        keepReport();
        const MailReport report = sendWizardMail(
            request({QStringLiteral("Ayşe Öztürk"), QStringLiteral("Sızan"), QStringLiteral("Çağla Şen")}, {false, false, true, false}));
        EXPECT_EQ(report.sentCount(), 2);
        const QUrl url = mailer.recordedAddress();
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.path(), QStringLiteral("ayse@example.com"));
        EXPECT_EQ(QUrlQuery(url).allQueryItemValues(QStringLiteral("to"), QUrl::FullyDecoded),
                  QStringList{QStringLiteral("cagla@example.com")});
        EXPECT_TRUE(report_.contains(QString::fromUtf8(c.why) +
                                     QStringLiteral(": Sızan <x@example.com Bcc: evil@example.net>")))
            << report_.toStdString();
    }
}

// The messages go out off the window thread: the progress window shows whom it is writing to
// while a server keeps silent, and its Cancel ends the sending; the persons not written to are
// reported in the user's words, under their one reason.
TEST_F(MailSending, SendingRunsUnderTheProgressWindowWhoseCancelStopsIt)
{
    const struct {
        const char* language;
        const char* stopped;
    } cases[] = {{"tr", "gönderme durduruldu"}, {"en", "sending was cancelled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        saveMainSetting(mainsettings::language, QString::fromLatin1(c.language));
        const SilentServer silent(10000);
        ASSERT_GT(silent.port(), 0);
        storeMailServer(silent.port());
        QString shownLabel;
        // Runs on the window thread while the sending waits for the silent server, until it
        // finds the progress window shown.
        QTimer looking;
        QObject::connect(&looking, &QTimer::timeout, [&shownLabel, &looking] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible()) {
                    shownLabel = progress->labelText();
                    looking.stop();
                    if (auto* cancel = progress->findChild<QPushButton*>())
                        cancel->click();
                }
        });
        looking.start(50);
        keepReport();
        const MailReport report = sendWizardMail(request(threePersons));
        EXPECT_TRUE(shownLabel.contains(QStringLiteral("Ayşe Öztürk"))) << shownLabel.toStdString();
        EXPECT_EQ(report.sentCount(), 0);
        ASSERT_EQ(report.lines.size(), 3);
        for (const MailReportLine& line : report.lines)
            EXPECT_EQ(line.failure, QString::fromUtf8(c.stopped)) << line.name.toStdString();
        // One reason for the three, named once with all three persons.
        EXPECT_EQ(report_.count(QString::fromUtf8(c.stopped)), 1) << report_.toStdString();
        EXPECT_TRUE(report_.contains(QString::fromUtf8(c.stopped) +
                                     QStringLiteral(": Ayşe Öztürk <ayse@example.com>, Çağla Şen <cagla@example.com>, "
                                                    "Mehmet Yılmaz** <mehmet@example.com>")))
            << report_.toStdString();
        EXPECT_FALSE(report_.contains(QStringLiteral("callback"))) << report_.toStdString();
    }
}

namespace {

// Clicks the progress window's Cancel, from the window thread, once `when` holds; whether it did.
class CancelWhen {
public:
    explicit CancelWhen(std::function<bool(const QProgressDialog&)> when) : when_(std::move(when))
    {
        QObject::connect(&looking_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(window);
                    progress && progress->isVisible() && when_(*progress)) {
                    looking_.stop();
                    if (auto* cancel = progress->findChild<QPushButton*>()) {
                        cancel->click();
                        clicked_ = true;
                    }
                }
        });
        looking_.start(10);
    }
    bool clicked() const { return clicked_; }

private:
    std::function<bool(const QProgressDialog&)> when_;
    QTimer looking_;
    bool clicked_ = false;
};

} // namespace

// Cancel pressed while a mailing is under way: a message the server has taken, even one whose
// answer is still on its way, is reported sent, and no later message goes out; the persons not
// written to are reported under the reason in words, with no server code. Writing again to the
// persons reported not sent reaches each of them once.
TEST_F(MailSending, CancelReportsWhatTheServerTookAndSendsNothingAfterIt)
{
    addMailPerson(QStringLiteral("Yavaş İleti"), QString(), QStringLiteral("slowdata@example.com"));
    addMailPerson(QStringLiteral("Yavaş Alıcı"), QString(), QStringLiteral("slowrcpt@example.com"));
    const struct {
        const char* name;
        QStringList chosen;
        // When Cancel is pressed: once the server has stored the first message (whose answer
        // it holds back), or once the progress window has moved on to the second person (the
        // first message answered, the second held at its recipient).
        bool whenStored;
    } cases[] = {
        {"cancelled while the server answers the first message",
         {QStringLiteral("Yavaş İleti"), QStringLiteral("Çağla Şen"), QStringLiteral("Mehmet Yılmaz**")},
         true},
        {"cancelled once the first message is accepted",
         {QStringLiteral("Ayşe Öztürk"), QStringLiteral("Yavaş Alıcı"), QStringLiteral("Çağla Şen")},
         false},
    };
    storeTestServer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = server_.messages().size();
        const int connectionsBefore = server_.connections();
        const QString second = c.chosen[1];
        CancelWhen cancel([&](const QProgressDialog& progress) {
            return c.whenStored ? server_.messages().size() > before : progress.labelText().contains(second);
        });
        keepReport();
        const MailReport report = sendWizardMail(request(c.chosen));
        ASSERT_TRUE(cancel.clicked());
        const auto received = server_.messages();
        ASSERT_EQ(received.size() - before, 1) << "the server receives the first message only";
        // The message under way at Cancel is the last for which a connection is made: none is
        // opened for the persons after it.
        EXPECT_EQ(server_.connections() - connectionsBefore, c.whenStored ? 1 : 2);
        ASSERT_EQ(report.lines.size(), 3);
        EXPECT_TRUE(report.lines[0].failure.isEmpty()) << report.lines[0].failure.toStdString();
        for (int i = 1; i < 3; ++i)
            EXPECT_EQ(report.lines[i].failure, QStringLiteral("gönderme durduruldu"))
                << report.lines[i].name.toStdString();
        EXPECT_TRUE(report_.contains(QStringLiteral("Gönderilen ileti: 1"))) << report_.toStdString();
        EXPECT_FALSE(report_.contains(c.chosen[0]))
            << "the person written to is counted: " << report_.toStdString();
        static const QRegularExpression replyCode(QStringLiteral("\\b[2-5]\\d\\d\\b"));
        EXPECT_FALSE(replyCode.match(report_).hasMatch()) << report_.toStdString();

        // Written again to the persons reported not sent: each has one message in all.
        QStringList notSent;
        for (const MailReportLine& line : report.lines)
            if (!line.failure.isEmpty())
                notSent << line.name;
        keepReport();
        EXPECT_EQ(sendWizardMail(request(notSent)).sentCount(), 2);
        QMap<QString, int> messagesTo;
        for (qsizetype i = before; i < server_.messages().size(); ++i)
            ++messagesTo[server_.messages()[i][u"rcpt_tos"].toArray()[0].toString()];
        for (const auto& [address, count] : messagesTo.asKeyValueRange())
            EXPECT_EQ(count, 1) << address.toStdString();
        EXPECT_EQ(messagesTo.size(), 3);
    }
}

// The report of a mailing to 200 persons, of whom 44 were written to before Cancel, a few were
// refused by the server and two have no address: the box the user gets fits the screen with its
// OK button in both languages, counts those written to and names those not written to under
// their reasons, the rest of a long reason counted.
TEST_F(MailSending, TheReportOfALargeMailingFitsTheScreen)
{
    MailReport report;
    for (int i = 1; i <= 200; ++i) {
        MailReportLine line{QStringLiteral("Hastanın Adı Soyadı %1").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("hasta.adi.soyadi.%1@ornek-klinik.com.tr").arg(i), QString()};
        report.lines.append(line);
    }
    const struct {
        const char* language;
        const char* more; // the count of the persons of a reason left unnamed
    } cases[] = {{"tr", "ve %1 kişi daha"}, {"en", "and %1 more"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        saveMainSetting(mainsettings::language, QString::fromLatin1(c.language));
        for (qsizetype i = 0; i < report.lines.size(); ++i) {
            MailReportLine& line = report.lines[i];
            line.failure = i < 44   ? QString()
                           : i < 48 ? dilmetni(QStringLiteral("msgepostaalicireddedildi")) +
                                          QStringLiteral(" (Mailbox unavailable)")
                           : i < 50 ? dilmetni(QStringLiteral("msgepostaadresyok"))
                                    : dilmetni(QStringLiteral("msgepostadurduruldu"));
        }
        const QString text = mailReportText(report, MailChoices{});
        EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgepostagonderildi")) + QStringLiteral(" 44")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(report.lines[0].name)) << "those written to are counted";
        for (const int notSent : {44, 47, 48, 49, 50})
            EXPECT_TRUE(text.contains(report.lines[notSent].name)) << notSent;
        const QString more = QString::fromUtf8(c.more);
        EXPECT_TRUE(text.contains(more.left(more.indexOf(u'%')))) << text.toStdString();

        // The box as the user gets it.
        ui::testing::setAnswering(false);
        QRect shown;
        QRect screen;
        QRect ok;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                screen = box->screen()->availableGeometry();
                shown = box->frameGeometry();
                if (QAbstractButton* button = box->button(QMessageBox::Ok)) {
                    ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                    button->click();
                }
            }
        });
        ui::MsgBox(text, ui::vbExclamation, QStringLiteral("Corvane"));
        ui::testing::setAnswering(true);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(screen.contains(shown)) << "box " << shown.width() << "x" << shown.height()
                                            << " on a screen of " << screen.width() << "x" << screen.height();
        EXPECT_TRUE(screen.contains(ok));
    }
}

// A server that stores a message and then never answers: Cancel in the application-modal
// progress window ends the sending within seconds, not at the exchange's limit of a minute
// (nor at libcurl's own two minutes after it), and the person is reported not written to.
TEST_F(MailSending, CancelEndsTheSendingWhileTheServerNeverAnswersTheMessage)
{
    addMailPerson(QStringLiteral("Sessiz Sunucu"), QString(), QStringLiteral("silentdata@example.com"));
    storeTestServer();
    const qsizetype before = server_.messages().size();
    std::chrono::steady_clock::time_point cancelledAt;
    CancelWhen cancel([&](const QProgressDialog&) {
        if (server_.messages().size() == before)
            return false;
        cancelledAt = std::chrono::steady_clock::now();
        return true;
    });
    keepReport();
    const MailReport report = sendWizardMail(request({QStringLiteral("Sessiz Sunucu")}));
    ASSERT_TRUE(cancel.clicked());
    const long long took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - cancelledAt)
            .count();
    std::printf("the sending ended %lld ms after Cancel\n", took);
    // A few seconds for the server's answer, and a margin for a loaded machine.
    EXPECT_LT(took, 15000);
    ASSERT_EQ(report.lines.size(), 1);
    EXPECT_EQ(report.lines[0].failure, QStringLiteral("gönderme durduruldu"));
}

// A mailing of 100,000 persons that a relay refused, each in words naming the refused address, so
// that no two reasons are alike: the report is gathered in a time in step with its size, names a
// few dozen persons at most in a few dozen lines, and still counts every person not written to.
TEST_F(MailSending, TheReportOfAMailingRefusedPersonByPersonStaysShort)
{
    constexpr int persons = 100000;
    const struct {
        const char* language;
        const char* others; // the line that counts the persons of the reasons left without a line
    } cases[] = {{"tr", "99989 kişiye de 99989 başka sebeple gönderilemedi"},
                 {"en", "99989 more not sent, for 99989 other reasons"}};
    MailReport report;
    for (int i = 1; i <= persons; ++i) {
        const QString address = QStringLiteral("hasta.%1@ornek-klinik.com.tr").arg(i);
        report.lines.append({QStringLiteral("Hastanın Adı Soyadı %1").arg(i), address, QString()});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        saveMainSetting(mainsettings::language, QString::fromLatin1(c.language));
        for (MailReportLine& line : report.lines)
            line.failure = dilmetni(QStringLiteral("msgepostaalicireddedildi")) +
                           QStringLiteral(" (<%1>: Relay access denied)").arg(line.address);
        const auto started = std::chrono::steady_clock::now();
        const QString text = mailReportText(report, MailChoices{});
        // The time of a report gathered reason by reason over a list: minutes on a fast machine.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        EXPECT_LE(lines.size(), 40) << text.left(2000).toStdString();
        EXPECT_EQ(text.count(QStringLiteral("@ornek-klinik.com.tr>:")), 11) << "the reasons given a line";
        EXPECT_TRUE(text.contains(QStringLiteral("%1 %2").arg(dilmetni(QStringLiteral("msgepostagonderilemedi"))).arg(persons)))
            << text.left(2000).toStdString();
        EXPECT_TRUE(text.contains(report.lines[0].name + QStringLiteral(" <hasta.1@ornek-klinik.com.tr>")));
        EXPECT_FALSE(text.contains(report.lines[11].name + QStringLiteral(" <"))) << "a person beyond the lines";
        EXPECT_TRUE(lines.last().contains(QString::fromUtf8(c.others))) << lines.last().toStdString();
    }
}

