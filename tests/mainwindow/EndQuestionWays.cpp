#include "EndQuestionWays.h"

#include "WindowWalk.h"
#include "accounts/AccountBook.h"
#include "accounts/frmhesap.h"
#include "appointments/ReminderBook.h"
#include "appointments/frmCalList.h"
#include "appointments/frmremplus.h"
#include "mainwindow/FrmMain.h"
#include "media/CanvasView.h"
#include "media/frmpaint.h"
#include "options/FrmOption.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Registry.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "prescriptions/frmdrug.h"
#include "services/AppointmentBook.h"
#include "smoking/frmsmokdrug.h"
#include "support/TestEnvironment.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/ProgramWindows.h"
#include "wizards/frmwizardmail.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace endquestions {
namespace {

bool isOf(const QWidget* window, const QString& windowClass)
{
    for (const QMetaObject* meta = window->metaObject(); meta; meta = meta->superClass())
        if (windowClass == QLatin1String(meta->className()))
            return true;
    return false;
}

// Types `text` into the box, key by key, as the user types (a letter past ASCII as the key that
// gives it).
void typeInto(QWidget* box, const QString& text)
{
    for (const QChar character : text)
        if (character.unicode() < 128)
            QTest::keyClick(box, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Types `text` over what the box holds, as the user clears it and types: End, Backspace until it
// is empty, the letters.
void typeOver(QLineEdit& box, const QString& text)
{
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&box, Qt::Key_End);
    while (!box.text().isEmpty())
        QTest::keyClick(&box, Qt::Key_Backspace);
    typeInto(&box, text);
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the tab of the window's tab bar whose page holds `control`, as the user opens the page.
void showPageOf(QWidget* control)
{
    auto* tabs = control->window()->findChild<QTabBar*>();
    if (!tabs)
        return;
    for (QWidget* holder = control; holder; holder = holder->parentWidget())
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->tabData(tab).toString() == holder->objectName()) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                return;
            }
}

// A name typed over the loaded card's: Save by F3 or by the File menu's item.
Way renamedCard(const QString& name, bool byKey)
{
    return {name,
            [byKey](FrmMain& main) -> std::function<void()> {
                typeOver(*main.Txtİsim, QStringLiteral("Ayşe Tanrıkulu"));
                if (byKey)
                    return [] { windowtest::pressKey(Qt::Key_F3); };
                QAction* save = main.menuItem(QStringLiteral("mnukaydet"));
                if (!save || !save->isEnabled())
                    return {};
                return [save] { save->trigger(); };
            },
            {},
            true,
            true,
            {}};
}

// A window of the program's table of windows, opened and shown as its row opens it.
QWidget& openedFromTheTable(const char* windowName)
{
    const auto& windows = windowtest::programWindows();
    const auto entry = std::find_if(windows.begin(), windows.end(), [windowName](const auto& each) {
        return QLatin1String(each.name) == QLatin1String(windowName);
    });
    QWidget& window = entry->open();
    ui::show(&window);
    QApplication::setActiveWindow(&window);
    return window;
}

// The smoking clinic's drug list: a drug typed and stored through its OK, then picked from the
// stored list by a click, then `command` (a change typed and OK, or Delete).
Way smokingDrug(const QString& name, std::function<QAbstractButton*(frmsmokdrug&)> command)
{
    return {name,
            [command](FrmMain&) -> std::function<void()> {
                auto& drugs = static_cast<frmsmokdrug&>(openedFromTheTable("frmsmokdrug"));
                const QString drug = QStringLiteral("Bupropion");
                drugs.txt1->setFocus(Qt::MouseFocusReason);
                typeInto(drugs.txt1, drug);
                drugs.txt2->setFocus(Qt::MouseFocusReason);
                typeInto(drugs.txt2, QStringLiteral("150 mg"));
                click(drugs.butOK);
                const QList<QListWidgetItem*> stored = drugs.List2->findItems(drug, Qt::MatchExactly);
                if (stored.isEmpty())
                    return {};
                QTest::mouseClick(drugs.List2->viewport(), Qt::LeftButton, {},
                                  drugs.List2->visualItemRect(stored.front()).center());
                QAbstractButton* button = command(drugs);
                if (!button || !button->isEnabled())
                    return {};
                return [button] { click(button); };
            },
            {},
            false,
            false,
            {}};
}

// The prescription writer's drug catalogue: a drug typed (name, amount, use) and stored through its
// toolbar's Save; `then` goes on from there and gives the button that asks.
Way drugCatalogue(const QString& name, const QString& drug, bool noStillSaves,
                  std::function<QAbstractButton*(frmdrug&)> then)
{
    return {name,
            [drug, then](FrmMain&) -> std::function<void()> {
                auto& drugs = static_cast<frmdrug&>(openedFromTheTable("frmdrug"));
                typeOver(*drugs.txtilaç, drug);
                typeOver(*drugs.txtadet, QStringLiteral("20"));
                typeOver(*drugs.txtkullanım, QStringLiteral("2x1"));
                QAbstractButton* save = drugs.tbToolBar->ButtonWidget(QStringLiteral("Save"));
                if (!save || !save->isEnabled())
                    return {};
                click(save);
                QAbstractButton* button = then(drugs);
                if (!button || !button->isEnabled())
                    return {};
                return [button] { click(button); };
            },
            {},
            false,
            noStillSaves,
            {}};
}

// What another workstation does meanwhile: a statement on a database of the data folder through
// a connection of its own.
void atAnotherWorkstation(const char* file, const QString& statement, const QString& name)
{
    dao::Database other =
        dao::OpenDatabase(QDir(windowwalk::dataFolder()).filePath(QString::fromLatin1(file)));
    other.Execute(statement, {dao::Value(name)});
    other.Close();
}

// Deletes the person's rows of the main database's tables that `added` holds rows of and the
// rows before did not, as another workstation's delete would (a table without a `Name` field is
// none of the person's records).
void deleteRowsAdded(const QStringList& before, const QStringList& added, const QString& person)
{
    QSet<QString> tables;
    for (const QString& row : added)
        if (!before.contains(row))
            tables.insert(row.section(QLatin1Char('\x1f'), 0, 0));
    for (const QString& table : tables)
        try {
            atAnotherWorkstation("Corvane.mdb",
                                 QStringLiteral("DELETE FROM \"%1\" WHERE Name = ?").arg(table), person);
        } catch (const dao::DaoError&) {
        }
}

// Clicks the last row of the window's list of its entries (its largest list shown), where a window
// that clears its fields after a save lists the entry just saved: the user takes it up again.
void pickLastListed(QWidget& window)
{
    QAbstractItemView* list = nullptr;
    for (QAbstractItemView* each : window.findChildren<QAbstractItemView*>())
        if (each->isVisibleTo(&window) && each->model() &&
            (!list || each->model()->rowCount() > list->model()->rowCount()))
            list = each;
    if (!list || list->model()->rowCount() == 0)
        return;
    const int last = list->model()->rowCount() - 1;
    for (int column = 0; column < list->model()->columnCount(); ++column) {
        const QRect cell = list->visualRect(list->model()->index(last, column));
        if (cell.width() > 2 && cell.height() > 2) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            break;
        }
    }
    QApplication::processEvents();
}

