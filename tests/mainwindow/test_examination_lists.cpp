// The daily examinations (window and panel) and the examination dates of a person: what they
// list, and the examination a double-click opens, never for a person the card could not load.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/frmdailyexam.h"
#include "mainwindow/frmexamdate.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "services/hastayiyukle.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/WindowLooks.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

// The tests store examinations with `addIndexedExamination`, open a list on a date or a person,
// double-click a line and look at what opens. The answer to the examination window or message box
// is registered before the double-click, since that click runs the whole modal exchange. Current
// speciality, edition, person and workstation record are global program variables, which the
// fixture and the tests set before the window that depends on them is opened. The fixed date here
// is ten days after the fixture's `day`, so a list still standing on today has no examinations to
// show.
const QDate listsToday{2026, 3, 20};

using mainwindowtest::doubleClick;
using mainwindowtest::listed;

// The examination window as it is shown: the person and the record it shows.
struct ShownExamination {
    bool shown = false;
    QString person;
    // Stays at -1, and the speciality at 0, when the callback never runs, so a test expecting
    // speciality 1 fails if no window opened.
    qint64 record = -1;
    int speciality = 0;
};

// Only registers the answer; the window appears later, during the double-click. `seen` is captured
// by reference and must outlive that click.
void expectExaminationWindow(ShownExamination& seen)
{
    ui::testing::answerModal<FrmExam>([&seen](FrmExam& exam) {
        seen.shown = true;
        seen.person = exam.lblisim->text();
        seen.record = exam.recordNumber();
        // Read while the window is open, so it shows the speciality that was current at that
        // moment and not one set after closing.
        seen.speciality = bransturu;
        exam.close();
    });
}

class ExaminationLists : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set before any window exists, because the date box of the daily list starts
        // on today's date.
        basic::setClockForTest(QDateTime(listsToday, QTime(10, 0)));
        main = &mainwindowtest::startMainWindow();
        // Number and name form a pair, the same 20 and `GenMed` that the tests store with their
        // general-medicine examinations.
        bransturu = 20;
        aktifbrans = QStringLiteral("GenMed");
        addPerson(QStringLiteral("Ayşe Kaya"), {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
        addPerson(QStringLiteral("Mehmet Demir"), {{"Year of Birth", dao::Value(QStringLiteral("1965"))}});
    }

    // Points at the window that `startMainWindow` returns by reference; the fixture does not own
    // or delete it.
    FrmMain* main = nullptr;
    const QDate day{2026, 3, 10};
};

// --- The daily-examinations window -------------------------------------------------------

