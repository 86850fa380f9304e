// The main window's skeleton: its controls, menus and toolbar by name and key, what its load
// prepares, what its unload writes, and the commands built so far, driven as a user does.

#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Twips.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/ExecutableName.h"
#include "services/PasswordHash.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace mainwindowtest;

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { saveMain(QStringLiteral("Language"), QStringLiteral("en")); }

    // What the end of the process does after the main window's unload: the windows go and
    // the databases close, so the next load is the next run's.
    static void endRun()
    {
        ui::testing::discardAllWindows();
        closeDatabases();
    }
};

TEST_F(MainWindow, CardControlsCarryTheirNamesAndKinds)
{
    FrmMain& main = loadMainWindow();
    const struct {
        const char* name;
        const char* className;
    } controls[] = {
        {"Txtİsim", "QLineEdit"},        {"TxtEskiİsim", "QLineEdit"},
        {"TxtDTarihi", "QLineEdit"},     {"Txtyaş", "QLineEdit"},
        {"TxtAnaAdı", "QLineEdit"},      {"TxtBabaAdı", "QLineEdit"},
        {"TxtKimlikNo", "QLineEdit"},    {"TxtAdres1", "QLineEdit"},
        {"TxtAdres4", "QLineEdit"},      {"TxtMail", "QLineEdit"},
        {"TxtTelefon1", "QLineEdit"},    {"TxtTelefon2", "QLineEdit"},
        {"TxtMobil", "QLineEdit"},       {"TxtFax", "QLineEdit"},
        {"TxtÇalışan", "QLineEdit"},     {"TxtSicil", "QLineEdit"},
        {"txtnot", "QPlainTextEdit"},    {"txtfoto", "QLineEdit"},
        {"txtkey", "QLineEdit"},         {"txtdosyano", "QLineEdit"},
        {"txtfinno", "QLineEdit"},       {"txtyaşı", "QLabel"},
        {"ComCinsiyet", "QComboBox"},    {"ComKanGrubu", "QComboBox"},
        {"comdogumyeri", "QComboBox"},   {"ComMeslek", "QComboBox"},
        {"ComKurum", "QComboBox"},       {"comgorev", "QComboBox"},
        {"comyakinlik", "QComboBox"},    {"ComHitap", "QComboBox"},
        {"ComRefere", "QComboBox"},      {"Pexam", "QFrame"},
        {"txttarih", "QDateEdit"},       {"btnguncel", "QPushButton"},
        {"Liste", "controls::ListView"}, {"BGenel", "QRadioButton"},
        {"Netsıra", "controls::Label"},  {"PResim", "printing::PictureBox"},
    };
    for (const auto& control : controls) {
        QWidget* widget = main.findChild<QWidget*>(QString::fromUtf8(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_TRUE(widget->inherits(control.className)) << control.name;
    }
    EXPECT_FALSE(main.Txtyaş->isVisibleTo(&main));
    EXPECT_FALSE(main.TxtEskiİsim->isVisibleTo(&main));
    EXPECT_FALSE(main.Command2->isVisibleTo(&main));
    EXPECT_FALSE(main.tmr_visit->isVisibleTo(&main));
    EXPECT_EQ(main.btnguncel->text(), QStringLiteral("Güncelle"));
    // The sex box: female, male and an empty item, in the current language.
    ASSERT_EQ(main.ComCinsiyet->count(), 3);
    EXPECT_EQ(main.ComCinsiyet->itemText(0), QStringLiteral("F"));
    EXPECT_EQ(main.ComCinsiyet->itemText(1), QStringLiteral("M"));
    EXPECT_EQ(main.ComCinsiyet->itemText(2), QString());
    EXPECT_EQ(main.ComKanGrubu->count(), 8);
    EXPECT_EQ(main.ComKanGrubu->itemText(0), QStringLiteral("0 Rh(+)"));
}

TEST_F(MainWindow, ToolbarHasItsEighteenButtonsInOrder)
{
    FrmMain& main = loadMainWindow();
    const QStringList keys = {u"Exit"_s,  u"New"_s,     u"Save"_s, u"Delete"_s,   u"sp1"_s,     u"Geri"_s,
                              u"ileri"_s, u"Find"_s,    u"sp2"_s,  u"keyclose"_s, u"keyopen"_s, u"idpass"_s,
                              u"sp3"_s,   u"muayene"_s, u"smok"_s, u"Randevu"_s,  u"sp4"_s,     u"Help"_s};
    ASSERT_EQ(main.tbToolBar->ButtonCount(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(main.tbToolBar->ButtonKey(i + 1), keys[i]);
    EXPECT_EQ(main.tbToolBar->ButtonImage(QStringLiteral("keyclose")), QStringLiteral("kilitk"));
    for (const char* picture : {"muayenev", "rapor", "raporv", "smokv"})
        EXPECT_TRUE(main.imlToolbarIcons->Contains(QString::fromLatin1(picture))) << picture;
    EXPECT_EQ(main.tbToolBar->ButtonToolTip(QStringLiteral("Exit")), QStringLiteral("Exit"));
    EXPECT_EQ(main.tbToolBar->ButtonToolTip(QStringLiteral("keyclose")), QStringLiteral("Safety"));
}

TEST_F(MainWindow, MenusCarryTheirNamesShortcutsAndPictures)
{
    FrmMain& main = loadMainWindow();
    const struct {
        const char* name;
        const char* shortcut;
    } items[] = {{"MnuYeni", "F2"},
                 {"mnukaydet", "F3"},
                 {"MnuBul", "Ctrl+F"},
                 {"mnuyardimkonulari", "F1"},
                 {"mnumuayenetarihleri", "Ctrl+D"},
                 {"Mnucik", ""},
                 {"MnuSecenek", ""},
                 {"mnuhakkinda", ""},
                 {"mnugeri", ""},
                 {"mnuileri", ""},
                 {"mnubekdoğum", ""},
                 {"mnufizikgelişme", ""}};
    for (const auto& item : items) {
        QAction* action = main.menuItem(QString::fromUtf8(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->shortcut().toString(), QString::fromLatin1(item.shortcut)) << item.name;
    }
    for (const char* named : {"çizgi5", "cizgi7", "çizgi8"})
        EXPECT_TRUE(main.menuItem(QString::fromUtf8(named))->isSeparator()) << named;
    for (const char* submenu : {"MnuPencere", "mnuara", "mnusigarabp", "mnuyazışmalar", "mnureminding"})
        EXPECT_NE(main.menu(QString::fromUtf8(submenu)), nullptr) << submenu;
    EXPECT_FALSE(main.menuItem(QStringLiteral("MnuYeni"))->icon().isNull());
    EXPECT_EQ(main.menuItem(QStringLiteral("mnuhakkinda"))->text(), QStringLiteral("&About..."));
    EXPECT_EQ(main.menuItem(QStringLiteral("mnupicopen"))->text(), QStringLiteral("Aç..."));
}

TEST_F(MainWindow, LoadPreparesTheRun)
{
    basic::setClockForTest(QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
    FrmMain& main = loadMainWindow();

    EXPECT_EQ(main.windowTitle(), QStringLiteral("General Medicine"));
    EXPECT_TRUE(QFile::exists(testsupport::programFolder() + QStringLiteral("/Data/Personal.mdb")));
    EXPECT_TRUE(QFile::exists(testsupport::programFolder() + QStringLiteral("/Data/Corvane.mdb")));
    EXPECT_EQ(main.Netsıra->text(), QStringLiteral("1"));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));
    EXPECT_EQ(main.txttarih->date(), QDate(2026, 3, 14));
    EXPECT_TRUE(main.btngmopen->isHidden());
    // The lock starts closed; the examination button starts disabled.
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("keyclose")));
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("keyopen")));
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("idpass")));
    EXPECT_FALSE(main.tbToolBar->ButtonEnabled(QStringLiteral("muayene")));
    // No person yet: browsing is disabled.
    EXPECT_FALSE(main.tbToolBar->ButtonEnabled(QStringLiteral("Geri")));
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnuileri"))->isEnabled());
    EXPECT_EQ(
        registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("Path")),
        testsupport::programFolder());
    // First start: maximised, margin 1200, no smoking-clinic menus, the designed font.
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(solmarj, 1200);
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnusigarabp"))->isVisible());
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("smok")));
    EXPECT_EQ(main.cardFont.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(main.butfatbil->text(), QStringLiteral("Fatura Bilgisi..."));
}