// A window of the program's table that keeps a person's records: an entry typed and saved through
// its Save (for the person `person` names, when it names one), then its row, or the person's card,
// deleted at another workstation, then a change typed and Save again. A window that clears its
// fields after a save (`takenUpAgain`) has the saved entry picked from its list first.
Way recordChangedElsewhere(const char* windowName, bool cardDeleted, std::function<QString()> person = {},
                           bool takenUpAgain = false)
{
    return {QString::fromLatin1(windowName) +
                (cardDeleted ? QStringLiteral(" card deleted at another workstation")
                             : QStringLiteral(" record deleted at another workstation")),
            [windowName, cardDeleted, person, takenUpAgain](FrmMain&) -> std::function<void()> {
                QWidget& window = openedFromTheTable(windowName);
                auto* name = window.findChild<controls::Label*>(QStringLiteral("lblisim"));
                QAction* save = windowwalk::actionNamed(window, QStringLiteral("mnukaydet"));
                if (!name || !save)
                    return {};
                if (person)
                    name->setText(person());
                windowwalk::typeIntoEveryBox(window);
                if (!save->isEnabled())
                    return {};
                const QStringList before = windowwalk::storedNow().main;
                save->trigger();
                QApplication::processEvents();
                if (takenUpAgain)
                    pickLastListed(window);
                if (cardDeleted)
                    atAnotherWorkstation("Personal.mdb", QStringLiteral("DELETE FROM IDCard WHERE Name = ?"),
                                         name->text());
                else
                    deleteRowsAdded(before, windowwalk::storedNow().main, name->text());
                windowwalk::typeIntoEveryBox(window, QStringLiteral("2"));
                if (!save->isEnabled())
                    return {};
                return [save] { save->trigger(); };
            },
            {},
            false,
            false,
            {}};
}

