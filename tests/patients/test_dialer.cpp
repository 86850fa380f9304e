// The modem dialer against a modem on a pseudo-terminal: the dial command the modem gets,
// the wait for its "OK", Cancel and closing during the wait, a modem that never answers, the
// port search and the troubleshooting panel's settings.

#include "patients/frmphone.h"
#include "platform/comm/PortNumbers.h"
#include "platform/comm/SerialPort.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/modem/FakeModem.h"
#include "support/services/LanguageChoice.h"
#include "support/windows/CaptionCoverage.h"
#include "support/services/ServicesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using testsupport::FakeModem;

namespace {

// Runs the real dialer window against FakeModem objects whose pseudo-terminals stand in for ports
// 1, 2 and so on. The click on ButAra returns when the dial is over, so message answers, Cancel
// and closing must be arranged before dial() is called. Afterwards the tests compare what the
// modem received, the state of the buttons and whether the port can be opened again. Settings are
// stored before open(), because the window takes them over while it opens.
const QString liftTheHandset = QStringLiteral(
    "Bilgisayara paralel bağlı telefonu açınız ve 'Enter' e basınız veya 'Tamam' ı tıklayınız.");
const QString noAnswer =
    QStringLiteral("Modem yanıt vermedi. Modemin bağlantısını ve seçili portu denetleyiniz.");
// The second command of a dial, whether the modem answered, stayed silent, or the user cancelled
// or closed the window.
const QByteArray hangUp = QByteArrayLiteral("ATH\r");

QString dialerSetting(const char* key)
{
    // The default text tells a setting that is not stored from one stored as an empty text; the
    // port search tests rely on that.
    return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("main"), QString::fromLatin1(key),
                                QStringLiteral("<none>"));
}

void saveDialerSetting(const char* key, const QString& value)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("main"), QString::fromLatin1(key), value);
}

// A port number opens now: nobody holds it.
bool portIsFree(int number)
{
    // The temporary port is gone again at the end of this statement, so the check does not keep
    // the port for itself. It gives false while the dialer or otherProgram still holds the port.
    return comm::SerialPort(number, QStringLiteral("300,N,8,1")).isOpen();
}

class Dialer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A port's number is its place in this list, counted from 1, so the fixture's modem is
        // port 1.
        comm::testing::setPortLocations({modem.portLocation()});
        // With a port stored the window makes no search at opening; tests of the search delete
        // this setting again through usePorts().
        saveDialerSetting("PortNo", QStringLiteral("1"));
    }

    static frmphone& open() { return ui::Windows::get<frmphone>(); }

    // The user types the number and clicks Dial; the click returns when the dial is over.
    static void dial(frmphone& dialer, const QString& number)
    {
        dialer.txttelefon->setText(number);
        dialer.ButAra->click();
    }

    // The message that asks the user to lift the handset, which the user confirms.
    static void expectLiftTheHandset()
    {
        // Registers the answer for a box that comes later, so it has to be called before dial().
        // It also proves that the modem's "OK" was seen, as a silent modem leads to another
        // message.
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, liftTheHandset);
            EXPECT_EQ(box.buttons(), ui::vbOKOnly);
            return int(ui::vbOK);
        });
    }

    static void expectMessage(const QString& text)
    {
        // The text is captured by value, because the handler runs after this function has
        // returned.
        ui::testing::answerMessageBox([text](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, text);
            return int(ui::vbOK);
        });
    }

    // Idle means that dialing and leaving are possible, there is nothing to cancel, and the
    // handset is drawn on the hook. The Cancel test checks the opposite state during the wait.
    static void expectIdle(const frmphone& dialer)
    {
        EXPECT_TRUE(dialer.ButAra->isEnabled());
        EXPECT_TRUE(dialer.ButÇık->isEnabled());
        EXPECT_FALSE(dialer.Butİptal->isEnabled());
        EXPECT_FALSE(dialer.phkapalı->isHidden());
        EXPECT_TRUE(dialer.phaçık->isHidden());
    }

    // The machine's ports: `count` modems, the port `inUse` held by another program (0 for
    // none), and the port stored in the settings (nullptr for none).
    void usePorts(int count, int inUse, const char* stored)
    {
        QStringList ports;
        for (int i = 0; i < count; ++i) {
            // Held by pointer so that a modem keeps its address while the vector grows.
            modems.push_back(std::make_unique<FakeModem>());
            ports << modems.back()->portLocation();
        }
        // Replaces the list from SetUp(), so the fixture's own modem is no longer one of the
        // ports.
        comm::testing::setPortLocations(ports);
        if (stored)
            saveDialerSetting("PortNo", QString::fromLatin1(stored));
        else
            registry::DeleteSetting(QStringLiteral("Corvane"), QStringLiteral("main"),
                                    QStringLiteral("PortNo"));
        // Opened last, since the number has a meaning only once the new list is set. For example,
        // usePorts(3, 3, "3") makes three ports, stores the third and holds it.
        if (inUse > 0)
            otherProgram.emplace(inUse, QStringLiteral("9600,N,8,1"));
    }

    FakeModem modem;
    std::vector<std::unique_ptr<FakeModem>> modems;
    // Declared after the modems and therefore destroyed before them, so the port is let go while
    // its pseudo-terminal still exists.
    std::optional<comm::SerialPort> otherProgram;
};

