/*
 * Stores messages and names as fixed-length records in shared files, and keeps this workstation's
 * message settings. Each file operation goes through openForStep, which takes the lock, and holds
 * it until its file object is destroyed, so that what it reads stays true while it writes. Message
 * operations build a MessageFile, often just for one expression, and the address list uses a
 * RecordFile directly. Record numbers are positions counted from 1, so a deletion, which copies
 * the kept records to a new file, renumbers the ones that follow.
 */
#include "data/MessageFiles.h"

#include "core/MainSettings.h"
#include "platform/clock/Clock.h"
#include "platform/files/FileError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/WriteGate.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

#include <QFile>

namespace {

// Each offset is the one before plus that field's width: 110 + 20 = 130 for the text, 130 + 250 =
// 380 for the first flag, and 382 + 2 = 384, the record length. Shifting one would misread the
// records already stored.
constexpr int senderOffset = 0;
constexpr int recipientOffset = 30;
constexpr int subjectOffset = 60;
constexpr int dateOffset = 110;
constexpr int dateWidth = 20;
constexpr int textOffset = 130;
constexpr int unreadOffset = 380;
constexpr int announcedOffset = 382;

// How long a step waits for another workstation's step on the same file.
constexpr int lockWaitMs = 10000;

QString dataPath(const QString& name)
{
    return files::programPath({QStringLiteral("Data"), name});
}

// Opens `path` for one step and takes the whole file, shared for a step that only reads,
// exclusively for one that writes. A step that writes first makes the write gate's one call,
// before it holds the lock (it may wait there for the slot watch's round; a refusal ends the
// step before anything is read). When the file was replaced while the lock was awaited, the
// lock held is on a file no longer named, so the step starts again on the new one.
void openForStep(files::RecordFile& file, const QString& path, int recordLength,
                 files::RecordFile::LockKind kind)
{
    // Stands outside the loop, so starting again on a replaced file does not make this call a
    // second time.
    if (kind == files::RecordFile::LockKind::Exclusive)
        files::requireWriteAllowed();
    for (;;) {
        file.open(path, recordLength);
        // The wait applies to each pass: a file replaced during one wait gives the next pass its
        // full 10 seconds again.
        if (!file.lockRange(0, 0, kind, lockWaitMs)) {
            file.close();
            throw files::FileError(files::FileError::PermissionDenied,
                                   QStringLiteral("%1 is kept locked by another workstation").arg(path));
        }
        // Can only be tested once the lock is held. Without it, a step that waited out a deletion
        // would read or write the old file, and an appended message would be lost.
        if (!file.isReplacedAtPath())
            return;
        file.close();
    }
}

// Trims twice because the cut can leave a new blank at the end: 29 letters, a space and another
// word are cut to 30 characters, the last of them the space.
QString storedName(const QString& name)
{
    return basic::Trim(basic::Left(basic::Trim(name), messageNameWidth));
}

} // namespace

files::RecordBuffer messageBytes(const mesajkaydi& message)
{
    files::RecordBuffer bytes(messageRecordLength);
    bytes.setText(senderOffset, messageNameWidth, message.sender);
    bytes.setText(recipientOffset, messageNameWidth, message.recipient);
    bytes.setText(subjectOffset, messageSubjectWidth, message.subject);
    bytes.setText(dateOffset, dateWidth, message.date);
    bytes.setText(textOffset, messageTextWidth, message.text);
    bytes.setInt16(unreadOffset, message.unread);
    bytes.setInt16(announcedOffset, message.announced);
    return bytes;
}

// Only the blanks at the end are padding, so RTrim keeps those a text begins with.
mesajkaydi messageFromBytes(const files::RecordBuffer& bytes)
{
    mesajkaydi message;
    message.sender = basic::RTrim(bytes.text(senderOffset, messageNameWidth));
    message.recipient = basic::RTrim(bytes.text(recipientOffset, messageNameWidth));
    message.subject = basic::RTrim(bytes.text(subjectOffset, messageSubjectWidth));
    message.date = basic::RTrim(bytes.text(dateOffset, dateWidth));
    message.text = basic::RTrim(bytes.text(textOffset, messageTextWidth));
    message.unread = bytes.int16(unreadOffset);
    message.announced = bytes.int16(announcedOffset);
    return message;
}

QString messageFilePath()
{
    return dataPath(QStringLiteral("message.dat"));
}

QString messageTempPath()
{
    return dataPath(QStringLiteral("message.tmp"));
}

