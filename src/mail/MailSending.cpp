#include "mail/MailSending.h"

#include "lang/dilmetni.h"
#include "mail/BackgroundSending.h"
#include "platform/mail/MailAddress.h"
#include "platform/mail/MailProgram.h"
#include "platform/mail/SmtpSender.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

#include <QHash>
#include <algorithm>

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

// The language key of each fault the mail system reports.
QString faultKey(mail::MailFault fault)
{
    using mail::MailFault;
    switch (fault) {
    case MailFault::SenderAddress:
        return QStringLiteral("msgepostagonderengecersiz");
    case MailFault::RecipientAddress:
        return QStringLiteral("msgepostaadresgecersiz");
    case MailFault::NoRecipient:
        return QStringLiteral("msgepostaaliciyok");
    case MailFault::Subject:
        return QStringLiteral("msgepostakonugecersiz");
    case MailFault::Attachment:
        return QStringLiteral("msgepostaekokunamadi");
    case MailFault::ServerSetting:
        return QStringLiteral("msgepostasunucuayari");
    case MailFault::Connection:
        return QStringLiteral("msgepostabaglanamadi");
    case MailFault::Timeout:
        return QStringLiteral("msgepostazamanasimi");
    case MailFault::Security:
        return QStringLiteral("msgepostasifrelemeyok");
    case MailFault::Login:
        return QStringLiteral("msgepostagirisreddedildi");
    case MailFault::RecipientRefused:
        return QStringLiteral("msgepostaalicireddedildi");
    case MailFault::MessageRefused:
        return QStringLiteral("msgepostailetireddedildi");
    case MailFault::Cancelled:
        return QStringLiteral("msgepostadurduruldu");
    case MailFault::NoMailProgram:
        return QStringLiteral("msgepostaprogramiyok");
    case MailFault::MailProgram:
        return QStringLiteral("msgepostaprogramihata");
    case MailFault::None:
    case MailFault::Other:
        break;
    }
    return QStringLiteral("msgepostareddedildi");
}

// A failure in the user's language, followed by the words of a server that refused something;
// the mail system's own account, reply codes included, goes to the log only.
QString outcomeText(const mail::MailOutcome& outcome)
{
    if (!outcome.detail.isEmpty())
        qInfo("e-mail not sent: %s", qUtf8Printable(outcome.detail));
    QString text = dilmetni(faultKey(outcome.fault));
    if (!outcome.serverWords.isEmpty())
        text += QStringLiteral(" (%1)").arg(outcome.serverWords);
    return text;
}

// At most this many persons are named in a report, and at most this many reasons given a line
// of their own, so that the report of a large mailing fits the screen whatever its count (a
// server that names the refused address in its words gives each person a reason of their
// own); the rest of each reason are counted, and the reasons beyond the last line together.
constexpr qsizetype namedPersonsAtMost = 24;
constexpr qsizetype reasonLinesAtMost = 12;

// A person as the report names them: the name and, when there is one, the address, any line
// break in it shown as a blank.
QString personText(const MailReportLine& line)
{
    if (line.address.isEmpty())
        return line.name;
    QString address = line.address;
    for (QChar& c : address)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return line.name + QStringLiteral(" <") + address.simplified() + u'>';
}

