#pragma once

#include "mail/MailChoices.h"
#include "mail/MailPersons.h"
#include "mail/MailServerSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// The e-mail wizard's sending: one message per chosen person by SMTP, without a dialog, or one
// message to all handed to the user's mail program. A person who cannot be written to (no
// longer in the registry, no address, an address that is no plain address, a recipient the
// server refuses) is passed over and reported; the others still get their message.

// What the wizard hands over at Send.
struct MailRequest {
    MailChoices choices;
    QStringList chosen; // `LstSeçili`, first to last
    QString subject;    // `txtkonu`
    QString body;       // the plain text of the editor's document
    QString attachment; // `txtekle`; attached only when not empty after trimming
};

// One person's outcome.
struct MailReportLine {
    QString name;
    QString address;
    QString failure; // empty when the message went out (or was handed to the mail program);
                     // else why not, in the user's language
};

// What was sent and what failed, for the report the user gets.
struct MailReport {
    QList<MailReportLine> lines;
    bool stopped = false; // nothing was sent: the server setup was cancelled or refused, or the
                          // mail program could not take the message
    QString stopReason;   // why, in the user's language; empty when the user cancelled
    int sentCount() const;
    int failedCount() const;
};

// `İsmeGönder`: one message per person, through `server`, in the order of the chosen list;
// the registry is read first, then the messages go out off the window thread under the
// progress window, whose Cancel leaves the persons not yet written to reported as such.
MailReport İsmeGönder(const MailRequest& request, const MailServerSetup& server);

// `toplugönder`: one message with every reachable person as a recipient (or a blind copy),
// the body alone, handed to the mail program; persons without a usable address are reported.
// A hand-over that fails stops the report with its one reason in words.
MailReport toplugönder(const MailRequest& request);

// The click of `Butgönder` after the window has gathered the request: asks for the mail
// server when one message per person needs it and it is not set up, sends, stores the choices
// (record 6) whatever the outcome, and tells the user what was sent and what failed.
MailReport sendWizardMail(const MailRequest& request);

// The report as the user reads it: how many were written to, then the persons not written to
// under each reason, joined, with at most a few dozen named and the rest of a reason counted,
// so that a large mailing gives a box that fits the screen.
QString mailReportText(const MailReport& report, const MailChoices& choices);
