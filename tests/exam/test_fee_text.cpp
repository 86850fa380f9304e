// The fee as typed and as stored: a decimal comma or point reads as the user meant under
// Turkish and English regional settings alike, and the stored form never outgrows the field.

#include "ExamFixture.h"
#include "recordkit/FeeText.h"
#include "exam/FrmExam.h"
#include "platform/runtime/RegionalSettings.h"
#include "recordkit/FeeText.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// One typed fee with the text expected back. The same typed text can appear under both settings
// with different results: "12.5" is stored as "12,50" in Turkish and "12.50" in English.
struct FeeCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    bool turkish;
    QString typed;
    QString stored;
};

// GoogleTest finds this by argument lookup and prints the case's name on failure; without it the
// struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const FeeCase& c)
{
    return out << c.name;
}

class FeeText : public ::testing::TestWithParam<FeeCase> {};

TEST_P(FeeText, IsWrittenWithTwoDecimals)
{
    const FeeCase& c = GetParam();
    // Set before the call because feeText takes no settings argument; each case sets its own, so
    // none depends on the one run before.
    basic::setRegionalSettings(c.turkish ? basic::RegionalSettings::turkish()
                                         : basic::RegionalSettings::englishUS());
    // The limit is 20 characters. The 20-digit case would need 23 with its decimals, so it is
    // expected back as typed, as are texts that don't read as an amount.
    EXPECT_EQ(feeText(c.typed, 20), c.stored);
}

// A lone foreign separator before three digits groups thousands ("1.250" gives 1250,00 in
// Turkish), unless a zero leads ("0.500" gives 0,50). The setting's own decimal sign stays decimal
// even before three digits: "10,125" rounds to 10,13.
INSTANTIATE_TEST_SUITE_P(
    Fees, FeeText,
    ::testing::Values(
        FeeCase{"TurkishWholeNumber", true, QStringLiteral("150"), QStringLiteral("150,00")},
        FeeCase{"TurkishComma", true, QStringLiteral("12,5"), QStringLiteral("12,50")},
        FeeCase{"TurkishPoint", true, QStringLiteral("12.5"), QStringLiteral("12,50")},
        FeeCase{"TurkishThousandsPoint", true, QStringLiteral("1.250"), QStringLiteral("1250,00")},
        FeeCase{"TurkishGroupedWithDecimals", true, QStringLiteral("1.250,75"), QStringLiteral("1250,75")},
        FeeCase{"TurkishLeadingZero", true, QStringLiteral("0.500"), QStringLiteral("0,50")},
        FeeCase{"TurkishForeignOrder", true, QStringLiteral("1,250.75"), QStringLiteral("1,250.75")},
        FeeCase{"TurkishRounded", true, QStringLiteral("10,125"), QStringLiteral("10,13")},
        FeeCase{"EnglishPoint", false, QStringLiteral("12.5"), QStringLiteral("12.50")},
        FeeCase{"EnglishComma", false, QStringLiteral("12,5"), QStringLiteral("12.50")},
        FeeCase{"EnglishThousandsComma", false, QStringLiteral("1,250"), QStringLiteral("1250.00")},
        FeeCase{"EnglishGroupedWithDecimals", false, QStringLiteral("1,250.75"), QStringLiteral("1250.75")},
        FeeCase{"EnglishLeadingZero", false, QStringLiteral("0,005"), QStringLiteral("0.01")},
        FeeCase{"BlanksAround", true, QStringLiteral(" 40 "), QStringLiteral("40,00")},
        FeeCase{"Negative", true, QStringLiteral("-5"), QStringLiteral("-5,00")},
        FeeCase{"Letters", true, QStringLiteral("free"), QStringLiteral("free")},
        FeeCase{"Empty", true, QString(), QString()},
        FeeCase{"TwoDecimalPoints", true, QStringLiteral("1,2,3,4"), QStringLiteral("1,2,3,4")},
        FeeCase{"TwoSeparators", true, QStringLiteral("12,5.3"), QStringLiteral("12,5.3")},
        FeeCase{"TurkishGroupedThousands", true, QStringLiteral("1.250.000"), QStringLiteral("1250000,00")},
        FeeCase{"TooLongForTheField", true, QStringLiteral("12345678901234567890"),
                QStringLiteral("12345678901234567890")}),
    [](const ::testing::TestParamInfo<FeeCase>& info) { return std::string(info.param.name); });

TEST(FeeBox, LeavingTheFeeBoxWritesItWithTwoDecimals)
{
    examtest::loadMain(QStringLiteral("Gül Ak"), QStringLiteral("1980"));
    FrmExam& exam = examtest::openExam(QStringLiteral("Gül Ak"));
    exam.lucret_Click();
    // isHidden reads the box's own state; isVisible would also depend on the window being shown.
    EXPECT_FALSE(exam.txtücret->isHidden());
    examtest::typeInto(exam.txtücret, QStringLiteral("12.5"));
    // The text is compared only after the box is left, the step under test.
    examtest::leave(exam.txtücret);
    EXPECT_EQ(exam.txtücret->text(), QStringLiteral("12,50"));
    // The same click handler toggles: the first call showed the box, this one hides it.
    exam.lucret_Click();
    EXPECT_TRUE(exam.txtücret->isHidden());
}

} // namespace
