#pragma once

#include "platform/mail/MailMessage.h"

#include <QStringList>

// Handing a message to the user's own mail program, which shows it for the user to send or
// cancel: the desktop's `xdg-email`, given its arguments as a list (never through a shell).
namespace mail {

// The arguments `xdg-email` gets for `message`: "--utf8", the subject, the body and the
// attachment when they are not empty, each blind copy after "--bcc", then the recipients.
QStringList mailProgramArguments(const MailMessage& message);

// Checks the message (no sender needed: the mail program adds the user's own) and starts
// `xdg-email`. Sent means the desktop took the message; Failed when `xdg-email` is missing,
// or ends with an error within a few seconds (no mail program set up). A mail program that
// stays open is left running.
MailOutcome handToMailProgram(const MailMessage& message);

} // namespace mail
