#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server for the tests: Python's aiosmtpd on 127.0.0.1, started by the test and
// stopped when the object goes (or by itself after two minutes). Every message it accepts is
// parsed there by Python's own e-mail package and kept as a JSON record:
//   mail_from, rcpt_tos (the envelope), login (the user name of an accepted AUTH, or null),
//   header_names (every header line's name, in order), from, to, subject, date, message_id
//   (decoded header values), content_type, text (the decoded text part), text_charset,
//   attachments ([{filename, content_type, data}] with data in base64).
// A recipient beginning with "refused" is refused with 550; one beginning with "slowrcpt" is
// taken only after 2 s; a message to one beginning with "slowdata" is stored (its record
// written) and only then, 2 s later, answered 250; one to "silentdata" is stored and never
// answered, one to "silentquit" is answered 250 and its QUIT is never answered. The only login
// accepted is "doktor" with the password "gizli şifre".
class SmtpTestServer {
public:
    SmtpTestServer();
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // What the start-up said when it failed.
    QString failure() const { return failure_; }
    // The messages accepted so far, in the order they came.
    QList<QJsonObject> messages() const;
    // The connections made to the server so far, the server's own check of its start included.
    int connections() const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
    QString failure_;
};
