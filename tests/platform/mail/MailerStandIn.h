#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A stand-in mail program for the real xdg-email: while the object lives, MAILER names a script
// made here that writes the mailto address xdg-email hands it into a file, as a mail program
// would take it. xdg-email reads MAILER before any desktop's own handler.
class MailerStandIn {
public:
    MailerStandIn();
    ~MailerStandIn();
    MailerStandIn(const MailerStandIn&) = delete;
    MailerStandIn& operator=(const MailerStandIn&) = delete;

    // The mailto address the stand-in got; an invalid address when it was not run.
    QUrl recordedAddress() const;
    bool wasRun() const;
    void forget();
    // Makes the mail program fail with the exit code 1 from now on, after a line on its
    // error output.
    void failFromNow();
    // From now on `xdg-email` is a stand-in, first on the PATH, that answers as xdg-email does
    // on a system without any mail program: a line of complaint for each program it looked
    // for on its error output and the exit code 3.
    void noMailProgramFromNow();
    QString folder() const { return folder_.path(); }

private:
    QString writeScript(const QString& name, const QByteArray& text);
    QTemporaryDir folder_;
    QString recorded_;
    QByteArray savedMailer_;
    QByteArray savedPath_;
};
