// Every question the program asks, met as the user meets it (the boxes and windows really shown,
// waiting), with the system's request to end the program arriving while it waits, or arriving
// just after the user pressed the button that changes nothing, while the code after the box runs.
// The program then ends as it ends at a logout, and every database file and row and the message
// file are read back: unchanged, but for the card changed and not saved, which the end's save step
// stores. The ways to the questions, each walked on a fresh start: the main window's menu items as
// the loaded window holds them; in every window of the program with a Save and a Delete command,
// an entry typed and saved through its Save, then its Delete; the messages' delete of all; and the
// ways of the clinic's user by hand (EndQuestionWays.h: a name typed over the card's, a record
// deleted at another workstation before its save, a payer, a reminder, a drug, an old fee, a
// picture saved over, a damaged table, the e-mail wizard's sending ...), with the files such a question
// guards compared byte for byte. A backup folder of copies that are no databases stands ready for the
// restore. Every question the sources ask (BoxSources.h) is met by the walk, or stands in the table of those
// it cannot reach, with the reason.

#include "BoxSources.h"
#include "CardTestSupport.h"
#include "EndQuestionWays.h"
#include "MainWindowTestSupport.h"
#include "WindowWalk.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/MessageFiles.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

using namespace mainwindowtest;
using namespace windowwalk;

namespace endquestions {

const QString endPerson = QStringLiteral("Ayşe Tan");
const QByteArray strangerCopy = "a backup copy that must never replace a working file";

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

// What the walk met: each way and the first question or window it showed, with the classes of
// the windows shown under it (each window's class and the classes it is built on).
struct Met {
    QString way;
    QString question;
    QStringList windowClasses;
};

QList<Way> waysToTheQuestions(FrmMain& main)
{
    QList<Way> ways;
    for (const QString& name : menuItemNames(main))
        ways.append({name,
                     [name](FrmMain& shown) -> std::function<void()> {
                         QAction* item = shown.menuItem(name);
                         if (!item || !item->isEnabled())
                             return {};
                         return [item] { item->trigger(); };
                     },
                     {},
                     false,
                     false,
                     {}});
    // Every window with a Save: an entry typed and saved through Save, then its Delete, or the
    // entry changed and its New.
    enum class After { Delete, ChangeAndNew };
    for (const windowtest::ProgramWindow& window : windowtest::programWindows()) {
        if (QLatin1String(window.name) == QLatin1String("FrmMain"))
            continue;
        for (const After after : {After::Delete, After::ChangeAndNew})
            ways.append({QString::fromLatin1(window.name) +
                             (after == After::Delete ? QStringLiteral(" Delete") : QStringLiteral(" New")),
                         [&window, after](FrmMain&) -> std::function<void()> {
                             QWidget& shown = window.open();
                             ui::show(&shown);
                             QAction* save = actionNamed(shown, QStringLiteral("mnukaydet"));
                             QAction* command =
                                 actionNamed(shown, after == After::Delete ? QStringLiteral("mnusil")
                                                                           : QStringLiteral("mnuyeni"));
                             if (!save || !command)
                                 return {};
                             typeIntoEveryBox(shown);
                             if (save->isEnabled())
                                 save->trigger();
                             QApplication::processEvents();
                             // A box the save asked took its closing answer; the save was not made.
                             ui::testing::takeUnansweredFailures();
                             if (after == After::ChangeAndNew)
                                 typeIntoEveryBox(shown);
                             if (!command->isEnabled())
                                 return {};
                             return [command] { command->trigger(); };
                         },
                         {},
                         false,
                         false,
                         {}});
    }
    ways.append({QStringLiteral("frmmesajlar Delete all"),
                 [](FrmMain&) -> std::function<void()> {
                     saveMessageAddress(QStringLiteral("Poliklinik"));
                     appendMessage(newMessage(QStringLiteral("Lab"), QStringLiteral("Poliklinik"),
                                              QStringLiteral("results"), QStringLiteral("ready")));
                     const auto& windows = windowtest::programWindows();
                     const auto messages = std::find_if(windows.begin(), windows.end(), [](const auto& each) {
                         return QLatin1String(each.name) == QLatin1String("frmmesajlar");
                     });
                     QWidget& shown = messages->open();
                     ui::show(&shown);
                     QAction* all = actionNamed(shown, QStringLiteral("mnutümmesajlarısil"));
                     if (!all || !all->isEnabled())
                         return {};
                     return [all] { all->trigger(); };
                 },
                 {},
                 false,
                 false,
                 {}});
    ways.append(waysOfTheUser());
    return ways;
}

// The bytes of the files of the data folder named (empty for a file missing), read between the
// program's writes.
QList<QByteArray> bytesOf(const QStringList& files)
{
    QList<QByteArray> bytes;
    for (const QString& name : files) {
        QFile file(QDir(dataFolder()).filePath(name));
        bytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return bytes;
}

// The classes of the windows shown but the box, each with the classes it is built on.
QStringList shownWindowClasses(const QWidget* box)
{
    QStringList classes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == box || !window->isVisible())
            continue;
        for (const QMetaObject* meta = window->metaObject(); meta; meta = meta->superClass())
            classes << QString::fromLatin1(meta->className());
    }
    classes.removeDuplicates();
    return classes;
}

