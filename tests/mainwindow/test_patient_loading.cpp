// Making a person current: the card filled from the person's row, the busy test against the
// other workstations' slots, the hidden-person refusal, the age caption, this workstation's
// slot and the examination button's picture.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/runtime/Text.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/ExamButtonPicture.h"
#include "services/WorkstationSlots.h"
#include "services/hastayiyukle.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

// Drives hastayiyukle against a real main window with two stored persons, one with nearly every
// column filled and one with just a birth date and a sex, so that whatever the first leaves behind
// shows up under the second. Each load hands the name over in the global hastaadi and reads the
// outcome from the window's boxes, the globals and the slot records. Slots are written through the
// shared record agkaydi, so it has to be filled before each writeSlot call. SetUp fixes the date
// and stores the persons first, because the expected ages and captions are computed from them.
class PatientLoading : public testing::Test {
protected:
    void SetUp() override
    {
        // Fixed before the window starts, since ages and hesaptarihi are checked against this day:
        // the birth year 1980 gives 2026 - 1980 = 46.
        basic::setClockForTest(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        main = &mainwindowtest::startMainWindow();
        // The tests use ownSlot() as a record number for readSlot and writeSlot, so without a slot
        // the test stops here.
        ASSERT_NE(ownSlot(), 0);
        addPerson(QStringLiteral("Ayşe Yılmaz"), {{"Year of Birth", "1980"},
                                                  {"Sex", "0"},
                                                  {"Blood Group", " A Rh(+) "},
                                                  {"Place of Birth", "İzmir"},
                                                  {"Profession", "Öğretmen"},
                                                  {"Mothers Name", "Fatma"},
                                                  {"Fathers Name", "Hasan"},
                                                  {"ID Number", "12345678901"},
                                                  {"Address1", "Kordon 1"},
                                                  {"Address4", "Konak"},
                                                  {"email", "ayse@example.org"},
                                                  {"Telephone1", "111"},
                                                  {"Telephone2", "222"},
                                                  {"Mobil", "333"},
                                                  {"Fax", "444"},
                                                  {"Company", "SGK"},
                                                  {"Personnel", "Ali Yılmaz"},
                                                  {"Personnel Number", "S-9"},
                                                  {"Job", "Müdür"},
                                                  {"Relationship", "Eşi"},
                                                  {"Notes", "Penisilin alerjisi"},
                                                  {"Adressing", "Sayın"},
                                                  {"Referance", "Dr. Kaya"},
                                                  {"Photo", "foto.jpg"},
                                                  {"Option2", "D-17"},
                                                  {"Option3", "4"}});
        // This birth date is stored as a date value, while the first person has a year as text;
        // the two persons together cover both forms.
        addPerson(QStringLiteral("Şükrü Öztürk"),
                  {{"Date of Birth", dao::Value(QDate(2000, 3, 20))}, {"Sex", "1"}});
    }

    // Another workstation's slot as it left it.
    void putOtherSlot(int number, const QString& name, qint16 inUse = 1)
    {
        // Replaces the whole shared record, so a test that next changes its own slot must first
        // read that slot back into agkaydi.
        agkaydi = agsirasi{name, inUse, 0, 0};
        writeSlot(number);
    }

    // Returns what the name box shows afterwards, which tells the outcomes apart: the stored
    // spelling after a load, the earlier person's name when busy, nothing when hidden, and the
    // typed text when the name is unknown.
    QString load(const QString& name)
    {
        hastaadi = name;
        hastayiyukle(*main);
        return main->Txtİsim->text();
    }

    // Set by SetUp to the window that startMainWindow returns; the fixture does not delete it.
    FrmMain* main = nullptr;
};

TEST_F(PatientLoading, FillsTheCardFromThePersonsRow)
{
    load(QStringLiteral("Ayşe Yılmaz"));

    EXPECT_EQ(main->TxtEskiİsim->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(main->TxtDTarihi->text(), QStringLiteral("1980"));
    EXPECT_EQ(main->txtyaşı->text(), QStringLiteral("Yaşı :  46"));
    EXPECT_TRUE(main->Txtyaş->isHidden());
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), 0);
    // Stored as " A Rh(+) ", so the blanks around the value must be gone before it reaches the
    // box.
    EXPECT_EQ(main->ComKanGrubu->currentText(), QStringLiteral("A Rh(+)"));
    EXPECT_EQ(main->comdogumyeri->currentText(), QStringLiteral("İzmir"));
    EXPECT_EQ(main->ComMeslek->currentText(), QStringLiteral("Öğretmen"));
    EXPECT_EQ(main->TxtAnaAdı->text(), QStringLiteral("Fatma"));
    EXPECT_EQ(main->TxtBabaAdı->text(), QStringLiteral("Hasan"));
    EXPECT_EQ(main->TxtKimlikNo->text(), QStringLiteral("12345678901"));
    EXPECT_EQ(main->TxtAdres1->text(), QStringLiteral("Kordon 1"));
    // The row has no Address2; the gap stays empty and Address4 still lands in its own box.
    EXPECT_EQ(main->TxtAdres2->text(), QString());
    EXPECT_EQ(main->TxtAdres4->text(), QStringLiteral("Konak"));
    EXPECT_EQ(main->TxtMail->text(), QStringLiteral("ayse@example.org"));
    EXPECT_EQ(main->TxtTelefon1->text(), QStringLiteral("111"));
    EXPECT_EQ(main->TxtTelefon2->text(), QStringLiteral("222"));
    EXPECT_EQ(main->TxtMobil->text(), QStringLiteral("333"));
    EXPECT_EQ(main->TxtFax->text(), QStringLiteral("444"));
    EXPECT_EQ(main->ComKurum->currentText(), QStringLiteral("SGK"));
    EXPECT_EQ(main->TxtÇalışan->text(), QStringLiteral("Ali Yılmaz"));
    EXPECT_EQ(main->TxtSicil->text(), QStringLiteral("S-9"));
    EXPECT_EQ(main->comgorev->currentText(), QStringLiteral("Müdür"));
    EXPECT_EQ(main->comyakinlik->currentText(), QStringLiteral("Eşi"));
    EXPECT_EQ(main->txtnot->toPlainText(), QStringLiteral("Penisilin alerjisi"));
    EXPECT_EQ(main->ComHitap->currentText(), QStringLiteral("Sayın"));
    EXPECT_EQ(main->ComRefere->currentText(), QStringLiteral("Dr. Kaya"));
    EXPECT_EQ(main->txtfoto->text(), QStringLiteral("foto.jpg"));
    EXPECT_EQ(main->txtdosyano->text(), QStringLiteral("D-17"));
    EXPECT_EQ(main->txtfinno->text(), QStringLiteral("4"));
    EXPECT_EQ(dogumbilgisi, QStringLiteral("1980"));
    EXPECT_EQ(hesaptarihi, QStringLiteral("15.06.2026"));
}

