// The program's start as a user sees it: the splash over the loaded main window, the opening
// password, restricted mode or the end of the program, and the main window last.

#include "app/Logo.h"
#include "app/Main.h"
#include "app/StartupChecks.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/print/TextMeasure.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/EditionSetup.h"
#include "services/ExecutableName.h"
#include "services/PasswordHash.h"
#include "services/Reminders.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/WindowLooks.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/ReminderWindows.h"
#include "windowkit/SystemInfoWindow.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests call this before Main(), so the start finds the value as if an earlier run had left it. It
// writes to the same application and section that mainSetting reads.
void saveMain(const QString& key, const QString& value)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key, value);
}

QString mainSetting(const QString& key)
{
    return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key,
                                QStringLiteral("<none>"));
}

// Watches the start: whether the main window was fully loaded when the splash first showed,
// and whether the main window was ever shown.
class StartWatcher : public QObject {
public:
    // Installed on the application, the filter sees the events of widgets that do not exist yet. A
    // watcher must therefore be built before Main(), which creates, shows and removes the splash
    // within the one call.
    StartWatcher() { qApp->installEventFilter(this); }
    ~StartWatcher() override { qApp->removeEventFilter(this); }

    bool splashShown = false;
    bool mainLoadedWhenSplashShowed = false;
    bool mainShown = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // Only the first show of the splash counts. A later one cannot overwrite what was
            // recorded about the main window at that moment.
            if (qobject_cast<Logo*>(watched) && !splashShown) {
                splashShown = true;
                const FrmMain* main = ui::Windows::find<FrmMain>();
                // Loaded and still hidden is the wanted state. With no main window at all the
                // pointer is null and the flag becomes false.
                mainLoadedWhenSplashShowed = main && main->isLoaded() && !main->isVisible();
            }
            // The flag is never cleared, so even a main window that is shown and then unloaded
            // leaves its trace for a test that finds no window afterwards.
            if (qobject_cast<FrmMain*>(watched))
                mainShown = true;
        }
        // Returning false passes the event on to its receiver. Returning true would swallow it and
        // change the start being watched.
        return false;
    }
};

// The opening password dialog: the user types `password` and presses OK.
void answerOpeningPassword(const QString& password)
{
    // The answer is set up before Main(), because the dialog opens inside that call. The password
    // is captured by value: the lambda runs after this function has returned, when a reference to
    // the parameter could be dangling.
    ui::testing::answerModal<frmpass>([password](frmpass& dialog) {
        EXPECT_EQ(dialog.lblpass->text(), QStringLiteral("openpass"));
        // isHidden() tells whether the button itself was hidden, whereas isVisible() would also
        // depend on its parent windows.
        EXPECT_TRUE(dialog.ButŞifreDeğiştir->isHidden()) << "the opening password is not changed here";
        const Logo* splash = ui::Windows::find<Logo>();
        EXPECT_TRUE(splash && splash->isVisible()) << "the dialog comes up over the splash";
        servicestest::typeText(dialog.txtsifre, password);
        QTest::mouseClick(dialog.ButTamam, Qt::LeftButton);
    });
}

// Checks a sample of what restricted mode takes away: two menu items and two toolbar buttons that
// expectRestricted expects to be gone. The withdrawn mark is checked apart from the visibility.
void expectFullRights(FrmMain& main)
{
    EXPECT_FALSE(main.isWithdrawn(QStringLiteral("MnuSecenek")));
    EXPECT_TRUE(main.menuItem(QStringLiteral("MnuSecenek"))->isVisible());
    EXPECT_TRUE(main.menuItem(QStringLiteral("MnuPencere"))->isVisible());
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("muayene")));
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("sp4")));
}

// Visibility and enabling are checked one by one, since each can be set on its own, as the calls
// of setItemVisible and setItemEnabled in a later test do. Two toolbar buttons outside the
// restriction are checked as well, so hiding the whole bar would not pass.
void expectRestricted(FrmMain& main)
{
    for (const char* name :
         {"MnuSecenek", "çizgi5", "MnuPencere", "mnumuayene1", "mnuara", "mnumuayenetarihleri"}) {
        // The item names need fromUtf8 because "çizgi5" holds a letter outside ASCII. The toolbar
        // keys below are plain ASCII, so fromLatin1 is enough for them.
        QAction* item = main.menuItem(QString::fromUtf8(name));
        EXPECT_FALSE(item->isVisible()) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
    }
    // The menu is checked in addition to its item in the loop above, as it has an enabled state of
    // its own.
    EXPECT_FALSE(main.menu(QStringLiteral("MnuPencere"))->isEnabled());
    for (const char* key : {"muayene", "sp4"}) {
        EXPECT_FALSE(main.tbToolBar->ButtonVisible(QString::fromLatin1(key))) << key;
        EXPECT_FALSE(main.tbToolBar->ButtonEnabled(QString::fromLatin1(key))) << key;
    }
    // The other buttons are not touched.
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("Help")));
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("Find")));
}