TEST_F(ExaminationLists, TheDailyWindowListsTheDaysExaminationsOfTheSpeciality)
{
    // Of the four, the second has another speciality and the fourth is a day later, which leaves
    // two. Mehmet is stored before Ayşe, so the expected order is that of storing and not of the
    // alphabet.
    addIndexedExamination(QStringLiteral("Mehmet Demir"), day, 20, QStringLiteral("GenMed"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 1, QStringLiteral("Internal Medicine"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 20, QStringLiteral("GenMed"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day.addDays(1), 20, QStringLiteral("GenMed"));

    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    EXPECT_EQ(window.txttarih->date(), listsToday);
    EXPECT_EQ(window.Liste->ItemCount(), 0);
    // The list of a single speciality needs the name alone; the polyclinic list tested next also
    // has a speciality name and number.
    ASSERT_EQ(window.Liste->ColumnHeaderCount(), 1);
    window.txttarih->setDate(day);
    EXPECT_EQ(listed(*window.Liste), (QStringList{u"Mehmet Demir"_s, u"Ayşe Kaya"_s}));
    ui::unload(&window);
}

TEST_F(ExaminationLists, ThePolyclinicWindowListsEverySpecialityWithItsName)
{
    // Set before the window is fetched, as the edition decides which columns and controls it has.
    anabrans = QStringLiteral("Polyclinic");
    useLanguage(QStringLiteral("en"));
    addIndexedExamination(QStringLiteral("Mehmet Demir"), day, 20, QStringLiteral("GenMed"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 1, QStringLiteral("Internal Medicine"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 10, QStringLiteral("Cardio"));

    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    window.txttarih->setDate(day);
    EXPECT_EQ(listed(*window.Liste), (QStringList{u"Mehmet Demir"_s, u"Ayşe Kaya"_s, u"Ayşe Kaya"_s}));
    // The name shown follows the stored number and not the stored text: 20 with `GenMed` reads
    // General Medicine. Number 10 still gets its line, with an empty name.
    EXPECT_EQ(listed(*window.Liste, 1), (QStringList{u"General Medicine"_s, u"Internal Medicine"_s, u""_s}));
    EXPECT_EQ(listed(*window.Liste, 2), (QStringList{u"20"_s, u"1"_s, u"10"_s}));
    // The speciality number stays readable in the list's cells but takes no space on the screen.
    EXPECT_EQ(window.Liste->ColumnHeaderWidth(2), 0);
    EXPECT_TRUE(window.chkdexam->isHidden());
    ui::unload(&window);
}

// Both listings, the speciality's and the polyclinic's (whose list is wider), in both languages:
// the title shows whole in a title bar of an 11 point font, and the list and the buttons stand
// inside the window.
TEST_F(ExaminationLists, TheDailyWindowShowsItsTitleWholeAndItsControlsInsideInEveryListing)
{
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 20, QStringLiteral("GenMed"));
    // Kept so the global can be put back after the loop. It also serves as the first listing,
    // which with Polyclinic and two languages makes four passes.
    const QString edition = anabrans;
    for (const QString& listing : {edition, QStringLiteral("Polyclinic")})
        for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")}) {
            anabrans = listing;
            useLanguage(language);
            frmdailyexam& window = ui::Windows::get<frmdailyexam>();
            window.txttarih->setDate(day);
            const std::string where = (listing + u' ' + language).toStdString();
            EXPECT_EQ(window.Liste->ItemCount(), 1) << where;
            // Joining the cut texts and comparing with an empty string makes a failure print the
            // texts themselves.
            EXPECT_EQ(windowtest::cutTexts(window).join(u'\n').toStdString(), "") << where;
            // `geometry()` is in the parent's coordinates and `rect()` in the window's own, so
            // this comparison suits only controls placed directly on the window. The list type is
            // spelled out because the pointers have different types and no common one would be
            // deduced.
            for (const QWidget* control : std::initializer_list<const QWidget*>{
                     window.txttarih, window.Liste, window.chkdexam, window.butyardim, window.buttamam})
                EXPECT_TRUE(window.rect().contains(control->geometry()))
                    << where << ' ' << control->objectName().toStdString();
            EXPECT_FALSE(window.buttamam->geometry().intersects(window.butyardim->geometry())) << where;
            // Without this the next pass could go on with a window set up for the previous listing
            // and language.
            ui::unload(&window);
        }
    anabrans = edition;
}

// The user double-clicks a line: the person comes onto the card and the examination window
// opens on that day's examination.
TEST_F(ExaminationLists, ADoubleClickOpensThePersonAndTheDaysExamination)
{
    // The visits fall on 18 February, 10 March and 15 March. The wanted one is in the middle, so
    // opening the person's first or latest visit would give a different record number.
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day.addDays(-20), 20, QStringLiteral("GenMed"));
    const qint64 chosen =
        addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 20, QStringLiteral("GenMed"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day.addDays(5), 20, QStringLiteral("GenMed"));

    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    ui::show(&window);
    window.txttarih->setDate(day);
    ShownExamination seen;
    expectExaminationWindow(seen);
    // `ListItems` counts from 1, and the day has a single line.
    doubleClick(*window.Liste, window.Liste->ListItems(1));

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.person, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(seen.record, chosen);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Kaya"));
    // Loading a person must not count as a change to the card, so Save stays off.
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    EXPECT_TRUE(ui::Windows::isLoaded<frmdailyexam>()) << "the list stays open behind the examination";
    ui::unload(&window);
}

// The polyclinic line of another speciality makes that speciality current first, so the
// examination window opens with that speciality's visits.
TEST_F(ExaminationLists, APolyclinicLineSwitchesToItsSpecialityFirst)
{
    anabrans = QStringLiteral("Polyclinic");
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 20, QStringLiteral("GenMed"));
    const qint64 internal =
        addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 1, QStringLiteral("Internal Medicine"));

    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    ui::show(&window);
    window.txttarih->setDate(day);
    ShownExamination seen;
    expectExaminationWindow(seen);
    doubleClick(*window.Liste, window.Liste->ListItems(2));

    EXPECT_EQ(seen.record, internal);
    // The fixture left 20 current; finding 1 inside the callback shows that the switch came before
    // the window opened.
    EXPECT_EQ(seen.speciality, 1);
    // The speciality button on the main window has to follow the global, or the two would
    // disagree.
    EXPECT_TRUE(main->Bdahiliye->isChecked());
    ui::unload(&window);
}

