// The messages window as a workstation's user meets it: the list of this workstation's
// messages in the chosen view, the read mark after five seconds, the look for new messages
// every fifteen seconds (another workstation is a second process on the same Data folder),
// deleting, and opening it from the main window's menu.

#include "MessagesTestSupport.h"
#include "messages/MessageWindowSupport.h"
#include "messages/frmayar.h"
#include "messages/frmmesajlar.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace messagestest;

namespace {

// --- Another workstation: this executable started again ---------------------------------------

const char* const childVariable = "CORVANE_MESSAGES_WORKSTATION";

// "send": sends one message to "reception " (another letter case, a blank at its end) and
// ends. "run": runs as a workstation (holds the workstation file) until its input closes.
const bool childRan = [] {
    // The lambda runs while static objects are being set up, before main, so a child process never
    // reaches the tests. In the test process itself the variable is not set and childRan becomes
    // false.
    const char* role = std::getenv(childVariable);
    if (!role)
        return false;
    if (std::string(role) == "send") {
        // The spelling differs from the stored address on purpose: the test that starts this role
        // expects the message to be listed for Reception all the same.
        send(QStringLiteral("Laboratory"), QStringLiteral("reception "), QStringLiteral("results are ready"));
    } else {
        agdosyasiniac();
        takeSlot();
        // The parent waits for this line. It comes after takeSlot(), so once it is read the slot
        // is known to be taken.
        std::puts("running");
        // Output to a pipe is held back in a buffer, so without the flush the parent would wait in
        // vain.
        std::fflush(stdout);
        char byte;
        // read() gives 0 once the parent closes its end of the pipe, and the loop ends. It ends in
        // the same way when the parent dies, so no child is left running.
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
    }
    // _Exit skips the destructors of static objects, some of which may not have been built yet at
    // this point. The parent of a "send" child checks the exit code 0.
    std::_Exit(0);
}();

// Starts this executable again with the role added to a copy of the present environment. A failed
// ASSERT leaves only this function, so the callers check the child again with waits of their own.
void startWorkstation(QProcess& process, const char* role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QString::fromLatin1(role));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(process.waitForStarted());
}

// --- The window -------------------------------------------------------------------------------

bool isBold(const frmmesajlar& window, int row)
{
    // Column 0 stands for the whole row. A cell whose bold was never set holds no value and counts
    // as not bold.
    return window.msgrid1->gridModel()->cell(row, 0).bold.value_or(false);
}

QStringList listedTexts(const frmmesajlar& window)
{
    QStringList texts;
    // Row 0 holds the headings, so an empty list has Rows() of 1 and the loop does not run. Column
    // 3 is the message text, after sender, subject and date.
    for (int row = 1; row < window.msgrid1->Rows(); ++row)
        texts.append(window.msgrid1->TextMatrix(row, 3));
    return texts;
}

// Calls the timer's handler directly, one call for each second, so the tests count five or fifteen
// seconds exactly and without waiting.
void ticks(frmmesajlar& window, int count)
{
    for (int i = 0; i < count; ++i)
        window.Timer1_Timer();
}

class MessagesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A process started as a workstation ends before any test runs, so this holds whenever a
        // test is reached.
        ASSERT_FALSE(childRan);
        setAddress(QStringLiteral("Reception"));
    }
    frmmesajlar& open() { return ui::Windows::get<frmmesajlar>(); }
};

TEST_F(MessagesWindow, OpensOnTheAllViewWithThisWorkstationsMessagesTheLastChosen)
{
    // Records 1 and 3 are for this workstation, the third with its name in capitals, and record 2
    // is for another. Rows and record numbers therefore differ: row 2 of the list is record 3.
    send(QStringLiteral("Dr. Öz"), QStringLiteral("Reception"), QStringLiteral("Ayşe Hanım aradı"),
         QStringLiteral("Telefon"));
    send(QStringLiteral("Dr. Öz"), QStringLiteral("Laboratory"), QStringLiteral("not ours"));
    send(QStringLiteral("Lab"), QStringLiteral("RECEPTION"), QStringLiteral("second"));
    markMessageRead(3);

    frmmesajlar& window = open();
    // With no view settings the window lists all messages.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tüm Mesajlar"));
    EXPECT_TRUE(window.opttümü->isChecked());
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 0), QStringLiteral("Kimden"));
    ASSERT_EQ(listedTexts(window),
              (QStringList{QStringLiteral("Ayşe Hanım aradı"), QStringLiteral("second")}));
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), QStringLiteral("Dr. Öz"));
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 1), QStringLiteral("Telefon"));
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 2), basic::shortDateText(basic::Date()));
    EXPECT_TRUE(isBold(window, 1)) << "unread";
    EXPECT_FALSE(isBold(window, 2)) << "read";
    // RowData ties a row to its record in the file. The number shown in lblsırano is this record
    // number too, not the row.
    EXPECT_EQ(window.msgrid1->RowData(2), 3);
    // The last message is chosen and shown; Delete is offered.
    EXPECT_EQ(window.msgrid1->Row(), 2);
    EXPECT_EQ(window.lblsırano->text(), QStringLiteral("3"));
    EXPECT_EQ(window.txtmesaj->toPlainText(), QStringLiteral("second"));
    EXPECT_TRUE(window.menuItem(QStringLiteral("mnusil"))->isEnabled());
    // Listed messages are announced; the other workstation's is not touched.
    const MessageFile file;
    EXPECT_EQ(file.read(1).announced, 1);
    EXPECT_EQ(file.read(2).announced, 0);
    EXPECT_EQ(file.read(3).announced, 1);
}