TEST_F(MainWindow, LoadDrawsTheLetterheadOnItsCard)
{
    // The clinic's letterhead, saved earlier by the options window: large black capitals.
    QDir().mkpath(testsupport::programFolder() + QStringLiteral("/Data"));
    QFile letterhead(testsupport::programFolder() + QStringLiteral("/Data/Baslik.rtf"));
    ASSERT_TRUE(letterhead.open(QIODevice::WriteOnly));
    letterhead.write("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs40\\b WWWWWWWW\\par}");
    letterhead.close();

    FrmMain& main = loadMainWindow();
    const QImage& card = main.PBaslik->image();
    int dark = 0;
    for (int y = 0; y < std::min(30, card.height()); ++y)
        for (int x = 0; x < std::min(150, card.width()); ++x)
            dark += card.pixelColor(x, y).lightness() < 40;
    EXPECT_GT(dark, 100);
}

namespace {

// Pixels in a band of rows of the background picture: the caption's red, its shadow's black,
// the version's pink and the rights notice's cyan.
int pixelsIn(const QImage& picture, int firstRow, int lastRow, bool (*of)(const QColor&))
{
    int found = 0;
    for (int y = std::max(0, firstRow); y <= lastRow && y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            found += of(picture.pixelColor(x, y));
    return found;
}

bool red(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool black(const QColor& colour)
{
    return colour.red() < 30 && colour.green() < 30 && colour.blue() < 30;
}

bool pink(const QColor& colour)
{
    return colour.red() > 200 && colour.green() > 90 && colour.green() < 170 && colour.blue() > 90 &&
           colour.blue() < 170;
}

bool cyan(const QColor& colour)
{
    return colour.red() < 60 && colour.green() > 200 && colour.blue() > 200;
}

int redPixels(const QImage& picture, int firstRow, int lastRow)
{
    return pixelsIn(picture, firstRow, lastRow, &red);
}

// The logo of twice the icon's size (32 pixels) from row 20 ends at row 84.
constexpr int logoBottom = 20 + 2 * 32;

} // namespace

// At the main window's design size the background picture is 2040 twips (136 pixels) high: the
// caption with its shadow stands below the logo, the version below it and the rights notice on
// the picture's last line, each whole inside the picture.
TEST_F(MainWindow, TheBackgroundPictureCarriesGradientIconCaptionAndVersion)
{
    FrmMain& main = loadMainWindow();
    const QImage& picture = main.PResim->image();
    ASSERT_EQ(picture.height(), controls::twipsToPixels(2040));
    EXPECT_EQ(picture.pixelColor(1, 0), QColor(0, 0, 50));
    EXPECT_EQ(picture.pixelColor(1, 100), QColor(0, 0, 150));
    // The icon, twice its size, from (70, 20): the middle of its red cross.
    EXPECT_EQ(picture.pixelColor(70 + 32, 20 + 32), QColor(200, 0, 0));
    // The caption in red with its black shadow, below the logo.
    EXPECT_EQ(redPixels(picture, 0, logoBottom), 0);
    EXPECT_GT(redPixels(picture, logoBottom, logoBottom + 22), 20);
    EXPECT_GT(pixelsIn(picture, logoBottom, logoBottom + 24, &black), 5);
    // The version's line below the caption's, the rights notice's on the last rows.
    EXPECT_GT(pixelsIn(picture, logoBottom + 18, picture.height() - 14, &pink), 10);
    EXPECT_EQ(pixelsIn(picture, 0, picture.height() - 15, &cyan), 0);
    EXPECT_GT(pixelsIn(picture, picture.height() - 14, picture.height() - 1, &cyan), 10);
}

TEST_F(MainWindow, ControlsGrowWithTheWindowFromTheirDesignedPlaces)
{
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    main.setWindowState(Qt::WindowNoState);
    const QSize frame = main.frameGeometry().size() - main.geometry().size();
    main.resize(controls::twipsToPixels(QSize(19440, 13800)) - frame);
    ASSERT_EQ(controls::ProportionalLayout::outerSizeInTwips(&main), QSize(19440, 13800));

    // The name box is designed at 1080, 120, 3300 x 315 twips: twice that now.
    EXPECT_EQ(main.Txtİsim->geometry(), controls::twipsToPixels(2160, 240, 6600, 630));

    // Smaller than the base size: it snaps back to 9720 x 6900.
    main.resize(controls::twipsToPixels(QSize(6000, 4000)) - frame);
    EXPECT_EQ(controls::ProportionalLayout::outerSizeInTwips(&main), QSize(9720, 6900));
    EXPECT_EQ(main.Txtİsim->geometry(), controls::twipsToPixels(1080, 120, 3300, 315));
}

// The user maximises the window, then makes it small again: the background covers its whole
// box each time, with the caption on it.
TEST_F(MainWindow, TheBackgroundKeepsItsDrawingAtEverySize)
{
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    main.setWindowState(Qt::WindowNoState);
    const QSize frame = main.frameGeometry().size() - main.size();
    // On a picture taller than its design the caption stands at 1600 twips (about pixel 107)
    // and the rights notice at 2700 (pixel 180); at the design size below the logo.
    const auto check = [&main](const char* when, int captionRow) {
        main.grab(); // the whole window drawn, its hidden boxes brought to their sizes too
        const QImage& picture = main.PResim->image();
        EXPECT_EQ(picture.size(), main.PResim->size()) << when;
        // The gradient is pure blue from row 205 down, to the box's far corner.
        const QPoint corner(picture.width() - 1, picture.height() - 1);
        EXPECT_EQ(picture.pixelColor(corner), QColor(0, 0, std::min(255, 50 + corner.y()))) << when;
        EXPECT_EQ(picture.pixelColor(corner.x(), 0), QColor(0, 0, 50)) << when;
        EXPECT_GT(redPixels(picture, captionRow, captionRow + 22), 20) << when;
        EXPECT_EQ(redPixels(picture, 0, logoBottom), 0) << when;
        EXPECT_GT(pixelsIn(picture, 0, picture.height() - 1, &cyan), 10) << when;
        // The logo keeps twice the icon's size (32 pixels), whatever the window's: the
        // gradient goes on right of it.
        EXPECT_EQ(picture.pixelColor(70 + 32, 20 + 32), QColor(200, 0, 0)) << when;
        EXPECT_EQ(picture.pixelColor(70 + 2 * 32 + 10, 20 + 32), QColor(0, 0, 50 + 20 + 32)) << when;
    };

    main.resize(controls::twipsToPixels(QSize(19440, 13800)) - frame);
    check("twice the base size", 105);
    EXPECT_GT(pixelsIn(main.PResim->image(), 178, 195, &cyan), 10);
    main.setWindowState(Qt::WindowMaximized);
    check("maximised", 105);
    main.setWindowState(Qt::WindowNoState);
    main.resize(controls::twipsToPixels(QSize(9720, 6900)) - frame);
    check("back at the base size", logoBottom);
}

TEST_F(MainWindow, CaptionsFollowTheLanguage)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("tr"));
    FrmMain& main = loadMainWindow();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Hasta Takip Programı"));
    EXPECT_EQ(main.LCinsiyet->text(), QStringLiteral("Cinsiyet"));
    EXPECT_EQ(main.lisim->text(), QStringLiteral("İsim"));
    EXPECT_EQ(main.TabStrip1->tabText(0), QStringLiteral("Kişisel"));
    EXPECT_EQ(main.menuItem(QStringLiteral("MnuSecenek"))->text(), QStringLiteral("&Seçenek..."));
    EXPECT_EQ(main.ComCinsiyet->itemText(0), QStringLiteral("K"));
}