// The persons not written to, one line for each reason in the order first met, the persons of a
// reason joined, so a large mailing that failed alike gives a short report. The reasons are
// gathered through a table, so the report takes time in step with the mailing's size.
QStringList failureLines(const MailReport& report)
{
    QHash<QString, qsizetype> reasonAt;
    // Each reason's lines of the report, in the order the reasons were first met.
    QList<QList<qsizetype>> persons;
    for (qsizetype i = 0; i < report.lines.size(); ++i) {
        const QString& failure = report.lines[i].failure;
        if (failure.isEmpty())
            continue;
        auto at = reasonAt.constFind(failure);
        if (at == reasonAt.constEnd()) {
            at = reasonAt.insert(failure, persons.size());
            persons.append(QList<qsizetype>());
        }
        persons[*at].append(i);
    }
    QStringList lines;
    qsizetype namesLeft = namedPersonsAtMost;
    const qsizetype ownLines = persons.size() <= reasonLinesAtMost ? persons.size() : reasonLinesAtMost - 1;
    for (qsizetype i = 0; i < ownLines; ++i) {
        const QList<qsizetype>& of = persons[i];
        // Every reason given a line names at least one of its persons.
        const qsizetype named = std::min(of.size(), std::max<qsizetype>(namesLeft, 1));
        namesLeft -= named;
        QStringList names;
        for (qsizetype n = 0; n < named; ++n)
            names << personText(report.lines[of[n]]);
        QString line = QStringLiteral("  ") + report.lines[of.first()].failure + QStringLiteral(": ") +
                       names.join(QStringLiteral(", "));
        if (named < of.size())
            line += u' ' + dilmetni(QStringLiteral("msgepostadahakisi")).arg(of.size() - named);
        lines << line;
    }
    if (ownLines < persons.size()) {
        qsizetype others = 0;
        for (qsizetype i = ownLines; i < persons.size(); ++i)
            others += persons[i].size();
        lines << QStringLiteral("  ") +
                     dilmetni(QStringLiteral("msgepostadahasebep")).arg(others).arg(persons.size() - ownLines);
    }
    return lines;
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
    // The registry is read here, on the window thread; only the messages go to the worker.
    QList<OutgoingMail> outgoing;
    QList<qsizetype> lineOfMail;
    for (const MailPerson& person : readMailPersons(request.chosen)) {
        MailReportLine line{person.name, person.address, unreachable(person)};
        if (line.failure.isEmpty()) {
            outgoing.append({person.name,
                             {server.sender,
                              {person.address},
                              {},
                              request.subject,
                              personalText(person, request.body, request.choices.greeting),
                              attachmentOf(request)}});
            lineOfMail.append(report.lines.size());
        }
        report.lines.append(line);
    }
    const QList<mail::MailOutcome> outcomes = sendInBackground(outgoing, server.server);
    bool loginRefused = false;
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].sent())
            report.lines[lineOfMail[i]].failure = outcomeText(outcomes[i]);
        loginRefused = loginRefused || outcomes[i].fault == mail::MailFault::Login;
    }
    if (loginRefused)
        forgetMailPassword();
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
    if (!outcome.sent()) {
        // One hand-over failed, not each recipient: it is told once, in words.
        report.stopped = true;
        report.stopReason = outcomeText(outcome);
        return report;
    }
    report.lines.append(reached);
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
    const bool handedOverWhole = request.choices.toAll && !report.stopped && report.failedCount() == 0;
    const bool cancelled = report.stopped && report.stopReason.isEmpty();
    if (!handedOverWhole && !cancelled)
        ui::MsgBox(mailReportText(report, request.choices),
                   report.failedCount() > 0 || report.stopped ? ui::vbExclamation : ui::vbInformation,
                   mainWindowCaption());
    return report;
}

QString mailReportText(const MailReport& report, const MailChoices& choices)
{
    QStringList text;
    if (report.stopped) {
        // Those who could not be written to even before the stop are still named.
        text << report.stopReason;
    } else {
        const QString sentKey =
            choices.toAll ? QStringLiteral("msgepostaprogramina") : QStringLiteral("msgepostagonderildi");
        // The persons written to are counted, not named: the report names those who need the
        // user's attention.
        text << dilmetni(sentKey) + QStringLiteral(" %1").arg(report.sentCount());
    }
    if (report.failedCount() > 0)
        text << QString() << dilmetni(QStringLiteral("msgepostagonderilemedi")) + QStringLiteral(" %1").arg(report.failedCount())
             << failureLines(report);
    return text.join(QStringLiteral("\r\n"));
}