TEST_F(MessagesWindow, AMessageFromAnotherWorkstationAppearsAtTheNextLookWithOneBeep)
{
    send(QStringLiteral("Dr. Öz"), QStringLiteral("Reception"), QStringLiteral("first"));
    frmmesajlar& window = open();
    ASSERT_EQ(listedTexts(window), QStringList{QStringLiteral("first")});
    ticks(window, 5); // the chosen message is read meanwhile

    // Another workstation sends a message to this one.
    QProcess other;
    startWorkstation(other, "send");
    ASSERT_TRUE(other.waitForFinished(10000));
    ASSERT_EQ(other.exitCode(), 0);

    // The five ticks above count towards the look as well: 5 + 9 = 14 changes nothing, and the
    // next tick is the fifteenth.
    ticks(window, 9);
    EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("first")}) << "not before fifteen seconds";
    // The first message was listed when the window opened, so a count of 0 also shows that listing
    // at opening is silent.
    EXPECT_EQ(ui::testing::beepCount(), 0);
    ticks(window, 1);
    EXPECT_EQ(listedTexts(window),
              (QStringList{QStringLiteral("first"), QStringLiteral("results are ready")}));
    EXPECT_TRUE(isBold(window, 2));
    EXPECT_EQ(window.msgrid1->RowData(2), 2);
    EXPECT_EQ(ui::testing::beepCount(), 1);
    EXPECT_EQ(window.msgrid1->Row(), 1) << "the chosen row stays chosen";
    // The mark is set as the message is listed. It keeps the look fifteen ticks later from adding
    // the same message again.
    EXPECT_EQ(MessageFile().read(2).announced, 1);

    // Nothing new: the next look adds nothing and stays silent.
    ticks(window, 15);
    EXPECT_EQ(window.msgrid1->Rows(), 3);
    EXPECT_EQ(ui::testing::beepCount(), 1);
}

TEST_F(MessagesWindow, SeveralNewMessagesInOneLookGiveOneBeep)
{
    frmmesajlar& window = open();
    // One row is the heading alone. Both messages are sent after the window opened, so they can
    // only arrive through a look.
    ASSERT_EQ(window.msgrid1->Rows(), 1);
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("1"));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("2"));
    window.Toolbar1_ButtonClick(QStringLiteral("mesajal")); // Receive looks at once
    EXPECT_EQ(listedTexts(window), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ui::testing::beepCount(), 1);
    EXPECT_TRUE(window.Esel->isHidden());
}

TEST_F(MessagesWindow, AChosenUnreadMessageIsMarkedReadOnTheFifthTick)
{
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("1"));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("2"));
    frmmesajlar& window = open();
    ASSERT_EQ(window.msgrid1->Row(), 2);

    ticks(window, 3);
    // The user chooses the first row: the five seconds start again.
    window.msgrid1->setRow(1);
    EXPECT_EQ(window.lblsırano->text(), QStringLiteral("1"));
    EXPECT_EQ(window.txtmesaj->toPlainText(), QStringLiteral("1"));
    // If the count ran on from the three ticks before, row 1 would be marked on the second of
    // these. After four it is still unread, because choosing a row starts the count at zero.
    ticks(window, 4);
    EXPECT_TRUE(isBold(window, 1));
    // A new MessageFile reads what is stored, so the bold row and the unread field in the file are
    // both checked, before and after the fifth tick.
    EXPECT_EQ(MessageFile().read(1).unread, 1);
    ticks(window, 1);
    EXPECT_FALSE(isBold(window, 1));
    EXPECT_EQ(MessageFile().read(1).unread, 0);
    EXPECT_EQ(MessageFile().read(2).unread, 1) << "the row never chosen long enough stays unread";
    EXPECT_TRUE(isBold(window, 2));
}