TEST_F(ExaminationLists, OkStoresWhetherTheMainWindowShowsTheList)
{
    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    EXPECT_FALSE(window.chkdexam->isChecked());
    window.chkdexam->setChecked(true);
    // The OK button both stores the setting and closes the window, so no unload follows.
    QTest::mouseClick(window.buttamam, Qt::LeftButton);
    EXPECT_EQ(mainwindowtest::mainSetting(QStringLiteral("dexam")), QStringLiteral("1"));
    EXPECT_FALSE(ui::Windows::isLoaded<frmdailyexam>());
}

// --- A person that cannot be loaded opens nothing ------------------------------------------

struct Refusal {
    const char* name;
    // Plain UTF-8 bytes, turned into a `QString` with `fromUtf8`; a Latin-1 conversion would spoil
    // the Turkish letters.
    const char* person;
    // Puts the person out of reach. It runs after the examination is stored and before the list is
    // read.
    std::function<void(FrmMain&)> arrange;
    const char* toldEnds; // the end of the message the user reads
};

// Joins the shared fixture with the parameter interface, since `ExaminationLists` itself is not
// parameterized. Both tests below run for all three refusals, giving six tests.
class ExaminationRefusals : public ExaminationLists, public testing::WithParamInterface<Refusal> {};

// Writes a slot that shows the person open elsewhere. The slot is 2 when this station holds 1, and
// 1 otherwise, so it is never the station's own. The expected message names workstation 2, which
// means the test station must hold slot 1.
void holdAtAnotherWorkstation(const QString& name)
{
    istasyonsayisi = QStringLiteral("4");
    const int other = ownSlot() == 1 ? 2 : 1;
    // `writeSlot` is given only the slot number, so the record has to be in the global `agkaydi`
    // first.
    agkaydi = agsirasi{name, 1, 0, 0};
    writeSlot(other);
}

TEST_P(ExaminationRefusals, TheDailyWindowOpensNoExaminationAndSaysWhy)
{
    const QString person = QString::fromUtf8(GetParam().person);
    // The index entry is enough for a line in the list, even for a person without a card.
    addIndexedExamination(person, day, 20, QStringLiteral("GenMed"));
    GetParam().arrange(*main);
    frmdailyexam& window = ui::Windows::get<frmdailyexam>();
    ui::show(&window);
    window.txttarih->setDate(day);

    QString told;
    // If no message appears, `told` stays empty and the two text checks below fail.
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return ui::vbOK;
    });
    doubleClick(*window.Liste, window.Liste->ListItems(1));
    EXPECT_TRUE(told.startsWith(person)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QString::fromUtf8(GetParam().toldEnds))) << told.toStdString();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
    // The refused person must not reach the card either, not even as a name in the box.
    EXPECT_NE(main->Txtİsim->text(), person);
    ui::unload(&window);
}

TEST_P(ExaminationRefusals, ThePanelOpensNoExaminationAndSaysWhy)
{
    const QString person = QString::fromUtf8(GetParam().person);
    addIndexedExamination(person, day, 20, QStringLiteral("GenMed"));
    GetParam().arrange(*main);
    ui::show(main);
    main->Pexam->show();
    main->txttarih->setDate(day);
    // The line must exist before it is double-clicked. It also shows that a hidden or missing
    // person is still listed, and that the refusal comes only on opening.
    ASSERT_EQ(main->Liste->ItemCount(), 1);

    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return ui::vbOK;
    });
    doubleClick(*main->Liste, main->Liste->ListItems(1));
    EXPECT_TRUE(told.endsWith(QString::fromUtf8(GetParam().toldEnds))) << told.toStdString();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
}

