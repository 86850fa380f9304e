// The calculator by its keys and by the keyboard, the percent key pressed again in a row
// included.

#include "accounts/frmcalc.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Presses the keys written as one text: digits, ".", "+", "-", "X", "/", "=", "%", "C" (C)
// and "E" (CE), each as its button's click.
QString pressed(frmcalc& calc, const char* keys)
{
    // Keys act strictly in order up to the terminating zero. A character without a button branch
    // goes to operatorKey as text, so "=" is handled like an operator.
    for (const char* key = keys; *key; ++key) {
        const char k = *key;
        if (k >= '0' && k <= '9')
            calc.Number[std::size_t(k - '0')]->click();
        else if (k == '.')
            calc.Decimal->click();
        else if (k == '%')
            calc.Percent->click();
        else if (k == 'C')
            calc.Cancel->click();
        else if (k == 'E')
            calc.CancelEntry->click();
        else
            calc.operatorKey(QString(QChar::fromLatin1(k)));
    }
    return calc.Readout->text();
}

struct KeysCase {
    const char* keys;
    const char* shown;
};

// Empty, since TEST_P needs only a suite class that carries the parameter type.
class Calculator : public ::testing::TestWithParam<KeysCase> {};

TEST_P(Calculator, ShowsWhatTheKeysCompute)
{
    frmcalc& calc = ui::Windows::get<frmcalc>();
    EXPECT_EQ(pressed(calc, GetParam().keys), QString::fromUtf8(GetParam().shown)) << GetParam().keys;
    // Unloading makes the next case start on a new calculator with no pending operand.
    ui::unload(&calc);
}

// Operators work from left to right: 12+3X2 is 15 × 2 = 30. CE drops only the 5 in "12+5E3=",
// leaving 12 + 3. After an operator, percent turns 10 into 0.1 and "=" then gives 200 × 0.1 = 20,
// not 220.
INSTANTIATE_TEST_SUITE_P(Keys, Calculator,
                         ::testing::Values(KeysCase{"00", "0."}, KeysCase{"05", "5."}, KeysCase{"-53", "-53."},
                                           KeysCase{"-.5", "-0.5"}, KeysCase{"12+3=", "15"},
                                           KeysCase{"12+3X2=", "30"}, KeysCase{"1.5X2=", "3"},
                                           KeysCase{"12+5E3=", "15"}, KeysCase{"200+10%=", "20"},
                                           // The percent key pressed again changes nothing.
                                           KeysCase{"200+10%%=", "20"}, KeysCase{"200+10%%%", "0.1"},
                                           KeysCase{"50%%%", "0.5"}, KeysCase{"12+3C", "0."}));

TEST(CalculatorKeys, DivisionByZeroIsRefusedAndTheFirstOperandStays)
{
    frmcalc& calc = ui::Windows::get<frmcalc>();
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, u"Can't divide by zero"_s);
        EXPECT_EQ(box.title, u"Calculator"_s);
        return ui::vbOK;
    });
    // The answer above must already wait, because "=" opens the box. Afterwards the readout is
    // back at 7.
    EXPECT_EQ(pressed(calc, "7/0="), u"7."_s);
    ui::unload(&calc);
}

TEST(CalculatorKeys, TheKeyboardTypesDigitsPointsAndOperators)
{
    frmcalc& calc = ui::Windows::get<frmcalc>();
    // On the keyboard a comma serves as the decimal point and "*" as the X key: 1.5 × 2 = 3.
    QTest::keyClicks(calc.Text1, u"1,5*2="_s);
    EXPECT_EQ(calc.Readout->text(), u"3"_s);
    QTest::keyClicks(calc.Text1, u"12"_s);
    // Backspace deletes nothing: 12, Backspace and 3 give 123.
    QTest::keyClick(calc.Text1, Qt::Key_Backspace);
    QTest::keyClicks(calc.Text1, u"3"_s);
    EXPECT_EQ(calc.Readout->text(), u"123."_s);
    ui::unload(&calc);
}

TEST(CalculatorKeys, NumbersAreReadUpToTheirFirstNonNumber)
{
    EXPECT_EQ(calculatorNumber(u"12."_s), 12.0);
    // Text without a digit reads as 0.
    EXPECT_EQ(calculatorNumber(u"-"_s), 0.0);
    // The exponent belongs to the number; reading stops at the x.
    EXPECT_EQ(calculatorNumber(u"1E+20x"_s), 1e20);
    // The sum is 0.30000000000000004 as a double, so the text has to be rounded to show 0.3.
    EXPECT_EQ(calculatorText(0.1 + 0.2), u"0.3"_s);
}

} // namespace