class Startup : public ::testing::Test {
protected:
    // Titles and captions are compared as English text, so the language is fixed before each test.
    // A test that needs Turkish switches it again before it creates its window.
    void SetUp() override { servicestest::useLanguage(QStringLiteral("en")); }
};

TEST_F(Startup, TheMainWindowIsLoadedBeforeTheSplashShowsAndShownLast)
{
    StartWatcher watcher;
    // Main() returns with the windows up and does not wait for the program to end, so the checks
    // below look at the program as the user finds it after the start.
    Main();

    EXPECT_TRUE(watcher.splashShown);
    EXPECT_TRUE(watcher.mainLoadedWhenSplashShowed);
    EXPECT_FALSE(ui::Windows::isLoaded<Logo>()) << "the splash is gone";
    FrmMain* main = ui::Windows::find<FrmMain>();
    // An ASSERT leaves the test here when the window is missing, where an EXPECT would go on and
    // use the null pointer.
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("General Medicine"));
    expectFullRights(*main);
}

TEST_F(Startup, NoPasswordIsAskedUnlessOppasIsTheNumberOne)
{
    // An unexpected password dialog would find no answer and fail the test.
    for (const char* oppas : {"", "0", "2", "abc", "11"}) {
        // The empty entry stands for a key that was never stored. It has to come first in the
        // list, since the later rounds leave their value behind. "11" is there to show that
        // beginning with a one is not enough.
        if (*oppas)
            saveMain(QStringLiteral("oppas"), QString::fromLatin1(oppas));
        // With nopen at "True" a refusal would end the program, so a password wrongly asked for
        // and refused could not pass as an ordinary start.
        saveMain(QStringLiteral("nopen"), QStringLiteral("True"));
        Main();
        FrmMain* main = ui::Windows::find<FrmMain>();
        ASSERT_NE(main, nullptr) << oppas;
        EXPECT_TRUE(main->isVisible()) << oppas;
        expectFullRights(*main);
        // Each round is a whole run of the program: the main window is unloaded, other windows are
        // discarded and the databases closed before the next Main() opens them again.
        ui::unload(main);
        ui::testing::discardAllWindows();
        closeDatabases();
    }
}

TEST_F(Startup, AConfirmedOpeningPasswordGivesFullRights)
{
    saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
    // The setting holds the protected form of the password, while the dialog is given the plain
    // word.
    saveMain(QStringLiteral("openpass"), protectPassword(QStringLiteral("acilis")));
    answerOpeningPassword(QStringLiteral("acilis"));

    Main();

    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // sifreonayi is a global that outlives the dialog, so a result left standing could be taken
    // for the answer to a later password question.
    EXPECT_EQ(sifreonayi, 0) << "the result is reset once it has opened the program";
    expectFullRights(*main);
}

TEST_F(Startup, WithNoOpeningPasswordStoredOneIsSetAndTheProgramOpens)
{
    saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
    // No openpass is stored here. If setting a new password counted as a refusal, this value would
    // end the program and no main window would be found below.
    saveMain(QStringLiteral("nopen"), QStringLiteral("True"));
    ui::testing::answerModal<frmpass>([](frmpass& dialog) {
        // Lined up before the clicks, because the message box opens within one of them and the
        // click does not return until the box is answered.
        ui::testing::answerMessageBox(ui::vbOK);
        servicestest::typeText(dialog.txtsifre, QStringLiteral("yeni1"));
        QTest::mouseClick(dialog.ButTamam, Qt::LeftButton);
        // The dialog stays open after the first OK and takes the same word again as its
        // confirmation.
        servicestest::typeText(dialog.txtsifre, QStringLiteral("yeni1"));
        QTest::mouseClick(dialog.ButTamam, Qt::LeftButton);
    });

    Main();

    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    expectFullRights(*main);
    // What was stored is the protected form, so it is tested with passwordMatches and not compared
    // with the typed word.
    EXPECT_TRUE(passwordMatches(QStringLiteral("yeni1"), mainSetting(QStringLiteral("openpass"))));
}

