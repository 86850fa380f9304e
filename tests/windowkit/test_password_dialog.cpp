// The password dialog as a user meets it: the caller asks for a key, the user types into the
// entry and presses OK (or Enter, or Esc), answers the message boxes, and the caller reads
// the result; the settings store then holds the protected form or what it held before.

#include "core/ProgramVariables.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/PasswordHash.h"
#include "support/services/LanguageChoice.h"
#include "support/services/Typing.h"
#include "windowkit/frmpass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString key = QStringLiteral("namepass");

QString stored()
{
    return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key,
                                QStringLiteral("<none>"));
}

void store(const QString& value)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key, value);
}

// Types into the entry (replacing what it holds) and presses OK.
void typeAndOk(frmpass& dialog, const QString& text)
{
    dialog.txtsifre->clear();
    servicestest::typeText(dialog.txtsifre, text);
    QTest::mouseClick(dialog.ButTamam, Qt::LeftButton);
}

// A message box that must show `text` with `icon`; answered with OK.
void expectMessage(const QString& text, int icon)
{
    ui::testing::answerMessageBox([text, icon](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.icon(), icon);
        return int(ui::vbOK);
    });
}

class PasswordDialog : public ::testing::Test {
protected:
    void SetUp() override { servicestest::useLanguage(QStringLiteral("en")); }

    // Shows the dialog for the key through the caller protocol; `act` works in it.
    int ask(std::function<void(frmpass&)> act, bool changeAllowed = true)
    {
        ui::testing::answerModal<frmpass>(std::move(act));
        return askPassword(mainsettings::namePassword, changeAllowed);
    }
};

TEST_F(PasswordDialog, ANewPasswordIsTypedTwiceAndStoredProtected)
{
    const int result = ask([](frmpass& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Password"));
        EXPECT_EQ(dialog.LŞifbilgi->text(), QStringLiteral("Yeni şifre giriniz."));
        EXPECT_FALSE(dialog.ButŞifreDeğiştir->isEnabled());
        expectMessage(QStringLiteral("Şifrenizi yeniden giriniz."), ui::vbInformation);
        typeAndOk(dialog, QStringLiteral("kilit9"));
        // Repeat step: the dialog stays open with an empty entry.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.txtsifre->text().isEmpty());
        EXPECT_EQ(dialog.LŞifbilgi->text(), QStringLiteral("Şifrenizi yeniden giriniz."));
        typeAndOk(dialog, QStringLiteral("kilit9"));
    });

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(isProtectedPassword(stored()));
    EXPECT_FALSE(stored().contains(QStringLiteral("kilit9")));
    EXPECT_TRUE(passwordMatches(QStringLiteral("kilit9"), stored()));
}

