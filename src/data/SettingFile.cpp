#include "data/SettingFile.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/files/FileError.h"
#include "platform/files/RecordBuffer.h"

#include <QFileInfo>

void openSettingFile()
{
    if (settingFile.isOpen())
        throw files::FileError(files::FileError::PathFileAccessError,
                               QStringLiteral("The settings file is already open."));
    // Other workstations write their records while this one reads: each read holds a shared
    // lock on its record and each write an exclusive one, so no read sees half a write.
    settingFile.open(dataPath(QStringLiteral("setting.dat")), settingRecordLength, files::RecordBuffer(),
                     files::RecordFile::Writes::Durable, files::RecordFile::RecordLocks::PerRecord);
}

void closeSettingFile()
{
    settingFile.close();
}

bool isOwnSettingRecord(const QString& className)
{
    return ayartamponu.formadi.trimmed() == className;
}

QByteArray settingRecordBytes(const ayarkaydi& record)
{
    files::RecordBuffer buffer(settingRecordLength);
    for (const SettingRecordField& field : settingRecordLayout()) {
        if (field.text)
            buffer.setText(field.offset, field.width, record.*field.text);
        else
            buffer.setInt16(field.offset, record.*field.integer);
    }
    return buffer.bytes();
}

ayarkaydi settingRecordFromBytes(const QByteArray& bytes)
{
    const files::RecordBuffer buffer(bytes);
    ayarkaydi record;
    for (const SettingRecordField& field : settingRecordLayout()) {
        if (field.text) {
            // A text of the record ends at its first zero byte: a field never written (a record
            // made of zero bytes) or written by a program that ends its texts so holds nothing
            // after it, not characters U+0000 that fill a box and print as nothing.
            QString text = buffer.text(field.offset, field.width);
            if (const qsizetype end = text.indexOf(QChar(u'\0')); end >= 0)
                text.truncate(end);
            record.*field.text = text;
        } else {
            record.*field.integer = buffer.int16(field.offset);
        }
    }
    return record;
}

void readSettingRecord(int number)
{
    ayartamponu = ayarkaydi();
    const qint64 size = QFileInfo(settingFile.path()).size();
    const qint64 start = qint64(number - 1) * settingRecordLength;
    if (!settingFile.isOpen() || number < 1 || start >= size) {
        // Reading through the handle still raises the file's own errors (not open, bad number).
        settingFile.read(number);
        return;
    }
    ayartamponu = settingRecordFromBytes(settingFile.read(number).bytes());
}

void writeSettingRecord(int number)
{
    settingFile.write(number, files::RecordBuffer(settingRecordBytes(ayartamponu)));
}
