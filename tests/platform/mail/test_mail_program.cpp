/*
 * Hands messages to the desktop's mail program through handToMailProgram and checks what arrives
 * there. The fixture's MailerStandIn takes that program's place, and the tests split the mailto
 * address it recorded into its path and query fields. Refused messages are checked by their
 * outcome and by the mailer not having run. The last test needs no mailer: it compares the
 * argument list from mailProgramArguments directly.
 */
#include "MailerStandIn.h"

#include "platform/mail/MailProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using namespace mail;

namespace {

// GoogleTest builds a new fixture for each test, so folder, attachment and mailer are not shared
// between tests.
class MailProgramHandOver : public ::testing::Test {
protected:
    void SetUp() override
    {
        attachment_ = folder_.filePath(QStringLiteral("tahlil ğüş.pdf"));
        QFile pdf(attachment_);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // its attachment.
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }

    QUrl recordedAddress() const { return mailer_.recordedAddress(); }

    QTemporaryDir folder_;
    QString attachment_;
    MailerStandIn mailer_;
};

QStringList values(const QUrlQuery& query, const QString& key)
{
    // Full decoding turns escapes back into characters, so "%26" compares as "&". A key that is
    // absent gives an empty list, which the isEmpty() checks rely on.
    return query.allQueryItemValues(key, QUrl::FullyDecoded);
}

} // namespace

TEST_F(MailProgramHandOver, TheMailProgramGetsRecipientsSubjectTextAndAttachment)
{
    MailMessage message;
    message.to = QStringList{QStringLiteral("ayse@example.com"), QStringLiteral("mehmet@example.org")};
    // "&" and "?" are separators in a mailto address: left unescaped, the "&" would end the
    // subject after "hatırlatması ".
    message.subject = QStringLiteral("Aşı hatırlatması & kontrol?");
    message.body = QStringLiteral("Sayın hastamız,\r\nçocuğunuzun aşı günü yaklaştı.\r\nİyi günler & sağlıklı günler");
    message.attachment = attachment_;
    const MailOutcome outcome = handToMailProgram(message);
    ASSERT_TRUE(outcome.sent()) << outcome.detail.toStdString();

    const QUrl url = recordedAddress();
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    // The first recipient is the address's path; the second comes back as a "to" field.
    EXPECT_EQ(url.path(), QStringLiteral("ayse@example.com"));
    const QUrlQuery query(url);
    EXPECT_EQ(values(query, QStringLiteral("to")), QStringList{QStringLiteral("mehmet@example.org")});
    EXPECT_TRUE(values(query, QStringLiteral("bcc")).isEmpty());
    EXPECT_EQ(values(query, QStringLiteral("subject")), QStringList{message.subject});
    // The mail program's text has the lines of the message; xdg-email writes each break as CR LF.
    const QStringList body = values(query, QStringLiteral("body"));
    ASSERT_EQ(body.size(), 1);
    EXPECT_EQ(QString(body[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              QString(message.body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // canonicalFilePath() resolves symbolic links and is empty for a missing file, so this
    // comparison needs the file SetUp wrote.
    EXPECT_EQ(values(query, QStringLiteral("attach")), QStringList{QFileInfo(attachment_).canonicalFilePath()});
}

TEST_F(MailProgramHandOver, BlindCopiesGoAsBccEachOnItsOwn)
{
    MailMessage message;
    message.bcc = QStringList{QStringLiteral("a@example.com"), QStringLiteral("b@example.com"), QStringLiteral("c@example.com")};
    message.subject = QStringLiteral("Duyuru");
    message.body = QStringLiteral("Metin");
    ASSERT_TRUE(handToMailProgram(message).sent());
    const QUrl url = recordedAddress();
    ASSERT_TRUE(url.isValid());
    EXPECT_TRUE(url.path().isEmpty());
    const QUrlQuery query(url);
    // Compares three separate values in order; one field holding "a,b,c" would give a single value
    // and fail.
    EXPECT_EQ(values(query, QStringLiteral("bcc")), message.bcc);
    EXPECT_TRUE(values(query, QStringLiteral("to")).isEmpty());
    EXPECT_TRUE(values(query, QStringLiteral("attach")).isEmpty());
}

TEST_F(MailProgramHandOver, UnsafeMessagesNeverReachTheMailProgram)
{
    MailMessage injected;
    injected.to = QStringList{QStringLiteral("ayse?bcc=evil@example.net")};
    EXPECT_TRUE(handToMailProgram(injected).sent()) << "a \"?\" is part of a plain local name";
    const QUrl keptUrl = recordedAddress();
    EXPECT_EQ(keptUrl.path(), QStringLiteral("ayse?bcc=evil@example.net"));
    const QUrlQuery kept(keptUrl);
    EXPECT_TRUE(values(kept, QStringLiteral("bcc")).isEmpty()) << "it is no header field of the mailto address";
    // Clears the accepted hand-over above, so that wasRun() below speaks for the refused messages
    // alone.
    mailer_.forget();

    // Each row has one reason for refusal: a line break in the recipient, one in the subject, two
    // recipients starting with a dash like an option, no recipient at all, and an attachment that
    // does not exist.
    const MailMessage refused[] = {
        {QString(), {QStringLiteral("a@example.com\r\nb@example.com")}, {}, QStringLiteral("s"), QString(), QString()},
        {QString(), {QStringLiteral("a@example.com")}, {}, QStringLiteral("s\r\nBcc: e@example.net"), QString(), QString()},
        {QString(), {QStringLiteral("--attach")}, {}, QStringLiteral("s"), QString(), QString()},
        {QString(), {QStringLiteral("-x@example.com")}, {}, QStringLiteral("s"), QString(), QString()},
        {QString(), {}, {}, QStringLiteral("s"), QString(), QString()},
        {QString(), {QStringLiteral("a@example.com")}, {}, QStringLiteral("s"), QString(), QStringLiteral("/yok/dosya.pdf")},
    };
    for (const MailMessage& message : refused)
        EXPECT_EQ(handToMailProgram(message).kind, MailOutcome::Refused) << message.subject.toStdString();
    EXPECT_FALSE(mailer_.wasRun());
}

TEST_F(MailProgramHandOver, AMailProgramThatFailsIsReported)
{
    // Must precede the hand-over. The message itself is valid, so the outcome is Failed and not
    // Refused.
    mailer_.failFromNow();
    MailMessage message;
    message.to = QStringList{QStringLiteral("a@example.com")};
    EXPECT_EQ(handToMailProgram(message).kind, MailOutcome::Failed);
}

TEST(MailProgramArguments, ArgumentsAreAListAndEmptyPartsAreLeftOut)
{
    MailMessage message;
    message.to = QStringList{QStringLiteral("a@example.com")};
    message.bcc = QStringList{QStringLiteral("b@example.com")};
    message.subject = QStringLiteral("Konu; rm -rf ~");
    // An attachment of blanks only counts as none, so no attach option is expected; the unset body
    // is left out likewise.
    message.attachment = QStringLiteral("   ");
    // The subject stays one unquoted element despite its ";" and spaces, and the plain recipient
    // follows the options.
    EXPECT_EQ(mailProgramArguments(message),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Konu; rm -rf ~"),
                           QStringLiteral("--bcc"), QStringLiteral("b@example.com"), QStringLiteral("a@example.com")}));
}
