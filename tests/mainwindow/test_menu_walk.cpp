// Every menu item and toolbar button of the main window, walked as the loaded window holds
// them, in menu order: each either does what the user sees it do (opens its window, or runs its
// command) and leaves the window ready for the items after it, or stands in the table of items
// waiting for their windows (docs/WINDOWS.md), disabled. The table in the document and the
// program's own list are held together.

#include "CardPrintTestSupport.h"
#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseBackup.h"
#include "data/MessageFiles.h"
#include "data/PersonRecords.h"
#include "editor/FrmWrite.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "mainwindow/LaterCommands.h"
#include "mainwindow/frmdailyexam.h"
#include "mainwindow/frmexamdate.h"
#include "messages/frmmesajlar.h"
#include "patients/Frmaddress.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "print/frmprewive.h"
#include "services/ExecutableName.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/FrmSave.h"
#include "windowkit/Frmkey.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"
#include "windowkit/frmpbar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace mainwindowtest;
using namespace Qt::StringLiterals;

namespace {

// The person on the card while the walk goes on, and the persons beside it in name order.
const QString walkPerson = QStringLiteral("Ayşe Tan");
// Name order is what Previous and Next go by: Ahmet Ak, Ayşe Tan, Zeynep Su. From the walk's
// person, Previous must land on this one and Next on the one below, so a further test person
// sorted between them would break loadsTheNeighbour.
const QString personBefore = QStringLiteral("Ahmet Ak");
const QString personAfter = QStringLiteral("Zeynep Su");

// One row of the table. The control is compared with the object name of a menu item or with the
// key of a toolbar button, and toolbarButton tells which, so the two together identify a row.
struct DocumentedRow {
    QString control;
    bool toolbarButton = false;
    // The number in the row's last column; the list test compares it with the subsystem of the
    // program's own entry.
    int subsystem = 0;
};

// The rows of the windows document's table of the main window's items waiting for their windows.
QList<DocumentedRow> documentedRows()
{
    // The document is read when the test runs, so an edited table counts without a rebuild. If the
    // file can't be opened the function still goes on: it reads nothing, fails the heading check
    // below as well and returns an empty list.
    QFile file(testsupport::testSourceFolder() + QStringLiteral("/../docs/WINDOWS.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<DocumentedRow> rows;
    bool inSection = false;
    // A row such as "| `abc` (toolbar) | some text | 9 |" gives control abc, toolbarButton true
    // and subsystem 9; without "(toolbar)" the second group is empty and the row is a menu item.
    // The pattern is anchored at both ends, so heading and divider lines of the table don't match,
    // and neither does a row with anything after its last bar.
    static const QRegularExpression row(
        QStringLiteral("^\\| `([^`]+)`( \\(toolbar\\))? \\|.*\\| (\\d+) \\|$"));
    for (const QString& line : lines) {
        // Each second-level heading decides anew whether the section is the wanted one, so the
        // next such heading ends it. A "### " line doesn't start with "## " and leaves the section
        // open.
        if (line.startsWith(QLatin1String("## ")))
            inSection = line == QLatin1String("## The main window's items waiting for their windows");
        if (!inSection)
            continue;
        // Prose and table headings inside the section fail the match and are passed over without a
        // failure.
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            rows.append({match.captured(1), !match.captured(2).isEmpty(), match.captured(3).toInt()});
    }
    // An empty table is a legitimate result, once no item waits any more. A reworded heading would
    // give the same empty list, so the heading is checked apart from the rows.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& line) {
                                return line == QLatin1String("## The main window's items waiting for their windows");
                            }))
        << "the windows document has no table of waiting items";
    return rows;
}

// Returns a pointer into the caller's list, valid as long as that list lives unchanged, or null
// when no row has both this name and this kind. The callers use it just as a yes or no.
const DocumentedRow* documented(const QList<DocumentedRow>& rows, const QString& control, bool button)
{
    for (const DocumentedRow& row : rows)
        if (row.control == control && row.toolbarButton == button)
            return &row;
    return nullptr;
}

// Every named item of the menu bar and the photo's pop-up menu, submenus walked into.
void collectItems(QMenu* menu, QList<QAction*>& items)
{
    // Goes depth first, which keeps the order the user sees. An action that carries a submenu is
    // not added itself, since it stands for the submenu; its items are added in its place.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectItems(action->menu(), items);
        else
            items.append(action);
    }
}

