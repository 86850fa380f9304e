/*
 * Checks the rules a message has to meet before it is handed to an SMTP server: the form of
 * addresses and subjects, the message as a whole, the server's host and port, and the encoding of
 * subjects. The tests work on values alone and open no connection. Most go through lists of
 * accepted and refused input and print the failing entry.
 */
#include "platform/mail/MailAddress.h"
#include "platform/mail/MailMessage.h"
#include "platform/mail/SmtpSender.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace mail;

TEST(MailAddress, PlainAddressesAreTakenAndEverythingElseRefused)
{
    // The strings are UTF-16 literals, so letters outside ASCII and the separator U+2028 reach the
    // check unchanged. Rows with a line break matter most: text after it could be read as a
    // further SMTP command or header line.
    const struct {
        const char16_t* address;
        bool sendable;
    } cases[] = {
        {u"ayse@example.com", true},
        {u"a.b+c_d-e@mail.example.com.tr", true},
        {u"x@localhost", true},
        {u"", false},
        {u"ayse", false},
        {u"@example.com", false},
        {u"ayse@", false},
        {u"a@b@c.com", false},
        {u"ayse @example.com", false},
        {u"ayse@example.com ", false},
        {u"Ayşe <ayse@example.com>", false},
        {u"ayşe@example.com", false},
        {u"ayse@example.com\r\nRCPT TO:<x@evil.com>", false},
        {u"ayse@example.com\nBcc: x@evil.com", false},
        {u"ayse@example.com\u2028", false},
        {u"a@b.com, c@d.com", false},
        {u"a@b.com; c@d.com", false},
        {u".ayse@example.com", false},
        {u"ay..se@example.com", false},
        {u"-ayse@example.com", false},
        {u"ayse@exa_mple.com", false},
        {u"ayse@-example.com", false},
        {u"ayse@example..com", false},
        {u"\"a b\"@example.com", false},
        {u"ayse@[127.0.0.1]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSendableAddress(QString::fromUtf16(c.address)), c.sendable)
            << QString::fromUtf16(c.address).toStdString();
}

TEST(MailAddress, SubjectsWithLineBreaksAreRefused)
{
    EXPECT_TRUE(isSendableSubject(QStringLiteral("Muayene sonucu: İğneada, Şükrü Çağlar")));
    // An empty subject is allowed; only its characters can make it unfit.
    EXPECT_TRUE(isSendableSubject(QString()));
    for (const QString& subject : {QStringLiteral("a\r\nBcc: x@evil.com"), QStringLiteral("a\nb"),
                                   QStringLiteral("a\rb"), QStringLiteral("a\u2029b"), QStringLiteral("a\tb")})
        EXPECT_FALSE(isSendableSubject(subject)) << subject.toStdString();
}

TEST(MailAddress, AMessageIsCheckedWholeBeforeSending)
{
    QTemporaryDir folder;
    // The valid base: the cases below copy it and spoil one field, so a refusal can only come from
    // that field.
    const MailMessage good{QStringLiteral("klinik@example.com"), {QStringLiteral("ayse@example.com")}, {},
                           QStringLiteral("Konu"), QStringLiteral("Metin"), QString()};
    EXPECT_TRUE(checkMessage(good, true).sent());

    MailMessage noSender = good;
    noSender.from.clear();
    EXPECT_EQ(checkMessage(noSender, true).kind, MailOutcome::Refused);
    // With false as the second argument a missing sender is accepted. sent() means here that the
    // check passed; nothing has gone out.
    EXPECT_TRUE(checkMessage(noSender, false).sent());

    // One bad recipient after a good one refuses the whole message; it is not skipped.
    MailMessage badSecond = good;
    badSecond.to << QStringLiteral("x@y.com\r\nDATA");
    EXPECT_EQ(checkMessage(badSecond, true).kind, MailOutcome::Refused);

    MailMessage badBcc = good;
    badBcc.bcc << QStringLiteral("not an address");
    EXPECT_EQ(checkMessage(badBcc, true).kind, MailOutcome::Refused);

    MailMessage nobody = good;
    nobody.to.clear();
    EXPECT_EQ(checkMessage(nobody, true).kind, MailOutcome::Refused);

    MailMessage missingFile = good;
    missingFile.attachment = folder.filePath(QStringLiteral("yok.pdf"));
    EXPECT_EQ(checkMessage(missingFile, true).kind, MailOutcome::Refused);

    // The path exists but is a folder, so a check for existence alone would not be enough.
    MailMessage folderAttached = good;
    folderAttached.attachment = folder.path();
    EXPECT_EQ(checkMessage(folderAttached, true).kind, MailOutcome::Refused);
}

TEST(MailAddress, ServerHostsThatCouldChangeTheAddressAreRefused)
{
    SmtpServer server;
    for (const char* host : {"mail.example.com", "127.0.0.1", "smtp-1.klinik.local"}) {
        server.host = QString::fromLatin1(host);
        EXPECT_TRUE(isUsableServer(server)) << host;
    }
    for (const char* host : {"", "mail.example.com/x", "user@mail.example.com", "mail example.com",
                             "mail.example.com:25", "-mail.example.com", "mail.example.com\r\n"}) {
        server.host = QString::fromLatin1(host);
        EXPECT_FALSE(isUsableServer(server)) << host;
    }
    // The loop above left a refused host behind. Without a good one here the port cases would pass
    // whatever the port check did.
    server.host = QStringLiteral("mail.example.com");
    // 0 and 65536 lie just outside the valid range of 1 to 65535.
    for (const int port : {0, -1, 65536}) {
        server.port = port;
        EXPECT_FALSE(isUsableServer(server)) << port;
    }
}

TEST(MailAddress, SubjectsOutsideAsciiBecomeEncodedWordsOfWholeCharacters)
{
    EXPECT_EQ(encodedSubject(QStringLiteral("Plain subject")), QByteArray("Plain subject"));
    const QString turkish = QStringLiteral("Şükrü Çağlar'ın İğneada raporu ve ölçümleri, ğüşıöç ĞÜŞİÖÇ");
    const QByteArray encoded = encodedSubject(turkish);
    QString decoded;
    // The words are parted by exactly one space; a doubled one would give an empty part and stop
    // the test.
    for (const QByteArray& word : encoded.split(' ')) {
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.toStdString();
        // 75 characters is the limit RFC 2047 sets for one encoded word.
        EXPECT_LE(word.size(), 75);
        // The opening "=?UTF-8?B?" takes 10 characters and the closing "?=" 2. A word of 72
        // characters thus holds 60 of base64, which are 45 bytes.
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        const QString part = QString::fromUtf8(bytes);
        // A character cut in two decodes to U+FFFD, whose bytes differ from the original ones, so
        // the comparison fails.
        EXPECT_EQ(part.toUtf8(), bytes) << "a word ends inside a character";
        decoded += part;
    }
    EXPECT_EQ(decoded, turkish);
}
