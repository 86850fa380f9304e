#pragma once

#include "platform/mail/MailMessage.h"
#include "platform/mail/SmtpSender.h"

#include <QList>
#include <QString>

// Sending messages one per person by SMTP without holding up the windows: the messages go out
// one after another on a worker thread while the window thread shows a progress window with
// the name of the person being written to and a Cancel button. Cancel ends the message under
// way (its server exchange broken off within a second, or once the message has gone out within
// a few seconds more, for the server's answer) and sends no further one.

struct OutgoingMail {
    QString name; // the person, as the progress window names them
    mail::MailMessage message;
};

// The outcome of each message, in the order given; those not sent because of Cancel are
// Failed with the fault Cancelled. Returns once the worker has ended.
QList<mail::MailOutcome> sendInBackground(const QList<OutgoingMail>& mails, const mail::SmtpServer& server);
