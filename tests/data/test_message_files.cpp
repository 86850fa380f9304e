// The message files: records byte for byte as every workstation writes them, whose messages
// are whose, appends of two workstations at once, deleting and the address list.

#include "DataTestSupport.h"
#include "data/MessageFiles.h"
#include "platform/clock/Clock.h"
#include "platform/files/FileError.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace datatest;

namespace {

QByteArray messageFileBytes()
{
    return fileBytes(messageFilePath());
}

// Replaces the content of message.dat without going through MessageFile, which lets a test store a
// partial record. The QFile closes at the end of the function, so the bytes are written out before
// the caller opens the file. A failed ASSERT_TRUE ends only this function, and the calling test
// goes on.
void writeMessageFile(const QByteArray& bytes)
{
    dataFile(QStringLiteral("message.dat"));
    QFile file(messageFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A field as the record holds it: the bytes, blank-padded to the width.
QByteArray padded(const QByteArray& bytes, int width)
{
    // The width counts bytes, so the input must already be in the single-byte code page: "ALICI"
    // at width 30 is 5 letters and 25 blanks. Input longer than the width is not cut here.
    return bytes + QByteArray(width - bytes.size(), ' ');
}

QByteArray int16Bytes(qint16 value)
{
    return QByteArray(1, char(value & 0xff)) + QByteArray(1, char((value >> 8) & 0xff));
}

mesajkaydi message(const QString& sender, const QString& recipient, const QString& text = QString())
{
    return newMessage(sender, recipient, QStringLiteral("konu"), text);
}

QStringList textsOf(const QList<ListedMessage>& listed)
{
    QStringList texts;
    for (const ListedMessage& row : listed)
        texts.append(row.message.text);
    return texts;
}

QStringList allTexts()
{
    QStringList texts;
    MessageFile file;
    for (qint64 number = 1; number <= file.count(); ++number)
        texts.append(file.read(number).text);
    return texts;
}

// Every test here works in the test's Data folder.
class MessageFileTest : public ::testing::Test {
protected:
    // Runs before each test of the suites named below; they are aliases of this one class and
    // differ only in the name their tests are reported under.
    void SetUp() override { dataFile(QString()); }
};
using MessageRecords = MessageFileTest;
using MessageListing = MessageFileTest;
using TwoWorkstations = MessageFileTest;
using AddressList = MessageFileTest;

TEST_F(MessageRecords, AMessageIsWrittenByteForByteInCodePage1254)
{
    // The clock is fixed before newMessage is called, because the record takes its date from it;
    // the ten characters expected at offset 110 depend on this day.
    basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    const qint64 number =
        appendMessage(newMessage(QStringLiteral("Dr. Şükrü Öğüt"), QStringLiteral("İlknur Çığ"),
                                 QStringLiteral("Ağrı kesici"), QStringLiteral("Işık hastası geldi.")));
    EXPECT_EQ(number, 1);

    const QByteArray bytes = messageFileBytes();
    // The widths 30 + 30 + 50 + 20 + 250 make 380 bytes, and two flags of 2 bytes bring the record
    // to 384. With another size the offsets below would mean nothing, so the test stops here.
    ASSERT_EQ(bytes.size(), 384);
    // ş FE, ü FC, Ö D6, ğ F0; İ DD, ç E7, ı FD, Ç C7; I 49.
    EXPECT_EQ(bytes.mid(0, 30), padded("Dr. \xDE\xFCkr\xFC \xD6\xF0\xFCt", 30));
    EXPECT_EQ(bytes.mid(30, 30), padded("\xDDlknur \xC7\xFD\xF0", 30));
    EXPECT_EQ(bytes.mid(60, 50), padded("A\xF0r\xFD kesici", 50));
    EXPECT_EQ(bytes.mid(110, 20), padded("17.12.2026", 20)) << "the Turkish short date text";
    EXPECT_EQ(bytes.mid(130, 250), padded("I\xFE\xFDk hastas\xFD geldi.", 250));
    EXPECT_EQ(bytes.mid(380, 2), int16Bytes(1)) << "unread when sent";
    EXPECT_EQ(bytes.mid(382, 2), int16Bytes(0)) << "not yet announced";
}

TEST_F(MessageRecords, ARecordWrittenElsewhereIsReadWithoutItsPadding)
{
    // The record is put together by hand and not with messageBytes, so the reader is tested on its
    // own. Its flags are the reverse of a new message's, unread 0 and announced 1, so swapping
    // them or leaving them at their defaults would show.
    QByteArray record = padded("G\xF6nderen", 30) + padded("ALICI", 30) + padded("Konu \xFE", 50) +
                        padded("01.02.2025", 20) + padded("  metin \xE7", 250) + int16Bytes(0) +
                        int16Bytes(1);
    // A second record, and a partial third that no step counts.
    writeMessageFile(record + record + QByteArray(100, 'x'));

    MessageFile file;
    EXPECT_EQ(file.count(), 2);
    const mesajkaydi read = file.read(2);
    EXPECT_EQ(read.sender, QStringLiteral("Gönderen"));
    EXPECT_EQ(read.recipient, QStringLiteral("ALICI"));
    EXPECT_EQ(read.subject, QStringLiteral("Konu ş"));
    EXPECT_EQ(read.date, QStringLiteral("01.02.2025"));
    EXPECT_EQ(read.text, QStringLiteral("  metin ç")) << "leading blanks stay";
    EXPECT_EQ(read.unread, 0);
    EXPECT_EQ(read.announced, 1);
    EXPECT_EQ(messageBytes(read).bytes(), record) << "read and written again, the bytes are the same";
}

TEST_F(MessageRecords, TextsLongerThanTheirFieldsAreCut)
{
    const QString name35 = QStringLiteral("Prof. Dr. Abdurrahman Şerafettin Öz");
    ASSERT_EQ(name35.size(), 35);
    appendMessage(newMessage(name35, name35, QString(60, QLatin1Char('k')), QString(300, QLatin1Char('m'))));
    const mesajkaydi read = MessageFile().read(1);
    EXPECT_EQ(read.sender, name35.left(30));
    EXPECT_EQ(read.recipient, name35.left(30));
    EXPECT_EQ(read.subject, QString(50, QLatin1Char('k')));
    EXPECT_EQ(read.text, QString(250, QLatin1Char('m')));
    EXPECT_EQ(messageFileBytes().size(), 384);
}

TEST_F(MessageRecords, AMissingFileCountsNoneAndTheFirstMessageIsRecordOne)
{
    EXPECT_EQ(countMessages(), 0);
    EXPECT_TRUE(QFile::exists(messageFilePath())) << "the first look creates the file empty";
    EXPECT_EQ(appendMessage(message(QStringLiteral("a"), QStringLiteral("b"))), 1);
}

TEST_F(MessageRecords, AnAppendAfterAPartialRecordEndsTheFileOnARecordBoundary)
{
    writeMessageFile(
        messageBytes(message(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"))).bytes() +
        QByteArray(200, 'z'));
    EXPECT_EQ(countMessages(), 1);
    // The new record starts at byte 384, over the 200 stray bytes, and ends at 768. Added at the
    // end of the file it would start at 584, and record 2 would read as a mix of z's and the new
    // message.
    EXPECT_EQ(appendMessage(message(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("2"))), 2);
    EXPECT_EQ(messageFileBytes().size(), 768);
    EXPECT_EQ(allTexts(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(MessageRecords, MarkingReadChangesOnlyTheTwoBytesOfTheFlag)
{
    for (int i = 1; i <= 8; ++i)
        appendMessage(message(QStringLiteral("Ali"), QStringLiteral("Veli"), QString::number(i)));
    const QByteArray before = messageFileBytes();
    markMessageRead(7);
    const QByteArray after = messageFileBytes();
    ASSERT_EQ(after.size(), before.size());
    // Record 7 begins after six others, at 6 * 384 = 2304; its unread flag lies 380 bytes further,
    // at 2684.
    const int unreadAt = 6 * 384 + 380;
    EXPECT_EQ(after.mid(unreadAt, 2), int16Bytes(0));
    EXPECT_EQ(after.left(unreadAt), before.left(unreadAt));
    // These bytes begin with the announced flag of record 7, so marking a message read must not
    // also mark it announced.
    EXPECT_EQ(after.mid(unreadAt + 2), before.mid(unreadAt + 2));
}

// --- Whose message ------------------------------------------------------------------------------

struct AddressCase {
    const char* name;
    const char* recipient;
    // The name looked for. Unlike the recipient it may be longer than the field, and then its
    // first 30 characters decide.
    const char* address;
    bool belongs;
};

class WhoseMessage : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WhoseMessage, TheRecipientIsComparedWithTheAddress)
{
    mesajkaydi sent;
    sent.recipient = QString::fromUtf8(GetParam().recipient);
    EXPECT_EQ(belongsTo(sent, QString::fromUtf8(GetParam().address)), GetParam().belongs);
}

// Blanks are ignored at the ends but not inside a name. The dotted and the dotless i count as one
// letter: "İlknur" equals "ILKNUR", although Turkish lower-casing would turn them into "ilknur"
// and "ılknur".
INSTANTIATE_TEST_SUITE_P(
    Addresses, WhoseMessage,
    ::testing::Values(AddressCase{"SameName", "Reception", "Reception", true},
                      AddressCase{"OtherLetterCase", "RECEPTION", "reception", true},
                      AddressCase{"TurkishLetterCase", "İLKNUR IŞIK", "ilknur ışık", true},
                      AddressCase{"BlanksAtTheEnds", "  Reception ", "Reception", true},
                      AddressCase{"BlankInside", "Rec eption", "Reception", false},
                      AddressCase{"OtherName", "Laboratory", "Reception", false},
                      AddressCase{"AddressLongerThanTheField", "Prof. Dr. Abdurrahman Şerafett",
                                  "Prof. Dr. Abdurrahman Şerafettin Öz", true},
                      AddressCase{"DottedAndDotlessIAlike", "İlknur", "ILKNUR", true},
                      AddressCase{"EmptyAddressAndRecipient", "", "", true}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// --- Listing ------------------------------------------------------------------------------------

TEST_F(MessageListing, ListingMarksTheListedMessagesAnnouncedAndNoOthers)
{
    appendMessage(message(QStringLiteral("a"), QStringLiteral("Reception"), QStringLiteral("1")));
    appendMessage(message(QStringLiteral("a"), QStringLiteral("Laboratory"), QStringLiteral("2")));
    appendMessage(message(QStringLiteral("a"), QStringLiteral("reception "), QStringLiteral("3")));

    const auto fresh = [](const mesajkaydi& m) { return passesView(MessageView::New, m, basic::Date()); };
    EXPECT_EQ(textsOf(listMessages(QStringLiteral("RECEPTION"), fresh)),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // The first call has stored announced = 1 in records 1 and 3, so the same condition now finds
    // nothing, although the address is spelled in another letter case.
    EXPECT_TRUE(listMessages(QStringLiteral("Reception"), fresh).isEmpty()) << "listed once, never new again";
    MessageFile file;
    EXPECT_EQ(file.read(1).announced, 1);
    EXPECT_EQ(file.read(2).announced, 0) << "another workstation's message is not touched";
    EXPECT_EQ(file.read(3).announced, 1);
}

TEST_F(MessageListing, TheDailyViewTakesTheDateOfTheRecord)
{
    basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    mesajkaydi today = message(QStringLiteral("a"), QStringLiteral("b"));
    mesajkaydi earlier = today;
    earlier.date = QStringLiteral("16.12.2026");
    // A date text that cannot be read as a date belongs to no day: the daily view leaves the
    // message out without failing, while the full view still shows it.
    mesajkaydi unreadable = today;
    unreadable.date = QStringLiteral("dün");
    EXPECT_TRUE(passesView(MessageView::Daily, today, basic::Date()));
    EXPECT_FALSE(passesView(MessageView::Daily, earlier, basic::Date()));
    EXPECT_FALSE(passesView(MessageView::Daily, unreadable, basic::Date()));
    EXPECT_TRUE(passesView(MessageView::All, unreadable, basic::Date()));
}

// --- Deleting -----------------------------------------------------------------------------------

class MessageDeletion : public MessageFileTest {
protected:
    // Overrides the base SetUp and therefore calls it first, to have the folder ready. The text of
    // each message is its record number at the start, so allTexts shows afterwards which messages
    // remain and in what order.
    void SetUp() override
    {
        MessageFileTest::SetUp();
        const char* recipients[] = {"Reception", "Laboratory", "reception", "Doctor", "RECEPTION"};
        for (int i = 0; i < 5; ++i)
            appendMessage(
                message(QStringLiteral("x"), QString::fromLatin1(recipients[i]), QString::number(i + 1)));
    }
};

TEST_F(MessageDeletion, DeletingRecordThreeOfFiveMovesTheLaterOnesDown)
{
    deleteMessage(3);
    EXPECT_EQ(allTexts(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                       QStringLiteral("5")}));
    EXPECT_FALSE(QFile::exists(messageTempPath()));
}

TEST_F(MessageDeletion, DeletingNoChosenMessageLeavesEveryRecord)
{
    const QByteArray before = messageFileBytes();
    // 0 lies below the first record and 6 past the last of five; neither call fails, and both
    // leave the file as it was.
    deleteMessage(0);
    deleteMessage(6);
    EXPECT_EQ(messageFileBytes(), before);
}

TEST_F(MessageDeletion, DeletingAllTakesOnlyThisWorkstationsMessages)
{
    EXPECT_EQ(deleteMessagesOf(QStringLiteral("Reception")), 3);
    EXPECT_EQ(allTexts(), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_FALSE(QFile::exists(messageTempPath()));
}

TEST_F(MessageDeletion, ALeftoverTemporaryFileNeverReachesTheMessages)
{
    // An interrupted deletion left three records of its own behind.
    QFile stale(messageTempPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    for (int i = 0; i < 3; ++i)
        stale.write(
            messageBytes(message(QStringLiteral("old"), QStringLiteral("Reception"), QStringLiteral("stale")))
                .bytes());
    stale.close();

    // Four records are kept. Were they added behind the three stale ones, the message file would
    // end up with seven records, the first of them "stale".
    deleteMessage(1);
    EXPECT_EQ(allTexts(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                       QStringLiteral("5")}));
}

TEST_F(MessageDeletion, AStepWaitingWhileADeletionReplacesTheFileWritesIntoTheNewOne)
{
    std::optional<MessageFile> deleting;
    deleting.emplace(); // this step holds the file
    // Another step opens the file and waits for the lock ...
    qint64 appended = 0;
    // The thread writes to `appended` by reference, so the variable must outlive it and is read
    // only after wait() has returned. QThread::create gives a thread that the caller has to start
    // and delete.
    QThread* waiting = QThread::create([&appended] {
        appended =
            appendMessage(message(QStringLiteral("x"), QStringLiteral("Reception"), QStringLiteral("6")));
    });
    waiting->start();
    // Nothing signals that the thread has reached the lock; the pause gives it time to. If it were
    // slower, it would open the new file straight away and the expected result would be the same.
    QThread::msleep(200);
    // ... while the deletion puts a new file in the place of the one it opened.
    deleting->rewriteWithout([](qint64 number, const mesajkaydi&) { return number == 2; });
    deleting.reset();
    ASSERT_TRUE(waiting->wait(10000));
    delete waiting;

    // Five records less one leave four, so the new message is number 5. Written into the file that
    // was replaced, "6" would be lost from the list below.
    EXPECT_EQ(appended, 5);
    EXPECT_EQ(allTexts(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"),
                                       QStringLiteral("5"), QStringLiteral("6")}));
}

// --- Two workstations at once -------------------------------------------------------------------

const char* const senderVariable = "CORVANE_MESSAGE_SENDER";
constexpr int messagesEach = 100;

// Sends `messagesEach` messages from `sender`, numbered in their texts.
void sendMany(const QString& sender)
{
    for (int i = 1; i <= messagesEach; ++i)
        appendMessage(
            message(sender, QStringLiteral("Reception"), sender + QLatin1Char(' ') + QString::number(i)));
}

// The second workstation: this executable started again with the variable naming its sender.
// It says it is ready, waits for the word to start, sends and ends.
const bool senderRan = [] {
    // This initializer runs before main. In the test process the variable is not set, so it
    // returns false and the tests run as usual; in the second process it never returns.
    const char* sender = std::getenv(senderVariable);
    if (!sender)
        return false;
    std::puts("ready");
    // Standard output is a pipe here and so fully buffered; without the flush the parent would
    // wait for "ready" until its time runs out.
    std::fflush(stdout);
    char go;
    // Blocks until the parent writes its byte. If the parent ends first, read returns 0 and the
    // process leaves with code 2 instead of sending on its own.
    if (::read(STDIN_FILENO, &go, 1) != 1)
        std::_Exit(2);
    // An exception leaving a static initializer would end the process through std::terminate.
    // Caught here, its text goes to standard error and the exit code is 1; the parent's assertion
    // on the exit code shows both.
    try {
        sendMany(QString::fromLatin1(sender));
    } catch (const files::FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}();

// Starts the second workstation sending as `sender`; it waits for a byte on its input.
void startSender(QProcess& other, const QString& sender)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(senderVariable), sender);
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), {});
    // These assertions return only from this function; callers wrap it in ASSERT_NO_FATAL_FAILURE
    // so that the test stops too.
    ASSERT_TRUE(other.waitForStarted());
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readLine().trimmed(), QByteArray("ready"));
}

TEST_F(TwoWorkstations, TwoSendingAtOnceLoseNoMessage)
{
    ASSERT_FALSE(senderRan);
    countMessages(); // the file exists before either starts

    QProcess other;
    ASSERT_NO_FATAL_FAILURE(startSender(other, QStringLiteral("Laboratory")));

    other.write("g");
    // write() only queues the byte in QProcess. This call passes it on now; otherwise the other
    // process could stay waiting while sendMany below runs.
    other.waitForBytesWritten();
    sendMany(QStringLiteral("Reception"));
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    const QStringList texts = allTexts();
    EXPECT_EQ(texts.size(), 2 * messagesEach);
    EXPECT_EQ(messageFileBytes().size(), 2 * messagesEach * 384);
    // The number of records would not reveal one message lost and another stored twice, so each of
    // the 200 texts must occur exactly once.
    QStringList lost;
    for (const char* sender : {"Reception", "Laboratory"})
        for (int i = 1; i <= messagesEach; ++i)
            if (texts.count(QString::fromLatin1(sender) + QLatin1Char(' ') + QString::number(i)) != 1)
                lost.append(QString::fromLatin1(sender) + QLatin1Char(' ') + QString::number(i));
    EXPECT_TRUE(lost.isEmpty()) << "lost or doubled: " << lost.join(QStringLiteral(", ")).toStdString();
}

TEST_F(TwoWorkstations, MessagesSentWhileAnotherDeletesItsOwnAreKept)
{
    ASSERT_FALSE(senderRan);
    for (int i = 1; i <= 20; ++i)
        appendMessage(
            message(QStringLiteral("x"), QStringLiteral("Doctor"), QStringLiteral("old %1").arg(i)));

    QProcess other;
    ASSERT_NO_FATAL_FAILURE(startSender(other, QStringLiteral("Laboratory")));

    // The other workstation sends while this one deletes its own messages again and again.
    other.write("g");
    other.waitForBytesWritten();
    while (other.state() != QProcess::NotRunning) {
        deleteMessagesOf(QStringLiteral("Doctor"));
        // Leaves one message for the next round, so that each deletion has something to remove
        // while the other process is appending.
        appendMessage(message(QStringLiteral("x"), QStringLiteral("Doctor"), QStringLiteral("again")));
        // QProcess learns that the process has ended only while it is waited for or an event loop
        // runs; without this call state() would stay at Running and the loop would not end.
        other.waitForFinished(1);
    }
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    const auto fromLaboratory = [](const mesajkaydi& m) { return m.sender == QLatin1String("Laboratory"); };
    QStringList sent;
    MessageFile file;
    for (qint64 number = 1; number <= file.count(); ++number)
        if (fromLaboratory(file.read(number)))
            sent.append(file.read(number).text);
    QStringList expected;
    for (int i = 1; i <= messagesEach; ++i)
        expected.append(QStringLiteral("Laboratory %1").arg(i));
    EXPECT_EQ(sent.join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString())
        << "every message of the other workstation, in the order sent";
}

// --- The address list ---------------------------------------------------------------------------

TEST_F(AddressList, ANameIsAddedOnceLetterCaseCountingBlanksAtTheEndsNot)
{
    // Letter case counts in the list, though belongsTo ignores it: "Ayşe" and "AYŞE" become two
    // entries, while the form with blanks at the ends is the first entry again.
    addToAddressList(QStringLiteral("Ayşe"));
    addToAddressList(QStringLiteral("  Ayşe "));
    addToAddressList(QStringLiteral("AYŞE"));
    addToAddressList(QString());
    const QString name35 = QStringLiteral("Prof. Dr. Abdurrahman Şerafettin Öz");
    addToAddressList(name35);
    // The name is found again although only 30 of its 35 characters are stored, so it has to be
    // cut before it is compared with the list.
    addToAddressList(name35);
    EXPECT_EQ(readAddressList(),
              (QStringList{QStringLiteral("Ayşe"), QStringLiteral("AYŞE"), name35.left(30)}));
    const QByteArray bytes = fileBytes(addressListPath());
    ASSERT_EQ(bytes.size(), 90);
    // The literal is split because e is a hexadecimal digit: written together, \xFEe would be read
    // as one escape.
    EXPECT_EQ(bytes.left(30), padded("Ay\xFE"
                                     "e",
                                     30));
}

TEST_F(AddressList, BlankRecordsAreLeftOutOfTheList)
{
    dataFile(QStringLiteral("List.dat"));
    QFile file(addressListPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(padded("Ali", 30) + QByteArray(30, ' ') + padded("  Veli", 30));
    file.close();
    EXPECT_EQ(readAddressList(), (QStringList{QStringLiteral("Ali"), QStringLiteral("Veli")}));
}

} // namespace

// --- Two workstations adding names at once --------------------------------------------------------

namespace {

// A variable of its own tells a started process which of the two tasks it has; with neither set
// the executable runs the tests.
const char* const adderVariable = "CORVANE_ADDRESS_ADDER";
constexpr int namesEach = 50;

void addManyNames(const QString& who)
{
    for (int i = 1; i <= namesEach; ++i)
        addToAddressList(who + QLatin1Char(' ') + QString::number(i));
}

// The other workstation: this executable started again with the variable naming whose names it
// adds. It says it is ready, waits for the word to start, adds its names and ends.
const bool adderRan = [] {
    const char* who = std::getenv(adderVariable);
    if (!who)
        return false;
    std::puts("ready");
    std::fflush(stdout);
    char go;
    if (::read(STDIN_FILENO, &go, 1) != 1)
        std::_Exit(2);
    try {
        addManyNames(QString::fromLatin1(who));
    } catch (const files::FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}();

} // namespace

// Two workstations each add 50 names to the address list at the same moment: each of the 100 is
// stored once.
TEST_F(AddressList, TwoWorkstationsAddingAtOnceStoreEveryNameOnce)
{
    ASSERT_FALSE(adderRan);
    addToAddressList(QStringLiteral("Reception")); // the file exists before either starts
    QProcess other;
    // startSender sets only its own variable, so its steps are repeated here with adderVariable:
    // start, wait for "ready", then release the process with one byte.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(adderVariable), QStringLiteral("Laboratory"));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(other.waitForStarted());
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readLine().trimmed(), QByteArray("ready"));

    other.write("g");
    other.waitForBytesWritten();
    // Adding a name means looking through the list and then writing to it. If the other process
    // could write between the two steps, one name might take the place of the other.
    addManyNames(QStringLiteral("Doctor"));
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    const QStringList names = readAddressList();
    QStringList lostOrDoubled;
    for (const char* who : {"Doctor", "Laboratory"})
        for (int i = 1; i <= namesEach; ++i) {
            const QString name = QString::fromLatin1(who) + QLatin1Char(' ') + QString::number(i);
            if (names.count(name) != 1)
                lostOrDoubled << name;
        }
    // 50 names from each process and "Reception", stored before the start, make 101.
    EXPECT_EQ(names.size(), 2 * namesEach + 1);
    EXPECT_TRUE(lostOrDoubled.isEmpty()) << lostOrDoubled.join(QStringLiteral(", ")).toStdString();
}