TEST_F(PatientLoading, TheNextPersonReplacesEveryFieldAndTheAgeCaption)
{
    load(QStringLiteral("Ayşe Yılmaz"));
    // Changed between the two loads, so the caption must be built anew in the current language:
    // "Yaşı" for the first person, "Age" for the second.
    servicestest::useLanguage(QStringLiteral("en"));
    load(QStringLiteral("Şükrü Öztürk"));

    EXPECT_EQ(main->TxtDTarihi->text(), QStringLiteral("20.03.2000"));
    // Born on the 20th: on 15 June 2026 he has completed 26 years and 2 months, so the
    // caption shows the whole years.
    EXPECT_EQ(main->txtyaşı->text(), QStringLiteral("Age :  26"));
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), 1);
    // The second person has no value for this and the boxes below, so text left here would belong
    // to the first person.
    EXPECT_EQ(main->ComKanGrubu->currentText(), QString());
    EXPECT_EQ(main->TxtAdres1->text(), QString());
    EXPECT_EQ(main->txtdosyano->text(), QString());
    EXPECT_EQ(main->txtfinno->text(), QString());
    EXPECT_EQ(main->txtnot->toPlainText(), QString());
}

// The lookup ignores letter case, Turkish letters included. The name box then gets the stored
// spelling, while the slot keeps the name exactly as it was asked for.
TEST_F(PatientLoading, NameAsTypedFindsTheStoredCardAndGoesIntoTheSlotAsTyped)
{
    EXPECT_EQ(load(QStringLiteral("şükrü öztürk")), QStringLiteral("Şükrü Öztürk"));
    EXPECT_EQ(basic::Trim(readSlot(ownSlot()).hastaismi), QStringLiteral("şükrü öztürk"));
    EXPECT_EQ(readSlot(ownSlot()).kullanimda, 1);
}

