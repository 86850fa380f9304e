// Saving the card: a new person, a changed one, a name another person has (the "*" rule), a
// change of name with the person's records, and a row the database refuses, which is
// reported and leaves the typed card as it was.

#include "CardTestSupport.h"
#include "core/DatabaseHandles.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/RuntimeError.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace servicestest;
using namespace mainwindowtest;

namespace {

class CardSaving : public testing::Test {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        useLanguage(QStringLiteral("tr"));
        main = &startMainWindow();
        addPerson(QStringLiteral("ALI CAN"), {{"Year of Birth", "1950"}, {"Address1", "Eski adres"}});
        addPerson(
            QStringLiteral("Ayşe Yılmaz"),
            {{"Year of Birth", "1980"}, {"Option1", dao::Value(QDate(2001, 2, 3))}, {"Option4", "dört"}});
    }

    // A new card with a name and a birth entry, as typed.
    void newCard(const QString& name, const QString& birth)
    {
        main->Yeni();
        main->Txtİsim->setText(name);
        main->TxtDTarihi->setText(birth);
    }

    bool saveEnabled() { return commandEnabled(*main, QStringLiteral("mnukaydet"), QStringLiteral("Save")); }

    FrmMain* main = nullptr;
};

TEST_F(CardSaving, ANewPersonIsStoredWithItsFieldsAndTheCardReloaded)
{
    newCard(QStringLiteral("  Zeynep Kara "), QStringLiteral("12.05.1980"));
    main->ComCinsiyet->setCurrentIndex(0);
    main->comdogumyeri->setEditText(QStringLiteral("Ankara"));
    main->ComKurum->setEditText(QStringLiteral("Kurum adı kırk beş karakterden de uzun olabilir"));
    main->TxtMobil->setText(QStringLiteral("0555"));
    EXPECT_TRUE(main->kayityap());

    const QString name = QStringLiteral("Zeynep Kara");
    EXPECT_EQ(main->Txtİsim->text(), name);
    EXPECT_EQ(main->TxtEskiİsim->text(), name);
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    ASSERT_FALSE(rsIDCard.NoMatch());
    EXPECT_EQ(rsIDCard.Fields(QStringLiteral("Date of Birth")).toDate(), QDate(1980, 5, 12));
    EXPECT_TRUE(rsIDCard.Fields(QStringLiteral("Year of Birth")).isNull());
    EXPECT_EQ(storedField(name, "Sex"), QStringLiteral("0"));
    EXPECT_EQ(storedField(name, "Mobil"), QStringLiteral("0555"));
    EXPECT_EQ(storedField(name, "Company"),
              QStringLiteral("Kurum adı kırk beş karakterden de uzun olabilir"));
    // The new typed values join their lists, cut to the list's width.
    rsPlaceOfBirth.Seek(QStringLiteral("="), dao::Value(QStringLiteral("ANKARA")));
    EXPECT_FALSE(rsPlaceOfBirth.NoMatch());
    rsCompany.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Kurum adı kırk beş karakterden")));
    EXPECT_FALSE(rsCompany.NoMatch());
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(commandEnabled(*main, QStringLiteral("MnuSil"), QStringLiteral("Delete")));
}

TEST_F(CardSaving, AChangedPersonKeepsTheFieldsTheCardDoesNotShow)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->TxtAdres1->setText(QStringLiteral("Kordon 5"));
    main->TxtDTarihi->setText(QStringLiteral("1981"));
    ASSERT_TRUE(saveEnabled());
    main->mnukaydet_Click();
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Address1"), QStringLiteral("Kordon 5"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Year of Birth"), QStringLiteral("1981"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Date of Birth"), QStringLiteral("<null>"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Option4"), QStringLiteral("dört"));
    rsIDCard.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Ayşe Yılmaz")));
    EXPECT_EQ(rsIDCard.Fields(QStringLiteral("Option1")).toDate(), QDate(2001, 2, 3));
    EXPECT_FALSE(saveEnabled());
}

// A new card named like a stored person: the question comes before anything is written.
struct TakenCase {
    const char* name;
    std::vector<int> answers; // to the duplicate questions, in order
    const char* cardName;     // on the card afterwards
    const char* storedAs;     // the row written, "" for none
};

void PrintTo(const TakenCase& c, std::ostream* out)
{
    *out << c.name;
}

class TakenName : public CardSaving, public testing::WithParamInterface<TakenCase> {};