// The photo's pop-up menu hangs outside the menu bar, so it is collected separately and its items
// come last. A top-level action without a menu is passed over.
QList<QAction*> allMenuItems(FrmMain& main)
{
    QList<QAction*> items;
    for (QAction* top : main.menuBar()->actions())
        if (top->menu())
            collectItems(top->menu(), items);
    collectItems(main.mnupicture, items);
    return items;
}

// Runs the act and gives the class name of the modal window it opened. The answer is set up before
// the act, because a modal window holds the act until it is closed. If no window comes, the result
// stays empty and the caller's comparison fails.
QString modalClassOf(const std::function<void()>& act)
{
    QString shown;
    ui::testing::answerModal([&shown](QWidget& window) {
        shown = QString::fromLatin1(window.metaObject()->className());
        window.close();
    });
    act();
    return shown;
}

// What each wired item does, observed as the user sees it. Each check triggers the item (or
// clicks the button) itself and reports what it expected.
using Check = std::function<void(FrmMain&, const std::function<void()>& trigger)>;

// The class name is kept as a bare pointer inside a check that lives as long as the static table,
// so it has to be a string literal. It is compared with the name in the window's meta-object,
// which for a class without Q_OBJECT would be that of its base.
Check opensModal(const char* windowClass)
{
    return [windowClass](FrmMain&, const std::function<void()>& trigger) {
        EXPECT_EQ(modalClassOf(trigger), QLatin1String(windowClass));
    };
}

Check opensHelpPage()
{
    return [](FrmMain&, const std::function<void()>& trigger) {
        // Throws away what earlier items left in the recorder, so the count of one below speaks of
        // this trigger alone.
        shell::testing::takeCalls();
        trigger();
        const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
        ASSERT_EQ(calls.size(), 1);
        // Only the end of the path is compared, since the program folder in front of it depends on
        // the test environment. SetUp puts the page there.
        EXPECT_TRUE(calls[0].url.toLocalFile().endsWith(QLatin1String("/Help/index.html")));
    };
}

// Takes the text typed, then the box and the clipboard as they must stand afterwards. Cut, for
// example, is "abc", "", "abc": the box is emptied and the clipboard holds the text. Undo is
// "abc", "", "pano": the typing is gone and the clipboard is untouched.
Check editsTheFocusedBox(const char* typed, const char* expected, const char* clipboard)
{
    return [=](FrmMain& main, const std::function<void()>& trigger) {
        main.TabStrip1->setCurrentIndex(1); // the address page, where the box stands
        main.TxtAdres1->clear();
        // Focus is given at once only to a visible widget of the active window, which is why the
        // page is switched first. The typed keys go in as real key events, so that Undo has
        // something to take back.
        main.TxtAdres1->setFocus();
        QTest::keyClicks(main.TxtAdres1, QString::fromUtf8(typed));
        // Cut and Copy need a selection, and Paste replaces it: with "abc" selected the box ends
        // as "pano", while without the selection it would end as "abcpano".
        main.TxtAdres1->selectAll();
        // A known text different from the typed one shows which way the data went: "abc" on the
        // clipboard means the command copied, "pano" means it left the clipboard alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("pano"));
        // The user opens the Edit menu with the text selected.
        emit main.menu(QStringLiteral("MnuDuzen"))->aboutToShow();
        trigger();
        EXPECT_EQ(main.TxtAdres1->text(), QString::fromUtf8(expected));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(clipboard));
    };
}

// A command of the card that takes the walk's person off it puts the person back, so the items
// after it find the card as the walk started it.
void backToTheWalkPerson(FrmMain& main)
{
    loadPerson(main, walkPerson);
    // A fatal assertion leaves just this helper, not the test that runs the walk, so the items
    // after it are still walked, and the failure is reported under the current item's name.
    ASSERT_EQ(main.Txtİsim->text(), walkPerson);
}

// Serves both the menu item and the New button. It relies on an unchanged card, since no answer is
// prepared for a question about saving; a check that leaves an edit on the card would upset this
// one.
Check emptiesTheCard()
{
    return [](FrmMain& main, const std::function<void()>& trigger) {
        trigger(); // the card is unchanged: nothing is asked
        EXPECT_TRUE(main.Txtİsim->text().isEmpty());
        EXPECT_TRUE(main.TxtEskiİsim->text().isEmpty()) << "no stored person is on the card";
        // With the card empty there is nobody to delete, so the item must have gone disabled
        // together with the fields being cleared.
        EXPECT_FALSE(main.menuItem(QStringLiteral("MnuSil"))->isEnabled());
        backToTheWalkPerson(main);
    };
}

