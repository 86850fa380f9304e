// New persons typed on the card as fast as staff type them, with the find list's lookups
// running on their timer as shipped: the list that a lookup on the first letters filled never
// puts a stored person's name in place of the one typed; the same name typed in another
// letter case (Turkish rules) is still taken as the registry spells it.

#include "CardTestSupport.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/KeyboardWalk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace mainwindowtest;

namespace {

constexpr int keyPause = 20; // ms between two keys

// Types the text key by key into the focused control, `keyPause` after each key, the event loop
// (and the card's lookup timer with it) running meanwhile.
void typeSlowly(const QString& text)
{
    servicestest::typeIntoFocus(text, keyPause);
}

void pressSlowly(int key)
{
    windowtest::pressKey(key);
    QTest::qWait(keyPause);
}

// The birth date of the person's stored card row; a null date when there is none.
QDate storedBirth(const QString& name)
{
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    if (rsIDCard.NoMatch())
        return {};
    return rsIDCard.Fields(QStringLiteral("Date of Birth")).toDate();
}

class CardNameTyping : public testing::Test {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        servicestest::useLanguage(QStringLiteral("tr"));
        main = &startMainWindow();
        for (const QString& name : stored)
            servicestest::addPerson(name, {{"Year of Birth", "1970"}});
        windowtest::showActive(*main);
    }

    // F2, the name, Tab, the birth date, Tab, the sex, F3: a new card typed by the keys alone.
    void typeNewPerson(const QString& name, const QString& birth)
    {
        pressSlowly(Qt::Key_F2);
        typeSlowly(name);
        pressSlowly(Qt::Key_Tab);
        typeSlowly(birth);
        pressSlowly(Qt::Key_Tab);
        typeSlowly(QStringLiteral("E"));
        pressSlowly(Qt::Key_F3);
    }

    const QStringList stored{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Mehmet Kara"),
                             QStringLiteral("İsmail Ergün"), QStringLiteral("Işıl Akgün")};
    FrmMain* main = nullptr;
};

// Forty new names, each of the length of a stored one and sharing all but its last letter with
// it (and its first two letters with no other), typed one after another: a lookup that runs
// while a name is typed finds that one stored name alone. Every new person is stored under the
// name typed, with what was typed after it.
TEST_F(CardNameTyping, FortyPersonsTypedFastAreEachStoredUnderTheNameTyped)
{
    const QStringList firstNames = QStringLiteral("Ahmet Belgin Cemal Çiğdem Deniz Emre Fatma Gökhan Hakan "
                                                  "İlker Jale Kemal Leyla Murat Nazan Orhan Ömer "
                                                  "Pınar Recep Selin Şule Tarık Ufuk Ümit Volkan Yusuf Zehra "
                                                  "Arda Banu Canan Dilek Elif Ferhat Gül Hülya "
                                                  "Işık Kader Lale Melek Nuri")
                                       .split(u' ');
    ASSERT_EQ(firstNames.size(), 40);
    QStringList typed;
    for (const QString& first : firstNames) {
        servicestest::addPerson(first + QStringLiteral(" Yılmazer"), {{"Year of Birth", "1970"}});
        typed << first + QStringLiteral(" Yılmazel");
    }
    for (int i = 0; i < typed.size(); ++i)
        typeNewPerson(typed.at(i), QStringLiteral("%1.03.1980").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));

    for (int i = 0; i < typed.size(); ++i) {
        const QString& name = typed.at(i);
        EXPECT_EQ(storedBirth(name), QDate(1980, 3, i % 28 + 1)) << name.toStdString();
        EXPECT_EQ(storedField(name, "Sex"), QStringLiteral("1")) << name.toStdString();
        // No stored person took the new one's card, and no name with "*" was made.
        EXPECT_EQ(storedField(firstNames.at(i) + QStringLiteral(" Yılmazer"), "Year of Birth"),
                  QStringLiteral("1970"));
        EXPECT_EQ(storedField(name + u'*', "Name"), QStringLiteral("<no row>")) << name.toStdString();
    }
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);
}