TEST_F(Startup, ARefusedPasswordGivesRestrictedModeUnlessNopenIsExactlyTrue)
{
    // Near misses of "True": the comparison depends on case, and "1", which switches oppas on,
    // means nothing here. The empty entry leaves the key unset.
    for (const char* nopen : {"", "False", "true", "TRUE", "1"}) {
        saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
        saveMain(QStringLiteral("openpass"), protectPassword(QStringLiteral("acilis")));
        if (*nopen)
            saveMain(QStringLiteral("nopen"), QString::fromLatin1(nopen));
        answerOpeningPassword(QStringLiteral("yanlis"));
        ui::testing::answerMessageBox(ui::vbOK); // "Wrong Password!"

        Main();

        FrmMain* main = ui::Windows::find<FrmMain>();
        ASSERT_NE(main, nullptr) << nopen;
        EXPECT_TRUE(main->isVisible()) << nopen;
        expectRestricted(*main);
        ui::unload(main);
        ui::testing::discardAllWindows();
        closeDatabases();
        // The key is removed so that a round never inherits the value of the one before. The other
        // two settings are written anew in each round.
        registry::DeleteSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("nopen"));
    }
}

TEST_F(Startup, ARefusedPasswordWithNopenTrueEndsTheProgramAfterTheShutDown)
{
    saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
    saveMain(QStringLiteral("nopen"), QStringLiteral("True"));
    saveMain(QStringLiteral("openpass"), protectPassword(QStringLiteral("acilis")));
    answerOpeningPassword(QStringLiteral("yanlis"));
    ui::testing::answerMessageBox(ui::vbOK); // "Wrong Password!"
    // Needed because no window is left to ask once Main() returns: only the watcher can tell
    // whether the main window was shown in between.
    StartWatcher watcher;

    Main();

    EXPECT_FALSE(watcher.mainShown) << "the main window is never shown";
    EXPECT_TRUE(ui::Windows::instance().loaded().isEmpty()) << "no window is left: the program ends";
    // The main window's shut-down sequence ran: its slot freed and its settings written.
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    EXPECT_EQ(mainSetting(QStringLiteral("Main WindowState")), QStringLiteral("2"));
}

// A person whose birthday is today, and the birthday reminder switched on.
void personWithBirthdayToday()
{
    ASSERT_TRUE(veritabanlariniac());
    // The new record is filled in memory and stored by Update(). Without that call the fields
    // would be lost when the databases close.
    rsIDCard.AddNew();
    rsIDCard.SetField(QStringLiteral("Name"), dao::Value(QStringLiteral("Doğan Kaya")));
    // Forty years back keeps the day and month. As forty is a multiple of four, this holds on a
    // leap day too: 29 February 2028 gives 29 February 1988.
    rsIDCard.SetField(QStringLiteral("Date of Birth"), dao::Value(basic::Date().addYears(-40)));
    rsIDCard.Update();
    // Closed again so that Main() opens the databases itself, as in an ordinary start.
    closeDatabases();
    saveMain(QStringLiteral("BDrem"), QStringLiteral("1"));
    saveMain(QStringLiteral("remday"), QStringLiteral("0"));
}

TEST_F(Startup, TheRemindersFollowThePasswordAndPrecedeTheMainWindow)
{
    personWithBirthdayToday();
    saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
    saveMain(QStringLiteral("openpass"), protectPassword(QStringLiteral("acilis")));
    answerOpeningPassword(QStringLiteral("acilis"));
    // Shows that the handler ran. Without the flag, a start with no reminder would skip the checks
    // inside the handler and still pass.
    bool reminded = false;
    // Takes whatever window comes next and checks its class by name, so a wrong window is reported
    // by its own name. It is set up after the password's answer, in the order the two are
    // expected.
    ui::testing::answerModal([&reminded](QWidget& shown) {
        reminded = true;
        EXPECT_STREQ(shown.metaObject()->className(), "Frmbirthday");
        const FrmMain* main = ui::Windows::find<FrmMain>();
        EXPECT_TRUE(main && !main->isVisible()) << "the main window is shown after the reminders";
        shown.close();
    });

    Main();

    EXPECT_TRUE(reminded);
    ASSERT_NE(ui::Windows::find<FrmMain>(), nullptr);
    EXPECT_TRUE(ui::Windows::find<FrmMain>()->isVisible());
}

