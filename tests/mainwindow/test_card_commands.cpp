// The card's command states after each thing the user does to it (load, New, an edit, taking
// the edit back, a name or birth entry the card cannot be saved with), the ask-to-save
// question before New, and the birth box with its age caption and the age box.

#include "CardTestSupport.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "services/BirthEntry.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace servicestest;
using namespace mainwindowtest;

namespace {

// Brings the patient card into a given state by filling its boxes or loading a person, then checks
// which commands are enabled, what New asks and what the birth and age boxes show. Each test
// starts from a fixed clock, a fresh main window with an empty card, and one stored person.
// Handlers such as mnuyeni_Click and TxtDTarihi_LostFocus are called directly, as setting a text
// moves no focus. The answer to a question is queued before the call that asks it.
class PatientCardTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Fixed before the main window starts, because the expected values rest on it: the ages
        // shown, the year worked out from an age, and 2027 being refused as a year still to come.
        basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        main = &startMainWindow();
        // The tests lean on what is stored and what is not: the telephone number enables its
        // button, and the absent note lets an emptied note box count as unchanged.
        addPerson(QStringLiteral("Ayşe Yılmaz"),
                  {{"Year of Birth", "1980"}, {"Sex", "0"}, {"Address1", "Kordon"}, {"Telephone1", "111"}});
    }

    FrmMain* main = nullptr;
};

// One row of the command test: act starts from the empty card and brings it into the state named,
// and the four flags are the commands expected to be enabled then. As act is a plain function
// pointer, its lambdas cannot capture anything.
struct StateCase {
    const char* name;
    void (*act)(FrmMain&);
    bool save, newCard, deletion, examination;
};

// GoogleTest finds this by its name and argument type and prints the case's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already is a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CommandStates : public PatientCardTest, public testing::WithParamInterface<StateCase> {};