// Another workstation reads the slot file through an opening of its own, right after the load.
TEST_F(PatientLoading, TheLoadedNameIsInTheSlotForAnotherReaderAtOnce)
{
    load(u"Ayşe Yılmaz"_s);
    files::RecordFile other;
    other.open(files::programPath({u"Data"_s, u"net.dat"_s}), slotRecordLength);
    EXPECT_EQ(basic::Trim(slotFromBytes(other.read(ownSlot())).hastaismi), u"Ayşe Yılmaz"_s);

    // The second reader stays open across this load, so its next read must return the new name
    // without reopening the file.
    load(u"Şükrü Öztürk"_s);
    EXPECT_EQ(basic::Trim(slotFromBytes(other.read(ownSlot())).hastaismi), u"Şükrü Öztürk"_s);
}

TEST_F(PatientLoading, TheSlotsRefreshFlagIsClearedByLoading)
{
    // Reads the full record first, so that writing it back changes the flag alone and keeps the
    // name and the in-use mark.
    agkaydi = readSlot(ownSlot());
    agkaydi.yenile = 1;
    writeSlot(ownSlot());

    load(QStringLiteral("Ayşe Yılmaz"));

    EXPECT_EQ(readSlot(ownSlot()).yenile, 0);
}

TEST_F(PatientLoading, EmptyNameChangesNothing)
{
    main->Txtİsim->setText(QStringLiteral("typed"));
    EXPECT_EQ(load(QString()), QStringLiteral("typed"));
    // No person was loaded before, so this box is still blank; an empty name must not copy the
    // typed text into it.
    EXPECT_EQ(main->TxtEskiİsim->text(), QString());
}

TEST_F(PatientLoading, UnknownNameKeepsWhatWasTyped)
{
    load(QStringLiteral("Ayşe Yılmaz"));
    main->Txtİsim->setText(QStringLiteral("Nobody"));
    EXPECT_EQ(load(QStringLiteral("Nobody")), QStringLiteral("Nobody"));
    // Still the first person's mother: a name that is not found leaves the loaded card as it was.
    EXPECT_EQ(main->TxtAnaAdı->text(), QStringLiteral("Fatma"));
}

// One row of the busy test: the name a slot holds, the name then loaded, and whether that load is
// refused. Names are UTF-8 and need QString::fromUtf8. For slot 0 the inUse value is not applied,
// as the own record keeps its mark.
struct BusyCase {
    const char* what;
    int slot; // 0: this workstation's own slot
    const char* heldName;
    qint16 inUse;
    const char* loaded;
    bool refused;
};

// Names match without regard to case or surrounding blanks, but only as a whole: "Şükrü Öz" does
// not block "Şükrü Öztürk". The name alone decides, so a slot with inUse 0 still refuses. The own
// slot never blocks its own workstation.
const BusyCase busyCases[] = {
    {"same spelling", 3, "Şükrü Öztürk", 1, "Şükrü Öztürk", true},
    {"blanks around", 3, " Şükrü Öztürk ", 1, "Şükrü Öztürk", true},
    {"small letters held", 2, "şükrü öztürk", 1, "ŞÜKRÜ ÖZTÜRK", true},
    {"capitals held", 4, "ŞÜKRÜ ÖZTÜRK", 1, "şükrü öztürk", true},
    {"slot left by an ended workstation", 3, "Şükrü Öztürk", 0, "Şükrü Öztürk", true},
    {"own slot", 0, "Şükrü Öztürk", 1, "Şükrü Öztürk", false},
    {"another person", 3, "Şükrü Öz", 1, "Şükrü Öztürk", false},
};