// --- What the modem gets ---

struct DialerCase {
    const char* name;
    bool outsideLine;
    const char* prefix;
    const char* number;
    const char* command;
};

void PrintTo(const DialerCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialCommands : public Dialer, public ::testing::WithParamInterface<DialerCase> {};

TEST_P(DialCommands, TheModemGetsTheDialThenTheHangUp)
{
    const DialerCase& c = GetParam();
    frmphone& dialer = open();
    dialer.Chksantraldanhatal->setChecked(c.outsideLine);
    // The prefix is filled in even when the box is not checked, which proves that the box decides:
    // "9," with the box cleared gives "ATDT02125551234;\r".
    dialer.txtsantralno->setText(QString::fromLatin1(c.prefix));
    expectLiftTheHandset();
    dial(dialer, QString::fromLatin1(c.number));
    // Waits until the hang-up has come in too, so that the comparison below does not run on a
    // half-filled list.
    EXPECT_TRUE(modem.waitForCommands(2));
    // With the box checked, "9," and "0212 555 12 34" give "ATDT9,02125551234;\r". The comma is a
    // dial character and stays, the blanks go, and the dialer adds the semicolon and the carriage
    // return itself. A semicolon typed by the user is refused instead.
    EXPECT_EQ(modem.commands(), (QList<QByteArray>{c.command, hangUp}));
    EXPECT_EQ(ui::testing::beepCount(), 1);
    expectIdle(dialer);
    EXPECT_TRUE(portIsFree(1)) << "the port is closed after the dial";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialCommands,
    ::testing::Values(DialerCase{"WithTheSwitchboardPrefix", true, "9,", "0212 555 12 34",
                               "ATDT9,02125551234;\r"},
                      DialerCase{"WithoutThePrefix", false, "9,", "0212 555 12 34", "ATDT02125551234;\r"},
                      // The marks people write numbers with are not sent.
                      DialerCase{"Dashed", false, "", "0212-555 12 34", "ATDT02125551234;\r"},
                      DialerCase{"AreaCodeInBrackets", true, "9,", "(0212) 5551234", "ATDT9,02125551234;\r"},
                      DialerCase{"DotsAndSlash", false, "", "0212.555/12.34", "ATDT02125551234;\r"},
                      DialerCase{"AnotherPrefix", true, "0W", "5551234", "ATDT0W5551234;\r"},
                      DialerCase{"EveryDialMark", false, "", "*#,+PTW!@1", "ATDT*#,+PTW!@1;\r"}),
    [](const ::testing::TestParamInfo<DialerCase>& info) { return std::string(info.param.name); });

TEST_F(Dialer, AnOkInTwoPiecesEndsTheWait)
{
    // The dialer has to put together what it reads in several turns; looking for "OK" in a single
    // piece would miss it and end in the no-answer message.
    modem.setAnswer(FakeModem::Answer::OkInTwoPieces);
    frmphone& dialer = open();
    expectLiftTheHandset();
    dial(dialer, QStringLiteral("5551234"));
    EXPECT_TRUE(modem.waitForCommands(2));
    // value(1) gives an empty array if the second command is missing, so the check fails without
    // reading past the end.
    EXPECT_EQ(modem.commands().value(1), hangUp);
}

struct RefusedCase {
    const char* name;
    const char* prefix;
    const char* number;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedNumbers : public Dialer, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedNumbers, AreNotSentAndSaySo)
{
    frmphone& dialer = open();
    // The box is checked so that the prefix is part of what is judged: a line end in the prefix
    // refuses a number that is fine by itself.
    dialer.Chksantraldanhatal->setChecked(true);
    dialer.txtsantralno->setText(QString::fromLatin1(GetParam().prefix));
    expectMessage(QStringLiteral("Numarada çevrilemeyen karakterler var. Yalnızca rakam, * # , + P T W ! @ ve "
                                 "aralarında boşluk - ( ) . / kullanılabilir."));
    dial(dialer, QString::fromLatin1(GetParam().number));
    // Looks at the raw bytes, so even an unfinished command would be noticed.
    EXPECT_TRUE(modem.received().isEmpty());
    expectIdle(dialer);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedNumbers,
                         ::testing::Values(RefusedCase{"ACommandAfterTheNumber", "9,", "555;ATZ"},
                                           RefusedCase{"ALineEndInThePrefix", "9\r", "5551234"},
                                           RefusedCase{"Letters", "9,", "0532 ABC"},
                                           RefusedCase{"SemicolonAmongWritingMarks", "9,", "(0212) 555-12-34;"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

// --- The wait ---

TEST_F(Dialer, AModemThatNeverAnswersIsReportedAndThePortReleased)
{
    modem.setAnswer(FakeModem::Answer::Silent);
    // Shortens the wait to 300 ms for this test; the hooks put the default back around each test.
    frmphone::answerTimeoutMs = 300;
    frmphone& dialer = open();
    expectMessage(noAnswer);
    dial(dialer, QStringLiteral("5551234"));
    EXPECT_TRUE(modem.waitForCommands(2));
    // The hang-up goes out although the modem never answered, so the line is not left open.
    EXPECT_EQ(modem.commands(), (QList<QByteArray>{"ATDT5551234;\r", hangUp}));
    // A successful dial beeps once; a timeout must not beep.
    EXPECT_EQ(ui::testing::beepCount(), 0);
    expectIdle(dialer);
    EXPECT_TRUE(portIsFree(1));
}

TEST_F(Dialer, ALowerCaseOkIsNoAnswer)
{
    // The search for "OK" minds the case, so "ok" leaves the dialer waiting until the shortened
    // time runs out.
    modem.setAnswer(FakeModem::Answer::LowerCaseOk);
    frmphone::answerTimeoutMs = 300;
    frmphone& dialer = open();
    expectMessage(noAnswer);
    dial(dialer, QStringLiteral("5551234"));
}

TEST_F(Dialer, CancelDuringTheWaitHangsUpAndANewDialWorks)
{
    modem.setAnswer(FakeModem::Answer::Silent);
    frmphone& dialer = open();
    bool waitingSeen = false;
    // The user clicks Cancel while the dialer waits for the modem.
    QObject::connect(&modem, &FakeModem::commandReceived, &dialer, [&dialer, &waitingSeen] {
        // The hang-up raises this signal as well, when Cancel is already disabled. Without the
        // return it would set waitingSeen back to false.
        if (!dialer.Butİptal->isEnabled())
            return;
        waitingSeen =
            !dialer.ButAra->isEnabled() && !dialer.ButÇık->isEnabled() && dialer.phkapalı->isHidden();
        dialer.Butİptal->click();
        EXPECT_FALSE(dialer.Butİptal->isEnabled());
        EXPECT_FALSE(dialer.phkapalı->isHidden()) << "on hook as soon as Cancel is clicked";
    });
    // No message answer is registered, since a cancelled dial has nothing to report.
    dial(dialer, QStringLiteral("5551234"));
    EXPECT_TRUE(waitingSeen);
    EXPECT_TRUE(modem.waitForCommands(2));
    EXPECT_EQ(modem.commands(), (QList<QByteArray>{"ATDT5551234;\r", hangUp}));
    expectIdle(dialer);
    EXPECT_TRUE(portIsFree(1));

    // Otherwise the next dial would be cancelled too.
    QObject::disconnect(&modem, &FakeModem::commandReceived, nullptr, nullptr);
    modem.setAnswer(FakeModem::Answer::Ok);
    expectLiftTheHandset();
    dial(dialer, QStringLiteral("5551234"));
    // The modem keeps counting: two commands from the cancelled dial and two from this one.
    EXPECT_TRUE(modem.waitForCommands(4));
}

TEST_F(Dialer, ClosingDuringTheWaitHangsUpBeforeTheWindowGoes)
{
    modem.setAnswer(FakeModem::Answer::Silent);
    frmphone& dialer = open();
    // The user closes the window with its close box while the dialer waits.
    QObject::connect(&modem, &FakeModem::commandReceived, &dialer, [&dialer](const QByteArray& command) {
        // Reacts to the dial command alone, as the hang-up arrives through the same signal while
        // the window is already closing.
        if (command.startsWith("ATDT")) {
            dialer.close();
            // close() comes in the middle of the dial, so unloading has to wait; the code that is
            // still waiting for the modem belongs to this window.
            EXPECT_TRUE(ui::Windows::isLoaded<frmphone>()) << "the window stays until the modem is hung up";
        }
    });
    dial(dialer, QStringLiteral("5551234"));
    // The window is unloaded by now, so the reference dialer must not be used from here on; open()
    // below gives a fresh one.
    EXPECT_FALSE(ui::Windows::isLoaded<frmphone>());
    EXPECT_TRUE(modem.waitForCommands(2));
    EXPECT_EQ(modem.commands(), (QList<QByteArray>{"ATDT5551234;\r", hangUp}));
    EXPECT_TRUE(portIsFree(1));

    // The next opening dials and waits for "OK" as usual.
    QObject::disconnect(&modem, &FakeModem::commandReceived, nullptr, nullptr);
    // A close asked for in the earlier window must not end the wait in the new one.
    modem.setAnswer(FakeModem::Answer::Ok);
    expectLiftTheHandset();
    dial(open(), QStringLiteral("5551234"));
    EXPECT_TRUE(modem.waitForCommands(4));
}

// --- Ports ---

struct PortFailureCase {
    const char* name;
    const char* stored; // nullptr: no port stored
    int portsPresent;   // pseudo-terminals standing as ports 1, 2, ...
    int portInUse;      // held by another program; 0 for none
    const char* message;
};

void PrintTo(const PortFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortFailures : public Dialer, public ::testing::WithParamInterface<PortFailureCase> {};

TEST_P(PortFailures, AreReportedWithThePortNumberAndLeaveTheDialerIdle)
{
    const PortFailureCase& c = GetParam();
    // Replaces the port and the setting from SetUp(), so that the case alone decides what the
    // window finds.
    usePorts(c.portsPresent, c.portInUse, c.stored);

    frmphone& dialer = open();
    expectMessage(QString::fromUtf8(c.message));
    dial(dialer, QStringLiteral("5551234"));
    for (const auto& present : modems)
        EXPECT_TRUE(present->received().isEmpty()) << "nothing is sent";
    expectIdle(dialer);
}

// With nothing stored and nothing found the number in the message is 0. With port 4 stored and two
// ports present the message names COM4: the dialer does not fall back to a port that would work.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortFailures,
    ::testing::Values(PortFailureCase{"NoPortStoredNoneFound", nullptr, 0, 0,
                                      "COM0: den bağlantı kurulamadı. CommPort değiştiriniz."},
                      PortFailureCase{"StoredPortInUse", "3", 3, 3,
                                      "COM3: den bağlantı kurulamadı. CommPort değiştiriniz."},
                      PortFailureCase{"StoredPortMissing", "4", 2, 0,
                                      "COM4: den bağlantı kurulamadı. CommPort değiştiriniz."}),
    [](const ::testing::TestParamInfo<PortFailureCase>& info) { return std::string(info.param.name); });

TEST_F(Dialer, TheFailureMessageIsInEnglishToo)
{
    servicestest::useLanguage(QStringLiteral("en"));
    // Port 1 is still stored but no longer exists, so the message names COM1 and not COM0.
    comm::testing::setPortLocations({});
    frmphone& dialer = open();
    expectMessage(QStringLiteral("COM1: no connection could be made. Change the CommPort."));
    dial(dialer, QStringLiteral("5551234"));
}

TEST_F(Dialer, AStoredPortIsChosenWithoutASearch)
{
    FakeModem second, third, fourth, fifth;
    comm::testing::setPortLocations({modem.portLocation(), second.portLocation(), third.portLocation(),
                                     fourth.portLocation(), fifth.portLocation()});
    // All five ports are free, so a search would end at 5. Finding 3 shows that the stored number
    // was taken as it is.
    saveDialerSetting("PortNo", QStringLiteral("3"));
    frmphone& dialer = open();
    EXPECT_EQ(dialer.PortList->currentText(), QStringLiteral("Com3"));
    EXPECT_EQ(dialer.PortNo->text(), QStringLiteral("3"));
    EXPECT_EQ(dialerSetting("PortNo"), QStringLiteral("3"));
}

struct SearchCase {
    const char* name;
    int portsPresent;
    int portInUse;
    const char* found; // the port stored, or nullptr for none
    const char* chosen;
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortSearch : public Dialer, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(PortSearch, TakesTheHighestFreePortFromFiveDown)
{
    const SearchCase& c = GetParam();
    usePorts(c.portsPresent, c.portInUse, nullptr);

    frmphone& dialer = open();
    // The search stores what it finds. When it finds nothing, the setting stays missing, the
    // window shows 0 and no list entry is chosen.
    EXPECT_EQ(dialerSetting("PortNo"), c.found ? QString::fromLatin1(c.found) : QStringLiteral("<none>"));
    EXPECT_EQ(dialer.PortNo->text(), c.found ? QString::fromLatin1(c.found) : QStringLiteral("0"));
    EXPECT_EQ(dialer.PortList->currentText(), QString::fromLatin1(c.chosen));
    for (const auto& present : modems)
        EXPECT_TRUE(present->received().isEmpty()) << "the search sends nothing";
    for (int number = 1; number <= c.portsPresent; ++number) {
        // The port in use is left out because the fixture itself holds it.
        if (number != c.portInUse) {
            EXPECT_TRUE(portIsFree(number)) << "the search closes what it opened";
        }
    }
}

// With seven ports the search starts at 5, so 6 and 7 are never taken. With two ports and the
// second one held, it goes on down to 1.
INSTANTIATE_TEST_SUITE_P(Cases, PortSearch,
                         ::testing::Values(SearchCase{"TwoPorts", 2, 0, "2", "Com2"},
                                           SearchCase{"HighestInUse", 2, 2, "1", "Com1"},
                                           SearchCase{"SevenPorts", 7, 0, "5", "Com5"},
                                           SearchCase{"NoPorts", 0, 0, nullptr, ""},
                                           SearchCase{"TheOnlyPortInUse", 1, 1, nullptr, ""}),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Opening and the troubleshooting panel ---

struct OutsideLineCase {
    const char* name;
    const char* sha;    // nullptr: not stored
    const char* prefix; // nullptr: not stored
    bool enabled;
    const char* shown;
};

void PrintTo(const OutsideLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutsideLine : public Dialer, public ::testing::WithParamInterface<OutsideLineCase> {};

TEST_P(OutsideLine, FollowsTheStoredSettingsAtOpening)
{
    const OutsideLineCase& c = GetParam();
    // A null pointer leaves the setting unsaved, so that the window has to use its own default.
    if (c.sha)
        saveDialerSetting("SHA", QString::fromLatin1(c.sha));
    if (c.prefix)
        saveDialerSetting("SantralNo", QString::fromLatin1(c.prefix));
    frmphone& dialer = open();
    EXPECT_EQ(dialer.Chksantraldanhatal->isChecked(), c.enabled);
    EXPECT_EQ(dialer.txtsantralno->isEnabled(), c.enabled);
    EXPECT_EQ(dialer.txtsantralno->text(), QString::fromLatin1(c.shown));
}

// With the box off, the stored prefix "0," is still shown, in a field that cannot be edited. With
// nothing stored the prefix is "9,".
INSTANTIATE_TEST_SUITE_P(Cases, OutsideLine,
                         ::testing::Values(OutsideLineCase{"Defaults", nullptr, nullptr, false, "9,"},
                                           OutsideLineCase{"On", "1", "0,", true, "0,"},
                                           OutsideLineCase{"Off", "0", "0,", false, "0,"}),
                         [](const ::testing::TestParamInfo<OutsideLineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Dialer, TheTroubleshootingPanelStoresItsChoicesOnOk)
{
    frmphone& dialer = open();
    // The user opens the panel, picks Com4, takes an outside line with "0," and clicks OK.
    dialer.ButSorungiderme->click();
    EXPECT_FALSE(dialer.Pano1->isHidden());
    EXPECT_EQ(dialer.Pano1->pos(), QPoint(0, 0));
    // The list counts from 0, so index 3 is Com4. A port can be picked although just one exists
    // here; nothing is opened until a dial.
    dialer.PortList->setCurrentIndex(3);
    dialer.Chksantraldanhatal->setChecked(true);
    dialer.txtsantralno->setText(QStringLiteral("0,"));
    dialer.buttamam->click();
    EXPECT_TRUE(dialer.Pano1->isHidden());
    EXPECT_EQ(dialerSetting("PortNo"), QStringLiteral("4"));
    EXPECT_EQ(dialerSetting("SantralNo"), QStringLiteral("0,"));
    EXPECT_EQ(dialerSetting("SHA"), QStringLiteral("1"));

    // Clearing the box is stored too.
    dialer.ButSorungiderme->click();
    dialer.Chksantraldanhatal->setChecked(false);
    EXPECT_FALSE(dialer.txtsantralno->isEnabled());
    dialer.buttamam->click();
    // Stored as "0" rather than deleted, so a cleared box is a stored choice too.
    EXPECT_EQ(dialerSetting("SHA"), QStringLiteral("0"));
}

TEST_F(Dialer, APortPickedInACancelledPanelDialsUntilTheWindowCloses)
{
    FakeModem second;
    comm::testing::setPortLocations({modem.portLocation(), second.portLocation()});
    frmphone& dialer = open();
    dialer.ButSorungiderme->click();
    dialer.PortList->setCurrentIndex(1);
    // Cancel closes the panel without storing, yet the window keeps the picked port. The setting
    // and the port in use then differ until the dialer is closed.
    dialer.Butİptal1->click();
    EXPECT_TRUE(dialer.Pano1->isHidden());
    EXPECT_EQ(dialerSetting("PortNo"), QStringLiteral("1"));

    expectLiftTheHandset();
    dial(dialer, QStringLiteral("5551234"));
    // The first modem is the stored port 1, the second the picked port 2; the dial must go to the
    // picked one.
    EXPECT_TRUE(modem.received().isEmpty());
    EXPECT_EQ(second.commands().value(0), QByteArray("ATDT5551234;\r"));

    // Opened again, the dialer takes the stored port.
    dialer.ButÇık->click();
    EXPECT_EQ(open().PortNo->text(), QStringLiteral("1"));
}

TEST_F(Dialer, IsCaptionedInTheCurrentLanguage)
{
    // Chosen before the window opens. The captions are compared exactly, down to the ampersand
    // that marks the shortcut letter of "&Help".
    servicestest::useLanguage(QStringLiteral("en"));
    frmphone& dialer = open();
    EXPECT_EQ(dialer.windowTitle(), QStringLiteral("Telefon"));
    EXPECT_EQ(dialer.ButAra->text(), QStringLiteral("Dailing"));
    EXPECT_EQ(dialer.Butİptal->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialer.Butİptal1->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialer.ButSorungiderme->text(), QStringLiteral("Troubleshooting"));
    EXPECT_EQ(dialer.ButÇık->text(), QStringLiteral("Exit"));
    EXPECT_EQ(dialer.ButYardım->text(), QStringLiteral("&Help"));
    EXPECT_EQ(dialer.Chksantraldanhatal->text(), QStringLiteral("Dail Prefix"));
    EXPECT_EQ(dialer.LÇevirsesiyok->text(), QStringLiteral("Çevir Sesi Yok..."));
    EXPECT_EQ(dialer.ÇSY->text(), QStringLiteral("Çevie Sesi Yok"));
    EXPECT_EQ(dialer.MYV->text(), QStringLiteral("Port is already open or it is selected wrong port."));
    expectIdle(dialer);
    EXPECT_TRUE(dialer.Pano1->isHidden());
}

// Every control the window shows a text on is named in the caption table, but the handset's two
// pictures, the port's number and the second Cancel button, which takes the first one's text.
TEST_F(Dialer, TheCaptionTableNamesEveryControlWithAText)
{
    const QStringList ownTexts = {u"phkapalı"_s, u"phaçık"_s, u"PortNo"_s, u"Butİptal1"_s};
    EXPECT_EQ(windowtest::uncaptionedControls(open(), ownTexts).join(u' ').toStdString(), "");
}

} // namespace