// The hidden card and the missing one end in the same wording, while the occupied one names the
// workstation. "Silinen Hasta" needs no arranging, because the fixture adds only the other two
// persons and the examination alone puts the name in the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExaminationRefusals,
    testing::Values(Refusal{"OpenAtAnotherWorkstation", "Ayşe Kaya",
                            [](FrmMain&) { holdAtAnotherWorkstation(QStringLiteral("Ayşe Kaya")); },
                            "Daha sonra yeniden deneyiniz.\r\nKişi şu iş istasyonunda açık: 2 numaralı iş istasyonu."},
                    Refusal{"HiddenWhileTheLockIsClosed", "Ayşe Kaya",
                            [](FrmMain&) {
                                // The order is that of DAO: `Seek` makes the card's row current,
                                // `Edit` opens it for change and `Update` stores it. Without
                                // `Update` the new `Key` would be lost and the person would open
                                // normally.
                                rsIDCard.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Ayşe Kaya")));
                                rsIDCard.Edit();
                                rsIDCard.SetField(QStringLiteral("Key"), dao::Value(QStringLiteral("¬")));
                                rsIDCard.Update();
                            },
                            " açılamadı: kişi kartı bulunamadı ya da gizli."},
                    Refusal{"NoLongerOnFile", "Silinen Hasta", [](FrmMain&) {},
                            " açılamadı: kişi kartı bulunamadı ya da gizli."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// --- The panel ---------------------------------------------------------------------------

TEST_F(ExaminationLists, ThePanelOpensTheExaminationOfItsDay)
{
    // An earlier visit of the same person, three days before, so that opening the first visit
    // instead of the day's would be noticed.
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), day.addDays(-3), 20, QStringLiteral("GenMed"));
    const qint64 chosen =
        addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 20, QStringLiteral("GenMed"));
    ui::show(main);
    main->Pexam->show();
    main->txttarih->setDate(day);

    ShownExamination seen;
    expectExaminationWindow(seen);
    doubleClick(*main->Liste, main->Liste->ListItems(1));
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.record, chosen);
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Kaya"));
}

// --- The examination dates of a person -----------------------------------------------------

class ExaminationDates : public ExaminationLists {
protected:
    // The person is on the card, as the menu item requires.
    void takeUp(const QString& name)
    {
        // `hastayiyukle` receives only the window and takes the person from this global, so the
        // name must be set before the call.
        hastaadi = name;
        hastayiyukle(*main);
    }
    // Call `takeUp()` first, because the name is copied from the box on the card. The list follows
    // that text and not the person loaded, which is how a name typed over the card gets its own
    // dates.
    frmexamdate& openDates()
    {
        frmexamdate& window = ui::Windows::get<frmexamdate>();
        window.lblisim->setText(main->Txtİsim->text());
        return window;
    }
    static QStringList column(const controls::Grid& grid, int col)
    {
        QStringList texts;
        // Row 0 holds the headings, so reading starts at 1 and an empty grid gives an empty list.
        for (int row = 1; row < grid.Rows(); ++row)
            texts << grid.TextMatrix(row, col);
        return texts;
    }
};