TEST_P(TakenName, IsNeverWrittenOver)
{
    const TakenCase& c = GetParam();
    addPerson(QStringLiteral("Ali Can*"), {{"Year of Birth", "1960"}});
    newCard(QStringLiteral("Ali Can"), QStringLiteral("1990"));
    main->TxtAdres1->setText(QStringLiteral("Yeni adres"));
    QString asked = QStringLiteral("Ali Can");
    for (const int answer : c.answers) {
        answerMessage(asked + dilmetni(QStringLiteral("msgisimtekrari")), answer);
        asked += u'*';
    }
    main->mnukaydet_Click();
    EXPECT_EQ(main->Txtİsim->text(), QString::fromUtf8(c.cardName));
    EXPECT_EQ(storedField(QStringLiteral("ALI CAN"), "Address1"), QStringLiteral("Eski adres"));
    EXPECT_EQ(storedField(QStringLiteral("Ali Can*"), "Year of Birth"), QStringLiteral("1960"));
    if (*c.storedAs) {
        EXPECT_EQ(storedField(QString::fromUtf8(c.storedAs), "Address1"), QStringLiteral("Yeni adres"));
    }
    EXPECT_EQ(rsIDCard.RecordCount(), *c.storedAs ? 4 : 3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, TakenName, testing::Values(
    TakenCase{"NoLoadsTheStoredPerson", {ui::vbNo}, "ALI CAN", ""},
    TakenCase{"YesAppendsAStarUntilFree", {ui::vbYes, ui::vbYes}, "Ali Can**", "Ali Can**"},
    TakenCase{"NoAtTheSecondQuestion", {ui::vbYes, ui::vbNo}, "Ali Can*", ""}),
    [](const testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CardSaving, LeavingTheNameBoxTakesTheListedSpellingAndAsks)
{
    main->Txtİsim->setText(QStringLiteral("ayşe yılmaz"));
    main->Txtİsim_KeyUp();
    main->Timer1_Timer();
    answerMessage(QStringLiteral("Ayşe Yılmaz") + dilmetni(QStringLiteral("msgisimtekrari")), ui::vbYes);
    main->Txtİsim_LostFocus();
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Yılmaz*"));
    EXPECT_TRUE(main->Lstdat->isHidden());
}

TEST_F(CardSaving, ANameWithNoRoomForAStarIsNotSaved)
{
    const QString full = QString(40, u'A');
    addPerson(full, {{"Year of Birth", "1960"}});
    newCard(full.toLower(), QStringLiteral("1990"));
    answerMessage(full.toLower() + dilmetni(QStringLiteral("msgisimtekrari")), ui::vbYes);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(dilmetni(QStringLiteral("msgkartkaydedilmedi"))));
        return ui::vbOK;
    });
    EXPECT_FALSE(main->kayityap());
    EXPECT_EQ(storedField(full, "Year of Birth"), QStringLiteral("1960"));
    EXPECT_TRUE(saveEnabled());
}

// The names of the vaccination schedule's two rows of `Motor` are the program's own: a person
// of either name would have the milestones window write over the schedule.
TEST_F(CardSaving, TheScheduleRowNamesAreRefused)
{
    for (const QString& name : {QStringLiteral("-Vaccin Grids-"), QStringLiteral(" -vaccin standard- ")}) {
        newCard(name, QStringLiteral("1990"));
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_TRUE(box.text.startsWith(dilmetni(QStringLiteral("msgkartkaydedilmedi"))));
            EXPECT_TRUE(box.text.endsWith(dilmetni(QStringLiteral("msgisimayrilmis"))));
            return ui::vbOK;
        });
        EXPECT_FALSE(main->kayityap());
        EXPECT_EQ(storedField(name.trimmed(), "Year of Birth"), QStringLiteral("<no row>"));
    }
}

TEST_F(CardSaving, ARefusedRowIsReportedAndTheTypedCardStays)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->TxtAdres1->setText(QStringLiteral("Kordon 7"));
    const QString longNote(300, u'n');
    main->txtnot->setPlainText(longNote);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(dilmetni(QStringLiteral("msgkartkaydedilmedi"))));
        EXPECT_EQ(box.icon(), ui::vbExclamation);
        // The database's refusal in the user's language, never the engine's English.
        EXPECT_TRUE(box.text.contains(turkishEngineText(dao::errFieldTooSmall))) << box.text.toStdString();
        EXPECT_FALSE(box.text.contains(QStringLiteral("too small"))) << box.text.toStdString();
        return ui::vbOK;
    });
    EXPECT_FALSE(main->kayityap());
    // Nothing of the row was written, and nothing was loaded over the typed values.
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Address1"), QStringLiteral("<null>"));
    EXPECT_EQ(main->TxtAdres1->text(), QStringLiteral("Kordon 7"));
    EXPECT_EQ(main->txtnot->toPlainText(), longNote);
    EXPECT_TRUE(saveEnabled());
}