TEST_F(MessagesWindow, TheNewViewListsAMessageOnlyOnce)
{
    // Each view has a setting of its own holding the text True or False. They are stored before
    // the window opens, because it chooses its view while loading.
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("optmsgall"),
                          QStringLiteral("False"));
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("optmsgnew"),
                          QStringLiteral("True"));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("1"));
    {
        frmmesajlar& window = open();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Yeni Mesajlar"));
        // Listing the message marks it announced, and this view takes only messages not yet
        // announced. The second window therefore finds nothing, although no tick has run to mark
        // the message read.
        EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("1")});
        ui::unload(&window);
        // Lets the first window be deleted, so that the next open() makes a new one that builds
        // its list from the file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmmesajlar& again = open();
    EXPECT_TRUE(listedTexts(again).isEmpty());
    // With no row to choose there is no record number to show, and Delete has nothing to work on.
    EXPECT_TRUE(again.lblsırano->text().isEmpty());
    EXPECT_FALSE(again.menuItem(QStringLiteral("mnusil"))->isEnabled());
}

TEST_F(MessagesWindow, TheViewSettingsChooseTheUnreadMessages)
{
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("read"));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("unread"));
    markMessageRead(1);
    frmmesajlar& window = open();
    ASSERT_EQ(window.msgrid1->Rows(), 3);

    // The user opens the view settings, chooses the unread messages and confirms.
    ui::testing::answerModal<frmayar>([](frmayar& settings) {
        EXPECT_TRUE(settings.opttumu->isChecked());
        settings.optokunmamis->click();
        settings.buttamam->click();
    });
    // The call returns only when the settings window has closed, so the answer has to be set up
    // before it, and the title and list can be checked right after it.
    window.Toolbar1_ButtonClick(QStringLiteral("ayar"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Okunmamış Mesajlar"));
    EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("unread")});
    const auto setting = [](const char* key) {
        return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                    QString::fromLatin1(key));
    };
    // The four settings make up one choice: confirming writes all of them, with True for the
    // chosen view, here optmsgbold for the unread messages, and False for the others.
    EXPECT_EQ(setting("optmsgall"), QStringLiteral("False"));
    EXPECT_EQ(setting("optmsgdaily"), QStringLiteral("False"));
    EXPECT_EQ(setting("optmsgbold"), QStringLiteral("True"));
    EXPECT_EQ(setting("optmsgnew"), QStringLiteral("False"));

    // Cancelled, the settings stay and the list is built again the same way.
    ui::testing::answerModal<frmayar>([](frmayar& settings) {
        settings.opttumu->click();
        settings.butiptal->click();
    });
    window.Toolbar1_ButtonClick(QStringLiteral("ayar"));
    EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("unread")});
    EXPECT_EQ(setting("optmsgbold"), QStringLiteral("True"));
}

TEST_F(MessagesWindow, TheChosenMessageIsDeletedAndTheListBuiltAgain)
{
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("1"));
    send(QStringLiteral("a"), QStringLiteral("Laboratory"), QStringLiteral("2"));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("3"));
    frmmesajlar& window = open();
    // Opening chose the last row, so the first is chosen here; it is record 1, and deleting it
    // moves the numbers of all later records.
    window.msgrid1->setRow(1);
    // Alone on the data, the toolbar's Delete deletes the chosen message without a question.
    window.Toolbar1_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(fileTexts(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("3")});
    // Record 3 became record 2. A row that kept its old number 3 would point past the end of a
    // file that now holds two records, which is why the list has to be built again.
    EXPECT_EQ(window.msgrid1->RowData(1), 2) << "the record numbers moved down";
    EXPECT_EQ(window.lblsırano->text(), QStringLiteral("2"));
}

TEST_F(MessagesWindow, DeleteAllDeletesOnlyThisWorkstationsMessagesAfterYes)
{
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("1"));
    send(QStringLiteral("a"), QStringLiteral("Laboratory"), QStringLiteral("2"));
    // The name differs only in letter case, so this one must go too. It lies behind the other
    // workstation's record, so deleting has to pass over a record in the middle and still find
    // this one.
    send(QStringLiteral("a"), QStringLiteral("reception"), QStringLiteral("3"));
    frmmesajlar& window = open();

    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Tüm mesajları silmek istiyor musunuz?"));
        return int(ui::vbNo);
    });
    // The handler is called directly, so the test does not depend on the menu having been opened
    // to enable the item.
    window.mnutümmesajlarısil_Click();
    EXPECT_EQ(fileTexts().size(), 3);

    ui::testing::answerMessageBox(ui::vbYes);
    window.mnutümmesajlarısil_Click();
    EXPECT_EQ(fileTexts(), QStringList{QStringLiteral("2")}) << "the other workstation's message stays";
    EXPECT_TRUE(listedTexts(window).isEmpty());
    EXPECT_TRUE(window.lblsırano->text().isEmpty());
    EXPECT_TRUE(window.txtmesaj->toPlainText().isEmpty());
}