// The examination window: an examination typed and saved through its Save, New; meanwhile the
// stored fee is written in the old currency, as an older version of the program left it, through
// a connection of its own; then the visit picked again from the window's list.
Way oldFeeLoaded()
{
    return {QStringLiteral("FrmExam visit of an old fee picked"),
            [](FrmMain&) -> std::function<void()> {
                QWidget& window = openedFromTheTable("FrmExam");
                auto* name = window.findChild<controls::Label*>(QStringLiteral("lblisim"));
                QAction* save = windowwalk::actionNamed(window, QStringLiteral("mnukaydet"));
                QAction* fresh = windowwalk::actionNamed(window, QStringLiteral("mnuyeni"));
                if (!name || !save || !fresh)
                    return {};
                windowwalk::typeIntoEveryBox(window);
                if (!save->isEnabled())
                    return {};
                save->trigger();
                QApplication::processEvents();
                if (fresh->isEnabled())
                    fresh->trigger();
                QApplication::processEvents();
                atAnotherWorkstation(
                    "Corvane.mdb",
                    QStringLiteral("UPDATE \"Physical Exam\" SET Fee = '15000000' WHERE Name = ?"),
                    name->text());
                return [&window] { pickLastListed(window); };
            },
            {},
            false,
            false,
            {}};
}

// The drawing window: a picture of the data folder opened through File > Open (its name typed into
// the open dialog, Enter), a dot drawn on it by a click, then File > Save, over the file opened.
Way pictureSavedOver()
{
    const QString picture = QStringLiteral("Pictures/xray.bmp");
    return {QStringLiteral("frmpaint picture saved over"),
            [picture](FrmMain&) -> std::function<void()> {
                const QString path = QDir(windowwalk::dataFolder()).filePath(picture);
                QDir().mkpath(QFileInfo(path).path());
                QImage image(64, 48, QImage::Format_RGB32);
                image.fill(Qt::white);
                if (!image.save(path, "BMP"))
                    return {};
                auto& editor = static_cast<frmpaint&>(openedFromTheTable("frmpaint"));
                QAction* open = windowwalk::actionNamed(editor, QStringLiteral("mnuaç"));
                QAction* save = windowwalk::actionNamed(editor, QStringLiteral("mnukaydet"));
                if (!open || !save)
                    return {};
                return [&editor, open, save, path] {
                    whenShown(QStringLiteral("ui::FileWindow"), [path](QWidget& dialog) {
                        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        if (!name)
                            return;
                        typeOver(*name, path);
                        QTest::keyClick(name, Qt::Key_Return);
                    });
                    open->trigger();
                    QApplication::processEvents();
                    if (QAbstractButton* pencil = editor.tbToolBar->ButtonWidget(QStringLiteral("pencil")))
                        click(pencil);
                    QTest::mouseClick(editor.picfoto, Qt::LeftButton, {}, QPoint(10, 10));
                    for (QObject* menu : save->associatedObjects())
                        if (auto* items = qobject_cast<QMenu*>(menu))
                            emit items->aboutToShow();
                    if (save->isEnabled())
                        save->trigger();
                };
            },
            {QStringLiteral("ui::FileWindow")},
            false,
            false,
            {picture}};
}

