#pragma once

#include "platform/mail/SmtpSender.h"

#include <QString>
#include <optional>

// The clinic's mail server for messages sent one per person: host, port, encryption, login
// and the clinic's own sender address are kept in the settings (section "Main"). The password
// is never written anywhere: it is asked once per run of the program and kept in memory only,
// and asked again after the server refused it.

struct MailServerSetup {
    mail::SmtpServer server; // with the password of this run
    QString sender;          // the From address
};

// What the settings hold, without asking; nothing when the server or the sender is not set up
// or not usable. The password is the one given earlier in this run (may be empty).
std::optional<MailServerSetup> storedMailServer();

// The server for sending: the stored one, or else asked for (server name, port, whether to
// encrypt, login name, sender address) and stored; then the password when a login is set and
// none was given in this run. Nothing when the user cancels or gives a value that cannot be
// used (which is said in a message box).
std::optional<MailServerSetup> mailServerForSending();

// Forgets the password of this run, so that the next sending asks for it again.
void forgetMailPassword();