// The longest piece of a key's text between its places for values (%1, %2 ...).
QString fixedPieceOf(const QString& key)
{
    QString longest;
    for (const QString& piece : dilmetni(key).split(QRegularExpression(QStringLiteral("%\\d"))))
        if (piece.trimmed().size() > longest.size())
            longest = piece.trimmed();
    return longest;
}

// A question site is met when a box met shows the text of one of its keys (or a text its prompt
// writes out itself), shown over the window
// its file belongs to: the longest class name of the program's windows (or of the classes they are
// built on, as the walk showed them) that begins the file's name, any case. A file of no window
// (a helper every window asks through) is met by its text over any window.
bool siteMet(const boxsources::QuestionSite& site, const QList<Met>& met, const QSet<QString>& windowClasses)
{
    const QString fileName = site.file.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    QString owner;
    for (const QString& name : windowClasses)
        if (fileName.startsWith(name, Qt::CaseInsensitive) && name.size() > owner.size())
            owner = name;
    return std::any_of(met.begin(), met.end(), [&](const Met& each) {
        if (!owner.isEmpty() && !each.windowClasses.contains(owner))
            return false;
        const auto shows = [&each](const QString& piece) {
            return piece.trimmed().size() >= 4 && each.question.contains(piece.trimmed());
        };
        return std::any_of(site.keys.begin(), site.keys.end(),
                           [&](const QString& key) { return shows(fixedPieceOf(key)); }) ||
               std::any_of(site.texts.begin(), site.texts.end(), shows);
    });
}

// The questions of the sources the walk does not reach offscreen, with the reason: the file and
// the first key of the prompt (or the prompt as written when it has no key).
struct Unreached {
    const char* file;
    const char* keyOrPrompt;
    const char* reason;
};
const Unreached unreached[] = {
    {"mainwindow/RememberedProgramFolder.cpp", "",
     "asked while the program starts, before any window: the program started as a child and ended "
     "while it waits is checked by ProgramEndedDuringTheStartQuestion (tests/app)"},
};