TEST_F(MainWindow, UnloadWritesTheWindowSettingsAndFreesTheSlot)
{
    FrmMain& main = loadMainWindow();
    main.setWindowState(Qt::WindowNoState);
    main.resize(controls::twipsToPixels(QSize(12000, 9000)));
    solmarj = 900;
    main.cardFont = QFont(QStringLiteral("DejaVu Sans"), 11);
    main.cardFont.setBold(true);

    ASSERT_TRUE(ui::unload(&main));

    EXPECT_EQ(mainSetting(QStringLiteral("Main WindowState")), QStringLiteral("0"));
    EXPECT_EQ(mainSetting(QStringLiteral("Main Width")), QStringLiteral("12000"));
    EXPECT_EQ(mainSetting(QStringLiteral("Main Height")), QStringLiteral("9000"));
    EXPECT_EQ(mainSetting(QStringLiteral("CurX")), QStringLiteral("900"));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
    readSettingRecord(1);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("FrmMain"));
    EXPECT_EQ(ayartamponu.s1.trimmed(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(ayartamponu.i15, 11);
    EXPECT_EQ(ayartamponu.i16, -1);
}

TEST_F(MainWindow, TheNextStartTakesBackSizeMarginAndFont)
{
    {
        FrmMain& main = loadMainWindow();
        main.setWindowState(Qt::WindowNoState);
        main.resize(controls::twipsToPixels(QSize(11000, 8000)));
        solmarj = 700;
        main.cardFont = QFont(QStringLiteral("DejaVu Serif"), 13);
        ui::unload(&main);
        endRun();
    }
    const QSize stored(mainSetting(QStringLiteral("Main Width")).toInt(),
                       mainSetting(QStringLiteral("Main Height")).toInt());
    FrmMain& again = loadMainWindow();
    EXPECT_FALSE(again.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(again.sizeInTwips(), stored);
    EXPECT_EQ(solmarj, 700);
    EXPECT_EQ(again.cardFont.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(again.cardFont.pointSize(), 13);
}

// The user starts the program four times, each time shown in a frame as the desktop draws it,
// and leaves it at the size it opened with: it opens at the same size every time.
TEST_F(MainWindow, TheWindowOpensAtTheSameSizeAtEveryStart)
{
    saveMain(QStringLiteral("Main WindowState"), QStringLiteral("0"));
    saveMain(QStringLiteral("Main Width"), QStringLiteral("10500"));
    saveMain(QStringLiteral("Main Height"), QStringLiteral("7500"));
    QList<QSize> opened;
    for (int start = 0; start < 4; ++start) {
        FrmMain& main = loadMainWindow();
        ui::show(&main);
        ASSERT_FALSE(main.isMaximized());
        ASSERT_NE(main.frameGeometry().size(), main.size()) << "the shown window has a frame";
        opened << main.sizeInTwips();
        ui::unload(&main);
        endRun();
    }
    EXPECT_EQ(opened, QList<QSize>(4, QSize(10500, 7500)));
}

// A size stored on a workstation with a larger screen opens inside this one: title bar, menus
// and toolbar in reach.
TEST_F(MainWindow, AStoredSizeLargerThanTheScreenOpensInsideIt)
{
    saveMain(QStringLiteral("Main WindowState"), QStringLiteral("0"));
    saveMain(QStringLiteral("Main Width"), QStringLiteral("40000"));
    saveMain(QStringLiteral("Main Height"), QStringLiteral("30000"));
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    ASSERT_FALSE(main.isMaximized());
    EXPECT_TRUE(main.screen()->availableGeometry().contains(main.frameGeometry()));
}

TEST_F(MainWindow, AStartAfterARunThatNeverShutDownSaysSoAndRunsFileMaintenance)
{
    loadMainWindow();
    // The process ends without the main window's unload: its slot stays counted.
    endRun();
    closeSlotFile();
    ASSERT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));

    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("You have been illegally exit from last session.")));
        EXPECT_EQ(box.icon(), ui::vbInformation);
        EXPECT_EQ(box.title, QStringLiteral("General Medicine"));
        return int(ui::vbOK);
    });
    FrmMain& main = loadMainWindow();
    EXPECT_TRUE(main.isLoaded()) << "file maintenance reopened the databases";
    EXPECT_EQ(main.Netsıra->text(), QStringLiteral("1"));
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("1"));
}

