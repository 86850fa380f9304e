#include "SmtpTestServer.h"
#include "platform/mail/SmtpSender.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <clocale>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace mail;

namespace {

class SmtpSending : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.running()) << server_.failure().toStdString(); }

    SmtpServer plainServer() const
    {
        SmtpServer server;
        server.host = QStringLiteral("127.0.0.1");
        server.port = server_.port();
        server.security = SmtpServer::Plain;
        server.timeoutSeconds = 20;
        return server;
    }

    static MailMessage letter(const QStringList& to)
    {
        return {QStringLiteral("klinik@example.com"), to, {}, QStringLiteral("Tahlil sonuçları"),
                QStringLiteral("Merhaba"), QString()};
    }

    static QString unixLines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

    SmtpTestServer server_;
};

} // namespace

TEST_F(SmtpSending, AMessageArrivesWithItsHeadersTurkishTextAndAttachment)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rapor_şema.bin"));
    QByteArray content;
    for (int i = 0; i < 3000; ++i)
        content.append(static_cast<char>(i % 256));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    MailMessage message = letter({QStringLiteral("ayse@example.com")});
    message.subject = QStringLiteral("Şükrü Çağlar'ın İğneada muayene raporu: ğüşıöç ĞÜŞİÖÇ");
    message.body = QStringLiteral("Sayın Ayşe Öztürk,\r\nİlaçlarınızı günde üç kez alınız.\n.\n"
                                  ".nokta ile başlayan satır\nFrom satırı\r\nSon satır: ĞÜŞİÖÇ ğüşıöç");
    message.attachment = path;
    const MailOutcome outcome = sendBySmtp(plainServer(), message);
    ASSERT_TRUE(outcome.sent()) << outcome.detail.toStdString();

    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject& m = received.first();
    EXPECT_EQ(m[u"mail_from"].toString(), QStringLiteral("klinik@example.com"));
    EXPECT_EQ(m[u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("ayse@example.com")}));
    EXPECT_EQ(m[u"from"].toString(), QStringLiteral("klinik@example.com"));
    EXPECT_EQ(m[u"to"].toString(), QStringLiteral("ayse@example.com"));
    EXPECT_EQ(m[u"subject"].toString(), message.subject);
    EXPECT_FALSE(m[u"date"].toString().isEmpty());
    EXPECT_TRUE(m[u"message_id"].toString().endsWith(QStringLiteral("@example.com>")));
    EXPECT_EQ(m[u"content_type"].toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(m[u"text_charset"].toString(), QStringLiteral("utf-8"));
    EXPECT_EQ(unixLines(m[u"text"].toString()), unixLines(message.body));
    const QJsonArray attachments = m[u"attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0][u"filename"].toString(), QStringLiteral("rapor_şema.bin"));
    EXPECT_EQ(attachments[0][u"type_name"].toString(), QStringLiteral("rapor_şema.bin"));
    // Every header, the attachment's name included, goes as ASCII.
    EXPECT_TRUE(m[u"seven_bit"].toBool());
    // The Date is one Python's parser reads, at the offset of the moment it was written.
    EXPECT_TRUE(m[u"date_defects"].toArray().isEmpty()) << m[u"date"].toString().toStdString();
    const QDateTime date = QDateTime::fromString(m[u"date_parsed"].toString(), Qt::ISODate);
    ASSERT_TRUE(date.isValid()) << m[u"date"].toString().toStdString();
    EXPECT_EQ(date.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
    EXPECT_LT(qAbs(date.secsTo(QDateTime::currentDateTime())), 600);
    EXPECT_EQ(QByteArray::fromBase64(attachments[0][u"data"].toString().toLatin1()), content);
    const QJsonArray names = m[u"header_names"].toArray();
    for (const char* name : {"Date", "From", "To", "Subject", "Message-ID"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains(QStringLiteral("Bcc")));
}

TEST_F(SmtpSending, EachRecipientIsItsOwnEnvelopeAddress)
{
    const MailOutcome outcome =
        sendBySmtp(plainServer(), letter({QStringLiteral("ayse@example.com"), QStringLiteral("mehmet@example.org")}));
    ASSERT_TRUE(outcome.sent()) << outcome.detail.toStdString();
    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][u"rcpt_tos"].toArray(),
              QJsonArray({QStringLiteral("ayse@example.com"), QStringLiteral("mehmet@example.org")}));
    EXPECT_EQ(received[0][u"to"].toString(), QStringLiteral("ayse@example.com, mehmet@example.org"));
    EXPECT_TRUE(received[0][u"attachments"].toArray().isEmpty());
    EXPECT_EQ(unixLines(received[0][u"text"].toString()), QStringLiteral("Merhaba"));
}

TEST_F(SmtpSending, ARefusedRecipientFailsItsMessageWithTheServersReplyAndTheServerStaysUsable)
{
    const MailOutcome refused = sendBySmtp(plainServer(), letter({QStringLiteral("refused@example.com")}));
    EXPECT_EQ(refused.kind, MailOutcome::Failed);
    EXPECT_TRUE(refused.detail.contains(QStringLiteral("550"))) << refused.detail.toStdString();
    EXPECT_EQ(refused.fault, MailFault::RecipientRefused);
    EXPECT_EQ(refused.reply, 550);
    EXPECT_EQ(refused.serverWords, QStringLiteral("Mailbox unavailable")) << "the words without the codes";
    EXPECT_TRUE(server_.messages().isEmpty());

    const MailOutcome next = sendBySmtp(plainServer(), letter({QStringLiteral("ayse@example.com")}));
    EXPECT_TRUE(next.sent()) << next.detail.toStdString();
    EXPECT_EQ(server_.messages().size(), 1);
}

TEST_F(SmtpSending, HeaderInjectionIsRefusedBeforeAnythingIsSent)
{
    const struct {
        QString to;
        QString subject;
        QString from;
    } cases[] = {
        {QStringLiteral("ayse@example.com"), QStringLiteral("Konu\r\nBcc: evil@example.net"), QStringLiteral("k@example.com")},
        {QStringLiteral("ayse@example.com"), QStringLiteral("Konu\nX-Injected: 1"), QStringLiteral("k@example.com")},
        {QStringLiteral("ayse@example.com>\r\nRCPT TO:<evil@example.net"), QStringLiteral("Konu"), QStringLiteral("k@example.com")},
        {QStringLiteral("ayse@example.com\nBcc: evil@example.net"), QStringLiteral("Konu"), QStringLiteral("k@example.com")},
        {QStringLiteral("ayse@example.com"), QStringLiteral("Konu"), QStringLiteral("k@example.com\r\nBcc: evil@example.net")},
    };
    for (const auto& c : cases) {
        MailMessage message = letter({c.to});
        message.subject = c.subject;
        message.from = c.from;
        EXPECT_EQ(sendBySmtp(plainServer(), message).kind, MailOutcome::Refused) << c.subject.toStdString();
    }
    EXPECT_TRUE(server_.messages().isEmpty());
}

TEST_F(SmtpSending, LoginIsGivenToTheServerAndAWrongPasswordFails)
{
    SmtpServer server = plainServer();
    server.user = QStringLiteral("doktor");
    server.password = QStringLiteral("gizli şifre");
    const MailOutcome outcome = sendBySmtp(server, letter({QStringLiteral("ayse@example.com")}));
    ASSERT_TRUE(outcome.sent()) << outcome.detail.toStdString();
    ASSERT_EQ(server_.messages().size(), 1);
    EXPECT_EQ(server_.messages()[0][u"login"].toString(), QStringLiteral("doktor"));

    server.password = QStringLiteral("yanlış");
    const MailOutcome refused = sendBySmtp(server, letter({QStringLiteral("ayse@example.com")}));
    EXPECT_EQ(refused.kind, MailOutcome::Failed);
    EXPECT_EQ(refused.fault, MailFault::Login) << refused.detail.toStdString();
    EXPECT_EQ(server_.messages().size(), 1);
}

TEST_F(SmtpSending, EncryptionAskedForIsNeverDroppedSilently)
{
    // The test server offers no STARTTLS: a connection that must be encrypted is not made plain.
    SmtpServer server = plainServer();
    server.security = SmtpServer::StartTls;
    const MailOutcome plain = sendBySmtp(server, letter({QStringLiteral("ayse@example.com")}));
    EXPECT_EQ(plain.kind, MailOutcome::Failed);
    EXPECT_EQ(plain.fault, MailFault::Security) << plain.detail.toStdString();
    server.security = SmtpServer::Tls;
    EXPECT_EQ(sendBySmtp(server, letter({QStringLiteral("ayse@example.com")})).kind, MailOutcome::Failed);
    EXPECT_TRUE(server_.messages().isEmpty());
}

TEST(SmtpSendingWithoutServer, ANonAnsweringServerFails)
{
    // A port that was free a moment ago: nothing listens there.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    close(probe);
    SmtpServer server;
    server.host = QStringLiteral("127.0.0.1");
    server.port = port;
    server.security = SmtpServer::Plain;
    server.timeoutSeconds = 10;
    const MailMessage message{QStringLiteral("k@example.com"), {QStringLiteral("a@example.com")}, {},
                              QStringLiteral("s"), QStringLiteral("b"), QString()};
    const MailOutcome outcome = sendBySmtp(server, message);
    EXPECT_EQ(outcome.kind, MailOutcome::Failed);
    EXPECT_FALSE(outcome.detail.isEmpty());
    EXPECT_EQ(outcome.fault, MailFault::Connection) << outcome.detail.toStdString();
}

// A server that takes the connection and never answers: the exchange ends at its time limit,
// or at once when the caller's cancel flag is set, from another thread, while it waits.
TEST(SmtpSendingWithoutServer, ASilentServerTimesOutOrIsCancelled)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 4), 0); // the system takes the connections; nobody answers
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    SmtpServer server;
    server.host = QStringLiteral("127.0.0.1");
    server.port = ntohs(address.sin_port);
    server.security = SmtpServer::Plain;
    server.timeoutSeconds = 2;
    const MailMessage message{QStringLiteral("k@example.com"), {QStringLiteral("a@example.com")}, {},
                              QStringLiteral("s"), QStringLiteral("b"), QString()};
    const MailOutcome late = sendBySmtp(server, message);
    EXPECT_EQ(late.fault, MailFault::Timeout) << late.detail.toStdString();

    server.timeoutSeconds = 600;
    std::atomic_bool cancelled{false};
    std::thread canceller([&cancelled] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancelled = true;
    });
    const MailOutcome stopped = sendBySmtp(server, message, &cancelled);
    canceller.join();
    EXPECT_EQ(stopped.kind, MailOutcome::Failed);
    EXPECT_EQ(stopped.fault, MailFault::Cancelled) << stopped.detail.toStdString();
    close(listener);
}