TEST_F(MessagesWindow, DeletingIsOfferedOnlyWhileNoOtherWorkstationRuns)
{
    frmmesajlar& window = open();
    // Whether the two items are enabled is worked out when the menu is about to show, so the test
    // emits that signal before it looks at them again.
    QMenu* file = window.menu(QStringLiteral("mnudosya"));
    ASSERT_NE(file, nullptr);
    QAction* deleteAll = window.menuItem(QStringLiteral("mnutümmesajlarısil"));
    QAction* deleteOne = window.menuItem(QStringLiteral("mnusil"));

    // An empty message file: nothing to delete all of.
    emit file->aboutToShow();
    EXPECT_FALSE(deleteAll->isEnabled());
    EXPECT_TRUE(deleteOne->isEnabled());

    send(QStringLiteral("a"), QStringLiteral("Laboratory"), QStringLiteral("1"));
    emit file->aboutToShow();
    // The message is for Laboratory and is not listed here. Delete all is offered all the same,
    // because what counts is whether the file holds any message.
    EXPECT_TRUE(deleteAll->isEnabled());

    // Another workstation runs: neither is offered, and the toolbar's Delete does nothing.
    QProcess other;
    startWorkstation(other, "run");
    // Waits for the line the child prints after taking its slot; looking at the menu sooner could
    // find no other workstation.
    ASSERT_TRUE(other.waitForReadyRead(10000));
    emit file->aboutToShow();
    EXPECT_FALSE(deleteAll->isEnabled());
    EXPECT_FALSE(deleteOne->isEnabled());
    // No message is listed, so a record number is put in by hand. Without it Delete could do
    // nothing simply because no message was chosen, and the test would show nothing about the
    // other workstation.
    window.lblsırano->setText(QStringLiteral("1"));
    window.Toolbar1_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(fileTexts(), QStringList{QStringLiteral("1")});

    // Closing its input ends the child's read loop and with it the process, after which its slot
    // no longer counts.
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(10000));
    emit file->aboutToShow();
    EXPECT_TRUE(deleteAll->isEnabled());
}

TEST_F(MessagesWindow, TodaysViewStillAddsAnEarlierDaysNewMessageAtTheNextLook)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("optmsgdaily"),
                          QStringLiteral("True"));
    // Messages are dated by this clock, so setting it places the first two on the 16th and the
    // third on the 17th.
    basic::setClockForTest(QDateTime(QDate(2026, 12, 16), QTime(17, 0)));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("yesterday, listed"));
    {
        frmmesajlar& window = open();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Günlük Mesajlar"));
        // Being listed here marks the message announced, which keeps it out of the look on the
        // following day.
        EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("yesterday, listed")});
        ui::unload(&window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // No window is open at this point, so this message is stored without being announced.
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("yesterday, never listed"));

    basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    send(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("today"));
    frmmesajlar& window = open();
    // At opening, the view goes by date and leaves out both messages of the 16th.
    EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("today")});
    // The look goes by the announced mark and not by the date, so it adds the message never
    // listed. It lands below today's, although it comes earlier in the file.
    ticks(window, 15);
    EXPECT_EQ(listedTexts(window),
              (QStringList{QStringLiteral("today"), QStringLiteral("yesterday, never listed")}));
}

TEST_F(MessagesWindow, MenusAndToolbarSpeakTheUsersLanguage)
{
    // The language is chosen before the window opens, so that its captions are made in it.
    servicestest::useLanguage(QStringLiteral("en"));
    frmmesajlar& window = open();
    // Some captions stay Turkish in English too, such as &Mesaj Yaz... for mnumesajyaz. The names
    // are read as UTF-8 because some hold letters like ü and ı.
    const struct {
        const char* item;
        const char* caption;
    } items[] = {{"mnudosya", "&File"},
                 {"mnumesajyaz", "&Mesaj Yaz..."},
                 {"mnumesajal", "&Mesaj Al"},
                 {"mnusil", "&Delete"},
                 {"mnutümmesajlarısil", "&Tüm Mesajları Sil"},
                 {"mnuçık", "&Exit"},
                 {"mnuyardım", "&Help"},
                 {"mnuhakkında", "&About..."}};
    for (const auto& item : items)
        EXPECT_EQ(window.menuItem(QString::fromUtf8(item.item))->text(), QString::fromUtf8(item.caption))
            << item.item;
    EXPECT_EQ(window.Toolbar1->ButtonToolTip(QStringLiteral("ayar")), QStringLiteral("Option"));
    EXPECT_EQ(window.Toolbar1->ButtonToolTip(QStringLiteral("sil")), QStringLiteral("Delete"));
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 1), QStringLiteral("Subject"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tüm Mesajlar")) << "the views' names are Turkish in both";
}

