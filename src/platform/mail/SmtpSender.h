#pragma once

#include "platform/mail/MailMessage.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>

// Sending a message to a mail server by SMTP, through libcurl's SMTP and MIME support.
namespace mail {

struct SmtpServer {
    enum Security {
        Plain,    // no encryption (a server on the clinic's own network)
        StartTls, // a plain connection upgraded by STARTTLS, which must succeed
        Tls,      // TLS from the first byte (SMTPS, usually port 465)
    };
    QString host;
    int port = 587;
    Security security = StartTls;
    QString user;     // empty: no login
    QString password;
    int timeoutSeconds = 60; // the whole exchange of one message
};

// The host is a name or an IPv4 address: letters, digits, "-" and ".", nothing that could
// change the server's address; the port is 1 to 65535.
bool isUsableServer(const SmtpServer& server);

// Sends `message` as one SMTP transaction: the envelope's sender and each recipient as its own
// RCPT, the headers Date, From, To, Subject (RFC 2047 words when not ASCII) and Message-ID,
// the text as UTF-8 quoted-printable, the attachment base64 under its file name. The message
// is checked first (checkMessage) and nothing is sent when it is refused. Blind copies are not
// sent by this way. A server that refuses any recipient or the message makes it Failed with
// the server's reply.
// The exchange ends within `timeoutSeconds` (and a second), whatever the server does, its
// silence after the message included: as Timeout unless the server has taken the message.
// `cancelled`, when given, is looked at while the exchange runs (from any thread): once it is
// set before the server has taken DATA, the exchange ends at once as Cancelled and the message
// is not sent; once the message is going out, the exchange waits a few seconds for the
// server's answer, so a message the server took is reported sent, and then ends as Cancelled.
MailOutcome sendBySmtp(const SmtpServer& server, const MailMessage& message,
                       const std::atomic_bool* cancelled = nullptr);

// The Subject header's value: the text itself when it is printable ASCII, else RFC 2047
// encoded words ("=?UTF-8?B?...?=") each of whole characters and at most 75 characters.
QByteArray encodedSubject(const QString& subject);

// The Date header's value for a moment: RFC 5322's English names of the day and the month and
// the offset from UTC as a sign and four digits ("Sat, 19 Dec 2026 16:20:20 +0300").
QByteArray dateValue(const QDateTime& moment);

// The attachment part's Content-Type and Content-Disposition lines for a file name: the name
// quoted as it stands when it is printable ASCII, else as RFC 2047 words in the type's "name"
// and as RFC 2231's "filename*=UTF-8''" with every other byte percent-encoded.
QList<QByteArray> attachmentHeaders(const QString& fileName);

} // namespace mail