// An appointment of the next working day, and the closing reminder switched on.
void appointmentForTheClosingReminder()
{
    ASSERT_TRUE(veritabanlariniac());
    // The day is worked out from today's date by closingReminderDay, so the test does not depend
    // on the weekday it runs on.
    servicestest::addAppointment(QStringLiteral("Selin Ak"), closingReminderDay(basic::Date()),
                                 QStringLiteral("10:00"), QStringLiteral("kontrol"), dao::Value::byte(0));
    closeDatabases();
    saveMain(QStringLiteral("closeapp"), QStringLiteral("1"));
}

TEST_F(Startup, AProgramEndedByTheOpeningPasswordShowsNoReminder)
{
    // Both kinds of reminder are made due, one for the start and one for the close, since a
    // refused start still runs the main window's shut-down.
    personWithBirthdayToday();
    appointmentForTheClosingReminder();
    saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
    saveMain(QStringLiteral("nopen"), QStringLiteral("True"));
    saveMain(QStringLiteral("openpass"), protectPassword(QStringLiteral("acilis")));
    answerOpeningPassword(QStringLiteral("yanlis"));
    ui::testing::answerMessageBox(ui::vbOK); // "Wrong Password!"; a reminder would find no answer

    Main();

    EXPECT_TRUE(ui::Windows::instance().loaded().isEmpty());
}

TEST_F(Startup, AProgramThatOpenedShowsTheClosingReminderWhenItCloses)
{
    appointmentForTheClosingReminder();
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);

    QStringList listed;
    // The answer must be ready before the unload, as the reminder opens inside that call. The
    // names are copied out because the window is gone when they are compared.
    ui::testing::answerModal<Frmaprec>([&listed](Frmaprec& window) {
        listed << window.ListBD->ListItems(1)->Text();
        window.ButTamam->click();
    });
    ui::unload(main);
    EXPECT_EQ(listed, QStringList{u"Selin Ak"_s});
}

TEST_F(Startup, AnOpeningClosedWithoutAPasswordCountsAsRefused)
{
    saveMain(QStringLiteral("oppas"), QStringLiteral("1"));
    saveMain(QStringLiteral("openpass"), protectPassword(QStringLiteral("acilis")));
    // nopen stays unset, so the refusal leads to restricted mode and not to the program's end. No
    // message box is answered: closing the dialog raises no "Wrong Password!".
    ui::testing::answerModal<frmpass>([](frmpass& dialog) { dialog.close(); });

    Main();

    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    expectRestricted(*main);
}

