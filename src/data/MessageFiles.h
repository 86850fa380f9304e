#pragma once

#include "platform/files/RecordBuffer.h"
#include "platform/files/RecordFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The message files of the Data folder, shared by every workstation:
//  - Data/message.dat, the messages of every workstation, records of 384 bytes:
//      0  30  sender      the name the message is from
//     30  30  recipient   the message address it is sent to
//     60  50  subject
//    110  20  date        the sending workstation's short date text of the day it was sent
//    130 250  text
//    380   2  unread      1 when sent, 0 once the recipient has read it
//    382   2  announced   0 when sent, 1 once the recipient's messages window has listed it
//  - Data/List.dat, every name used as sender or recipient, records of 30 bytes (a name);
//  - Data/message.tmp, which exists only while messages are being deleted.
// Texts are single bytes of code page 1254, blank-padded and cut to their widths; integers are
// 16-bit, least significant byte first; no header. A message is known by its record number.
//
// Every step on a message file holds a lock on the whole file from its opening to its end:
// shared for a step that only reads, exclusive for one that writes, so appends of
// workstations that send at the same moment each get a record of their own, a record is never
// rewritten from a stale copy and never read half written. A step that finds the file replaced
// (by a deletion elsewhere) while it waited opens the new one. A lock that cannot be had within
// a few seconds fails the step with files::FileError PermissionDenied; a file that cannot be
// opened, read or written fails it with PathFileAccessError, the file's records as they were.

struct mesajkaydi {
    QString sender;
    QString recipient;
    QString subject;
    QString date;
    QString text;
    qint16 unread = 1;
    qint16 announced = 0;
};

inline constexpr int messageRecordLength = 384;
inline constexpr int addressRecordLength = 30;
inline constexpr int messageNameWidth = 30;
inline constexpr int messageSubjectWidth = 50;
inline constexpr int messageTextWidth = 250;

// The record's bytes, each text cut to its width and blank-padded.
files::RecordBuffer messageBytes(const mesajkaydi& message);
// The record read from its bytes, each text without the blanks at its end.
mesajkaydi messageFromBytes(const files::RecordBuffer& bytes);

QString messageFilePath();
QString messageTempPath();
QString addressListPath();

// A new message dated today (the short date text), unread and not yet announced.
mesajkaydi newMessage(const QString& sender, const QString& recipient, const QString& subject,
                      const QString& text);

// Whether a message is for the workstation whose address is `address`: its recipient and the
// address as the recipient field would hold it (its first 30 characters), both without blanks
// at their ends and upper-cased, are equal. The dotted and dotless i count as one letter.
bool belongsTo(const mesajkaydi& message, const QString& address);

// One step on Data/message.dat: opened (created empty when missing) and locked for as long as
// the object lives; a step that only reads may take the lock shared.
class MessageFile {
public:
    explicit MessageFile(files::RecordFile::LockKind kind = files::RecordFile::LockKind::Exclusive);
    MessageFile(const MessageFile&) = delete;
    MessageFile& operator=(const MessageFile&) = delete;

    // The number of whole records.
    qint64 count() const;
    mesajkaydi read(qint64 number) const;
    // Writes the message as record count + 1 (over a trailing partial record); its number.
    qint64 append(const mesajkaydi& message);
    // Rewrite only the two bytes of the flag; the record's other bytes stay as they are.
    void markRead(qint64 number);
    void markAnnounced(qint64 number);
    // Rewrites the file without the records for which `drop` answers true, through
    // Data/message.tmp, which is then renamed over Data/message.dat in one step. A message.tmp
    // left by an interrupted deletion is discarded first. Returns how many were dropped.
    qint64 rewriteWithout(const std::function<bool(qint64 number, const mesajkaydi& message)>& drop);

private:
    void setFlag(qint64 number, int offset, qint16 value);
    files::RecordFile file_;
};

// The file operations of the windows, each one step.
qint64 countMessages();
// The message with unread 1 and announced 0 as written; returns its record number.
qint64 appendMessage(const mesajkaydi& message);
void markMessageRead(qint64 number);
// Deletes record `number`; the records after it move one number down. A number of 0 or past
// the last record deletes nothing.
void deleteMessage(qint64 number);
// Deletes every message of the workstation whose address is `address`; the messages of other
// addresses stay, in their order. Returns how many were deleted.
qint64 deleteMessagesOf(const QString& address);

struct ListedMessage {
    qint64 number = 0;
    mesajkaydi message;
};
// In file order, every message of `address` that `wanted` accepts; each one listed is marked
// announced (written only when it was not yet).
QList<ListedMessage> listMessages(const QString& address,
                                  const std::function<bool(const mesajkaydi& message)>& wanted);

// The names of Data/List.dat in file order, blank records left out, each without blanks at
// its ends.
QStringList readAddressList();
// Appends the name (without blanks at its ends, cut to 30 characters) unless a record already
// holds it, letter case counting; an empty name is not added.
void addToAddressList(const QString& name);

// This workstation's message address: the setting "msg address".
QString messageAddress();
void saveMessageAddress(const QString& address);

// Which messages the messages window lists: the settings "optmsgall", "optmsgdaily",
// "optmsgbold", "optmsgnew", one of them on.
enum class MessageView { All, Daily, Unread, New };
struct MessageViewSettings {
    bool all = true;
    bool daily = false;
    bool unread = false;
    bool fresh = false;
};
MessageViewSettings readMessageViewSettings();
void saveMessageViewSettings(const MessageViewSettings& view);
// A setting's truth value: "True" and any number other than 0 are on.
bool settingIsOn(const QString& value);
// Whether a message passes the view's test on `today`. Daily: its date read as a date is
// `today` (a date that cannot be read is another day); unread: unread is 1; new: never
// announced; all: every message.
bool passesView(MessageView view, const mesajkaydi& message, QDate today);