// The slot file cannot be opened (here a folder stands in its place): the user is told which file,
// the start ends and the main window is not left half-loaded.
TEST_F(MainWindow, ASlotFileThatCannotBeOpenedEndsTheStartWithAMessage)
{
    const QString slotFile = testsupport::programFolder() + QStringLiteral("/Data/net.dat");
    ASSERT_TRUE(QDir().mkpath(slotFile));
    QString reported;
    ui::testing::answerMessageBox([&reported](const ui::MessageBoxRequest& box) {
        reported = box.text;
        EXPECT_EQ(box.icon(), ui::vbCritical);
        return int(ui::vbOK);
    });

    FrmMain& main = loadMainWindow();
    EXPECT_FALSE(main.isLoaded());
    EXPECT_TRUE(reported.startsWith(dilmetni(QStringLiteral("msgveritabaniacilamadi"))))
        << reported.toStdString();
    EXPECT_TRUE(reported.contains(QDir::toNativeSeparators(slotFile))) << reported.toStdString();
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("<none>"));
}

TEST_F(MainWindow, SmokingClinicMenusOnlyInInternalMedicineWithTheSetting)
{
    saveMain(QStringLiteral("smok"), QStringLiteral("1"));
    const struct {
        const char* executable;
        bool shown;
    } cases[] = {
        {"/opt/corvane/IntMed", true}, {"/opt/corvane/Surgery", false}, {"/opt/corvane/Corvane", false}};
    for (const auto& edition : cases) {
        setStartedAsForTest(QString::fromLatin1(edition.executable));
        FrmMain& main = loadMainWindow();
        EXPECT_EQ(main.menuItem(QStringLiteral("mnusigarabp"))->isVisible(), edition.shown)
            << edition.executable;
        EXPECT_EQ(main.tbToolBar->ButtonVisible(QStringLiteral("smok")), edition.shown) << edition.executable;
        ui::unload(&main);
        endRun();
    }
}

