#pragma once

#include <QString>
#include <QStringList>

// One e-mail message as the program composes it: plain UTF-8 text with at most one attached
// file. Each recipient is one address of its own, never a joined list.
namespace mail {

struct MailMessage {
    QString from;         // the sender's address
    QStringList to;       // the recipients, one address each
    QStringList bcc;      // blind copies, one address each (the mail program only)
    QString subject;
    QString body;         // line breaks of any kind; sent as CR LF
    QString attachment;   // full path of the attached file; empty for none
};

// Why a message was not sent: nothing wrong (empty), a refusal before anything left the
// program, or the mail system's own failure, each with the text that says what went wrong.
struct MailOutcome {
    enum Kind { Sent, Refused, Failed };
    Kind kind = Sent;
    QString detail; // the refusal or the failure in the mail system's words; empty when sent
    bool sent() const { return kind == Sent; }
};

// The first fault that keeps `message` from being sent: a sender or recipient that is no plain
// address, no recipient at all, a subject with a line break, or an attachment that is not a
// readable file. Sent when there is none.
MailOutcome checkMessage(const MailMessage& message, bool senderNeeded);

} // namespace mail