TEST_F(MessagesWindow, HelpOpensTheMessagesPageAndAboutTheAboutBox)
{
    const QDir help(QDir(testsupport::programFolder()).filePath(QStringLiteral("Help")));
    // The dot makes the Help folder itself, which has to exist before files can be created in it.
    help.mkpath(QStringLiteral("."));
    for (const char* page : {"index.html", "Mesaj.html"}) {
        QFile file(help.filePath(QString::fromLatin1(page)));
        // Opening for writing is enough to create the page; it stays empty, as only its name
        // matters here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    frmmesajlar& window = open();
    window.menuItem(QStringLiteral("mnuyardım1"))->trigger();
    // The call is taken from the recorder. Both pages exist, so Mesaj.html shows that the messages
    // page was chosen over index.html.
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.fileName(), QStringLiteral("Mesaj.html"));

    // Expectations or actions inside the answer run only if the window opens; the flag makes the
    // test fail if it never does.
    bool shown = false;
    ui::testing::answerModal<frmabout>([&shown](frmabout& about) {
        shown = true;
        about.close();
    });
    window.menuItem(QStringLiteral("mnuhakkında"))->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MessagesWindow, AMessageFileThatCannotBeOpenedIsToldAndTheWindowStaysUsable)
{
    // Something that is no file stands where the message file should be.
    QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data/message.dat"));
    // The answer is set up before open(), because the message box appears while the window is
    // loading.
    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return int(ui::vbOK);
    });
    frmmesajlar& window = open();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Dosya oluşturulamadı ya da yazılamadı")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QDir::toNativeSeparators(messageFilePath()))) << told.toStdString();
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_TRUE(window.Timer1->isActive()) << "the timer runs on after the failed step";
}

TEST_F(MessagesWindow, WithoutAnAddressGivenAtLoadingTheWindowCloses)
{
    setAddress(QString());
    ui::testing::cancelInputBox();
    // get() is called only for its effect. The window has closed itself by the time the call
    // returns, so the reference is not kept.
    ui::Windows::get<frmmesajlar>();
    EXPECT_FALSE(ui::Windows::isLoaded<frmmesajlar>());
    EXPECT_TRUE(messageAddress().isEmpty());
}

// --- Opening from the main window --------------------------------------------------------------

TEST_F(MessagesWindow, WithoutAnAddressTheWindowOpensOnlyAfterOneIsGiven)
{
    setAddress(QString());
    // The user cancels the question: nothing opens and no address is stored.
    ui::testing::answerInputBox([](const ui::InputBoxRequest& box) -> std::optional<QString> {
        EXPECT_EQ(box.prompt, QStringLiteral("Gönderen ismini yazınız"));
        EXPECT_EQ(box.title, QStringLiteral("Kimden"));
        // No value stands for Cancel, as opposed to an answer with some text.
        return std::nullopt;
    });
    openMessagesWindow(nullptr);
    EXPECT_FALSE(ui::Windows::isLoaded<frmmesajlar>());
    EXPECT_TRUE(messageAddress().isEmpty());

    // Given an address, the window opens on that workstation's messages.
    send(QStringLiteral("a"), QStringLiteral("Doktor Bey"), QStringLiteral("for the doctor"));
    // The answer is stored as the address before the window loads, so the list is already built
    // for Doktor Bey.
    ui::testing::answerInputBox(QStringLiteral("Doktor Bey"));
    bool shown = false;
    ui::testing::answerModal<frmmesajlar>([&shown](frmmesajlar& window) {
        shown = true;
        EXPECT_EQ(window.Lmsgadres->text(), QStringLiteral("Doktor Bey"));
        EXPECT_EQ(listedTexts(window), QStringList{QStringLiteral("for the doctor")});
        // The window is shown modally and openMessagesWindow() returns only after it has closed,
        // so the answer must end it, here through Exit.
        window.menuItem(QStringLiteral("mnuçık"))->trigger();
    });
    openMessagesWindow(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(messageAddress(), QStringLiteral("Doktor Bey"));
}

} // namespace