TEST_P(CommandStates, FollowTheCard)
{
    const StateCase& c = GetParam();
    c.act(*main);
    EXPECT_EQ(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")), c.save);
    EXPECT_EQ(commandEnabled(*main, QStringLiteral("MnuYeni"), QStringLiteral("New")), c.newCard);
    EXPECT_EQ(commandEnabled(*main, QStringLiteral("MnuSil"), QStringLiteral("Delete")), c.deletion);
    // The reminder entry "Ekle..." is for a stored person, as Delete is: never for an empty card.
    EXPECT_EQ(commandEnabled(*main, QStringLiteral("mnuekle")), c.deletion);
    EXPECT_EQ(commandEnabled(*main, QStringLiteral("mnumuayene1")), c.examination);
    // The examination's toolbar button is read on its own, beside its menu item, and both must
    // agree with the same flag.
    EXPECT_EQ(main->tbToolBar->ButtonEnabled(QStringLiteral("muayene")), c.examination);
}

// A named function because it serves both as a case of its own and as the first step of the cases
// that go on from a loaded card.
void loaded(FrmMain& main)
{
    loadPerson(main, QStringLiteral("Ayşe Yılmaz"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Card, CommandStates, testing::Values(
    StateCase{"AtStart", [](FrmMain&) {}, false, false, false, false},
    StateCase{"Loaded", loaded, false, true, true, true},
    StateCase{"LoadedThenEdited", [](FrmMain& m) {
        loaded(m);
        m.TxtAdres2->setText(QStringLiteral("Alsancak"));
    }, true, true, true, true},
    StateCase{"EditTakenBack", [](FrmMain& m) {
        loaded(m);
        // The person has no note, so clearing the box brings the card back to what is stored. Save
        // must go off again: it depends on a difference from the stored card, not on a box having
        // been touched.
        m.txtnot->setPlainText(QStringLiteral("x"));
        m.txtnot->clear();
    }, false, true, true, true},
    StateCase{"ComboEdited", [](FrmMain& m) {
        loaded(m);
        m.comdogumyeri->setEditText(QStringLiteral("İzmir"));
    }, true, true, true, true},
    StateCase{"NewAfterLoad", [](FrmMain& m) {
        // The loaded card is unchanged, so New asks nothing here, and the states are those of the
        // start again.
        loaded(m);
        m.mnuyeni_Click();
    }, false, false, false, false},
    StateCase{"NewCardNameAndYear", [](FrmMain& m) {
        m.Txtİsim->setText(QStringLiteral("Ali Can"));
        // The earliest year accepted; the next case shows 1800 refused. Delete stays off, for the
        // card can be saved but nobody is stored under it yet.
        m.TxtDTarihi->setText(QStringLiteral("1801"));
    }, true, true, false, true},
    StateCase{"Year1800", [](FrmMain& m) {
        m.Txtİsim->setText(QStringLiteral("Ali Can"));
        m.TxtDTarihi->setText(QStringLiteral("1800"));
    }, false, true, false, false},
    StateCase{"NextYear", [](FrmMain& m) {
        m.Txtİsim->setText(QStringLiteral("Ali Can"));
        // One year past the fixture's clock, which stands in 2026. New stays on in the refused
        // cases, since there is typed text it can clear.
        m.TxtDTarihi->setText(QStringLiteral("2027"));
    }, false, true, false, false},
    StateCase{"NoSuchMonth", [](FrmMain& m) {
        m.Txtİsim->setText(QStringLiteral("Ali Can"));
        m.TxtDTarihi->setText(QStringLiteral("15.13.1980"));
    }, false, true, false, false},
    StateCase{"NameOfBlanks", [](FrmMain& m) {
        // Blanks are enough to turn Save on but not the examination, so the two commands do not
        // share one test of the name.
        m.Txtİsim->setText(QStringLiteral("   "));
        m.TxtDTarihi->setText(QStringLiteral("1980"));
    }, true, true, false, false},
    StateCase{"NoNameButADate", [](FrmMain& m) {
        m.TxtDTarihi->setText(QStringLiteral("12.05.1980"));
    }, false, true, false, false}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PatientCardTest, AHeldRuleSetsTheCommandsOnceAtTheLastRelease)
{
    const auto save = [this] { return commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")); };
    const auto deletion = [this] { return commandEnabled(*main, QStringLiteral("MnuSil"), QStringLiteral("Delete")); };
    // Holds are counted: two of them need two releases. After the first release Save is still off
    // although the card could be saved, and the second one runs the rule for all the changes made
    // meanwhile.
    main->holdCommandRule();
    main->holdCommandRule();
    main->Txtİsim->setText(QStringLiteral("Ali Can"));
    main->TxtDTarihi->setText(QStringLiteral("1980"));
    // Delete goes by this box: with a name in it the card counts as that of a stored person, even
    // though this test stores nobody called Ali Can.
    main->TxtEskiİsim->setText(QStringLiteral("Ali Can"));
    EXPECT_FALSE(save());
    EXPECT_FALSE(deletion());
    main->releaseCommandRule();
    EXPECT_FALSE(save());
    main->releaseCommandRule();
    EXPECT_TRUE(save());
    EXPECT_TRUE(deletion());
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnumuayene1")));
    // Released: every change runs the rule again.
    main->Txtİsim->clear();
    EXPECT_FALSE(save());
}

TEST_F(PatientCardTest, NewAsksAboutAChangedCardAndNoDiscardsIt)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->txtnot->setPlainText(QStringLiteral("alerji"));
    // A changed card of a stored person has a question of its own; a new card that can be saved is
    // asked about with another text, as the next test shows.
    answerMessage(dilmetni(QStringLiteral("msgdegisiklikyapilsinmi")), ui::vbNo);
    main->mnuyeni_Click();
    EXPECT_EQ(main->Txtİsim->text(), QString());
    EXPECT_EQ(main->txtnot->toPlainText(), QString());
    // The field still reads as Null, which storedField writes as "<null>": the discarded note
    // never reached the database.
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Notes"), QStringLiteral("<null>"));
    EXPECT_EQ(main->TabStrip1->currentIndex(), 0);
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnugeri"), QStringLiteral("Geri")));
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnuileri"), QStringLiteral("ileri")));
}

TEST_F(PatientCardTest, NewAsksAboutANewCardAndYesStoresIt)
{
    main->Txtİsim->setText(QStringLiteral("Ali Can"));
    main->TxtDTarihi->setText(QStringLiteral("1970"));
    // Yes stores the card first and blanks it afterwards, so the person is found in the database
    // while the name box is empty.
    answerMessage(dilmetni(QStringLiteral("msgkayityapilsinmi")), ui::vbYes);
    main->mnuyeni_Click();
    EXPECT_EQ(storedField(QStringLiteral("Ali Can"), "Year of Birth"), QStringLiteral("1970"));
    EXPECT_EQ(main->Txtİsim->text(), QString());
}

// Typed text whose card cannot be saved yet (a birth the card cannot read, no name) is not
// cleared by New without asking: No keeps it, Yes clears the card.
TEST_F(PatientCardTest, NewAsksBeforeClearingTextThatCannotBeSavedYet)
{
    // One card for each reason that keeps Save off: a name with a birth that is no date, and a
    // good year without a name.
    const struct {
        const char* name;
        const char* birth;
    } cards[] = {{"Ali Can", "yarın"}, {"", "1970"}};
    for (const auto& card : cards) {
        main->Txtİsim->setText(QString::fromUtf8(card.name));
        main->TxtDTarihi->setText(QString::fromUtf8(card.birth));
        main->txtnot->setPlainText(QStringLiteral("alerji"));
        // Part of the set-up: with Save on, New would ask whether to store the card, and the
        // answer queued below would be for the wrong question.
        ASSERT_FALSE(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")));
        answerMessage(dilmetni(QStringLiteral("msgyazilanlarsilinsinmi")), ui::vbNo);
        main->mnuyeni_Click();
        EXPECT_EQ(main->Txtİsim->text(), QString::fromUtf8(card.name));
        EXPECT_EQ(main->TxtDTarihi->text(), QString::fromUtf8(card.birth));
        EXPECT_EQ(main->txtnot->toPlainText(), QStringLiteral("alerji"));
        // Here Yes is the answer that throws the text away, the reverse of the questions about
        // saving, where No does. It also leaves the card blank for the next pass.
        answerMessage(dilmetni(QStringLiteral("msgyazilanlarsilinsinmi")), ui::vbYes);
        main->mnuyeni_Click();
        EXPECT_EQ(main->Txtİsim->text(), QString());
        EXPECT_EQ(main->txtnot->toPlainText(), QString());
    }
}

TEST_F(PatientCardTest, AnUnchangedCardAsksNothing)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->mnuyeni_Click(); // an unanswered question would fail the test
    EXPECT_EQ(main->Txtİsim->text(), QString());
}

TEST_F(PatientCardTest, ClearingBlanksTheCardAndColoursItPlain)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    // The loaded person has a colour of her own; checking it first proves that the plain colour
    // after the clearing is a change.
    EXPECT_EQ(main->Picture1->palette().color(QPalette::Window), QColor(255, 192, 192));
    EXPECT_TRUE(main->ButPhone1->isEnabled());
    main->alanlaribosalt();
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), 2);
    EXPECT_EQ(main->Picture1->palette().color(QPalette::Window), main->palette().color(QPalette::Window));
    EXPECT_EQ(main->TxtEskiİsim->text(), QString());
    EXPECT_FALSE(main->ButPhone1->isEnabled());
}

// --- The birth box and the age --------------------------------------------------------------

TEST_F(PatientCardTest, LeavingTheBirthBoxShowsTheAge)
{
    // Worked out from the fixture's clock, 17 December 2026: 2026 - 1801 is 225; the short year 60
    // is read as 1960, which gives 66; from 16 November it is one month to 16 December and one day
    // more.
    const struct {
        const char* birth;
        const char* caption;
    } cases[] = {{"1801", "Yaşı :  225"}, {"1.1.60", "Yaşı :  66"}, {"16.11.2026", "Yaşı :  1 Ay 1 Gün"}};
    useLanguage(QStringLiteral("tr"));
    for (const auto& c : cases) {
        main->TxtDTarihi->setText(QString::fromUtf8(c.birth));
        main->TxtDTarihi_LostFocus();
        EXPECT_EQ(main->txtyaşı->text(), QString::fromUtf8(c.caption)) << c.birth;
    }
    EXPECT_TRUE(main->TxtDTarihi->toolTip().isEmpty());
}

// A birth the card cannot store turns Save off, and the age line beside the box says why; the
// box's tip tells what it takes. A birth it can store takes both away.
TEST_F(PatientCardTest, ABirthTheCardCannotReadSaysWhy)
{
    // With a name on the card, the birth alone can be what keeps Save off.
    main->Txtİsim->setText(QStringLiteral("Ali Can"));
    for (const char* language : {"tr", "en"}) {
        useLanguage(QString::fromLatin1(language));
        // A word, a year below the limit, a day February does not have, and a number with too many
        // digits for a year.
        for (const char* birth : {"yarın", "1800", "31.02.1990", "19600"}) {
            main->TxtDTarihi->setText(QString::fromUtf8(birth));
            main->TxtDTarihi_LostFocus();
            EXPECT_FALSE(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save"))) << birth;
            EXPECT_EQ(main->txtyaşı->text(), dilmetni(QStringLiteral("msgdogumokunamadi"))) << birth;
            EXPECT_EQ(main->TxtDTarihi->toolTip(), dilmetni(QStringLiteral("msgdogumbicimi"))) << birth;
        }
    }
    // The loop above ends with English, so this reads the English text. It pins the wording
    // itself, which the comparisons through dilmetni in the loop cannot do.
    EXPECT_EQ(dilmetni(QStringLiteral("msgdogumokunamadi")), QStringLiteral("Not a birth date or year"));
    main->TxtDTarihi->setText(QStringLiteral("15.03.1961"));
    main->TxtDTarihi_LostFocus();
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")));
    EXPECT_TRUE(main->txtyaşı->text().startsWith(dilmetni(QStringLiteral("yasi"))));
    EXPECT_TRUE(main->TxtDTarihi->toolTip().isEmpty());
}

TEST_F(PatientCardTest, AnEmptyBirthBoxOpensTheAgeBoxWhichGivesTheYear)
{
    main->Txtİsim->setText(QStringLiteral("Ali Can"));
    main->TxtDTarihi_LostFocus();
    // isHidden tells whether the box itself was hidden; isVisible would also be false when a
    // window around it is not shown.
    EXPECT_FALSE(main->Txtyaş->isHidden());
    EXPECT_EQ(main->txtyaşı->text(), dilmetni(QStringLiteral("yasi")));

    // The age box takes digits only: a minus sign is not typed at all.
    typeText(main->Txtyaş, QStringLiteral("-4x2"));
    EXPECT_EQ(main->Txtyaş->text(), QStringLiteral("42"));
    main->Txtyaş_LostFocus();
    EXPECT_TRUE(main->Txtyaş->isHidden());
    // The age is turned into a year by the fixture's clock: 2026 - 42 is 1984. A bare year is
    // filled in, with no day or month, and that is enough for Save.
    EXPECT_EQ(main->TxtDTarihi->text(), QStringLiteral("1984"));
    EXPECT_EQ(main->txtyaşı->text(), dilmetni(QStringLiteral("yasi")) + QStringLiteral("  :  42"));
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")));
}

TEST_F(PatientCardTest, LeavingTheAgeBoxEmptyEmptiesTheCaption)
{
    main->TxtDTarihi_LostFocus();
    // With no age typed no year is made up: the birth box stays empty, and the caption that came
    // with the age box goes away with it.
    main->Txtyaş_LostFocus();
    EXPECT_TRUE(main->Txtyaş->isHidden());
    EXPECT_EQ(main->TxtDTarihi->text(), QString());
    EXPECT_EQ(main->txtyaşı->text(), QString());
}

} // namespace