// Overwrites the pages that hold the table's rows and its indexes in a database file of the data
// folder with noise, as a failing disk or a crash in the middle of a write leaves them: the file's
// header and its list of tables stay whole, so it opens, and the table's reading fails.
void damageTable(const char* file, const QString& table)
{
    const QString path = QDir(windowwalk::dataFolder()).filePath(QString::fromLatin1(file));
    QList<qint64> pages;
    {
        dao::Database reader = dao::OpenDatabase(path);
        for (dao::Recordset root = reader.OpenRecordset(
                 QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = ? AND rootpage > 0"),
                 {dao::Value(table)});
             !root.AtEOF(); root.MoveNext())
            pages << root.Fields(0).toLongLong();
        reader.Close();
    }
    QFile bytes(path);
    if (!bytes.open(QIODevice::ReadWrite))
        return;
    // The page size stands in the header's bytes 16 and 17 (1 for 65536).
    const QByteArray header = bytes.read(100);
    const int size = (uchar(header.at(16)) << 8) | uchar(header.at(17));
    const qint64 pageSize = size == 1 ? 65536 : size;
    QByteArray noise(int(pageSize), Qt::Uninitialized);
    quint32 seed = 7;
    for (char& byte : noise) {
        seed = seed * 1103515245 + 12345;
        byte = char(seed >> 16);
    }
    for (const qint64 page : pages)
        if (bytes.seek((page - 1) * pageSize))
            bytes.write(noise);
}

// The smoking clinic's drug list opened once, which makes its database, and closed; then the
// pages of its drug table damaged in the file; the drug list opened again, which reads them.
Way damagedTableRead()
{
    return {QStringLiteral("frmsmokdrug opened on a damaged table"),
            [](FrmMain&) -> std::function<void()> {
                ui::unload(&openedFromTheTable("frmsmokdrug"));
                QApplication::processEvents();
                if (!QFile::exists(QDir(windowwalk::dataFolder()).filePath(QStringLiteral("Smoke.mdb"))))
                    return {};
                damageTable("Smoke.mdb", QStringLiteral("Drug"));
                return [] { openedFromTheTable("frmsmokdrug"); };
            },
            {},
            false,
            false,
            {QStringLiteral("Smoke.mdb")}};
}

// Types `text` into the input box shown modally and presses Enter, as the user answers it; `then`
// runs as the box is met, to watch for the box that follows.
void answerInputBoxWith(const QString& text, std::function<void()> then = {})
{
    whenShown(QStringLiteral("QInputDialog"), [text, then](QWidget& box) {
        if (then)
            then();
        auto* line = box.findChild<QLineEdit*>();
        if (!line)
            return;
        typeOver(*line, text);
        QTest::keyClick(line, Qt::Key_Return);
    });
}

// An e-mail address stored for the person on the card at another workstation; the e-mail wizard,
// Select all, Add, Next, Send: no mail server stored, the server's name and port typed into the
// input boxes the sending asks.
Way wizardMailToNamedPersons()
{
    return {QStringLiteral("frmwizardmail sent to named persons"),
            [](FrmMain& main) -> std::function<void()> {
                atAnotherWorkstation(
                    "Personal.mdb",
                    QStringLiteral("UPDATE IDCard SET email = 'hasta@example.org' WHERE Name = ?"),
                    main.Txtİsim->text());
                auto& wizard = static_cast<frmwizardmail&>(openedFromTheTable("frmwizardmail"));
                click(wizard.ButTümünüseç);
                click(wizard.buttasi);
                if (!wizard.Butİleri->isEnabled())
                    return {};
                click(wizard.Butİleri);
                QPushButton* send = wizard.Butgönder;
                if (!send || !send->isEnabled())
                    return {};
                return [send] {
                    answerInputBoxWith(QStringLiteral("127.0.0.1"), [] {
                        QTimer::singleShot(0, qApp, [] { answerInputBoxWith(QStringLiteral("2525")); });
                    });
                    click(send);
                };
            },
            {QStringLiteral("QInputDialog")},
            false,
            false,
            {}};
}

} // namespace

void whenShown(const QString& windowClass, std::function<void(QWidget&)> act)
{
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, windowClass, act = std::move(act)] {
        if (ui::endingUnattended()) {
            watch->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !isOf(modal, windowClass) || !modal->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        QApplication::setActiveWindow(modal);
        act(*modal);
    });
    watch->start(5);
}

