#include "mail/MailSending.h"

#include "lang/dilmetni.h"
#include "platform/mail/MailAddress.h"
#include "platform/mail/MailProgram.h"
#include "platform/mail/SmtpSender.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

namespace {

QString attachmentOf(const MailRequest& request)
{
    return request.attachment.trimmed().isEmpty() ? QString() : request.attachment;
}

// Why a person cannot be written to, before anything is sent; empty when the person can.
QString unreachable(const MailPerson& person)
{
    if (!person.found)
        return dilmetni(QStringLiteral("msgepostakisiyok"));
    if (person.address.isEmpty())
        return dilmetni(QStringLiteral("msgepostaadresyok"));
    if (!mail::isSendableAddress(person.address))
        return dilmetni(QStringLiteral("msgepostaadresgecersiz"));
    return {};
}

QString outcomeText(const mail::MailOutcome& outcome)
{
    if (outcome.kind == mail::MailOutcome::Refused)
        return dilmetni(QStringLiteral("msgepostareddedildi")) + QStringLiteral(" (") + outcome.detail +
               QStringLiteral(")");
    return outcome.detail;
}

bool isLoginRefusal(const mail::MailOutcome& outcome)
{
    return outcome.kind == mail::MailOutcome::Failed &&
           (outcome.detail.contains(QStringLiteral("(535)")) || outcome.detail.contains(QStringLiteral("Login denied")));
}

} // namespace

int MailReport::sentCount() const
{
    int count = 0;
    for (const MailReportLine& line : lines)
        count += line.failure.isEmpty() ? 1 : 0;
    return count;
}

int MailReport::failedCount() const
{
    return static_cast<int>(lines.size()) - sentCount();
}

MailReport İsmeGönder(const MailRequest& request, const MailServerSetup& server)
{
    MailReport report;
    if (!mail::isSendableSubject(request.subject)) {
        report.stopped = true;
        report.stopReason = dilmetni(QStringLiteral("msgepostakonugecersiz"));
        return report;
    }
    for (const MailPerson& person : readMailPersons(request.chosen)) {
        MailReportLine line{person.name, person.address, unreachable(person)};
        if (line.failure.isEmpty()) {
            const mail::MailMessage message{server.sender,
                                            {person.address},
                                            {},
                                            request.subject,
                                            personalText(person, request.body, request.choices.greeting),
                                            attachmentOf(request)};
            const mail::MailOutcome outcome = mail::sendBySmtp(server.server, message);
            if (!outcome.sent())
                line.failure = outcomeText(outcome);
            if (isLoginRefusal(outcome))
                forgetMailPassword();
        }
        report.lines.append(line);
    }
    return report;
}

MailReport toplugönder(const MailRequest& request)
{
    MailReport report;
    mail::MailMessage message;
    message.subject = request.subject;
    message.body = request.body;
    message.attachment = attachmentOf(request);
    QList<MailReportLine> reached;
    for (const MailPerson& person : readMailPersons(request.chosen)) {
        MailReportLine line{person.name, person.address, unreachable(person)};
        if (line.failure.isEmpty()) {
            (request.choices.blindCopies ? message.bcc : message.to).append(person.address);
            reached.append(line);
        } else {
            report.lines.append(line);
        }
    }
    if (reached.isEmpty())
        return report;
    const mail::MailOutcome outcome = mail::handToMailProgram(message);
    for (MailReportLine& line : reached) {
        if (!outcome.sent())
            line.failure = outcomeText(outcome);
        report.lines.append(line);
    }
    return report;
}

MailReport sendWizardMail(const MailRequest& request)
{
    MailReport report;
    if (request.choices.toAll) {
        report = toplugönder(request);
    } else if (const auto server = mailServerForSending()) {
        report = İsmeGönder(request, *server);
    } else {
        report.stopped = true;
    }
    SetKayıtlarıyaz(request.choices);
    const bool handedOverWhole = request.choices.toAll && report.failedCount() == 0;
    const bool cancelled = report.stopped && report.stopReason.isEmpty();
    if (!handedOverWhole && !cancelled)
        ui::MsgBox(mailReportText(report, request.choices),
                   report.failedCount() > 0 || report.stopped ? ui::vbExclamation : ui::vbInformation,
                   mainWindowCaption());
    return report;
}

QString mailReportText(const MailReport& report, const MailChoices& choices)
{
    if (report.stopped)
        return report.stopReason;
    QStringList text;
    const QString sentKey = choices.toAll ? QStringLiteral("msgepostaprogramina") : QStringLiteral("msgepostagonderildi");
    text << dilmetni(sentKey) + QStringLiteral(" %1").arg(report.sentCount());
    for (const MailReportLine& line : report.lines)
        if (line.failure.isEmpty())
            text << QStringLiteral("  ") + line.name + QStringLiteral(" <") + line.address + u'>';
    if (report.failedCount() > 0) {
        text << QString() << dilmetni(QStringLiteral("msgepostagonderilemedi")) + QStringLiteral(" %1").arg(report.failedCount());
        for (const MailReportLine& line : report.lines)
            if (!line.failure.isEmpty())
                text << QStringLiteral("  ") + line.name +
                            (line.address.isEmpty() ? QString() : QStringLiteral(" <") + line.address + u'>') +
                            QStringLiteral(": ") + line.failure;
    }
    return text.join(QStringLiteral("\r\n"));
}