// A cancel that comes while a message is under way: before the server has taken DATA it ends
// the exchange and nothing is stored; once the message has gone out whole and the server only
// has still to answer, the exchange waits for that answer and the message, which the server
// stored, is reported sent.
TEST_F(SmtpSending, ACancelBreaksOffOnlyAMessageTheServerHasNotBeenGiven)
{
    const struct {
        const char* to;
        bool sent;
    } cases[] = {{"slowrcpt@example.com", false}, {"slowdata@example.com", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const qsizetype before = server_.messages().size();
        std::atomic_bool cancelled{false};
        // Cancels 500 ms into the exchange, while the server holds its answer (2 s) to the
        // recipient or to the message's end.
        std::thread canceller([&cancelled] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            cancelled = true;
        });
        const MailOutcome outcome =
            sendBySmtp(plainServer(), letter({QString::fromLatin1(c.to)}), &cancelled);
        canceller.join();
        const qsizetype stored = server_.messages().size() - before;
        EXPECT_EQ(stored, c.sent ? 1 : 0);
        EXPECT_EQ(outcome.sent(), c.sent) << outcome.detail.toStdString();
        if (!c.sent) {
            EXPECT_EQ(outcome.fault, MailFault::Cancelled) << outcome.detail.toStdString();
        }
    }
}