TEST_F(PatientLoading, RefusesAPersonOpenAtAnotherWorkstation)
{
    // Kept as text; four stations cover the slots 2 to 4 used in the table and the range cleared
    // below.
    istasyonsayisi = QStringLiteral("4");
    for (const BusyCase& c : busyCases) {
        SCOPED_TRACE(c.what);
        // Empties the other slots before each case. Otherwise the name put in slot 3 by the "ended
        // workstation" row would still refuse the "own slot" row after it.
        for (int other = 1; other <= 4; ++other)
            if (other != ownSlot())
                putOtherSlot(other, QString(), 0);
        // Gives each case the same starting card, whose mother's name "Fatma" later shows whether
        // the card was touched.
        load(QStringLiteral("Ayşe Yılmaz"));
        const int slot = c.slot == 0 ? ownSlot() : c.slot;
        if (c.slot == 0) {
            // Only the name is changed in the own record, so the remaining fields stay as the
            // program wrote them.
            agkaydi = readSlot(slot);
            agkaydi.hastaismi = QString::fromUtf8(c.heldName);
            writeSlot(slot);
        } else {
            putOtherSlot(slot, QString::fromUtf8(c.heldName), c.inUse);
        }

        QString message;
        QString title;
        int icon = 0;
        // Queued just for the cases that expect a refusal, so no answer is left waiting for a
        // later case. If the box does not come, message stays empty and the check below fails.
        if (c.refused)
            ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
                message = box.text;
                title = box.title;
                icon = box.icon();
                return int(ui::vbOK);
            });
        const QString shown = load(QString::fromUtf8(c.loaded));

        if (c.refused) {
            // The name as asked for, then the text of "msgagdaislem" directly behind it.
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.loaded) +
                                           QStringLiteral(" Halen ağ üzerinde işlem görmektedir.")))
                << message.toStdString();
            EXPECT_EQ(title, main->windowTitle());
            EXPECT_EQ(icon, int(ui::vbInformation));
            // The name box shows the person loaded before; the card is not touched.
            EXPECT_EQ(shown, QStringLiteral("Ayşe Yılmaz"));
            EXPECT_EQ(main->TxtAnaAdı->text(), QStringLiteral("Fatma"));
        } else {
            EXPECT_EQ(shown, QStringLiteral("Şükrü Öztürk"));
            // The second person has no mother's name, so an empty box proves that the first
            // person's card was replaced.
            EXPECT_EQ(main->TxtAnaAdı->text(), QString());
        }
    }
}

