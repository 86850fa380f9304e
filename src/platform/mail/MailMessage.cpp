/*
 * Checks a composed message before it is handed on, and stops at the first fault. The tests run
 * from sender to recipients, subject and attachment, so a message with several faults reports just
 * the earliest. The outcome carries a fault code and an English text.
 */
#include "platform/mail/MailMessage.h"

#include "platform/mail/MailAddress.h"

#include <QFileInfo>

namespace mail {

namespace {

MailOutcome refused(MailFault fault, const QString& why)
{
    return {MailOutcome::Refused, why, fault};
}

} // namespace

MailOutcome checkMessage(const MailMessage& message, bool senderNeeded)
{
    if (senderNeeded && !isSendableAddress(message.from))
        return refused(MailFault::SenderAddress, QStringLiteral("sender address \"%1\" is not a plain address").arg(message.from));
    if (message.to.isEmpty() && message.bcc.isEmpty())
        return refused(MailFault::NoRecipient, QStringLiteral("no recipient"));
    // One bad address refuses the whole message; it is not dropped to let the rest go.
    for (const QStringList* list : {&message.to, &message.bcc})
        for (const QString& address : *list)
            if (!isSendableAddress(address))
                return refused(MailFault::RecipientAddress, QStringLiteral("recipient address \"%1\" is not a plain address").arg(address));
    if (!isSendableSubject(message.subject))
        return refused(MailFault::Subject, QStringLiteral("the subject holds a line break"));
    if (!message.attachment.isEmpty()) {
        const QFileInfo file(message.attachment);
        if (!file.isFile() || !file.isReadable())
            return refused(MailFault::Attachment, QStringLiteral("attachment \"%1\" is not a readable file").arg(message.attachment));
    }
    // A default outcome has kind Sent, which here means no fault was found, not that anything was
    // mailed.
    return {};
}

} // namespace mail
