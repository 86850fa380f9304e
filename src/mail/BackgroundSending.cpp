#include "mail/BackgroundSending.h"

#include "lang/dilmetni.h"
#include "windowkit/MainWindowLink.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

mail::MailOutcome cancelledOutcome()
{
    return {mail::MailOutcome::Failed, QStringLiteral("cancelled"), mail::MailFault::Cancelled};
}

QString progressText(const QString& name)
{
    return dilmetni(QStringLiteral("msgepostagonderiliyor")) + u' ' + name;
}

} // namespace

QList<mail::MailOutcome> sendInBackground(const QList<OutgoingMail>& mails, const mail::SmtpServer& server)
{
    QList<mail::MailOutcome> outcomes(mails.size(), cancelledOutcome());
    if (mails.isEmpty())
        return outcomes;

    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr)
        owner = mainWindow();
    QProgressDialog progress(progressText(mails.first().name), dilmetni(QStringLiteral("iptal")), 0,
                             int(mails.size()), owner);
    progress.setObjectName(QStringLiteral("mailProgress"));
    progress.setWindowTitle(mainWindowCaption());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);

    // The flag Cancel sets; libcurl looks at it while an exchange runs.
    std::atomic_bool cancelled{false};
    // Cancel, the close box and Escape all stop the sending.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&cancelled] { cancelled = true; });
    QObject::connect(&progress, &QDialog::rejected, &progress, [&cancelled] { cancelled = true; });

    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (qsizetype i = 0; i < mails.size() && !cancelled; ++i) {
            // The progress window follows on the window thread; a call still queued when the
            // window has gone is dropped with it.
            QMetaObject::invokeMethod(&progress, [&progress, i, name = mails[i].name] {
                progress.setLabelText(progressText(name));
                progress.setValue(int(i));
            });
            outcomes[i] = mail::sendBySmtp(server, mails[i].message, &cancelled);
        }
    }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    progress.show();
    // A worker already ended has its end queued, which ends the wait at once.
    waiting.exec();
    worker->wait();
    progress.setValue(int(mails.size()));
    return outcomes;
}
