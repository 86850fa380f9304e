// Every menu item and toolbar button of the main window, walked as the loaded window holds
// them: each either opens its window (or runs its command), or stands in the architecture's
// table of items waiting for their windows, disabled while that window belongs to a later
// subsystem. The table in the architecture and the program's own list are held together.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "mainwindow/LaterCommands.h"
#include "patients/Frmaddress.h"
#include "platform/controls/Toolbar.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "services/ExecutableName.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/Frmkey.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace mainwindowtest;

namespace {

struct DocumentedRow {
    QString control;
    bool toolbarButton = false;
    int subsystem = 0;
};

// The rows of the architecture's table of the main window's items waiting for their windows.
QList<DocumentedRow> documentedRows()
{
    QFile file(testsupport::testSourceFolder() + QStringLiteral("/../docs/ARCHITECTURE.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<DocumentedRow> rows;
    bool inSection = false;
    static const QRegularExpression row(
        QStringLiteral("^\\| `([^`]+)`( \\(toolbar\\))? \\|.*\\| (\\d+) \\|$"));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("## ")))
            inSection = line == QLatin1String("## The main window's items waiting for their windows");
        if (!inSection)
            continue;
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            rows.append({match.captured(1), !match.captured(2).isEmpty(), match.captured(3).toInt()});
    }
    EXPECT_FALSE(rows.isEmpty()) << "the architecture lists no waiting items";
    return rows;
}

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
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectItems(action->menu(), items);
        else
            items.append(action);
    }
}

QList<QAction*> allMenuItems(FrmMain& main)
{
    QList<QAction*> items;
    for (QAction* top : main.menuBar()->actions())
        if (top->menu())
            collectItems(top->menu(), items);
    collectItems(main.mnupicture, items);
    return items;
}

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

Check opensModal(const char* windowClass)
{
    return [windowClass](FrmMain&, const std::function<void()>& trigger) {
        EXPECT_EQ(modalClassOf(trigger), QLatin1String(windowClass));
    };
}

Check opensHelpPage()
{
    return [](FrmMain&, const std::function<void()>& trigger) {
        shell::testing::takeCalls();
        trigger();
        const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls[0].url.toLocalFile().endsWith(QLatin1String("/Help/index.html")));
    };
}

Check editsTheFocusedBox(const char* typed, const char* expected, const char* clipboard)
{
    return [=](FrmMain& main, const std::function<void()>& trigger) {
        main.TabStrip1->setCurrentIndex(1); // the address page, where the box stands
        main.TxtAdres1->clear();
        main.TxtAdres1->setFocus();
        QTest::keyClicks(main.TxtAdres1, QString::fromUtf8(typed));
        main.TxtAdres1->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("pano"));
        // The user opens the Edit menu with the text selected.
        emit main.menu(QStringLiteral("MnuDuzen"))->aboutToShow();
        trigger();
        EXPECT_EQ(main.TxtAdres1->text(), QString::fromUtf8(expected));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(clipboard));
    };
}