TEST_F(PasswordDialog, ASecondEntryThatDiffersIsRefusedAndNothingIsStored)
{
    const int result = ask([](frmpass& dialog) {
        expectMessage(QStringLiteral("Şifrenizi yeniden giriniz."), ui::vbInformation);
        typeAndOk(dialog, QStringLiteral("birinci"));
        expectMessage(QStringLiteral("Wrong Password!"), ui::vbCritical);
        typeAndOk(dialog, QStringLiteral("ikinci"));
        EXPECT_FALSE(dialog.isVisible());
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(stored(), QStringLiteral("<none>"));
}

TEST_F(PasswordDialog, AStoredPasswordIsConfirmedOnlyWhenTypedExactly)
{
    store(protectPassword(QStringLiteral("Doğru1")));
    const QString before = stored();
    for (const char* wrong : {"doğru1", "Doğru1 ", " Doğru1", "Doğru"}) {
        const int result = ask([wrong](frmpass& dialog) {
            EXPECT_EQ(dialog.LŞifbilgi->text(), QStringLiteral("Şifrenizi giriniz."));
            EXPECT_TRUE(dialog.ButŞifreDeğiştir->isEnabled());
            expectMessage(QStringLiteral("Wrong Password!"), ui::vbCritical);
            typeAndOk(dialog, QString::fromUtf8(wrong));
        });
        EXPECT_EQ(result, 0) << wrong;
        EXPECT_EQ(stored(), before) << "a refused password writes nothing";
    }

    const int result = ask([](frmpass& dialog) { typeAndOk(dialog, QStringLiteral("Doğru1")); });
    EXPECT_EQ(result, 1);
    EXPECT_NE(stored(), before) << "each confirmation writes a fresh salt";
    EXPECT_TRUE(passwordMatches(QStringLiteral("Doğru1"), stored()));
}

TEST_F(PasswordDialog, APasswordStoredAsTypedIsAcceptedOnceAndThenProtected)
{
    store(QStringLiteral("eski"));
    const int result = ask([](frmpass& dialog) { typeAndOk(dialog, QStringLiteral("eski")); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(isProtectedPassword(stored()));
    EXPECT_TRUE(passwordMatches(QStringLiteral("eski"), stored()));
}

TEST_F(PasswordDialog, AnEmptyEntryClosesUnconfirmedWhateverIsStored)
{
    for (const QString& value : {QString(), protectPassword(QStringLiteral("abc"))}) {
        store(value);
        const int result = ask([](frmpass& dialog) { QTest::mouseClick(dialog.ButTamam, Qt::LeftButton); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(stored(), value);
    }
}

TEST_F(PasswordDialog, EscapeActsAsOk)
{
    const int result = ask([](frmpass& dialog) {
        expectMessage(QStringLiteral("Şifrenizi yeniden giriniz."), ui::vbInformation);
        QTest::keyClicks(dialog.txtsifre, QStringLiteral("esc123"));
        QTest::keyClick(dialog.txtsifre, Qt::Key_Escape);
        QTest::keyClicks(dialog.txtsifre, QStringLiteral("esc123"));
        QTest::keyClick(dialog.txtsifre, Qt::Key_Escape);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(passwordMatches(QStringLiteral("esc123"), stored()));
}

TEST_F(PasswordDialog, TheCloseBoxConfirmsNothing)
{
    store(protectPassword(QStringLiteral("abc")));
    const QString before = stored();
    const int result = ask([](frmpass& dialog) {
        QTest::keyClicks(dialog.txtsifre, QStringLiteral("abc"));
        dialog.close();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stored(), before);
}

TEST_F(PasswordDialog, TheEntryTakesTenCharactersAtMostAndMasksThem)
{
    ask([](frmpass& dialog) {
        QTest::keyClicks(dialog.txtsifre, QStringLiteral("12345678901"));
        EXPECT_EQ(dialog.txtsifre->text(), QStringLiteral("1234567890"));
        EXPECT_EQ(dialog.txtsifre->echoMode(), QLineEdit::Password);
        dialog.close();
    });
}

TEST_F(PasswordDialog, AChangeAsksTheCurrentPasswordThenTakesANewOneTwice)
{
    store(protectPassword(QStringLiteral("eski1")));
    const int result = ask([](frmpass& dialog) {
        ui::testing::answerInputBox([](const ui::InputBoxRequest& box) -> std::optional<QString> {
            EXPECT_EQ(box.prompt, QStringLiteral("Eski şifrenizi giriniz"));
            EXPECT_TRUE(box.masked);
            return QStringLiteral("eski1");
        });
        QTest::mouseClick(dialog.ButŞifreDeğiştir, Qt::LeftButton);
        EXPECT_FALSE(dialog.ButŞifreDeğiştir->isEnabled());
        EXPECT_EQ(dialog.LŞifbilgi->text(), QStringLiteral("Yeni şifre giriniz."));
        expectMessage(QStringLiteral("Şifrenizi yeniden giriniz."), ui::vbInformation);
        typeAndOk(dialog, QStringLiteral("yeni2"));
        typeAndOk(dialog, QStringLiteral("yeni2"));
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(passwordMatches(QStringLiteral("yeni2"), stored()));
    EXPECT_FALSE(passwordMatches(QStringLiteral("eski1"), stored()));
}

TEST_F(PasswordDialog, AWrongCurrentPasswordLeavesTheDialogAsItWas)
{
    store(protectPassword(QStringLiteral("eski1")));
    const int result = ask([](frmpass& dialog) {
        ui::testing::answerInputBox(QStringLiteral("yanlis"));
        expectMessage(QStringLiteral("Wrong Password!"), ui::vbCritical);
        QTest::mouseClick(dialog.ButŞifreDeğiştir, Qt::LeftButton);
        ui::testing::cancelInputBox();
        expectMessage(QStringLiteral("Wrong Password!"), ui::vbCritical);
        QTest::mouseClick(dialog.ButŞifreDeğiştir, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.ButŞifreDeğiştir->isEnabled());
        EXPECT_EQ(dialog.LŞifbilgi->text(), QStringLiteral("Şifrenizi giriniz."));
        typeAndOk(dialog, QStringLiteral("eski1"));
    });
    EXPECT_EQ(result, 1);
}

TEST_F(PasswordDialog, AnAbandonedChangeKeepsTheOldPassword)
{
    store(protectPassword(QStringLiteral("eski1")));
    const QString before = stored();
    const int result = ask([](frmpass& dialog) {
        ui::testing::answerInputBox(QStringLiteral("eski1"));
        QTest::mouseClick(dialog.ButŞifreDeğiştir, Qt::LeftButton);
        QTest::mouseClick(dialog.ButTamam, Qt::LeftButton); // empty entry: closes
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stored(), before);
}

TEST_F(PasswordDialog, TheCallerCanHideTheChangeButton)
{
    store(protectPassword(QStringLiteral("abc")));
    ask(
        [](frmpass& dialog) {
            EXPECT_TRUE(dialog.ButŞifreDeğiştir->isHidden());
            dialog.close();
        },
        false);
}

TEST_F(PasswordDialog, TurkishTextsAndTheResultStartsAtZero)
{
    servicestest::useLanguage(QStringLiteral("tr"));
    sifreonayi = 1;
    ask([](frmpass& dialog) {
        EXPECT_EQ(sifreonayi, 0) << "loading the dialog clears the result";
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Şifre"));
        EXPECT_EQ(dialog.ButTamam->text(), QStringLiteral("Tamam"));
        EXPECT_EQ(dialog.ButŞifreDeğiştir->text(), QStringLiteral("Şifre Değiştir"));
        dialog.close();
    });
    EXPECT_EQ(sifreonayi, 0);
}

} // namespace