bool listedAsUnreached(const boxsources::QuestionSite& site)
{
    return std::any_of(std::begin(unreached), std::end(unreached), [&site](const Unreached& each) {
        const QString named = QString::fromUtf8(each.keyOrPrompt);
        return site.file == QLatin1String(each.file) &&
               (named.isEmpty() || site.keys.value(0) == named || site.prompt == named);
    });
}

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
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", "1970"}});
    const QList<Way> ways = waysToTheQuestions(*main);
    ASSERT_GT(ways.size(), 30);
    ui::unload(main);

    QList<Met> met;
    const QTemporaryDir kept;
    ASSERT_TRUE(kept.isValid());
    const auto text = [](const QStringList& rows) { return rows.join(QLatin1Char('\n')).toStdString(); };
    for (const Way& way : ways) {
        const QString& name = way.name;
        SCOPED_TRACE(name.toStdString());
        // The data as it stands before the way is made ready, kept to start again from.
        closeDatabases();
        copyFolder(dataFolder(), kept.path());
        const bool cardChanged = arrival == Arrival::WhileOpenWithTheCardChanged;
        const QString note = QStringLiteral("typed before ") + name;
        // What the end's save step alone stores of what the way made ready: the end comes with no
        // question asked.
        ui::testing::resetForTest();
        main = &started();
        if (!way.prepare(*main)) {
            ui::unloadAllUnattended();
            continue;
        }
        if (cardChanged)
            main->txtnot->setPlainText(note);
        ui::requestUnattendedEnd();
        ui::unloadAllUnattended();
        ui::testing::resetForTest();
        main = &started();
        const Stored savedByTheEnd = storedNow();
        const QList<QByteArray> filesAfterTheEndAlone = bytesOf(way.guardedFiles);
        ui::unloadAllUnattended();
        closeDatabases();
        copyFolder(kept.path(), dataFolder());

        // What the user's No alone gives, where the No goes on with the work asked for: the
        // question answered No, no end requested meanwhile.
        std::optional<Stored> givenByNo;
        if (arrival == Arrival::AfterTheAnswer && way.noStillSaves) {
            ui::testing::resetForTest();
            main = &started();
            const std::function<void()> askAlone = way.prepare(*main);
            ASSERT_TRUE(askAlone);
            ui::testing::setAnswering(false);
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, &answer, [&answer] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    box && box->button(QMessageBox::No)) {
                    answer.stop();
                    box->button(QMessageBox::No)->click();
                }
            });
            answer.start(5);
            askAlone();
            QApplication::processEvents();
            answer.stop();
            givenByNo = storedNow();
            ui::requestUnattendedEnd();
            ui::unloadAllUnattended();
            closeDatabases();
            copyFolder(kept.path(), dataFolder());
        }

        ui::testing::resetForTest();
        main = &started();
        const std::function<void()> ask = way.prepare(*main);
        ASSERT_TRUE(ask);
        const Stored before = storedNow();
        const QList<QByteArray> filesBefore = bytesOf(way.guardedFiles);
        // The card changed and not saved: the end's save step stores it, once, and nothing else.
        if (cardChanged)
            main->txtnot->setPlainText(note);

        // From here on everything is shown and waits for a person, as in the program.
        ui::testing::setAnswering(false);
        QString first;
        QStringList classes;
        bool answeredNo = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !first.isEmpty())
                return;
            // A window the way works in on its way to the question.
            for (const QMetaObject* meta = modal->metaObject(); meta; meta = meta->superClass())
                if (way.through.contains(QLatin1String(meta->className())))
                    return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            first = box ? box->text() : QString::fromLatin1(modal->metaObject()->className());
            classes = shownWindowClasses(modal);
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
                    answeredNo = unchanging == box->button(QMessageBox::No);
                    unchanging->click();
                    return;
                }
            }
            ui::requestUnattendedEnd();
        });
        watch.start(5);
        ask();
        QApplication::processEvents();
        watch.stop();
        // The program ends as at a logout: the save step, then every window unloads.
        ui::requestUnattendedEnd();
        if (ui::Windows::instance().mainWindow())
            ui::unloadAllUnattended();
        if (first.isEmpty())
            continue; // the command asked nothing: what it did was asked for, the card's save too
        met.append({name, first, classes});

        ui::testing::resetForTest();
        main = &started();
        const Stored after = storedNow();
        // The card changed is saved by the end's save step; one whose save would ask further
        // (a new name, a name recorded already) is not, nor half of it.
        if (cardChanged && way.cardHeld) {
            EXPECT_NE(storedField(endPerson, "Notes"), note) << first.toStdString();
        } else if (cardChanged) {
            EXPECT_EQ(storedField(endPerson, "Notes"), note) << first.toStdString();
        }
        // No gives up what was typed, which the end then has nothing to save of (or goes on with
        // the work asked for, as it does with no end requested); otherwise the end's save step
        // stores what it alone would have stored.
        const Stored& expected = answeredNo ? (givenByNo ? *givenByNo : before) : savedByTheEnd;
        EXPECT_EQ(text(after.personal), text(expected.personal)) << first.toStdString();
        EXPECT_EQ(text(after.main), text(expected.main)) << first.toStdString();
        EXPECT_EQ(text(after.smoke), text(expected.smoke)) << first.toStdString();
        EXPECT_EQ(after.messages, expected.messages) << first.toStdString();
        // The files the question guards: as No leaves them, or as the end alone leaves them.
        const QList<QByteArray> filesAfter = bytesOf(way.guardedFiles);
        const QList<QByteArray>& filesExpected = answeredNo ? filesBefore : filesAfterTheEndAlone;
        for (int file = 0; file < way.guardedFiles.size(); ++file)
            EXPECT_TRUE(filesAfter[file] == filesExpected[file])
                << way.guardedFiles[file].toStdString() << " changed: " << first.toStdString();
        ui::unloadAllUnattended();
    }

    // The walk met questions, the restore's among them.
    QStringList questions;
    for (const Met& each : met)
        questions << each.way + QStringLiteral(": ") + each.question + QStringLiteral(" over ") +
                         each.windowClasses.join(u' ');
    EXPECT_TRUE(std::any_of(met.begin(), met.end(), [](const Met& each) {
        return each.question.contains(QLatin1String("Personal.mdb"));
    })) << questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(met.size(), 10) << questions.join(QLatin1Char('\n')).toStdString();
    // Every question of the sources met, or listed with the reason the walk cannot reach it.
    QSet<QString> classesSeen;
    for (const QString& name : windowtest::declaredWindowClasses())
        classesSeen.insert(name);
    for (const Met& each : met)
        for (const QString& name : each.windowClasses)
            classesSeen.insert(name);
    QStringList missed;
    int reached = 0;
    for (const boxsources::QuestionSite& site : boxsources::questionSites()) {
        const QString named = QStringLiteral("%1:%2 %3 [%4]")
                                  .arg(site.file)
                                  .arg(site.line)
                                  .arg(site.prompt, site.keys.join(u' '));
        const bool wasMet = siteMet(site, met, classesSeen);
        if (wasMet)
            ++reached;
        else if (!listedAsUnreached(site))
            missed << named;
        // The table names only what the walk does not reach.
        EXPECT_FALSE(wasMet && listedAsUnreached(site))
            << "reached, yet listed as not: " << named.toStdString();
        if (qEnvironmentVariableIsSet("CORVANE_SHOW_QUESTIONS"))
            std::fprintf(stderr, "%s %s\n", wasMet ? "met" : "not met", qPrintable(named));
    }
    EXPECT_TRUE(missed.isEmpty()) << "questions neither met nor listed:\n"
                                  << missed.join(QLatin1Char('\n')).toStdString() << "\nmet:\n"
                                  << questions.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("CORVANE_SHOW_QUESTIONS"))
        std::fprintf(stderr, "%d question sites met\n", reached);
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
