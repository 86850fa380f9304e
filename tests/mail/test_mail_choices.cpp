#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "mail/MailChoices.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>

namespace {

class MailChoicesRecord : public ::testing::Test {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

bool same(const MailChoices& a, const MailChoices& b)
{
    return a.onePerPerson == b.onePerPerson && a.greeting == b.greeting && a.toAll == b.toAll &&
           a.blindCopies == b.blindCopies;
}

} // namespace

TEST_F(MailChoicesRecord, WithoutARecordOfItsOwnTheWizardStartsWithOneMessagePerPerson)
{
    EXPECT_TRUE(same(Setkayitlarioku(), MailChoices{}));

    // The prescription layout wizard keeps its own layout in the same record.
    readSettingRecord(mailSettingRecord);
    ayartamponu.formadi = QStringLiteral("frmwizarddrug");
    ayartamponu.i3 = 1;
    ayartamponu.i4 = -1;
    writeSettingRecord(mailSettingRecord);
    EXPECT_TRUE(same(Setkayitlarioku(), MailChoices{}));
}

TEST_F(MailChoicesRecord, TheFourChoicesAreStoredAndReadBack)
{
    const MailChoices cases[] = {
        {true, false, false, false},
        {true, true, false, false},
        {false, false, true, false},
        {false, false, true, true},
        {false, true, true, true}, // a greeting ticked earlier stays ticked, though hidden
    };
    for (const MailChoices& choices : cases) {
        SetKayıtlarıyaz(choices);
        EXPECT_TRUE(same(Setkayitlarioku(), choices))
            << choices.onePerPerson << choices.greeting << choices.toAll << choices.blindCopies;
    }
}

TEST_F(MailChoicesRecord, TheRecordHoldsTheWindowsNameAndItsFieldsAndKeepsTheRestOfTheBuffer)
{
    readSettingRecord(mailSettingRecord);
    ayartamponu.i14 = 7;
    ayartamponu.s1 = QStringLiteral("Arial");
    SetKayıtlarıyaz({false, true, true, true});
    ayartamponu = ayarkaydi{};
    readSettingRecord(mailSettingRecord);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("frmwizardmail"));
    EXPECT_EQ(ayartamponu.i2, 0);
    EXPECT_EQ(ayartamponu.i3, 1);
    EXPECT_EQ(ayartamponu.i4, -1);
    EXPECT_EQ(ayartamponu.i5, 1);
    EXPECT_EQ(ayartamponu.i14, 7);
    EXPECT_EQ(ayartamponu.s1.trimmed(), QStringLiteral("Arial"));
}