TEST_F(ExaminationDates, ListsThePolyclinicsExaminationsOldestFirst)
{
    useLanguage(QStringLiteral("en"));
    // Six visits are stored out of date order and three are expected. The name with a trailing
    // blank counts as the same person, while the lower-case name and the longer "Ayşe Kayalar" do
    // not. The visit with speciality 10 is left out as well.
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2025, 5, 5), 1,
                          QStringLiteral("Internal Medicine"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2025, 2, 1), 20, QStringLiteral("GenMed"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2025, 3, 1), 10, QStringLiteral("Cardio"));
    addIndexedExamination(QStringLiteral("Ayşe Kaya "), QDate(1920, 6, 1), 2, QStringLiteral("Surgery"));
    addIndexedExamination(QStringLiteral("ayşe kaya"), QDate(2025, 4, 1), 20, QStringLiteral("GenMed"));
    addIndexedExamination(QStringLiteral("Ayşe Kayalar"), QDate(2025, 4, 2), 20, QStringLiteral("GenMed"));
    takeUp(QStringLiteral("Ayşe Kaya"));

    frmexamdate& window = openDates();
    // Sorting goes by date and not by the text shown: as text, 01.02.2025 would come before
    // 01.06.1920.
    EXPECT_EQ(column(*window.msgrid1, 0), (QStringList{u"01.06.1920"_s, u"01.02.2025"_s, u"05.05.2025"_s}));
    EXPECT_EQ(column(*window.msgrid1, 1),
              (QStringList{u"General Surgery"_s, u"General Medicine"_s, u"Internal Medicine"_s}));
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 0), QStringLiteral("Date"));
    EXPECT_EQ(window.lbltoplam->text(), QStringLiteral("3"));
    EXPECT_EQ(window.ltoplam->text(), QStringLiteral("Toplam :"));
    ui::unload(&window);
}

// A double-click on an internal-medicine row while general medicine is current switches the
// speciality, opens that examination and closes the dates window after it.
TEST_F(ExaminationDates, ADoubleClickOpensTheExaminationInItsSpeciality)
{
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2025, 2, 1), 20, QStringLiteral("GenMed"));
    const qint64 internal = addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2025, 5, 5), 1,
                                                  QStringLiteral("Internal Medicine"));
    takeUp(QStringLiteral("Ayşe Kaya"));
    frmexamdate& window = openDates();
    ui::show(&window);
    // The handler works on the current row, which the bare signal below does not set. Row 1 is the
    // February visit, row 2 the May visit in internal medicine.
    window.msgrid1->setRow(2);

    ShownExamination seen;
    expectExaminationWindow(seen);
    emit window.msgrid1->DblClick();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.record, internal);
    EXPECT_EQ(seen.speciality, 1);
    EXPECT_TRUE(main->Bdahiliye->isChecked());
    EXPECT_FALSE(ui::Windows::isLoaded<frmexamdate>());
}

TEST_F(ExaminationDates, ADoubleClickOnAnEmptyListDoesNothing)
{
    takeUp(QStringLiteral("Ayşe Kaya"));
    frmexamdate& window = openDates();
    // The total is zero for a person without visits, and no answer is registered because the
    // double-click must open neither window nor message.
    EXPECT_EQ(window.lbltoplam->text(), QStringLiteral("0"));
    emit window.msgrid1->DblClick();
    // Nothing was opened, so unlike after a successful double-click the dates window stays and the
    // test unloads it itself.
    EXPECT_TRUE(ui::Windows::isLoaded<frmexamdate>());
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
    ui::unload(&window);
}

// A name typed over the loaded person is not a loaded person: the examination window stays
// closed and the user is told; the dates window closes.
TEST_F(ExaminationDates, ANameTypedOverTheCardOpensNothing)
{
    // Mehmet has both a card and a visit, so the refusal comes from his not being the person
    // loaded and not from missing data.
    addIndexedExamination(QStringLiteral("Mehmet Demir"), QDate(2025, 2, 1), 20, QStringLiteral("GenMed"));
    takeUp(QStringLiteral("Ayşe Kaya"));
    main->Txtİsim->setText(QStringLiteral("Mehmet Demir"));
    frmexamdate& window = openDates();
    // Two rows are the heading and his one visit, so row 1 can be chosen next.
    ASSERT_EQ(window.msgrid1->Rows(), 2);
    window.msgrid1->setRow(1);

    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return ui::vbOK;
    });
    emit window.msgrid1->DblClick();
    EXPECT_EQ(told, QStringLiteral("Mehmet Demir açılamadı: kişi kartı bulunamadı ya da gizli."));
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
    EXPECT_FALSE(ui::Windows::isLoaded<frmexamdate>());
}

} // namespace