QString addressListPath()
{
    return dataPath(QStringLiteral("List.dat"));
}

mesajkaydi newMessage(const QString& sender, const QString& recipient, const QString& subject,
                      const QString& text)
{
    mesajkaydi message;
    message.sender = sender;
    message.recipient = recipient;
    message.subject = subject;
    message.text = text;
    message.date = basic::shortDateText(basic::Date());
    message.unread = 1;
    message.announced = 0;
    return message;
}

// Cuts before it trims, unlike storedName, because messageBytes stores the recipient untrimmed:
// leading blanks use up part of the 30 characters there, and must do so here for long names to
// compare equal.
bool belongsTo(const mesajkaydi& message, const QString& address)
{
    // Letter case is folded with the dotted and dotless i as one letter, so that an address
    // typed on a Turkish keyboard matches the same name typed on another ("reception" is
    // "RECEPTION", "ilknur" is "İLKNUR").
    const auto key = [](const QString& name) {
        QString folded = basic::Trim(basic::Left(name, messageNameWidth)).toUpper();
        folded.replace(QChar(0x0130), QLatin1Char('I'));
        return folded;
    };
    return key(message.recipient) == key(address);
}

// --- One step on the message file ---------------------------------------------------------------

MessageFile::MessageFile(files::RecordFile::LockKind kind)
{
    openForStep(file_, messageFilePath(), messageRecordLength, kind);
}

qint64 MessageFile::count() const
{
    return file_.recordCount();
}

mesajkaydi MessageFile::read(qint64 number) const
{
    return messageFromBytes(file_.read(number));
}

// The number stays free between count and write only because of the exclusive lock; under a shared
// one, two workstations could pick the same number.
qint64 MessageFile::append(const mesajkaydi& message)
{
    const qint64 number = count() + 1;
    file_.write(number, messageBytes(message));
    return number;
}

void MessageFile::setFlag(qint64 number, int offset, qint16 value)
{
    file_.modify(number, [offset, value](files::RecordBuffer& record) { record.setInt16(offset, value); });
}

void MessageFile::markRead(qint64 number)
{
    setFlag(number, unreadOffset, 0);
}

void MessageFile::markAnnounced(qint64 number)
{
    setFlag(number, announcedOffset, 1);
}

// Copies the kept records to a second file and leaves the message file alone until the final
// replacement, so a failure before that loses nothing. Dropping record 2 of 5 moves 3, 4 and 5 to
// 2, 3 and 4 and returns 1. Afterwards this object still holds the file that was replaced, so it
// should be the last call on it.
qint64 MessageFile::rewriteWithout(const std::function<bool(qint64, const mesajkaydi&)>& drop)
{
    const QString temporary = messageTempPath();
    // Records of an interrupted deletion must not reach the message file: start empty.
    if (QFile::exists(temporary) && !QFile::remove(temporary))
        throw files::FileError(files::FileError::PathFileAccessError,
                               QStringLiteral("Cannot remove %1").arg(temporary));
    qint64 dropped = 0;
    try {
        files::RecordFile kept;
        kept.open(temporary, messageRecordLength);
        qint64 written = 0;
        const qint64 total = count();
        for (qint64 number = 1; number <= total; ++number) {
            const files::RecordBuffer record = file_.read(number);
            // The record is decoded only for the test. What is written is the original bytes, so
            // kept messages are not altered by trimming or re-encoding.
            if (drop(number, messageFromBytes(record))) {
                ++dropped;
                continue;
            }
            kept.write(++written, record);
        }
        // The copy is closed before it is renamed over the message file, which the lock on that
        // file still covers.
        kept.close();
        files::replaceFile(temporary, messageFilePath());
    } catch (const files::FileError&) {
        // Removes the partial copy and passes the error on, so the caller learns that the deletion
        // failed.
        QFile::remove(temporary);
        throw;
    }
    return dropped;
}

// --- The operations of the windows ---------------------------------------------------------------

qint64 countMessages()
{
    return MessageFile(files::RecordFile::LockKind::Shared).count();
}

qint64 appendMessage(const mesajkaydi& message)
{
    return MessageFile().append(message);
}

void markMessageRead(qint64 number)
{
    MessageFile file;
    // The number may come from an earlier listing, and the file may have become shorter since. The
    // check and the write share one lock, so the count cannot change between them.
    if (number >= 1 && number <= file.count())
        file.markRead(number);
}

