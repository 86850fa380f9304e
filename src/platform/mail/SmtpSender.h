#pragma once

#include "platform/mail/MailMessage.h"

#include <QString>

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
MailOutcome sendBySmtp(const SmtpServer& server, const MailMessage& message);

// The Subject header's value: the text itself when it is printable ASCII, else RFC 2047
// encoded words ("=?UTF-8?B?...?=") each of whole characters and at most 75 characters.
QByteArray encodedSubject(const QString& subject);

} // namespace mail