// The first letters, a pause in which the list's lookup shows the one stored name that begins
// with them, then the rest of another name of the same length and Tab at once: the box keeps
// the name typed and no "recorded already" question opens.
TEST_F(CardNameTyping, AListFilledOnTheFirstLettersLeavesTheNameTyped)
{
    pressSlowly(Qt::Key_F2);
    typeSlowly(QStringLiteral("Ayşe Yıl"));
    QTest::qWait(1600);
    ASSERT_EQ(main->Lstdat->count(), 1);
    ASSERT_EQ(main->Lstdat->item(0)->text(), QStringLiteral("Ayşe Yılmaz"));
    typeSlowly(QStringLiteral("dız"));
    pressSlowly(Qt::Key_Tab);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Yıldız"));
    typeSlowly(QStringLiteral("01.03.1980"));
    pressSlowly(Qt::Key_Tab);
    pressSlowly(Qt::Key_F3);
    EXPECT_EQ(storedBirth(QStringLiteral("Ayşe Yıldız")), QDate(1980, 3, 1));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Year of Birth"), QStringLiteral("1970"));
}

// The same name in another letter case, typed whole: it is the stored person's, spelt as the
// registry spells it, under the Turkish rules (ı with I, i with İ); a name that differs in the
// dot of an i alone keeps its spelling.
TEST_F(CardNameTyping, TheSameNameInAnotherCaseIsTakenAsStored)
{
    const struct {
        const char* typed;
        const char* shown;
        bool taken;
    } cases[] = {
        {"ışıl akgün", "Işıl Akgün", true},
        {"İSMAİL ERGÜN", "İsmail Ergün", true},
        {"ismail ergün", "İsmail Ergün", true},
        // The person index holds these as the stored names (it compares dotted and dotless i
        // alike): the question comes, for the name as typed.
        {"Işil Akgün", "Işil Akgün", true},
        {"Ismail Ergün", "Ismail Ergün", true},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        // A fresh card, whatever the case before left on it.
        main->Yeni();
        // The stored person is asked about, and the user keeps the new card with "*".
        if (c.taken)
            answerMessage(QString::fromUtf8(c.shown) + dilmetni(QStringLiteral("msgisimtekrari")), ui::vbYes);
        typeSlowly(typed);
        pressSlowly(Qt::Key_Tab);
        EXPECT_EQ(main->Txtİsim->text(),
                  QString::fromUtf8(c.shown) + (c.taken ? QStringLiteral("*") : QString()))
            << c.typed;
        EXPECT_EQ(ui::testing::pendingAnswers(), 0) << c.typed;
    }
}

} // namespace

namespace {

// A new name typed whole that is the start of one stored name alone ("Mehmet Kar" of "Mehmet
// Kara"): the list a lookup shows offers the stored name, but the card keeps the name typed, no
// "recorded already" question opens, and the new person is stored under it beside the stored one.
TEST_F(CardNameTyping, ANameThatBeginsAStoredNameIsStoredAsTyped)
{
    servicestest::addPerson(QStringLiteral("Selin Yılmazer"), {{"Year of Birth", "1970"}});
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Mehmet Kar", "Mehmet Kara"},
        {"İsmail Ergü", "İsmail Ergün"},
        {"ışıl akgü", "Işıl Akgün"},
        {"Selin Yılmaz", "Selin Yılmazer"},
    };
    int day = 1;
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString stored = QString::fromUtf8(c.stored);
        typeNewPerson(typed, QStringLiteral("%1.03.1980").arg(day, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(storedBirth(typed), QDate(1980, 3, day)) << c.typed << ": stored under the name typed";
        EXPECT_EQ(storedField(stored, "Year of Birth"), QStringLiteral("1970"))
            << c.stored << " kept as it was";
        EXPECT_EQ(storedField(stored + u'*', "Name"), QStringLiteral("<no row>")) << c.typed;
        EXPECT_EQ(ui::testing::pendingAnswers(), 0) << c.typed;
        ++day;
    }
}

} // namespace
