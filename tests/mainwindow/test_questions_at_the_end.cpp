// Every question the main window's commands ask, met as the user meets it (the boxes and windows
// really shown, waiting), with the system's request to end the program arriving while it waits,
// or arriving just after the user pressed the button that changes nothing, while the code after
// the box runs. The program then ends as it ends at a logout, and every database file and row
// is read back: unchanged, but for the card changed and not saved, which the end's save step
// stores. The commands are
// the main window's menu items as the loaded window holds them, every one walked, each on a fresh
// start; a backup folder of copies that are no databases stands ready for the restore.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

using namespace mainwindowtest;

namespace endquestions {

const QString endPerson = QStringLiteral("Ayşe Tan");
const QByteArray strangerCopy = "a backup copy that must never replace a working file";

// Every row of every table of a database that holds the clinic's data (not the tables the
// database layer keeps its schema in), as text, table by table.
QStringList rowsOf(dao::Database& database)
{
    QStringList tables;
    for (dao::Recordset names = database.OpenRecordset(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
             "AND name NOT LIKE '\\_%' ESCAPE '\\' ORDER BY name"));
         !names.AtEOF(); names.MoveNext())
        tables << names.Fields(0).toString();
    QStringList rows;
    for (const QString& table : tables)
        for (dao::Recordset row = database.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
             !row.AtEOF(); row.MoveNext()) {
            QStringList fields{table};
            for (int field = 0; field < row.FieldCount(); ++field)
                fields << row.Fields(field).toString();
            rows << fields.join(QLatin1Char('\x1f'));
        }
    rows.sort();
    return rows;
}

// The rows of the smoking clinic's database; none while it has not been made (a window that
// first needs it makes it empty).
QStringList smokeRows()
{
    const QString path = QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/Smoke.mdb"));
    if (!QFile::exists(path))
        return {};
    dao::Database smoke = dao::OpenDatabase(path);
    QStringList rows = rowsOf(smoke);
    smoke.Close();
    return rows;
}

struct Stored {
    QStringList personal;
    QStringList main;
    QStringList smoke;
};

Stored storedNow()
{
    return {rowsOf(dbPersonal), rowsOf(dbCorvane), smokeRows()};
}

void collectCommands(QMenu* menu, QList<QAction*>& items)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectCommands(action->menu(), items);
        else
            items.append(action);
    }
}

QStringList menuItemNames(FrmMain& main)
{
    QList<QAction*> items;
    for (QAction* top : main.menuBar()->actions())
        if (top->menu())
            collectCommands(top->menu(), items);
    collectCommands(main.mnupicture, items);
    QStringList names;
    for (const QAction* item : items)
        names << item->objectName();
    return names;
}

// The program as it runs: the main window loaded with the person on the card, the program's
// life tied to it, the File menu opened so that its items are offered as they are to the user.
FrmMain& started()
{
    // The program's end leaves the databases open, as a process that ends does: a start again in
    // this process opens them afresh.
    closeDatabases();
    FrmMain& main = startMainWindow();
    ui::Windows::instance().setMainWindow(&main);
    ui::show(&main);
    QApplication::setActiveWindow(&main);
    loadPerson(main, endPerson);
    for (QAction* top : main.menuBar()->actions())
        if (top->menu())
            emit top->menu()->aboutToShow();
    return main;
}

// When the request comes: while the first question waits, or just after the user answered it
// with the button that changes nothing (No, Cancel, the close box), the code after it running.
enum class Arrival { WhileOpen, AfterTheAnswer, WhileOpenWithTheCardChanged };

// The tables a save of the card writes: its row, and the lists its boxes' typed values join.
const QStringList cardTables = {QStringLiteral("IDCard"),     QStringLiteral("Place Of Birth"),
                                QStringLiteral("Profession"), QStringLiteral("Adressing"),
                                QStringLiteral("Company"),    QStringLiteral("Job"),
                                QStringLiteral("Referance"),  QStringLiteral("Relationship")};

QStringList withoutTheCardsTables(const QStringList& rows)
{
    QStringList kept;
    for (const QString& row : rows)
        if (!cardTables.contains(row.section(QLatin1Char('\x1f'), 0, 0)))
            kept << row;
    return kept;
}

// What the walk met: each command and the first question or window it showed.
struct Met {
    QString item;
    QString question;
};

class QuestionsAtTheEnd : public ::testing::TestWithParam<Arrival> {
protected:
    void SetUp() override
    {
        saveMain(QStringLiteral("Language"), QStringLiteral("en"));
        const QString backup = QDir(testsupport::programFolder()).filePath(QStringLiteral("Backup"));
        QDir().mkpath(backup);
        for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"}) {
            QFile copy(QDir(backup).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(strangerCopy);
        }
        saveMain(QStringLiteral("BackUp"), backup + QLatin1Char('/'));
    }
};

} // namespace endquestions

