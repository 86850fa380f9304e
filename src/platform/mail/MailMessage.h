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

// What kept a message from going out, for the caller to name in the user's words.
enum class MailFault {
    None,
    SenderAddress,    // the sender is no plain address
    RecipientAddress, // a recipient is no plain address
    NoRecipient,
    Subject,          // the subject holds a line break
    Attachment,       // the attachment is no readable file
    ServerSetting,    // the server's name or port cannot be used
    Connection,       // the server could not be reached, or the connection broke
    Timeout,          // the server did not answer in time
    Security,         // the encrypted connection asked for could not be made
    Login,            // the server refused the login
    RecipientRefused, // the server refused a recipient
    MessageRefused,   // the server refused the sender or the message
    Cancelled,        // the user stopped the sending
    NoMailProgram,    // no mail program to hand the message to
    MailProgram,      // the mail program could not take the message
    Other,
};

// Why a message was not sent: nothing wrong (empty), a refusal before anything left the
// program, or the mail system's own failure; the fault, the server's reply code and the mail
// system's own (English) words.
struct MailOutcome {
    enum Kind { Sent, Refused, Failed };
    Kind kind = Sent;
    QString detail; // the refusal or the failure in the mail system's words; empty when sent
    MailFault fault = MailFault::None;
    int reply = 0; // the server's last reply code, 0 when none came
    // The words of the server's refusal without its codes (printable ASCII), empty when the
    // server refused nothing.
    QString serverWords{};
    bool sent() const { return kind == Sent; }
};

// The first fault that keeps `message` from being sent: a sender or recipient that is no plain
// address, no recipient at all, a subject with a line break, or an attachment that is not a
// readable file. Sent when there is none.
MailOutcome checkMessage(const MailMessage& message, bool senderNeeded);

} // namespace mail
