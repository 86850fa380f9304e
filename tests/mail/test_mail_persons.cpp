#include "MailFixture.h"

#include "mail/MailPersons.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

class MailPersons : public ::testing::Test {
protected:
    void SetUp() override
    {
        servicestest::openDatabases();
        MailFixture::addMailPerson(QStringLiteral("Ayşe Öztürk"), QStringLiteral("Sayın"), QStringLiteral("  ayse@example.com "));
        MailFixture::addMailPerson(QStringLiteral("Mehmet Yılmaz**"), QStringLiteral("Bay"), QStringLiteral("mehmet@example.com"));
        MailFixture::addMailPerson(QStringLiteral("Çağla Şen"), QString(), QStringLiteral("cagla@example.com"));
        MailFixture::addMailPerson(QStringLiteral("İlker Ünal"), QStringLiteral("   "), QString());
    }
};

} // namespace

TEST_F(MailPersons, EachChosenNameIsReadFromTheRegistryInOrder)
{
    const auto persons = readMailPersons({QStringLiteral("Mehmet Yılmaz**"), QStringLiteral("Yok Kişi"),
                                          QStringLiteral("Ayşe Öztürk"), QStringLiteral("İlker Ünal")});
    ASSERT_EQ(persons.size(), 4);
    EXPECT_TRUE(persons[0].found);
    EXPECT_EQ(persons[0].address, QStringLiteral("mehmet@example.com"));
    EXPECT_FALSE(persons[1].found);
    EXPECT_EQ(persons[1].name, QStringLiteral("Yok Kişi"));
    EXPECT_EQ(persons[2].address, QStringLiteral("ayse@example.com")) << "blanks trimmed";
    EXPECT_EQ(persons[2].salutation, QStringLiteral("Sayın"));
    EXPECT_TRUE(persons[3].found);
    EXPECT_TRUE(persons[3].address.isEmpty());
}

TEST_F(MailPersons, TheGreetingLineCarriesThePersonsOwnSalutationAndName)
{
    const auto persons = readMailPersons({QStringLiteral("Ayşe Öztürk"), QStringLiteral("Çağla Şen"),
                                          QStringLiteral("Mehmet Yılmaz**"), QStringLiteral("İlker Ünal")});
    const QString expected[] = {
        QStringLiteral("Sayın Ayşe Öztürk,\r\n"),
        QStringLiteral("Çağla Şen,\r\n"), // after a person with a salutation: the name alone
        QStringLiteral("Bay Mehmet Yılmaz,\r\n"),
        QStringLiteral("İlker Ünal,\r\n"), // a salutation of blanks is none
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(greetingLine(persons[i]), expected[i]);
    EXPECT_EQ(personalText(persons[0], QStringLiteral("Metin"), true), QStringLiteral("Sayın Ayşe Öztürk,\r\nMetin"));
    EXPECT_EQ(personalText(persons[0], QStringLiteral("Metin"), false), QStringLiteral("Metin"));
}

TEST_F(MailPersons, TheLineOfRecipientsShowsTheAddressesThatWillBeWrittenTo)
{
    const QStringList chosen{QStringLiteral("İlker Ünal"), QStringLiteral("Ayşe Öztürk"), QStringLiteral("Yok Kişi"),
                             QStringLiteral("Mehmet Yılmaz**"), QStringLiteral("İlker Ünal")};
    const auto persons = readMailPersons(chosen);
    EXPECT_EQ(Kimeyaz(persons, MailChoices{}), QStringLiteral("ayse@example.com & mehmet@example.com"));
    EXPECT_EQ(Kimeyaz(persons, MailChoices{false, false, true, true}), QStringLiteral("ayse@example.com; mehmet@example.com"));
    EXPECT_TRUE(Kimeyaz({}, MailChoices{}).isEmpty());
}