TEST_F(MainWindow, DailyPanelFollowsTheSettingAndItsCloseMark)
{
    saveMain(QStringLiteral("dexam"), QStringLiteral("1"));
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    EXPECT_TRUE(main.Pexam->isVisible());
    EXPECT_EQ(main.Liste->ColumnHeaderCount(), 1) << "the daily list was filled at activation";
    EXPECT_EQ(main.Liste->ColumnHeaderText(0), QStringLiteral("Name"));

    // The user closes the panel with its "X": it stays closed at the next activation.
    QTest::mouseClick(main.pgclose, Qt::LeftButton);
    EXPECT_FALSE(main.Pexam->isVisible());
    EXPECT_TRUE(main.btngmopen->isVisible());
    main.onActivate();
    EXPECT_FALSE(main.Pexam->isVisible());

    saveMain(QStringLiteral("dexam"), QStringLiteral("0"));
    main.onActivate();
    EXPECT_FALSE(main.btngmopen->isVisible());
}

// The user closes the daily panel with its "X" and opens it again with the button that took
// its place, which reads like the panel's title.
TEST_F(MainWindow, TheDailyPanelReopensFromItsButton)
{
    saveMain(QStringLiteral("dexam"), QStringLiteral("1"));
    for (const char* language : {"en", "tr"}) {
        saveMain(QStringLiteral("Language"), QString::fromLatin1(language));
        FrmMain& main = loadMainWindow();
        ui::show(&main);
        QTest::mouseClick(main.pgclose, Qt::LeftButton);
        ASSERT_TRUE(main.btngmopen->isVisible()) << language;
        EXPECT_EQ(main.btngmopen->text(), QStringLiteral("Günlük Muayeneler")) << language;

        QTest::mouseClick(main.btngmopen, Qt::LeftButton);
        EXPECT_TRUE(main.Pexam->isVisible()) << language;
        EXPECT_FALSE(main.btngmopen->isVisible()) << language;
        main.onActivate();
        EXPECT_TRUE(main.Pexam->isVisible()) << "stays open at the next activation";
        ui::unload(&main);
        endRun();
    }
}