// Unlike the busy refusal, which puts the earlier name back, this one empties the name box, while
// the rest of the card and the slot stay with the person loaded before. Once the lock is open the
// same name loads normally.
TEST_F(PatientLoading, HiddenPersonIsRefusedWhileTheLockIsClosed)
{
    addPerson(QStringLiteral("Gizli Kişi"), {{"Key", "\u00AC"}, {"Year of Birth", "1970"}});
    load(QStringLiteral("Ayşe Yılmaz"));

    EXPECT_EQ(load(QStringLiteral("Gizli Kişi")), QString());
    EXPECT_EQ(main->TxtEskiİsim->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(main->TxtDTarihi->text(), QStringLiteral("1980"));
    EXPECT_EQ(basic::Trim(readSlot(ownSlot()).hastaismi), QStringLiteral("Ayşe Yılmaz"));

    mainwindowtest::setLockOpen(*main, true);
    EXPECT_EQ(load(QStringLiteral("Gizli Kişi")), QStringLiteral("Gizli Kişi"));
    EXPECT_EQ(main->TxtDTarihi->text(), QStringLiteral("1970"));
    EXPECT_EQ(main->txtkey->text(), QStringLiteral("\u00AC"));
}

// The mark hides a person only when it is the exact content of Key: with a blank behind it the
// person loads although the lock was not opened.
TEST_F(PatientLoading, AMarkWithBlanksAroundItDoesNotHideOnLoading)
{
    addPerson(QStringLiteral("Yarım İşaret"), {{"Key", "\u00AC "}});
    EXPECT_EQ(load(QStringLiteral("Yarım İşaret")), QStringLiteral("Yarım İşaret"));
}

// A missing birth text and an unreadable one both give the bare caption, without colon or number,
// yet "19x0" is still shown as stored.
TEST_F(PatientLoading, AgeCaptionWithoutAUsableBirthText)
{
    addPerson(QStringLiteral("Doğumsuz"));
    addPerson(QStringLiteral("Bozuk Yıl"), {{"Year of Birth", "19x0"}});

    load(QStringLiteral("Ayşe Yılmaz"));
    load(QStringLiteral("Doğumsuz"));
    EXPECT_EQ(main->TxtDTarihi->text(), QString());
    EXPECT_EQ(main->txtyaşı->text(), QStringLiteral("Yaşı"));

    // Brings back a caption with an age, so the next load has something to clear.
    load(QStringLiteral("Ayşe Yılmaz"));
    load(QStringLiteral("Bozuk Yıl"));
    EXPECT_EQ(main->TxtDTarihi->text(), QStringLiteral("19x0"));
    EXPECT_EQ(main->txtyaşı->text(), QStringLiteral("Yaşı"));
}

// The stored text is used as a list index: "2" selects the entry at index 2, while "7" lies past
// the end and gives -1, no selection, instead of keeping the first person's 0.
TEST_F(PatientLoading, SexOutsideTheListLeavesNoChoice)
{
    addPerson(QStringLiteral("Belirsiz"), {{"Sex", "7"}});
    addPerson(QStringLiteral("Boş Seçim"), {{"Sex", "2"}});
    load(QStringLiteral("Ayşe Yılmaz"));

    load(QStringLiteral("Belirsiz"));
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), -1);
    EXPECT_EQ(main->ComCinsiyet->currentText(), QString());

    load(QStringLiteral("Boş Seçim"));
    EXPECT_EQ(main->ComCinsiyet->currentIndex(), 2);
}

// The picture names expected for one speciality, with or without a visit: first straight after
// loading, then after muayeneresmiguncelle.
struct PictureCase {
    qint16 speciality;
    bool visited;
    const char* afterLoading;
    const char* refreshed;
};

// A visit adds the "v" ending. For 9 and 14 loading picks the "rapor" pictures, but the refresh
// picks the "muayene" ones: with 9 and a visit, "raporv" becomes "muayenev". For 1 and 20 both
// steps agree.
TEST_F(PatientLoading, ExaminationPictureFollowsTheVisitIndexOfTheSpeciality)
{
    const PictureCase cases[] = {
        {9, true, "raporv", "muayenev"},   {9, false, "rapor", "muayene"},
        {14, true, "raporv", "muayenev"},  {1, true, "muayenev", "muayenev"},
        {20, false, "muayene", "muayene"},
    };
    aktifbrans = QStringLiteral("Pathology");
    // A visit of the same person under another speciality, present in all cases; it must not
    // count, or the cases without a visit would show a "v" picture.
    addVisit(QStringLiteral("Other\\Ayşe Yılmaz"));
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.speciality);
        SCOPED_TRACE(c.visited);
        bransturu = c.speciality;
        // Removes the visit an earlier case added, so that visited = false really means none for
        // this speciality.
        dbCorvane.Execute(QStringLiteral("DELETE FROM \"Visit\" WHERE \"spname\" = ?"),
                          {dao::Value(QStringLiteral("Pathology\\Ayşe Yılmaz"))});
        if (c.visited)
            addVisit(QStringLiteral("Pathology\\Ayşe Yılmaz"));

        // Typed in small letters while the visit is stored under "Ayşe Yılmaz", so the visit must
        // be found whatever the case of the typed name.
        load(QStringLiteral("ayşe yılmaz"));
        EXPECT_EQ(main->tbToolBar->ButtonImage(QStringLiteral("muayene")),
                  QString::fromLatin1(c.afterLoading));

        // Called without loading again, so it works from the person already current.
        muayeneresmiguncelle(*main);
        EXPECT_EQ(main->tbToolBar->ButtonImage(QStringLiteral("muayene")), QString::fromLatin1(c.refreshed));
    }
}

} // namespace
