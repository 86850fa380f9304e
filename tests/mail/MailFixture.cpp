#include "MailFixture.h"

#include "core/MainSettings.h"
#include "support/services/ServicesFixture.h"

void MailFixture::SetUp()
{
    servicestest::openDatabases();
    forgetMailPassword();
    ASSERT_TRUE(server_.running()) << server_.failure().toStdString();
}

void MailFixture::addMailPerson(const QString& name, const QString& salutation, const QString& email)
{
    auto value = [](const QString& text) { return text.isNull() ? dao::Value() : dao::Value(text); };
    servicestest::addPerson(name, {{"Adressing", value(salutation)}, {"email", value(email)}});
}

void MailFixture::storeTestServer()
{
    storeMailServer(server_.port());
}

void MailFixture::storeMailServer(int port)
{
    saveMainSetting(mainsettings::mailServer, QStringLiteral("127.0.0.1"));
    saveMainSetting(mainsettings::mailPort, port);
    saveMainSetting(mainsettings::mailSecurity, QStringLiteral("none"));
    saveMainSetting(mainsettings::mailSender, QStringLiteral("klinik@example.com"));
}

MailRequest MailFixture::request(const QStringList& chosen, MailChoices choices)
{
    return {choices, chosen, QStringLiteral("Kontrol randevusu"), QStringLiteral("Belge metni\nİkinci satır"), QString()};
}

MailServerSetup MailFixture::testServer() const
{
    MailServerSetup setup;
    setup.server.host = QStringLiteral("127.0.0.1");
    setup.server.port = server_.port();
    setup.server.security = mail::SmtpServer::Plain;
    setup.server.timeoutSeconds = 20;
    setup.sender = QStringLiteral("klinik@example.com");
    return setup;
}
