/*
 * Redirects the test process's MAILER and PATH to small shell scripts in a temporary folder and
 * reads back what the first of them wrote. The old values are taken before anything is changed and
 * put back on destruction. One recorded file links script and object: its presence means the
 * script ran, its content is the address it got.
 */
#include "MailerStandIn.h"

#include <QFile>

MailerStandIn::MailerStandIn()
    : recorded_(folder_.filePath(QStringLiteral("recorded.txt"))), savedMailer_(qgetenv("MAILER")), savedPath_(qgetenv("PATH"))
{
    const QString script =
        writeScript(QStringLiteral("mailer.sh"), "#!/bin/sh\nprintf '%s' \"$1\" > \"" + recorded_.toUtf8() + "\"\n");
    qputenv("MAILER", script.toUtf8());
}

MailerStandIn::~MailerStandIn()
{
    // A null value means MAILER was not set, so it is removed again and not left behind as empty.
    if (savedMailer_.isNull())
        qunsetenv("MAILER");
    else
        qputenv("MAILER", savedMailer_);
    qputenv("PATH", savedPath_);
}

QString MailerStandIn::writeScript(const QString& name, const QByteArray& text)
{
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QUrl MailerStandIn::recordedAddress() const
{
    QFile file(recorded_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QUrl(QString::fromUtf8(file.readAll()), QUrl::StrictMode);
}

bool MailerStandIn::wasRun() const
{
    return QFile::exists(recorded_);
}

void MailerStandIn::forget()
{
    QFile::remove(recorded_);
}

void MailerStandIn::failFromNow()
{
    qputenv("MAILER",
            writeScript(QStringLiteral("failing.sh"), "#!/bin/sh\necho 'mailer: cannot open display' >&2\nexit 1\n")
                .toUtf8());
}

void MailerStandIn::noMailProgramFromNow()
{
    QByteArray script = "#!/bin/sh\n";
    for (const char* program : {"www-browser", "links2", "elinks", "links", "lynx", "w3m"})
        script += QByteArray("echo \"/usr/bin/xdg-email: 786: ") + program + ": not found\" >&2\n";
    script += "echo \"xdg-email: no method available for opening 'mailto:$*'\" >&2\nexit 3\n";
    writeScript(QStringLiteral("xdg-email"), script);
    // Built from the saved PATH, so a second call does not put the folder there twice.
    qputenv("PATH", folder_.path().toUtf8() + ':' + savedPath_);
}