// A server that goes silent once it has the message: it never confirms it, or it confirms it
// and never answers the QUIT that follows. Each exchange ends within its limit, as a timeout or
// as sent; a Cancel while the server keeps its answer ends the exchange within a few seconds
// however long the limit.
TEST_F(SmtpSending, AServerSilentAfterTheMessageEndsTheExchangeWithinItsLimit)
{
    const struct {
        const char* to;
        bool sent;
    } cases[] = {{"silentdata@example.com", false}, {"silentquit@example.com", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        SmtpServer server = plainServer();
        server.timeoutSeconds = 3;
        const auto started = std::chrono::steady_clock::now();
        const MailOutcome outcome = sendBySmtp(server, letter({QString::fromLatin1(c.to)}));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        std::printf("%s: the exchange took %lld ms at a 3 s limit\n", c.to, static_cast<long long>(took));
        EXPECT_EQ(outcome.sent(), c.sent) << outcome.detail.toStdString();
        if (!c.sent) {
            EXPECT_EQ(outcome.fault, MailFault::Timeout) << outcome.detail.toStdString();
        }
        // The limit, and a margin for a loaded machine far below libcurl's own two minutes.
        EXPECT_LT(took, 3000 + 4000);

        server.timeoutSeconds = 600;
        std::atomic_bool cancelled{false};
        std::thread canceller([&cancelled] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            cancelled = true;
        });
        const auto cancelStarted = std::chrono::steady_clock::now();
        const MailOutcome stopped = sendBySmtp(server, letter({QString::fromLatin1(c.to)}), &cancelled);
        const auto cancelTook = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - cancelStarted)
                                    .count();
        canceller.join();
        std::printf("%s: cancelled after 500 ms, the exchange took %lld ms\n", c.to,
                    static_cast<long long>(cancelTook));
        EXPECT_EQ(stopped.sent(), c.sent) << stopped.detail.toStdString();
        if (!c.sent) {
            EXPECT_EQ(stopped.fault, MailFault::Cancelled) << stopped.detail.toStdString();
        }
        EXPECT_LT(cancelTook, 500 + 8000);
    }
}

