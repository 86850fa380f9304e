// A new card typed as a clinic's staff type it, with the keys alone: the name, the birth date,
// the personal page down its columns with Tab, the address page's form of address, four address
// lines, e-mail and telephone with Tab, then F3. The stored row holds every value in its field,
// and no dial button was pressed on the way.

#include "CardTestSupport.h"
#include "platform/clock/Clock.h"
#include "support/services/LanguageChoice.h"
#include "support/services/Typing.h"
#include "support/windows/KeyboardWalk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace mainwindowtest;

namespace {

// Types the text into the box that has the focus, then presses Tab.
void typeAndTab(const QString& text)
{
    if (!text.isEmpty())
        servicestest::typeText(QApplication::focusWidget(), text);
    windowtest::pressKey(Qt::Key_Tab);
}

class CardKeyboard : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        servicestest::useLanguage(QString::fromLatin1(GetParam()));
        main = &startMainWindow();
        windowtest::showActive(*main);
    }

    // The card's page of the tab strip chosen as a click on its tab does, the focus then given
    // to its first box as a click in it gives it.
    void openPage(int page, QWidget* firstBox)
    {
        main->TabStrip1->setCurrentIndex(page);
        QApplication::processEvents();
        QTest::mouseClick(firstBox, Qt::LeftButton);
        firstBox->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    FrmMain* main = nullptr;
};

TEST_P(CardKeyboard, TypedWithTabAndSavedWithF3EveryValueIsStoredInItsField)
{
    ASSERT_EQ(windowtest::focusedControlName(*main), QStringLiteral("Txtİsim"));
    typeAndTab(QStringLiteral("Derya Kaya"));
    typeAndTab(QStringLiteral("12.05.1980"));
    // The personal page: down the left column (blood group left as it is, place of birth,
    // profession), then the right one (mother's and father's names, the ID number).
    openPage(0, main->ComKanGrubu);
    typeAndTab({});
    typeAndTab(QStringLiteral("Ankara"));
    typeAndTab(QStringLiteral("Öğretmen"));
    typeAndTab(QStringLiteral("Ayşe"));
    typeAndTab(QStringLiteral("Ali"));
    servicestest::typeText(QApplication::focusWidget(), QStringLiteral("12345678901"));
    EXPECT_EQ(windowtest::focusedControlName(*main), QStringLiteral("TxtKimlikNo"));
    // The address page: the form of address, four lines, then the e-mail and the telephone.
    openPage(1, main->ComHitap);
    typeAndTab(QStringLiteral("Sayın"));
    typeAndTab(QStringLiteral("Atatürk Caddesi 5"));
    typeAndTab(QStringLiteral("Kat 3 Daire 7"));
    typeAndTab(QStringLiteral("Satır üç"));
    typeAndTab(QStringLiteral("Kadıköy İstanbul"));
    typeAndTab(QStringLiteral("derya@example.org"));
    servicestest::typeText(QApplication::focusWidget(), QStringLiteral("0216 555 12 12"));
    EXPECT_EQ(windowtest::focusedControlName(*main), QStringLiteral("TxtTelefon1"));
    windowtest::pressKey(Qt::Key_F3);

    const QString name = QStringLiteral("Derya Kaya");
    EXPECT_EQ(storedField(name, "Place Of Birth"), QStringLiteral("Ankara"));
    EXPECT_EQ(storedField(name, "Profession"), QStringLiteral("Öğretmen"));
    EXPECT_EQ(storedField(name, "Mothers Name"), QStringLiteral("Ayşe"));
    EXPECT_EQ(storedField(name, "Fathers Name"), QStringLiteral("Ali"));
    EXPECT_EQ(storedField(name, "ID Number"), QStringLiteral("12345678901"));
    EXPECT_EQ(storedField(name, "Adressing"), QStringLiteral("Sayın"));
    EXPECT_EQ(storedField(name, "Address1"), QStringLiteral("Atatürk Caddesi 5"));
    EXPECT_EQ(storedField(name, "Address2"), QStringLiteral("Kat 3 Daire 7"));
    EXPECT_EQ(storedField(name, "Address3"), QStringLiteral("Satır üç"));
    EXPECT_EQ(storedField(name, "Address4"), QStringLiteral("Kadıköy İstanbul"));
    EXPECT_EQ(storedField(name, "email"), QStringLiteral("derya@example.org"));
    EXPECT_EQ(storedField(name, "Telephone1"), QStringLiteral("0216 555 12 12"));
    EXPECT_EQ(storedField(name, "Telephone2"), QString());
    EXPECT_EQ(storedField(name, "Mobil"), QString());
    // A dial button pressed would have shown the dialer, a modal window no test answered.
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
}

// The address page reached from the strip with the keys alone (Shift+Tab onto the strip, Right,
// Tab into the page), then every telephone typed with blanks inside it, Tab after each: a blank
// typed on a dial button would press it; the dial buttons come after the page's boxes.
TEST_P(CardKeyboard, EveryTelephoneTypedWithBlanksIsStoredAndNoDialButtonIsPressed)
{
    typeAndTab(QStringLiteral("Derya Kaya"));
    typeAndTab(QStringLiteral("12.05.1980"));
    openPage(0, main->ComKanGrubu);
    windowtest::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(windowtest::focusedControlName(*main), QStringLiteral("TabStrip1"));
    windowtest::pressKey(Qt::Key_Right);
    EXPECT_EQ(main->TabStrip1->currentIndex(), 1);
    // The page shows; the focus stays on the strip until Tab takes it into the page.
    EXPECT_EQ(windowtest::focusedControlName(*main), QStringLiteral("TabStrip1"));
    windowtest::pressKey(Qt::Key_Tab);
    EXPECT_EQ(windowtest::focusedControlName(*main), QStringLiteral("ComHitap"));
    typeAndTab(QStringLiteral("Sayın"));
    typeAndTab(QStringLiteral("Atatürk Caddesi 5"));
    typeAndTab({});
    typeAndTab({});
    typeAndTab({});
    typeAndTab(QStringLiteral("derya@example.org"));
    typeAndTab(QStringLiteral("0216 444 22 11"));
    typeAndTab(QStringLiteral("0216 555 12 12"));
    typeAndTab(QStringLiteral("0532 111 22 33"));
    servicestest::typeText(QApplication::focusWidget(), QStringLiteral("0216 444 22 12"));
    EXPECT_EQ(windowtest::focusedControlName(*main), QStringLiteral("TxtFax"));
    windowtest::pressKey(Qt::Key_F3);

    const QString name = QStringLiteral("Derya Kaya");
    EXPECT_EQ(storedField(name, "Adressing"), QStringLiteral("Sayın"));
    EXPECT_EQ(storedField(name, "Address1"), QStringLiteral("Atatürk Caddesi 5"));
    EXPECT_EQ(storedField(name, "email"), QStringLiteral("derya@example.org"));
    EXPECT_EQ(storedField(name, "Telephone1"), QStringLiteral("0216 444 22 11"));
    EXPECT_EQ(storedField(name, "Telephone2"), QStringLiteral("0216 555 12 12"));
    EXPECT_EQ(storedField(name, "Mobil"), QStringLiteral("0532 111 22 33"));
    EXPECT_EQ(storedField(name, "Fax"), QStringLiteral("0216 444 22 12"));
    // A dial button pressed would have shown the dialer, a modal window no test answered.
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CardKeyboard, testing::Values("tr", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "tr" ? "Turkish" : "English";
                         });

} // namespace