QList<Way> waysOfTheUser()
{
    QList<Way> ways;
    ways << renamedCard(QStringLiteral("card renamed, F3"), true)
         << renamedCard(QStringLiteral("card renamed, File Save"), false);

    // F2, a year of birth, a name recorded already, F3 (the focus still in the name box).
    ways.append({QStringLiteral("new card under a recorded name"),
                 [](FrmMain& main) -> std::function<void()> {
                     windowtest::pressKey(Qt::Key_F2);
                     main.TxtDTarihi->setFocus(Qt::MouseFocusReason);
                     typeInto(main.TxtDTarihi, QStringLiteral("1985"));
                     main.Txtİsim->setFocus(Qt::MouseFocusReason);
                     typeInto(main.Txtİsim, QStringLiteral("Ahmet Ak"));
                     return [] { windowtest::pressKey(Qt::Key_F3); };
                 },
                 {},
                 true,
                 false,
                 {}});

    // F2, the notes alone typed (a card without a name cannot be saved), F2 again.
    ways.append({QStringLiteral("new card of notes alone, New"),
                 [](FrmMain& main) -> std::function<void()> {
                     windowtest::pressKey(Qt::Key_F2);
                     main.txtnot->setFocus(Qt::MouseFocusReason);
                     typeInto(main.txtnot, QStringLiteral("kontrole gelecek"));
                     return [] { windowtest::pressKey(Qt::Key_F2); };
                 },
                 {},
                 true,
                 false,
                 {}});

    // A payer stored; the accounts window, its name typed into the payer box, Delete.
    ways.append({QStringLiteral("frmhesap payer deleted"),
                 [](FrmMain& main) -> std::function<void()> {
                     accounts::AccountBook book = accounts::personalBook();
                     accounts::Payer payer;
                     payer.name = QStringLiteral("Güneş Sigorta");
                     book.addPayer(payer);
                     QAction* accountsItem = main.menuItem(QStringLiteral("mnuhesaplar"));
                     if (!accountsItem || !accountsItem->isEnabled())
                         return {};
                     return [accountsItem] {
                         whenShown(QStringLiteral("frmhesap"), [](QWidget& window) {
                             auto& book = static_cast<frmhesap&>(window);
                             book.comfinansor->setFocus(Qt::MouseFocusReason);
                             typeInto(book.comfinansor->lineEdit(), QStringLiteral("Güneş Sigorta"));
                             click(book.butsil);
                         });
                         accountsItem->trigger();
                     };
                 },
                 {QStringLiteral("frmhesap")},
                 false,
                 false,
                 {}});

    // A reminder of today stored; the reminder list, its row chosen, Delete of its menu.
    ways.append({QStringLiteral("frmCalList reminder deleted"),
                 [](FrmMain& main) -> std::function<void()> {
                     addReminder(main.Txtİsim->text(), basic::Date(), QStringLiteral("Tahlil sonucu"), {});
                     QAction* list = main.menuItem(QStringLiteral("mnucall"));
                     if (!list || !list->isEnabled())
                         return {};
                     return [list] {
                         whenShown(QStringLiteral("frmCalList"), [](QWidget& window) {
                             auto& reminders = static_cast<frmCalList&>(window);
                             if (reminders.mnusil->isEnabled())
                                 reminders.mnusil->trigger();
                         });
                         list->trigger();
                     };
                 },
                 {QStringLiteral("frmCalList")},
                 false,
                 false,
                 {}});

    // A reminder of today stored for the person on the card; Add reminder, a subject typed, OK.
    ways.append({QStringLiteral("frmremplus second reminder of the day"),
                 [](FrmMain& main) -> std::function<void()> {
                     addReminder(main.Txtİsim->text(), basic::Date(), QStringLiteral("Kontrol"), {});
                     QAction* add = main.menuItem(QStringLiteral("mnuekle"));
                     if (!add || !add->isEnabled())
                         return {};
                     return [add] {
                         whenShown(QStringLiteral("frmremplus"), [](QWidget& window) {
                             auto& entry = static_cast<frmremplus&>(window);
                             entry.txtSubject->setFocus(Qt::MouseFocusReason);
                             typeInto(entry.txtSubject, QStringLiteral("Tansiyon"));
                             click(entry.btnOK);
                         });
                         add->trigger();
                     };
                 },
                 {QStringLiteral("frmremplus")},
                 false,
                 false,
                 {}});
    ways << smokingDrug(QStringLiteral("frmsmokdrug drug changed"),
                        [](frmsmokdrug& drugs) -> QAbstractButton* {
                            typeOver(*drugs.txt2, QStringLiteral("300 mg"));
                            return drugs.butOK;
                        })
         << smokingDrug(QStringLiteral("frmsmokdrug drug deleted"),
                        [](frmsmokdrug& drugs) -> QAbstractButton* { return drugs.butdel; });

    // The drug catalogue: a stored drug renamed (its amount changed too), deleted, and added to the
    // prescription twice.
    ways << drugCatalogue(QStringLiteral("frmdrug drug renamed"), QStringLiteral("Zetamol"), true,
                          [](frmdrug& drugs) -> QAbstractButton* {
                              typeOver(*drugs.txtilaç, QStringLiteral("Zetamol Forte"));
                              typeOver(*drugs.txtadet, QStringLiteral("30"));
                              return drugs.tbToolBar->ButtonWidget(QStringLiteral("Save"));
                          })
         << drugCatalogue(QStringLiteral("frmdrug drug deleted"), QStringLiteral("Xilodin"), false,
                          [](frmdrug& drugs) -> QAbstractButton* {
                              return drugs.tbToolBar->ButtonWidget(QStringLiteral("Delete"));
                          })
         << drugCatalogue(QStringLiteral("frmdrug drug added twice"), QStringLiteral("Kuvazol"), false,
                          [](frmdrug& drugs) -> QAbstractButton* {
                              click(drugs.buttasi);
                              typeOver(*drugs.txtilaç, QStringLiteral("Kuvazol"));
                              return drugs.buttasi;
                          });

    // An appointment of yesterday stored; the options, the page of the appointment book, Delete
    // past appointments.
    ways.append({QStringLiteral("FrmOption past appointments deleted"),
                 [](FrmMain& main) -> std::function<void()> {
                     saveAppointment(basic::Date().addDays(-1),
                                     {main.Txtİsim->text(), QStringLiteral("10:00:00"), {}, {}, false},
                                     std::nullopt, {});
                     QAction* options = main.menuItem(QStringLiteral("MnuSecenek"));
                     if (!options || !options->isEnabled())
                         return {};
                     return [options] {
                         whenShown(QStringLiteral("FrmOption"), [](QWidget& window) {
                             auto& settings = static_cast<FrmOption&>(window);
                             showPageOf(settings.butesransil);
                             click(settings.butesransil);
                         });
                         options->trigger();
                     };
                 },
                 {QStringLiteral("FrmOption")},
                 false,
                 false,
                 {}});

    // An account that never made a backup: File > Restore asks whether to choose the backup's
    // folder. The backup folder the walk stores is given back afterwards.
    ways.append({QStringLiteral("restore on an account that never made a backup"),
                 [](FrmMain& main) -> std::function<void()> {
                     QAction* restore = main.menuItem(QStringLiteral("mnugeriyukle"));
                     if (!restore || !restore->isEnabled())
                         return {};
                     return [restore] {
                         const QString stored = registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                                                     QStringLiteral("BackUp"));
                         registry::DeleteSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                                 QStringLiteral("BackUp"));
                         restore->trigger();
                         registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                               QStringLiteral("BackUp"), stored);
                     };
                 },
                 {},
                 false,
                 false,
                 {}});

    // The e-mail wizard's sending to the person on the card: before the cards are deleted below,
    // after which the registry holds nobody to write to.
    ways << wizardMailToNamedPersons();

    // The record saved here deleted at another workstation, then the card of its person: last, as
    // the persons are gone after them (each window's on a person of its own).
    // The examination's is on a person with no examination of today (one a day).
    ways << recordChangedElsewhere("FrmExam", false, [] { return QStringLiteral("Ahmet Ak"); })
         << recordChangedElsewhere("frmpersantil", false) << recordChangedElsewhere("FrmExam", true)
         << recordChangedElsewhere("frmpersantil", true, [] { return QStringLiteral("Ahmet Ak"); })
         << recordChangedElsewhere("frmtest", false, {}, true)
         << recordChangedElsewhere("frmtest", true, [] { return QStringLiteral("Ayşe Tan"); });
    ways << oldFeeLoaded() << pictureSavedOver() << damagedTableRead();
    return ways;
}

} // namespace endquestions