void deleteMessage(qint64 number)
{
    // Numbers start at 1, so 0 matches no record; the file is then still rewritten, with the same
    // records.
    MessageFile().rewriteWithout([number](qint64 current, const mesajkaydi&) { return current == number; });
}

qint64 deleteMessagesOf(const QString& address)
{
    return MessageFile().rewriteWithout(
        [&address](qint64, const mesajkaydi& message) { return belongsTo(message, address); });
}

// Needs the exclusive lock although it mostly reads, since it may set flags on the way. The
// callback runs while that lock is held, so a slow one keeps other workstations waiting.
QList<ListedMessage> listMessages(const QString& address,
                                  const std::function<bool(const mesajkaydi&)>& wanted)
{
    QList<ListedMessage> listed;
    MessageFile file;
    const qint64 total = file.count();
    for (qint64 number = 1; number <= total; ++number) {
        mesajkaydi message = file.read(number);
        if (!belongsTo(message, address) || !wanted(message))
            continue;
        // The flag is set in the file after the test, and the listed copy keeps its old value. A
        // view of new messages therefore shows a message with announced 0 once; the next listing
        // reads 1 and passes over it.
        if (message.announced != 1)
            file.markAnnounced(number);
        listed.append({number, message});
    }
    return listed;
}

// --- The address list ---------------------------------------------------------------------------

QStringList readAddressList()
{
    files::RecordFile file;
    openForStep(file, addressListPath(), addressRecordLength, files::RecordFile::LockKind::Shared);
    QStringList names;
    const qint64 total = file.recordCount();
    for (qint64 number = 1; number <= total; ++number) {
        const QString name = basic::Trim(file.read(number).text(0, addressRecordLength));
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

void addToAddressList(const QString& name)
{
    const QString stored = storedName(name);
    // Returns before the file is opened, so an empty name neither asks the write gate nor waits
    // for a lock.
    if (stored.isEmpty())
        return;
    files::RecordFile file;
    openForStep(file, addressListPath(), addressRecordLength, files::RecordFile::LockKind::Exclusive);
    const qint64 total = file.recordCount();
    // The search and the append run under one exclusive lock, so two workstations adding the same
    // name at once leave a single record. The stored form is compared, so a long name matches its
    // cut record.
    for (qint64 number = 1; number <= total; ++number)
        if (basic::Trim(file.read(number).text(0, addressRecordLength)) == stored)
            return;
    files::RecordBuffer record(addressRecordLength);
    record.setText(0, addressRecordLength, stored);
    file.write(total + 1, record);
}

// --- Settings -----------------------------------------------------------------------------------

QString messageAddress()
{
    return mainSetting(mainsettings::messageAddress);
}

void saveMessageAddress(const QString& address)
{
    saveMainSetting(mainsettings::messageAddress, address);
}

// "true" and "-1" are on; "0" and a word such as "Yes" are off.
bool settingIsOn(const QString& value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (basic::IsNumeric(trimmed))
        return basic::Val(trimmed) != 0;
    return false;
}

MessageViewSettings readMessageViewSettings()
{
    MessageViewSettings view;
    view.all = settingIsOn(mainSetting(mainsettings::messagesAll));
    view.daily = settingIsOn(mainSetting(mainsettings::messagesDaily));
    view.unread = settingIsOn(mainSetting(mainsettings::messagesUnread));
    view.fresh = settingIsOn(mainSetting(mainsettings::messagesNew));
    return view;
}

// Writes all four settings, so that the view chosen before is switched off along with switching on
// the new one. The words are those settingIsOn reads back.
void saveMessageViewSettings(const MessageViewSettings& view)
{
    const auto text = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    saveMainSetting(mainsettings::messagesAll, text(view.all));
    saveMainSetting(mainsettings::messagesDaily, text(view.daily));
    saveMainSetting(mainsettings::messagesUnread, text(view.unread));
    saveMainSetting(mainsettings::messagesNew, text(view.fresh));
}

bool passesView(MessageView view, const mesajkaydi& message, QDate today)
{
    switch (view) {
    case MessageView::Daily: {
        // The date is stored as text and has to be parsed; when that fails, the empty optional
        // makes the test false and the message is left out of the daily view.
        const std::optional<QDateTime> date = basic::parseDate(message.date);
        return date && date->date() == today;
    }
    case MessageView::Unread:
        return message.unread == 1;
    case MessageView::New:
        return message.announced == 0;
    case MessageView::All:
        break;
    }
    return true;
}
