/*
 * Turns the mail settings into a setup ready for sending and asks the user for whatever is
 * lacking. `mailServerForSending` starts from `storedMailServer`, falls back to the questions of
 * `askMailServer`, and adds the password last. The password sits in one static shared by these
 * functions, so it lasts until the program ends or `forgetMailPassword` clears it. A stored and a
 * typed setup must pass the same two checks, `isUsableServer` and `isSendableAddress`, before a
 * caller gets it.
 */
#include "mail/MailServerSettings.h"

#include "core/MainSettings.h"
#include "lang/dilmetni.h"
#include "platform/mail/MailAddress.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

namespace {

// The password of this run; never stored.
QString& sessionPassword()
{
    static QString password;
    return password;
}

// The comparison is exact, so "TLS" is not "tls". Empty or unknown text gives StartTls, which
// means a damaged setting never selects Plain.
mail::SmtpServer::Security securityFromText(const QString& text)
{
    if (text == u"tls")
        return mail::SmtpServer::Tls;
    if (text == u"none")
        return mail::SmtpServer::Plain;
    return mail::SmtpServer::StartTls;
}

// These words must stay the ones `securityFromText` reads, since one it does not know would come
// back as StartTls. The switch has no default, so a compiler can warn about an enumerator added
// later.
QString securityText(mail::SmtpServer::Security security)
{
    switch (security) {
    case mail::SmtpServer::Tls:
        return QStringLiteral("tls");
    case mail::SmtpServer::Plain:
        return QStringLiteral("none");
    case mail::SmtpServer::StartTls:
        break;
    }
    return QStringLiteral("starttls");
}

bool usable(const MailServerSetup& setup)
{
    return mail::isUsableServer(setup.server) && mail::isSendableAddress(setup.sender);
}

void refuse(const QString& value)
{
    ui::MsgBox(dilmetni(QStringLiteral("msgepostaayargecersiz")) + QStringLiteral("\r\n") + value,
               ui::vbExclamation, mainWindowCaption());
}

// One value typed by the user; nothing on Cancel or an empty answer where one is needed.
std::optional<QString> ask(const char* key, const QString& current, bool needed)
{
    const QString answer =
        ui::InputBox(dilmetni(QString::fromUtf8(key)), mainWindowCaption(), current).trimmed();
    // The answer is already trimmed here, so spaces alone count as empty.
    if (needed && answer.isEmpty())
        return std::nullopt;
    return answer;
}

// Asks for the whole setup, each value offered as it is stored; stores it when usable.
std::optional<MailServerSetup> askMailServer()
{
    // Nothing is written until the answers have passed both checks, so giving up halfway leaves
    // the stored setup as it was.
    MailServerSetup setup;
    const auto host = ask("inpepostasunucu", mainSetting(mainsettings::mailServer), true);
    if (!host)
        return std::nullopt;
    setup.server.host = *host;
    const auto port = ask("inpepostaport", mainSetting(mainsettings::mailPort), true);
    if (!port)
        return std::nullopt;
    // Text that is no number becomes port 0 and goes on to `isUsableServer`; the refusal shows the
    // port as it was typed.
    bool number = false;
    setup.server.port = port->toInt(&number);
    if (!number)
        setup.server.port = 0;
    const int encrypt = ui::MsgBox(dilmetni(QStringLiteral("msgepostasifreli")),
                                   ui::vbYesNoCancel + ui::vbQuestion, mainWindowCaption());
    if (encrypt == ui::vbCancel)
        return std::nullopt;
    // The port decides the kind of encryption: Yes with 465 gives Tls, Yes with 587 gives
    // StartTls, and No gives Plain even with 465.
    setup.server.security = encrypt == ui::vbNo             ? mail::SmtpServer::Plain
                            : setup.server.port == 465      ? mail::SmtpServer::Tls
                                                            : mail::SmtpServer::StartTls;
    const auto user = ask("inpepostakullanici", mainSetting(mainsettings::mailUser), false);
    if (!user)
        return std::nullopt;
    setup.server.user = *user;
    const auto sender = ask("inpepostagonderen", mainSetting(mainsettings::mailSender), true);
    if (!sender)
        return std::nullopt;
    setup.sender = *sender;
    if (!mail::isUsableServer(setup.server)) {
        refuse(setup.server.host + QStringLiteral(":") + *port);
        return std::nullopt;
    }
    if (!mail::isSendableAddress(setup.sender)) {
        refuse(setup.sender);
        return std::nullopt;
    }
    saveMainSetting(mainsettings::mailServer, setup.server.host);
    saveMainSetting(mainsettings::mailPort, setup.server.port);
    saveMainSetting(mainsettings::mailSecurity, securityText(setup.server.security));
    saveMainSetting(mainsettings::mailUser, setup.server.user);
    saveMainSetting(mainsettings::mailSender, setup.sender);
    // A password given earlier belonged to the previous server or login, so the new setup must not
    // inherit it.
    forgetMailPassword();
    return setup;
}

} // namespace

std::optional<MailServerSetup> storedMailServer()
{
    MailServerSetup setup;
    setup.server.host = mainSetting(mainsettings::mailServer).trimmed();
    setup.server.port = mainSettingNumber(mainsettings::mailPort);
    setup.server.security = securityFromText(mainSetting(mainsettings::mailSecurity).trimmed());
    setup.server.user = mainSetting(mainsettings::mailUser).trimmed();
    setup.server.password = sessionPassword();
    setup.sender = mainSetting(mainsettings::mailSender).trimmed();
    if (!usable(setup))
        return std::nullopt;
    return setup;
}

std::optional<MailServerSetup> mailServerForSending()
{
    std::optional<MailServerSetup> setup = storedMailServer();
    if (!setup)
        setup = askMailServer();
    if (!setup)
        return std::nullopt;
    if (!setup->server.user.isEmpty() && sessionPassword().isEmpty()) {
        const QString password = ui::InputBox(dilmetni(QStringLiteral("inpepostasifre")) + setup->server.user,
                                              mainWindowCaption(), QString(), true);
        // An empty answer ends this sending and is not kept, so the next one asks again.
        if (password.isEmpty())
            return std::nullopt;
        sessionPassword() = password;
    }
    // The setup was filled before the question above, so the password has to be copied in again.
    setup->server.password = sessionPassword();
    return setup;
}

void forgetMailPassword()
{
    sessionPassword().clear();
}