TEST_F(CardSaving, ARenameCarriesTheRecordsWithTheRow)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->Txtİsim->setText(QStringLiteral("Ayşe Kaya"));
    main->TxtAdres1->setText(QStringLiteral("Kordon 5"));
    answerMessage(QStringLiteral("Ayşe Yılmaz, Ayşe Kaya olarak değiştirilsin mi?"), ui::vbYes);
    EXPECT_TRUE(main->kayityap());
    // The row carries the new name and the fields typed with it.
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Kaya"), "Year of Birth"), QStringLiteral("1980"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Kaya"), "Address1"), QStringLiteral("Kordon 5"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Name"), QStringLiteral("<no row>"));
    EXPECT_EQ(main->TxtEskiİsim->text(), QStringLiteral("Ayşe Kaya"));
}

TEST_F(CardSaving, ARenameThatIsRefusedLeavesTheRowUnderTheOldName)
{
    // A warning note is still kept under the new name (left by a person deleted long ago):
    // the person's own note cannot take that name, so the rename is refused before anything
    // is written, and the card keeps what was typed.
    for (const auto& [name, note] : {std::pair{"Ayşe Yılmaz", "alerji"}, std::pair{"Ayşe Kaya", "eski"}}) {
        rsWarn.AddNew();
        rsWarn.SetField(QStringLiteral("name"), dao::Value(QString::fromUtf8(name)));
        rsWarn.SetField(QStringLiteral("warn"), dao::Value(QString::fromUtf8(note)));
        rsWarn.Update();
    }
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->Txtİsim->setText(QStringLiteral("Ayşe Kaya"));
    main->TxtAdres1->setText(QStringLiteral("Kordon 9"));
    answerMessage(QStringLiteral("Ayşe Yılmaz, Ayşe Kaya olarak değiştirilsin mi?"), ui::vbYes);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest&) { return ui::vbOK; });
    EXPECT_FALSE(main->kayityap());
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Address1"), QStringLiteral("<null>"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Kaya"), "Name"), QStringLiteral("<no row>"));
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(main->TxtEskiİsim->text(), QStringLiteral("Ayşe Yılmaz"));
}

TEST_F(CardSaving, ARenameAnsweredNoSavesTheOtherChangesUnderTheOldName)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->Txtİsim->setText(QStringLiteral("Ayşe Kaya"));
    main->TxtAdres1->setText(QStringLiteral("Kordon 3"));
    answerMessage(QStringLiteral("Ayşe Yılmaz, Ayşe Kaya olarak değiştirilsin mi?"), ui::vbNo);
    EXPECT_TRUE(main->kayityap());
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Address1"), QStringLiteral("Kordon 3"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Kaya"), "Name"), QStringLiteral("<no row>"));
}

// A stored card renamed onto another person's name (in any letter case) is not written over
// that person: the question offers the stored person, No loads that person, and both rows stay.
TEST_F(CardSaving, ARenameOntoAnotherPersonsNameOffersThatPerson)
{
    loadPerson(*main, QStringLiteral("Ayşe Yılmaz"));
    main->Txtİsim->setText(QStringLiteral("Ali Can"));
    main->TxtAdres1->setText(QStringLiteral("Kordon 7"));
    answerMessage(QStringLiteral("Ali Can") + dilmetni(QStringLiteral("msgisimtekrari")), ui::vbNo);
    EXPECT_FALSE(main->kayityap());
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("ALI CAN"));
    EXPECT_EQ(main->TxtEskiİsim->text(), QStringLiteral("ALI CAN"));
    EXPECT_EQ(storedField(QStringLiteral("ALI CAN"), "Address1"), QStringLiteral("Eski adres"));
    EXPECT_EQ(storedField(QStringLiteral("Ayşe Yılmaz"), "Year of Birth"), QStringLiteral("1980"));
}

} // namespace