TEST_F(Startup, RestrictedModeOutlastsTheSpecialitySwitchAndItsShortcuts)
{
    // The executable's name decides the edition, so it is set before Main(). The Polyclinic is
    // used because its speciality buttons are needed further down.
    setStartedAsForTest(QStringLiteral("/opt/corvane/Polyclinic"));
    Main();
    FrmMain& main = *ui::Windows::find<FrmMain>();
    QAction* dates = main.menuItem(QStringLiteral("mnumuayenetarihleri"));
    QSignalSpy opened(dates, &QAction::triggered);
    QApplication::setActiveWindow(&main);
    // Shortcuts reach only the active window, so the key presses below would do nothing before the
    // activation has taken effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // With full rights the examination dates answer their shortcut (offered for a card with a
    // name and a birth year).
    main.Txtİsim->setText(QStringLiteral("Ali Can"));
    main.TxtDTarihi->setText(QStringLiteral("1970"));
    // Their window opens, and the user closes it.
    ui::testing::answerModal([](QWidget& dates) { dates.close(); });
    QTest::keyClick(&main, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(opened.count(), 1);

    // Called directly in the running program, so the same window and the same shortcut are seen
    // with full rights first and restricted afterwards. The count staying at 1 is then the effect
    // of the restriction alone.
    kisitlimod();
    QTest::keyClick(&main, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(opened.count(), 1) << "a shortcut does not reach what restricted mode took away";

    // A speciality switch and the edition set-up do not bring anything back.
    QTest::mouseClick(main.BCerrahi, Qt::LeftButton);
    surumvebransayarla(main);
    // These calls ask outright for what was taken away: an item's visibility, an item's enabling
    // and a toolbar button. The restriction has to win over each of them.
    main.setItemVisible(QStringLiteral("MnuPencere"), true);
    main.setItemEnabled(QStringLiteral("MnuSecenek"), true);
    main.setToolbarButtonEnabled(QStringLiteral("muayene"), true);
    expectRestricted(main);
    QTest::keyClick(&main, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(Startup, ThePolyclinicOpensWithTheGeneralSpecialitySelected)
{
    setStartedAsForTest(QStringLiteral("/opt/corvane/Polyclinic"));
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->BGenel->isChecked());
    EXPECT_TRUE(main->Picbranslar->isVisible());
    EXPECT_EQ(bransturu, 20);
    // The active speciality and the edition are kept apart: the Polyclinic starts with GenMed
    // active while anabrans still names the Polyclinic.
    EXPECT_EQ(aktifbrans, QStringLiteral("GenMed"));
    EXPECT_EQ(anabrans, QStringLiteral("Polyclinic"));
    EXPECT_EQ(surumkodu, 285);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("General Medicine"));
}

TEST_F(Startup, OtherEditionsKeepTheirOwnSpeciality)
{
    setStartedAsForTest(QStringLiteral("/opt/corvane/Cardiology"));
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    // The general speciality is preselected for the Polyclinic and must not be forced on an
    // edition that has its own.
    EXPECT_FALSE(main->BGenel->isChecked());
    EXPECT_EQ(bransturu, 10);
    EXPECT_EQ(aktifbrans, QStringLiteral("Cardiology"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Cardiology"));
}

TEST_F(Startup, TheSplashShowsTheEditionVersionAndItsGradient)
{
    servicestest::useLanguage(QStringLiteral("tr"));
    // The splash is created directly, since Main() has already unloaded it by the time it returns.
    // The language is set first so that the texts come out in Turkish.
    Logo& splash = ui::Windows::get<Logo>();
    EXPECT_EQ(splash.Lblbrans->text(), QStringLiteral("Hasta Takip Programı"));
    EXPECT_EQ(splash.Lversion->text(), QStringLiteral("version 3.0  p4"));
    const QImage& picture = splash.Picture1->image();
    // Guards the reads below: rows up to 205 must exist, and at least one more must follow to show
    // the colour after the gradient.
    ASSERT_GT(picture.height(), 206);
    EXPECT_EQ(picture.pixelColor(5, 0), QColor(0, 0, 50));
    // The blue value is the row plus 50: row 0 gives 50, row 100 gives 150 and row 204 gives 254.
    // Row 205 reaches 255, and the rows below stay there.
    EXPECT_EQ(picture.pixelColor(5, 100), QColor(0, 0, 150));
    EXPECT_EQ(picture.pixelColor(5, 204), QColor(0, 0, 254));
    EXPECT_EQ(picture.pixelColor(5, 205), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(5, picture.height() - 1), QColor(0, 0, 255));
}

// The splash names the edition in large letters: in the face the printouts measure "MS Sans
// Serif" with, and whole, also for the longest names.
struct SplashCaption {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // row to row.
    const char* name;
    const char* executable;
    const char* language;
    // UTF-8 text, because the Turkish captions hold letters outside Latin-1. The other fields are
    // plain ASCII.
    const char* caption;
};

// GoogleTest finds this function by the type's namespace, so it must stay beside the struct.
// Without it a failure would print the raw bytes of the pointers.
void PrintTo(const SplashCaption& row, std::ostream* os)
{
    *os << row.name;
}

// Does not derive from Startup, so no language is preset: each row brings its own.
class SplashCaptions : public ::testing::TestWithParam<SplashCaption> {};

TEST_P(SplashCaptions, TheEditionsNameStandsWholeOnTheSplash)
{
    servicestest::useLanguage(QString::fromLatin1(GetParam().language));
    setStartedAsForTest(QString::fromLatin1(GetParam().executable));
    Logo& splash = ui::Windows::get<Logo>();
    ASSERT_EQ(splash.Lblbrans->text(), QString::fromUtf8(GetParam().caption));
    for (const QLabel* label :
         {static_cast<QLabel*>(splash.Lblbrans), static_cast<QLabel*>(splash.Lversion)}) {
        // QFontInfo gives the face really used for drawing, while font().family() gives the one
        // asked for. The requested name is passed through installedFamily so that both sides name
        // an installed face.
        EXPECT_EQ(QFontInfo(label->font()).family(), printing::installedFamily(label->font().family()))
            << label->objectName().toStdString();
        const QRect shown = label->geometry();
        EXPECT_GE(shown.left(), 0) << label->objectName().toStdString();
        // QRect::right() is the last column inside the rectangle, so a label filling a splash 400
        // wide ends at 399.
        EXPECT_LE(shown.right(), splash.width() - 1) << label->objectName().toStdString();
        // The size hint is the room the text needs, so a narrower label would cut it.
        EXPECT_GE(shown.width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    LongNames, SplashCaptions,
    ::testing::Values(
        SplashCaption{"GeneralMedicineTurkish", "/opt/corvane/Corvane", "tr", "Hasta Takip Programı"},
        SplashCaption{"GeneralMedicineEnglish", "/opt/corvane/Corvane", "en", "General Medicine"},
        SplashCaption{"InternalMedicineEnglish", "/opt/corvane/IntMed", "en", "Internal Medicine"},
        SplashCaption{"SmokingClinicTurkish", "/opt/corvane/Smoke", "tr", "Sigara Polikliniği"}),
    [](const ::testing::TestParamInfo<SplashCaption>& info) { return std::string(info.param.name); });

// The splash's lines, the edition's name, the version and the rights notice, stand whole inside
// it and apart, in both languages.
TEST_F(Startup, TheSplashsLinesStandWholeAndApart)
{
    for (const char* language : {"tr", "en"}) {
        servicestest::useLanguage(QString::fromLatin1(language));
        Logo& splash = ui::Windows::get<Logo>();
        // Joining the findings into one string makes a failure print each of them, and an empty
        // string means there were none.
        EXPECT_EQ(windowtest::cutTexts(splash).join(u'\n').toStdString(), "") << language;
        EXPECT_EQ(windowtest::overlappingControls(splash).join(u'\n').toStdString(), "") << language;
        // Unloaded so that the next round builds the splash anew in the other language.
        ui::unload(&splash);
    }
}

// The user looks at the about box and the system's facts, closes both with Esc and chooses
// Exit: nothing is left loaded, so the program ends.
TEST_F(Startup, ExitEndsTheProgramAfterTheAboutBoxAndTheFactsWereClosedWithEsc)
{
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    // Created once the program is up, so it counts only what the exit causes.
    QSignalSpy lastGone(&ui::Windows::instance(), &ui::Windows::allUnloaded);
    ui::testing::answerModal<frmabout>([](frmabout& box) {
        // The answer for the inner window is set up inside the outer one's handler, before the
        // click that opens it. That click returns only when the facts are closed, so the check
        // after it already sees the result.
        ui::testing::answerModal<SystemInfoWindow>(
            [](SystemInfoWindow& facts) { QTest::keyClick(&facts, Qt::Key_Escape); });
        QTest::mouseClick(box.butsistembilgisi, Qt::LeftButton);
        EXPECT_FALSE(ui::Windows::isLoaded<SystemInfoWindow>()) << "Esc unloads the facts";
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    main->menuItem(QStringLiteral("mnuhakkinda"))->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<frmabout>()) << "Esc unloads the about box";

    main->menuItem(QStringLiteral("Mnucik"))->trigger();
    EXPECT_TRUE(ui::Windows::instance().loaded().isEmpty());
    EXPECT_EQ(lastGone.count(), 1);
}

// Whatever a window leaves loaded behind it, the main window's unload ends the program.
TEST_F(Startup, TheProgramEndsWithItsMainWindowWhateverElseIsLoaded)
{
    Main();
    FrmMain* main = ui::Windows::find<FrmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ui::Windows::instance().mainWindow(), main);
    QSignalSpy mainGone(&ui::Windows::instance(), &ui::Windows::mainWindowUnloaded);
    // get() loads the box and hide() leaves it loaded, so a window is still there at the exit. An
    // end that waited for the last window would not come, which is why the main window's own
    // signal is counted.
    ui::Windows::get<frmabout>().hide(); // loaded, out of sight

    main->tbToolBar->Button(QStringLiteral("Exit"))->trigger();
    EXPECT_EQ(mainGone.count(), 1);
}

} // namespace