// Changes the note, runs the command and reads the value back from the database instead of from
// the card, so a command that only clears the changed state would fail.
Check storesTheChangedCard()
{
    return [](FrmMain& main, const std::function<void()>& trigger) {
        main.txtnot->setPlainText(QStringLiteral("allergic to penicillin"));
        // The edit alone must have enabled Save. A disabled action ignores trigger(), so going on
        // would merely report a missing value in the database and hide the cause.
        ASSERT_TRUE(main.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
        trigger();
        EXPECT_EQ(storedField(walkPerson, "Notes"), QStringLiteral("allergic to penicillin"));
        EXPECT_FALSE(main.menuItem(QStringLiteral("mnukaydet"))->isEnabled()) << "the card stands saved";
        backToTheWalkPerson(main);
    };
}

// Deletes a person added for it, so the walk's person stays for the items after it.
Check deletesThePersonOnTheCard()
{
    return [](FrmMain& main, const std::function<void()>& trigger) {
        // Sorted after Zeynep Su, this name doesn't become the walk person's next neighbour, so
        // the browsing checks hold even if the deletion fails and the person stays.
        const QString doomed = QStringLiteral("Zuhal Kurt"); // after every neighbour in name order
        servicestest::addPerson(doomed, {{"Year of Birth", "1975"}});
        loadPerson(main, doomed);
        // The expected question is the message in the current language followed by the person's
        // name. It has to be set up before the trigger, as the question comes up while the command
        // runs.
        answerMessage(dilmetni(QStringLiteral("msgsilinecekkayit")) + doomed, ui::vbYes);
        trigger();
        EXPECT_FALSE(personCardExists(doomed));
        EXPECT_TRUE(main.Txtİsim->text().isEmpty());
        // Guards against a deletion that reaches further than the person on the card.
        EXPECT_TRUE(personCardExists(walkPerson));
        backToTheWalkPerson(main);
    };
}

// The check is shared by the menu item and the toolbar button of one direction, so it takes both
// names and enables both; the trigger then decides which of the two is used. The neighbour is the
// person expected next to the walk's person in name order.
Check loadsTheNeighbour(const char* item, const char* button, const QString& neighbour)
{
    return [=](FrmMain& main, const std::function<void()>& trigger) {
        // The window was loaded before its persons were stored; loaded on them, it offers
        // browsing both ways.
        main.setItemEnabled(QString::fromLatin1(item), true);
        // Without this the button's action could be disabled and ignore the click, leaving the
        // walk's person on the card.
        main.setToolbarButtonEnabled(QString::fromLatin1(button), true);
        trigger();
        EXPECT_EQ(main.Txtİsim->text(), neighbour);
        EXPECT_EQ(main.TxtEskiİsim->text(), neighbour) << "loaded as stored";
        backToTheWalkPerson(main);
    };
}

// Watches for the progress window of file maintenance while the work runs.
class ProgressWindowWatch : public QObject {
public:
    // A start value no caption would have, so a window that didn't appear is told apart from one
    // shown with an empty title.
    QString caption = QStringLiteral("<not shown>");

    // Installed on the application object, the filter sees the events of all its objects. The
    // title is copied at the Show event because the window is gone again by the time the command
    // returns.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* bar = qobject_cast<frmpbar*>(watched))
                caption = bar->windowTitle();
        // False lets the event go on to its receiver; true would swallow it and the windows of the
        // program would miss their events.
        return false;
    }
};