TEST_F(MainWindow, TheHiddenPatientsLockOpensWithItsPasswordAndClosesWithoutOne)
{
    FrmMain& main = loadMainWindow();
    ui::show(&main);

    // A wrong password leaves the lock closed.
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("namepass"),
                          protectPassword(QStringLiteral("gizli")));
    ui::testing::answerModal<frmpass>([](frmpass& dialog) {
        dialog.txtsifre->setText(QStringLiteral("yanlis"));
        ui::testing::answerMessageBox(ui::vbOK);
        QTest::mouseClick(dialog.ButTamam, Qt::LeftButton);
    });
    main.tbToolBar->Button(QStringLiteral("keyclose"))->trigger();
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("keyclose")));
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("idpass")));

    ui::testing::answerModal<frmpass>([](frmpass& dialog) {
        EXPECT_FALSE(dialog.ButŞifreDeğiştir->isHidden()) << "the lock's password can be changed here";
        dialog.txtsifre->setText(QStringLiteral("gizli"));
        QTest::mouseClick(dialog.ButTamam, Qt::LeftButton);
    });
    main.tbToolBar->Button(QStringLiteral("keyclose"))->trigger();
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("keyclose")));
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("keyopen")));
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("idpass")));
    EXPECT_EQ(sifreonayi, 0);

    // While open, the persons to hide are chosen in their own window.
    bool chosen = false;
    ui::testing::answerModal([&chosen](QWidget& shown) {
        chosen = QString::fromLatin1(shown.metaObject()->className()) == QLatin1String("Frmkey");
        shown.close();
    });
    main.tbToolBar->Button(QStringLiteral("idpass"))->trigger();
    EXPECT_TRUE(chosen);

    main.tbToolBar->Button(QStringLiteral("keyopen"))->trigger();
    EXPECT_TRUE(main.tbToolBar->ButtonVisible(QStringLiteral("keyclose")));
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("keyopen")));
    EXPECT_FALSE(main.tbToolBar->ButtonVisible(QStringLiteral("idpass")));
}

