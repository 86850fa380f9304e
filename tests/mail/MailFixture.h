#pragma once

#include "../platform/mail/SmtpTestServer.h"

#include "mail/MailSending.h"

#include <gtest/gtest.h>

#include <QString>

// Persons of the registry to write to, and the mail server of the test stored as the clinic's.
class MailFixture : public ::testing::Test {
public:
    // Adds a person with a salutation and an e-mail field (a null text stores no value).
    static void addMailPerson(const QString& name, const QString& salutation, const QString& email);
    // Stores a server on 127.0.0.1 at the port as the clinic's mail server, without a login.
    static void storeMailServer(int port);

protected:
    void SetUp() override;
    // Stores the test server as the clinic's mail server, without a login.
    void storeTestServer();
    // The request for the chosen names with the document text "Belge metni".
    static MailRequest request(const QStringList& chosen, MailChoices choices = {});
    // The test server as the sending gets it.
    MailServerSetup testServer() const;

    SmtpTestServer server_;
};