// The checks by object name for menu items and by key for toolbar buttons, in one map, so no
// button key may equal a menu item's name. Keys are case-sensitive, and of two equal keys in the
// list the map keeps the first without a word. The map is static because a reference to it is
// returned and both walks share it.
const std::map<QString, Check>& wiredItems()
{
    static const std::map<QString, Check> items = {
        {QStringLiteral("MnuYeni"), emptiesTheCard()},
        {QStringLiteral("mnukaydet"), storesTheChangedCard()},
        {QStringLiteral("MnuSil"), deletesThePersonOnTheCard()},
        {QStringLiteral("mnuyedekle"), opensModal("FrmSave")},
        {QStringLiteral("mnudosyaekle"), opensModal("frmaddfile")},
        {QStringLiteral("mnugeriyukle"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             // Copies of the two databases stand in the backup folder; the user keeps both
             // working files.
             const QString folder = testsupport::programFolder() + QStringLiteral("/WalkBackup");
             ASSERT_TRUE(QDir().mkpath(folder));
             // The restore command takes its folder from this setting, so it has to be stored
             // before the trigger.
             saveMain(QStringLiteral("BackUp"), folder);
             ASSERT_TRUE(
                 backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}).written);
             QStringList asked;
             // One answer for each database. The restore asks about them one after the other, and
             // No leaves the working file as it is.
             for (int i = 0; i < 2; ++i)
                 ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
                     // The text up to the first space is the quoted file name, so "'Personal.mdb'
                     // ..." gives "'Personal.mdb'". This checks which files were asked about, and
                     // in which order, without tying the test to the wording of the message.
                     asked << box.text.section(QLatin1Char(' '), 0, 0);
                     return ui::vbNo;
                 });
             trigger();
             EXPECT_EQ(asked, (QStringList{QStringLiteral("'Personal.mdb'"), QStringLiteral("'Corvane.mdb'")}));
             EXPECT_TRUE(rsIDCard.isOpen()) << "the databases are open again";
             EXPECT_TRUE(personCardExists(walkPerson));
             EXPECT_EQ(main.Txtİsim->text(), walkPerson);
         }},
        {QStringLiteral("mnudosyabakimi"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             ProgressWindowWatch watch;
             qApp->installEventFilter(&watch);
             trigger();
             // The watch ends with the command, so a window shown later can't change the caption
             // it took.
             qApp->removeEventFilter(&watch);
             // The progress window took the activation while it stood; a desktop gives it back
             // to the main window when the progress window goes, the offscreen platform does not.
             QApplication::setActiveWindow(&main);
             EXPECT_EQ(watch.caption, dilmetni(QStringLiteral("dosyabakimi")));
             // The progress window must be unloaded when the work ends, not merely hidden.
             EXPECT_FALSE(ui::Windows::isLoaded<frmpbar>());
             EXPECT_TRUE(rsIDCard.isOpen()) << "the databases are open again";
             EXPECT_TRUE(personCardExists(walkPerson));
             EXPECT_EQ(main.Txtİsim->text(), walkPerson);
         }},
        {QStringLiteral("mnuonizleme"),
         [](FrmMain&, const std::function<void()>& trigger) {
             // The recording surface stands in for the printer and has to be in place before the
             // command runs.
             printing::RecordingSurface& printer = recordingPrinter();
             // The expectations inside the handler run only if the preview opens; this flag makes
             // the check fail when it doesn't.
             bool shown = false;
             ui::testing::answerModal<frmprewive>([&shown](frmprewive& preview) {
                 shown = true;
                 EXPECT_FALSE(preview.piconiz->Image().isNull()) << "the page is drawn";
                 preview.mnucik->trigger();
             });
             trigger();
             EXPECT_TRUE(shown);
             EXPECT_TRUE(drawn(printer).isEmpty()) << "closing the preview prints nothing";
         }},
        {QStringLiteral("mnuyazdir"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             printing::RecordingSurface& printer = recordingPrinter();
             trigger();
             // The label is read from the card itself, so the expected line follows the language
             // in use: the caption, " : " and the person's name.
             EXPECT_TRUE(drawn(printer).contains(main.lisim->text() + QStringLiteral(" : ") + walkPerson));
         }},
        {QStringLiteral("mnuileri"), loadsTheNeighbour("mnuileri", "ileri", personAfter)},
        {QStringLiteral("mnugeri"), loadsTheNeighbour("mnugeri", "Geri", personBefore)},
        {QStringLiteral("mnumesaj"),
         [](FrmMain&, const std::function<void()>& trigger) {
             // At first use the window asks for this workstation's address.
             ui::testing::answerInputBox(QStringLiteral("Poliklinik"));
             EXPECT_EQ(modalClassOf(trigger), QLatin1String("frmmesajlar"));
             EXPECT_EQ(messageAddress(), QStringLiteral("Poliklinik"));
         }},
        {QStringLiteral("mnugünlükmuayeneler"), opensModal("frmdailyexam")},
        {QStringLiteral("mnurandevu"), opensModal("frmappoint")},
        {QStringLiteral("mnucall"), opensModal("frmCalList")},
        {QStringLiteral("mnuekle"), opensModal("frmremplus")},
        {QStringLiteral("mnumuayenetarihleri"),
         [](FrmMain&, const std::function<void()>& trigger) {
             // The name is copied out while the window is open, since it is closed before the
             // trigger returns. The start value shows in the failure message if it didn't open at
             // all.
             QString listedFor = QStringLiteral("<not shown>");
             ui::testing::answerModal<frmexamdate>([&listedFor](frmexamdate& dates) {
                 listedFor = dates.lblisim->text();
                 dates.close();
             });
             trigger();
             EXPECT_EQ(listedFor, walkPerson) << "the dates of the card's person";
         }},
        {QStringLiteral("mnuyazitipi"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
                 QFont chosen(QStringLiteral("Liberation Serif"), 12);
                 return std::optional<ui::FontDialogAnswer>({chosen, QColor(0, 0, 128)});
             });
             trigger();
             EXPECT_EQ(main.cardFont.family(), QStringLiteral("Liberation Serif"));
             EXPECT_EQ(main.cardTextColor, QColor(0, 0, 128));
         }},
        {QStringLiteral("mnuyaziciayarlari"),
         [](FrmMain&, const std::function<void()>& trigger) {
             ui::testing::cancelPrinterDialog();
             trigger();
             // The prepared cancel is used up when the dialog asks for it; one still pending would
             // mean that no dialog came.
             EXPECT_EQ(ui::testing::pendingAnswers(), 0) << "the printer dialog was shown";
         }},
        {QStringLiteral("mnugerial"), editsTheFocusedBox("abc", "", "pano")},
        {QStringLiteral("mnukes"), editsTheFocusedBox("abc", "", "abc")},
        {QStringLiteral("mnukopyala"), editsTheFocusedBox("abc", "abc", "abc")},
        {QStringLiteral("mnuyapistir"), editsTheFocusedBox("abc", "pano", "pano")},
        {QStringLiteral("mnuadresler"), opensModal("Frmaddress")},
        {QStringLiteral("MnuBul"), opensModal("FrmFind")},
        {QStringLiteral("MnuSecenek"), opensModal("FrmOption")},
        {QStringLiteral("mnumuayeneara"), opensModal("frmsearch")},
        {QStringLiteral("mnuraporara"),
         [](FrmMain&, const std::function<void()>& trigger) {
             // The pathology and radiology editions search their reports; no other edition
             // opens a search.
             if (surumkodu == 295 || surumkodu == 355) {
                 EXPECT_EQ(modalClassOf(trigger),
                           QLatin1String(surumkodu == 295 ? "frmsearchpat" : "frmsearchrad"));
                 return;
             }
             // Triggered plainly instead of through modalClassOf: no window is expected here, and
             // an answer prepared for one would be left over for a later item.
             trigger();
             for (const char* search : {"frmsearchpat", "frmsearchrad"})
                 EXPECT_EQ(ui::Windows::instance().findByClassName(QString::fromLatin1(search)), nullptr);
         }},
        {u"mnuameliyatara"_s, opensModal("frmsearchgen")},
        {u"mnuekoara"_s, opensModal("frmsearchgen")},
        {u"mnueforara"_s, opensModal("frmsearchgen")},
        {u"mnuanjiyoara"_s, opensModal("frmsearchgen")},
        {QStringLiteral("mnulens"), opensModal("frmlens")},
        {QStringLiteral("mnulensstok"), opensModal("frmlensstock")},
        {QStringLiteral("mnulensara"), opensModal("frmsearchlens")},
        {QStringLiteral("mnumedfor"),
         [](FrmMain&, const std::function<void()>& trigger) {
             shell::testing::takeCalls();
             trigger();
             const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
             ASSERT_EQ(calls.size(), 1);
             // QUrl finds a host only behind a scheme. Without the prefix the address would be
             // read as a path and its host would be empty.
             EXPECT_EQ(calls[0].url.host(), QUrl(QStringLiteral("https://") + frmabout::webAddress).host());
         }},
        {QStringLiteral("mnumuayene1"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene2"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene3"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene4"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene5"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene6"), opensModal("FrmExam")},
        {QStringLiteral("mnuanjiyo"), opensModal("frmangio")},
        {QStringLiteral("mnueko"), opensModal("frmecho")},
        {u"mnuefor"_s, opensModal("frmefor")},
        {QStringLiteral("MnuMuayene7"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene10"), opensModal("FrmExam")},
        {QStringLiteral("mnumuayene13"), opensModal("FrmExam")},
        {u"mnumuayene14"_s, opensModal("FrmRad")},
        {u"mnuameliyat"_s, opensModal("frmoperation")},
        {u"Mnumuayene9"_s, opensModal("frmpathology")},
        {QStringLiteral("MnuMuayene20"), opensModal("FrmExam")},
        {QStringLiteral("mnutest"), opensModal("frmtest")},
        {QStringLiteral("mnugebetakip"), opensModal("FrmGravid")},
        {QStringLiteral("mnubekdoğum"), opensModal("frmsearchgrav")},
        {u"mnutakip"_s, opensModal("frmsmoklist")},
        {u"mnusigara"_s, opensModal("frmsmokcontrol")},
        {u"mnukontroltakvimi"_s, opensModal("frmsmoktakvim")},
        {u"smok"_s, opensModal("frmsmokcontrol")},
        {u"mnumotmengelişme"_s, opensModal("frmmotor")},
        {u"mnufizikgelişme"_s, opensModal("frmpersantil")},
        {u"mnuasi"_s,
         [](FrmMain&, const std::function<void()>& trigger) {
             // Without a standard schedule stored the schedule editor comes first.
             QStringList shown;
             // Two answers are prepared because the second window opens once the first is closed.
             // The names are collected in the order of opening, so the list also proves which came
             // first.
             for (int window = 0; window < 2; ++window)
                 ui::testing::answerModal([&shown](QWidget& opened) {
                     shown << QString::fromLatin1(opened.metaObject()->className());
                     opened.close();
                 });
             trigger();
             EXPECT_EQ(shown, QStringList({u"frmvacstan"_s, u"frmvaccin"_s}));
         }},
        {QStringLiteral("mnutestara"), opensModal("frmsearchtest")},
        {u"mnuhesaplar"_s, opensModal("frmhesap")},
        {u"mnuyazı"_s, opensModal("FrmWrite")},
        {u"smnuyeni"_s, opensModal("FrmWrite")},
        {u"mnuzarf"_s, opensModal("frmwizardEnvelop")},
        {u"mnuetiket"_s, opensModal("frmwizardLabel")},
        {u"smnuaç"_s,
         [](FrmMain&, const std::function<void()>& trigger) {
             // No file chosen: the editor closes again without being shown.
             ui::testing::cancelFileDialog();
             trigger();
             EXPECT_FALSE(ui::Windows::isLoaded<FrmWrite>());
         }},
        {QStringLiteral("mnuyardimkonulari"), opensHelpPage()},
        {QStringLiteral("mnuhakkinda"), opensModal("frmabout")},
        {QStringLiteral("mnupicopen"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             // No such file is made: the check is about the chosen path reaching the photo field,
             // not about a picture being loaded.
             ui::testing::answerFileDialog(QStringLiteral("/photos/ayse.jpg"));
             trigger();
             EXPECT_EQ(main.txtfoto->text(), QStringLiteral("/photos/ayse.jpg"));
         }},
        {QStringLiteral("mnupicdel"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             // Sets the path itself, so the check doesn't depend on the item that opens a photo
             // having run before it.
             main.txtfoto->setText(QStringLiteral("/photos/ayse.jpg"));
             trigger();
             EXPECT_TRUE(main.txtfoto->text().isEmpty());
         }},
        // Toolbar buttons.
        {QStringLiteral("New"), emptiesTheCard()},
        {QStringLiteral("Save"), storesTheChangedCard()},
        {QStringLiteral("Delete"), deletesThePersonOnTheCard()},
        {QStringLiteral("Geri"), loadsTheNeighbour("mnugeri", "Geri", personBefore)},
        {QStringLiteral("ileri"), loadsTheNeighbour("mnuileri", "ileri", personAfter)},
        {QStringLiteral("keyclose"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             // The lock buttons are checked from a state set here, whatever ran before. With the
             // lock closed, keyclose asks for the password, and closing that window leaves it
             // closed; with the lock open, keyopen closes it and no window is expected.
             setLockOpen(main, false);
             EXPECT_EQ(modalClassOf(trigger), QLatin1String("frmpass"));
             EXPECT_TRUE(main.hiddenLockClosed()) << "no password was given";
         }},
        {QStringLiteral("keyopen"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             setLockOpen(main, true);
             trigger();
             EXPECT_TRUE(main.hiddenLockClosed());
         }},
        {QStringLiteral("idpass"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             // The lock has to be open for this one, and keyopen leaves it closed, so it is opened
             // anew.
             setLockOpen(main, true);
             EXPECT_EQ(modalClassOf(trigger), QLatin1String("Frmkey"));
         }},
        {QStringLiteral("muayene"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             // The card enables the button for a person with a birth date.
             main.setToolbarButtonEnabled(QStringLiteral("muayene"), true);
             EXPECT_EQ(modalClassOf(trigger), QLatin1String("FrmExam"));
         }},
        {QStringLiteral("Help"), opensHelpPage()},
        {QStringLiteral("Find"), opensModal("FrmFind")},
        {QStringLiteral("Randevu"), opensModal("frmappoint")},
    };
    return items;
}

// Ending the program is walked last, once everything else was.
const QStringList endingItems = {QStringLiteral("Mnucik"), QStringLiteral("Exit")};

class MenuWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored before the test body starts the main window, so that the window comes up with its
        // captions in this language.
        saveMain(QStringLiteral("Language"), QStringLiteral("en"));
        QDir().mkpath(testsupport::programFolder() + QStringLiteral("/Help"));
        // Opening for writing creates the page. It stays empty, as the help checks look only at
        // the address handed to the shell.
        QFile page(testsupport::programFolder() + QStringLiteral("/Help/index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    // A card holding a person with a birth date, as the examination items need, with a person
    // before and one after it for Previous and Next.
    static FrmMain& startWithPerson()
    {
        // The window is started before the persons are stored, so it can't have settled its
        // browsing buttons on them; loadsTheNeighbour makes up for that by enabling them itself.
        FrmMain& main = startMainWindow();
        ui::show(&main);
        // Focus within the window, which the editing checks depend on, works only while it is the
        // active one.
        QApplication::setActiveWindow(&main);
        servicestest::addPerson(walkPerson, {{"Date of Birth", dao::Value(QDate(1990, 3, 14))}});
        servicestest::addPerson(personBefore, {{"Year of Birth", "1960"}});
        servicestest::addPerson(personAfter, {{"Year of Birth", "2001"}});
        // Loaded as the user loads a person, so the card stands unchanged.
        loadPerson(main, walkPerson);
        return main;
    }
};

// An item goes one of three ways: it waits in this edition and must be disabled, it ends the
// program and is put off to the end, or it must have a check in wiredItems. An item added to the
// menus without any of these fails here.
TEST_F(MenuWalk, EveryMenuItemOpensItsWindowOrWaitsOnTheDocumentedList)
{
    const QList<DocumentedRow> rows = documentedRows();
    FrmMain& main = startWithPerson();
    // The menus as the user finds them when he opens each.
    for (const char* menu : {"MnuDosya", "MnuDuzen", "MnuPencere"})
        emit main.menu(QString::fromLatin1(menu))->aboutToShow();

    QStringList walked;
    QList<QAction*> ending;
    for (QAction* item : allMenuItems(main)) {
        const QString name = item->objectName();
        // The checks are shared by many items, so a failing line alone wouldn't say which item it
        // was about; the trace adds the name to each failure.
        SCOPED_TRACE(name.toStdString());
        // The name is the key to both tables, so an item without one can't be placed and the walk
        // stops.
        ASSERT_FALSE(name.isEmpty());
        walked << name;
        EXPECT_FALSE(item->text().isEmpty());
        EXPECT_NE(item->text(), name) << "captioned in the language";
        // A documented item that waits in another edition only is wired in this one.
        if (documented(rows, name, false) != nullptr && isLaterCommand(name)) {
            EXPECT_FALSE(item->isEnabled()) << "its window is not built yet";
            // Triggering it nonetheless opens nothing.
            item->trigger();
            continue;
        }
        // Running it now would unload the main window, and with it the items still to be walked.
        if (endingItems.contains(name)) {
            ending << item;
            continue;
        }
        const auto wired = wiredItems().find(name);
        if (wired == wiredItems().end()) {
            // Not a fatal failure, so one run reports all unplaced items together.
            ADD_FAILURE() << "neither opens a window nor stands on the documented list";
            continue;
        }
        wired->second(main, [item] { item->trigger(); });
    }
    // Nothing documented is missing from the window.
    for (const DocumentedRow& row : rows)
        if (!row.toolbarButton) {
            // The opposite direction of the walk: a row whose control was renamed or removed from
            // the menus is caught here. Toolbar rows are left to the toolbar test.
            EXPECT_TRUE(walked.contains(row.control)) << row.control.toStdString();
        }

    // The menus hold one ending item, the other name in endingItems being the toolbar's. A second
    // one would be triggered on a window already gone.
    ASSERT_EQ(ending.size(), 1);
    ending[0]->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmMain>());
}

TEST_F(MenuWalk, EveryToolbarButtonRunsItsCommandOrWaitsOnTheDocumentedList)
{
    const QList<DocumentedRow> rows = documentedRows();
    FrmMain& main = startWithPerson();
    controls::Toolbar& toolbar = *main.tbToolBar;
    QStringList keys;
    // Buttons are numbered from 1, so the last index is the count itself. The keys are gathered
    // first and serve both the walk and the check of the documented rows.
    for (int i = 1; i <= toolbar.ButtonCount(); ++i)
        keys << toolbar.ButtonKey(i);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        // The prefix alone marks a separator, so a command button must not be given a key
        // beginning with "sp": it would be skipped without a failure.
        if (key.startsWith(QLatin1String("sp")))
            continue; // the separators
        if (documented(rows, key, true) != nullptr) {
            EXPECT_FALSE(toolbar.ButtonEnabled(key)) << "its window is not built yet";
            continue;
        }
        // Exit is passed over here and clicked as the last step, because it unloads the window
        // that owns the toolbar.
        if (endingItems.contains(key))
            continue;
        const auto wired = wiredItems().find(key);
        if (wired == wiredItems().end()) {
            ADD_FAILURE() << "neither runs a command nor stands on the documented list";
            continue;
        }
        wired->second(main, [&toolbar, key] { toolbar.Button(key)->trigger(); });
    }
    for (const DocumentedRow& row : rows)
        if (row.toolbarButton) {
            // A documented button that the toolbar doesn't have is reported here; the walk above
            // sees just the buttons that exist.
            EXPECT_TRUE(keys.contains(row.control)) << row.control.toStdString();
        }
    toolbar.Button(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmMain>());
}

// The program's list of waiting items is the document's table, row for row; every row
// belongs to a subsystem after the main window's own.
TEST(LaterCommandList, IsTheDocumentedTableOfLaterSubsystems)
{
    QStringList documentedLater;
    for (const DocumentedRow& row : documentedRows()) {
        EXPECT_GE(row.subsystem, 7) << row.control.toStdString() << " is built with the main window";
        // Both lists are turned into lines of one form, so a toolbar row for abc in subsystem 9
        // reads "abc (toolbar) 9" and a menu row "abc 9". The two-text arg fills %1 and %2
        // together, and the number then takes %3.
        documentedLater << QStringLiteral("%1%2 %3")
                                   .arg(row.control,
                                        row.toolbarButton ? QStringLiteral(" (toolbar)") : QString())
                                   .arg(row.subsystem);
    }
    QStringList listed;
    for (const LaterCommand& later : laterCommands())
        listed << QStringLiteral("%1%2 %3")
                      .arg(QString::fromUtf8(later.control),
                           later.toolbarButton ? QStringLiteral(" (toolbar)") : QString())
                      .arg(later.subsystem);
    // Order doesn't matter but number does: sorted lists still differ if a row stands twice in one
    // of them and once in the other.
    documentedLater.sort();
    listed.sort();
    EXPECT_EQ(listed, documentedLater);
}

// The enabling rules of the card, the edition and the menus never bring a waiting item back.
TEST_F(MenuWalk, AWaitingItemStaysDisabledWhateverEnablesItsNeighbours)
{
    // With an empty list the loops below would check nothing, so the test is reported as skipped
    // and not as passed.
    if (laterCommands().empty())
        GTEST_SKIP() << "no item waits for a later window";
    // Has to come before the main window starts, so that it starts under this program name.
    setStartedAsForTest(QStringLiteral("/opt/corvane/Pediatrics"));
    FrmMain& main = startWithPerson();
    for (const LaterCommand& later : laterCommands()) {
        if (!waitsInThisEdition(later))
            continue;
        const QString name = QString::fromUtf8(later.control);
        // Tries to enable each waiting control directly, through the same calls the card's rules
        // can use. A menu name the window doesn't hold is passed over here; the menu walk reports
        // it.
        if (later.toolbarButton)
            main.setToolbarButtonEnabled(name, true);
        else if (main.menuItem(name))
            main.setItemEnabled(name, true);
    }
    // Opening the menus runs their own enabling rules. It comes after the direct attempts and
    // before the checks, so that both ways of enabling have had their turn.
    for (QAction* top : main.menuBar()->actions())
        if (QMenu* menu = top->menu())
            emit menu->aboutToShow();
    // A loop of its own, so the states are read after the last attempt and an item brought back
    // while another was being enabled is noticed too.
    for (const LaterCommand& later : laterCommands()) {
        if (!waitsInThisEdition(later))
            continue;
        const QString name = QString::fromUtf8(later.control);
        if (later.toolbarButton) {
            EXPECT_FALSE(main.tbToolBar->ButtonEnabled(name)) << name.toStdString();
        } else if (QAction* item = main.menuItem(name)) {
            EXPECT_FALSE(item->isEnabled()) << name.toStdString();
        }
    }
    // Their neighbours follow their rules.
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuyedekle"))->isEnabled());
}

} // namespace