TEST_F(MainWindow, GrowthRecordsNeedAFullBirthDateWhenTheWindowMenuOpens)
{
    setStartedAsForTest(QStringLiteral("/opt/corvane/Pediatrics")); // the edition that offers them
    FrmMain& main = loadMainWindow();
    QAction* growth = main.menuItem(QStringLiteral("mnufizikgelişme"));
    main.TxtDTarihi->setText(QStringLiteral("1990"));
    emit main.menu(QStringLiteral("MnuPencere"))->aboutToShow();
    EXPECT_FALSE(growth->isEnabled());
    main.TxtDTarihi->setText(QStringLiteral("14.03.1990"));
    emit main.menu(QStringLiteral("MnuPencere"))->aboutToShow();
    EXPECT_TRUE(growth->isEnabled());
}

// The user selects part of the name and opens the Edit menu: Cut and Copy are offered, Paste
// only while the clipboard holds text; with the focus on a button none of them.
TEST_F(MainWindow, TheEditMenuOffersWhatTheFocusedControlAndTheClipboardAllow)
{
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    QApplication::setActiveWindow(&main);
    QMenu* editMenu = main.menu(QStringLiteral("MnuDuzen"));
    const auto offered = [&main, editMenu] {
        emit editMenu->aboutToShow();
        QStringList items;
        for (const char* name : {"mnukes", "mnukopyala", "mnuyapistir"})
            if (main.menuItem(QString::fromLatin1(name))->isEnabled())
                items << QString::fromLatin1(name);
        return items;
    };
    QGuiApplication::clipboard()->clear();
    main.Txtİsim->setText(QStringLiteral("Ayşe Yılmaz"));
    main.Txtİsim->setFocus();
    ASSERT_TRUE(main.Txtİsim->hasFocus());
    EXPECT_EQ(offered(), QStringList());

    main.Txtİsim->setSelection(0, 4);
    EXPECT_EQ(offered(), (QStringList{u"mnukes"_s, u"mnukopyala"_s}));
    QGuiApplication::clipboard()->setText(QStringLiteral("Kaya"));
    EXPECT_EQ(offered(), (QStringList{u"mnukes"_s, u"mnukopyala"_s, u"mnuyapistir"_s}));

    // Cut takes the selection from the focused box.
    main.menuItem(QStringLiteral("mnukes"))->trigger();
    EXPECT_EQ(main.Txtİsim->text(), QStringLiteral(" Yılmaz"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Ayşe"));

    main.Butfoto->setFocus();
    ASSERT_TRUE(main.Butfoto->hasFocus());
    EXPECT_EQ(offered(), QStringList());
}

TEST_F(MainWindow, FileMenuOffersMaintenanceToALoneWorkstation)
{
    FrmMain& main = loadMainWindow();
    const char* const items[] = {"mnuyedekle", "mnugeriyukle", "mnudosyabakimi", "mnudosyaekle"};
    emit main.menu(QStringLiteral("MnuDosya"))->aboutToShow();
    for (const char* item : items)
        EXPECT_TRUE(main.menuItem(QString::fromLatin1(item))->isEnabled()) << item;

    // Another workstation starts on the same data and holds its slot (slot 2) in the file.
    files::RecordFile other;
    other.open(testsupport::programFolder() + QStringLiteral("/Data/net.dat"), slotRecordLength);
    ASSERT_TRUE(
        other.tryLockRange(slotRecordLength, slotRecordLength, files::RecordFile::LockKind::Exclusive));
    emit main.menu(QStringLiteral("MnuDosya"))->aboutToShow();
    for (const char* item : items)
        EXPECT_FALSE(main.menuItem(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_EQ(readSlot(1).kullanimda, 1) << "this workstation keeps its slot";

    // It ends: the next opening of the menu offers them again.
    other.close();
    emit main.menu(QStringLiteral("MnuDosya"))->aboutToShow();
    for (const char* item : items)
        EXPECT_TRUE(main.menuItem(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_EQ(readSlot(1).kullanimda, 1) << "this workstation keeps its slot";
}

TEST_F(MainWindow, TheExitButtonEndsTheProgram)
{
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    main.tbToolBar->Button(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmMain>());
    EXPECT_EQ(mainSetting(QStringLiteral("NS")), QStringLiteral("0"));
}

TEST_F(MainWindow, TheAboutItemShowsTheAboutBox)
{
    FrmMain& main = loadMainWindow();
    ui::testing::answerModal<frmabout>([](frmabout& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("General Medicine About"));
        QTest::mouseClick(box.buttamam, Qt::LeftButton);
    });
    main.menuItem(QStringLiteral("mnuhakkinda"))->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<frmabout>());
}

} // namespace

// The two repair tools open modally from the main window's hidden buttons, each its own tool.
TEST_F(MainWindow, TheHiddenRepairButtonsOpenTheirTools)
{
    FrmMain& main = loadMainWindow();
    ui::show(&main);
    const struct {
        QPushButton* button;
        const char* tool;
    } cases[] = {{main.Command2, "frmtamir"}, {main.tmr_visit, "tamirfrm"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(c.button->isHidden());
        QString shownClass;
        ui::testing::answerModal([&shownClass](QWidget& shown) {
            shownClass = QString::fromLatin1(shown.metaObject()->className());
            shown.close();
        });
        c.button->click();
        EXPECT_EQ(shownClass, QLatin1String(c.tool));
    }
}