const std::map<QString, Check>& wiredItems()
{
    static const std::map<QString, Check> items = {
        {QStringLiteral("mnuyazitipi"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
                 QFont chosen(QStringLiteral("DejaVu Serif"), 12);
                 return std::optional<ui::FontDialogAnswer>({chosen, QColor(0, 0, 128)});
             });
             trigger();
             EXPECT_EQ(main.cardFont.family(), QStringLiteral("DejaVu Serif"));
             EXPECT_EQ(main.cardTextColor, QColor(0, 0, 128));
         }},
        {QStringLiteral("mnuyaziciayarlari"),
         [](FrmMain&, const std::function<void()>& trigger) {
             ui::testing::cancelPrinterDialog();
             trigger();
             EXPECT_EQ(ui::testing::pendingAnswers(), 0) << "the printer dialog was shown";
         }},
        {QStringLiteral("mnugerial"), editsTheFocusedBox("abc", "", "pano")},
        {QStringLiteral("mnukes"), editsTheFocusedBox("abc", "", "abc")},
        {QStringLiteral("mnukopyala"), editsTheFocusedBox("abc", "abc", "abc")},
        {QStringLiteral("mnuyapistir"), editsTheFocusedBox("abc", "pano", "pano")},
        {QStringLiteral("mnuadresler"), opensModal("Frmaddress")},
        {QStringLiteral("mnumedfor"),
         [](FrmMain&, const std::function<void()>& trigger) {
             shell::testing::takeCalls();
             trigger();
             const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
             ASSERT_EQ(calls.size(), 1);
             EXPECT_EQ(calls[0].url.host(), QUrl(QStringLiteral("https://") + frmabout::webAddress).host());
         }},
        {QStringLiteral("mnumuayene1"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene2"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene3"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene4"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene5"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene6"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene7"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene10"), opensModal("FrmExam")},
        {QStringLiteral("mnumuayene13"), opensModal("FrmExam")},
        {QStringLiteral("MnuMuayene20"), opensModal("FrmExam")},
        {QStringLiteral("mnuyardimkonulari"), opensHelpPage()},
        {QStringLiteral("mnuhakkinda"), opensModal("frmabout")},
        {QStringLiteral("mnupicopen"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             ui::testing::answerFileDialog(QStringLiteral("/photos/ayse.jpg"));
             trigger();
             EXPECT_EQ(main.txtfoto->text(), QStringLiteral("/photos/ayse.jpg"));
         }},
        {QStringLiteral("mnupicdel"),
         [](FrmMain& main, const std::function<void()>& trigger) {
             main.txtfoto->setText(QStringLiteral("/photos/ayse.jpg"));
             trigger();
             EXPECT_TRUE(main.txtfoto->text().isEmpty());
         }},
        // Toolbar buttons.
        {QStringLiteral("keyclose"),
         [](FrmMain& main, const std::function<void()>& trigger) {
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
    };
    return items;
}

// Ending the program is walked last, once everything else was.
const QStringList endingItems = {QStringLiteral("Mnucik"), QStringLiteral("Exit")};

class MenuWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveMain(QStringLiteral("Language"), QStringLiteral("en"));
        QDir().mkpath(testsupport::programFolder() + QStringLiteral("/Help"));
        QFile page(testsupport::programFolder() + QStringLiteral("/Help/index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    // A card holding a person with a birth date, as the examination items need.
    static FrmMain& startWithPerson()
    {
        FrmMain& main = startMainWindow();
        ui::show(&main);
        QApplication::setActiveWindow(&main);
        servicestest::addPerson(QStringLiteral("Ayşe Tan"),
                                {{"Date of Birth", dao::Value(QDate(1990, 3, 14))}});
        // Loaded as the user loads a person, so the card stands unchanged.
        loadPerson(main, QStringLiteral("Ayşe Tan"));
        return main;
    }
};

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
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(name.isEmpty());
        walked << name;
        EXPECT_FALSE(item->text().isEmpty());
        EXPECT_NE(item->text(), name) << "captioned in the language";
        if (const DocumentedRow* row = documented(rows, name, false)) {
            if (row->subsystem >= 7) {
                EXPECT_FALSE(item->isEnabled()) << "its window is not built yet";
                // Triggering it nonetheless opens nothing.
                item->trigger();
            }
            continue;
        }
        if (endingItems.contains(name)) {
            ending << item;
            continue;
        }
        const auto wired = wiredItems().find(name);
        if (wired == wiredItems().end()) {
            ADD_FAILURE() << "neither opens a window nor stands on the documented list";
            continue;
        }
        wired->second(main, [item] { item->trigger(); });
    }
    // Nothing documented is missing from the window.
    for (const DocumentedRow& row : rows)
        if (!row.toolbarButton) {
            EXPECT_TRUE(walked.contains(row.control)) << row.control.toStdString();
        }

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
    for (int i = 1; i <= toolbar.ButtonCount(); ++i)
        keys << toolbar.ButtonKey(i);
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        if (key.startsWith(QLatin1String("sp")))
            continue; // the separators
        if (const DocumentedRow* row = documented(rows, key, true)) {
            if (row->subsystem >= 7) {
                EXPECT_FALSE(toolbar.ButtonEnabled(key)) << "its window is not built yet";
            }
            continue;
        }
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
            EXPECT_TRUE(keys.contains(row.control)) << row.control.toStdString();
        }
    toolbar.Button(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmMain>());
}

// The program's list of waiting items is the architecture's table, row for row, for the
// subsystems after the main window's own.
TEST(LaterCommandList, IsTheDocumentedTableOfLaterSubsystems)
{
    QStringList documentedLater;
    for (const DocumentedRow& row : documentedRows())
        if (row.subsystem >= 7)
            documentedLater << QStringLiteral("%1%2 %3")
                                   .arg(row.control,
                                        row.toolbarButton ? QStringLiteral(" (toolbar)") : QString())
                                   .arg(row.subsystem);
    QStringList listed;
    for (const LaterCommand& later : laterCommands())
        listed << QStringLiteral("%1%2 %3")
                      .arg(QString::fromUtf8(later.control),
                           later.toolbarButton ? QStringLiteral(" (toolbar)") : QString())
                      .arg(later.subsystem);
    documentedLater.sort();
    listed.sort();
    EXPECT_EQ(listed, documentedLater);
}

// The enabling rules of the card, the edition and the menus never bring a waiting item back.
TEST_F(MenuWalk, AWaitingItemStaysDisabledWhateverEnablesItsNeighbours)
{
    setStartedAsForTest(QStringLiteral("/opt/corvane/Pediatrics"));
    FrmMain& main = startWithPerson();
    main.setItemEnabled(QStringLiteral("mnuasi"), true);
    main.setToolbarButtonEnabled(QStringLiteral("Randevu"), true);
    emit main.menu(QStringLiteral("MnuPencere"))->aboutToShow();
    emit main.menu(QStringLiteral("MnuDosya"))->aboutToShow();
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuasi"))->isVisible()) << "the edition shows it";
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnuasi"))->isEnabled());
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnufizikgelişme"))->isEnabled());
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnudosyaekle"))->isEnabled());
    EXPECT_FALSE(main.tbToolBar->ButtonEnabled(QStringLiteral("Randevu")));
    // Its neighbours follow their rules.
    EXPECT_TRUE(main.menuItem(QStringLiteral("mnuyedekle"))->isEnabled());
}

} // namespace