using namespace endquestions;

TEST_P(QuestionsAtTheEnd, ChangeNoFileAndNoRowButWhatTheSaveStepStores)
{
    const Arrival arrival = GetParam();
    FrmMain* main = &startMainWindow();
    servicestest::addPerson(endPerson, {{"Date of Birth", dao::Value(QDate(1990, 3, 14))}});
    servicestest::addPerson(QStringLiteral("Ahmet Ak"), {{"Year of Birth", "1960"}});
    const QStringList items = menuItemNames(*main);
    ASSERT_GT(items.size(), 30);
    ui::unload(main);

    QList<Met> met;
    for (const QString& name : items) {
        SCOPED_TRACE(name.toStdString());
        ui::testing::resetForTest();
        main = &started();
        QAction* item = main->menuItem(name);
        ASSERT_NE(item, nullptr);
        if (!item->isEnabled()) {
            ui::unloadAllUnattended();
            continue;
        }
        Stored before = storedNow();
        // The card changed and not saved: the end's save step stores it, once, and nothing else.
        const bool cardChanged = arrival == Arrival::WhileOpenWithTheCardChanged;
        const QString note = QStringLiteral("typed before ") + name;
        if (cardChanged)
            main->txtnot->setPlainText(note);

        // From here on everything is shown and waits for a person, as in the program.
        ui::testing::setAnswering(false);
        QString first;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !first.isEmpty())
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            first = box ? box->text() : QString::fromLatin1(modal->metaObject()->className());
            if (box && arrival == Arrival::AfterTheAnswer) {
                // The user presses the button that changes nothing; the request comes as the code
                // after the box goes on.
                QAbstractButton* unchanging = nullptr;
                for (const QMessageBox::StandardButton standard :
                     {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Ok})
                    if (!unchanging && box->button(standard))
                        unchanging = box->button(standard);
                QTimer::singleShot(0, qApp, [] { ui::requestUnattendedEnd(); });
                if (unchanging) {
                    unchanging->click();
                    return;
                }
            }
            ui::requestUnattendedEnd();
        });
        watch.start(5);
        item->trigger();
        QApplication::processEvents();
        watch.stop();
        // The program ends as at a logout: the save step, then every window unloads.
        ui::requestUnattendedEnd();
        if (ui::Windows::instance().mainWindow())
            ui::unloadAllUnattended();
        if (first.isEmpty())
            continue; // the command asked nothing: what it did was asked for, the card's save too
        met.append({name, first});

        ui::testing::resetForTest();
        main = &started();
        Stored after = storedNow();
        const auto text = [](const QStringList& rows) { return rows.join(QLatin1Char('\n')).toStdString(); };
        if (cardChanged) {
            EXPECT_EQ(storedField(endPerson, "Notes"), note) << first.toStdString();
            after.personal = withoutTheCardsTables(after.personal);
            after.main = withoutTheCardsTables(after.main);
            before.personal = withoutTheCardsTables(before.personal);
            before.main = withoutTheCardsTables(before.main);
        }
        EXPECT_EQ(text(after.personal), text(before.personal)) << first.toStdString();
        EXPECT_EQ(text(after.main), text(before.main)) << first.toStdString();
        EXPECT_EQ(text(after.smoke), text(before.smoke)) << first.toStdString();
        ui::unloadAllUnattended();
    }

    // The walk met questions, the restore's among them.
    QStringList questions;
    for (const Met& each : met)
        questions << each.item + QStringLiteral(": ") + each.question;
    EXPECT_TRUE(std::any_of(met.begin(), met.end(), [](const Met& each) {
        return each.question.contains(QLatin1String("Personal.mdb"));
    })) << questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(met.size(), 10) << questions.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("CORVANE_SHOW_QUESTIONS"))
        std::fprintf(stderr, "%s\n", qPrintable(questions.join(QLatin1Char('\n'))));
    ui::testing::resetForTest();
}

INSTANTIATE_TEST_SUITE_P(Arrivals, QuestionsAtTheEnd,
                         ::testing::Values(Arrival::WhileOpen, Arrival::AfterTheAnswer,
                                           Arrival::WhileOpenWithTheCardChanged),
                         [](const ::testing::TestParamInfo<Arrival>& info) {
                             switch (info.param) {
                             case Arrival::WhileOpen:
                                 return std::string("WhileTheQuestionWaits");
                             case Arrival::AfterTheAnswer:
                                 return std::string("AfterTheAnswerThatChangesNothing");
                             default:
                                 return std::string("WhileTheQuestionWaitsWithTheCardChanged");
                             }
                         });
