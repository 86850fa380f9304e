#include "platform/mail/MailProgram.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>

namespace mail {

namespace {

// How long the hand-over may take to tell of a failure. xdg-email normally returns at once
// after the desktop has the message; where it runs the mail program itself, the program keeps
// running after this wait.
constexpr int settleMs = 5000;

// The hand-overs still running; never freed at exit, so a mail program that stays open is not
// stopped when the clinic program ends.
QList<QProcess*>& running()
{
    static auto* list = new QList<QProcess*>;
    return *list;
}

QString failureText(QProcess& process)
{
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    QString text = QStringLiteral("xdg-email ended with code %1").arg(process.exitCode());
    if (!said.isEmpty())
        text += QStringLiteral(": ") + said;
    return text;
}

} // namespace

QStringList mailProgramArguments(const MailMessage& message)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        arguments << QStringLiteral("--subject") << message.subject;
    // xdg-email writes each line feed as the CR LF of a mail line, so the text goes with line
    // feeds alone.
    QString body = message.body;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    if (!message.attachment.trimmed().isEmpty())
        arguments << QStringLiteral("--attach") << QFileInfo(message.attachment).absoluteFilePath();
    for (const QString& address : message.bcc)
        arguments << QStringLiteral("--bcc") << address;
    arguments << message.to;
    return arguments;
}

MailOutcome handToMailProgram(const MailMessage& message)
{
    if (MailOutcome check = checkMessage(message, false); !check.sent())
        return check;
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-email"));
    process->setArguments(mailProgramArguments(message));
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        const QString why = process->errorString();
        delete process;
        return {MailOutcome::Failed, QStringLiteral("xdg-email could not be started: ") + why, MailFault::NoMailProgram};
    }
    if (process->waitForFinished(settleMs)) {
        const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        // xdg-email ends with 3 when the desktop has no mail program for it to run.
        const MailFault fault = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 3
                                    ? MailFault::NoMailProgram
                                    : MailFault::MailProgram;
        MailOutcome outcome = ok ? MailOutcome{} : MailOutcome{MailOutcome::Failed, failureText(*process), fault};
        delete process;
        return outcome;
    }
    running().append(process);
    QObject::connect(process, &QProcess::finished, process, [process] {
        running().removeOne(process);
        process->deleteLater();
    });
    return {};
}

} // namespace mail