// Under a Turkish locale (Qt's default locale and the C library's time names), the Date header
// still carries RFC 5322's English names of the day and the month, and the server reads it
// without a defect.
TEST_F(SmtpSending, TheDateIsEnglishUnderATurkishLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QByteArray timeLocale = std::setlocale(LC_TIME, nullptr);
    // The C library's Turkish names, where this machine has them.
    const bool cTurkish =
        std::setlocale(LC_TIME, "tr_TR.UTF-8") != nullptr || std::setlocale(LC_TIME, "tr_TR") != nullptr;
    ASSERT_EQ(QLocale().toString(QDate(2026, 12, 19), QStringLiteral("ddd MMM")), QStringLiteral("Cmt Ara"));

    const QDateTime moment(QDate(2026, 12, 19), QTime(16, 20, 5), QTimeZone(3 * 3600));
    const QByteArray date = dateValue(moment);
    const MailOutcome outcome = sendBySmtp(plainServer(), letter({QStringLiteral("ayse@example.com")}));
    std::setlocale(LC_TIME, timeLocale.constData());
    QLocale::setDefault(before);

    EXPECT_EQ(date, QByteArray("Sat, 19 Dec 2026 16:20:05 +0300")) << "C library in Turkish: " << cTurkish;
    ASSERT_TRUE(outcome.sent()) << outcome.detail.toStdString();
    const auto received = server_.messages();
    ASSERT_EQ(received.size(), 1);
    const QString sent = received[0][u"date"].toString();
    static const QRegularExpression english(QStringLiteral(
        "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d{2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "\\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}$"));
    EXPECT_TRUE(english.match(sent).hasMatch()) << sent.toStdString();
    EXPECT_TRUE(received[0][u"date_defects"].toArray().isEmpty()) << sent.toStdString();
    EXPECT_FALSE(received[0][u"date_parsed"].isNull());
}

// The Date's offset from UTC is a sign and four digits whatever the zone: east, west, UTC and
// half hours; the names of the day and the month are English.
TEST(MailHeaders, TheDateCarriesItsOffsetAsSignAndFourDigits)
{
    const struct {
        int offsetSeconds;
        const char* expected;
    } cases[] = {
        {3 * 3600, "Sat, 19 Dec 2026 16:20:05 +0300"},
        {0, "Sat, 19 Dec 2026 16:20:05 +0000"},
        {-5 * 3600, "Sat, 19 Dec 2026 16:20:05 -0500"},
        {5 * 3600 + 1800, "Sat, 19 Dec 2026 16:20:05 +0530"},
        {-(3 * 3600 + 1800), "Sat, 19 Dec 2026 16:20:05 -0330"},
    };
    for (const auto& c : cases) {
        const QDateTime moment(QDate(2026, 12, 19), QTime(16, 20, 5), QTimeZone(c.offsetSeconds));
        EXPECT_EQ(dateValue(moment), QByteArray(c.expected));
    }
}

// A plain ASCII file name stands quoted as it is; any other (Turkish letters, a quote, a
// backslash, something that looks like an encoded word) goes as RFC 2231 and RFC 2047 words.
TEST(MailHeaders, AttachmentNamesThatAreNotPlainAsciiGoAsEncodedWords)
{
    EXPECT_EQ(attachmentHeaders(QStringLiteral("rapor 1.pdf")),
              (QList<QByteArray>{"Content-Type: application/octet-stream; name=\"rapor 1.pdf\"",
                                 "Content-Disposition: attachment; filename=\"rapor 1.pdf\""}));
    EXPECT_EQ(attachmentHeaders(QStringLiteral("şema ğ.pdf")),
              (QList<QByteArray>{"Content-Type: application/octet-stream; name=\"=?UTF-8?B?" +
                                     QStringLiteral("şema ğ.pdf").toUtf8().toBase64() + "?=\"",
                                 "Content-Disposition: attachment; filename*=UTF-8''%C5%9Fema%20%C4%9F.pdf"}));
    for (const char* name : {"a\"b.txt", "a\\b.txt", "=?UTF-8?B?eA==?=.txt"}) {
        const QList<QByteArray> lines = attachmentHeaders(QString::fromUtf8(name));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[1].contains("filename*=UTF-8''")) << name;
        EXPECT_FALSE(lines[1].contains('"')) << name;
        EXPECT_FALSE(lines[0].contains(name)) << name;
    }
}

// The names of a message's attachments as a mail parser reads them, over Turkish letters, a
// long name and a quote.
TEST_F(SmtpSending, AttachmentNamesArriveWholeAsEncodedWords)
{
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("Çağlar Öğüt İşıl tahlil sonuçları ve ğüşıöç ĞÜŞİÖÇ raporu 2026.pdf"),
                                QStringLiteral("don't \"quote\".txt"), QStringLiteral("plain.txt")}) {
        const QString path = folder.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        MailMessage message = letter({QStringLiteral("ayse@example.com")});
        message.attachment = path;
        const MailOutcome outcome = sendBySmtp(plainServer(), message);
        ASSERT_TRUE(outcome.sent()) << outcome.detail.toStdString();
        const QJsonObject m = server_.messages().last();
        EXPECT_TRUE(m[u"seven_bit"].toBool()) << name.toStdString();
        const QJsonArray attachments = m[u"attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0][u"filename"].toString(), name);
        EXPECT_EQ(attachments[0][u"type_name"].toString(), name);
    }
}
