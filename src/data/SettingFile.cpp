#include "data/AyarDosyasi.h"

#include "app/ProgramVariables.h"
#include "data/DatabaseHandles.h"
#include "platform/files/FileError.h"
#include "platform/files/RecordBuffer.h"

#include <QFileInfo>

void ayardosyasiniac()
{
    if (ayardosyasi.isOpen())
        throw files::FileError(files::FileError::PathFileAccessError,
                               QStringLiteral("The settings file is already open."));
    ayardosyasi.open(dataPath(QStringLiteral("setting.dat")), settingRecordLength);
}

void ayardosyasinikapat()
{
    ayardosyasi.close();
}

bool ayarkaydisahibimi(const QString& sinifadi)
{
    return ayartamponu.formadi.trimmed() == sinifadi;
}

QByteArray ayarkaydiBaytlari(const ayarkaydi& record)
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

ayarkaydi ayarkaydiOku(const QByteArray& bytes)
{
    const files::RecordBuffer buffer(bytes);
    ayarkaydi record;
    for (const SettingRecordField& field : settingRecordLayout()) {
        if (field.text)
            record.*field.text = buffer.text(field.offset, field.width);
        else
            record.*field.integer = buffer.int16(field.offset);
    }
    return record;
}

void ayarkaydinioku(int number)
{
    ayartamponu = ayarkaydi();
    const qint64 size = QFileInfo(ayardosyasi.path()).size();
    const qint64 start = qint64(number - 1) * settingRecordLength;
    if (!ayardosyasi.isOpen() || number < 1 || start >= size) {
        // Reading through the handle still raises the file's own errors (not open, bad number).
        ayardosyasi.read(number);
        return;
    }
    ayartamponu = ayarkaydiOku(ayardosyasi.read(number).bytes());
}

void ayarkaydiniyaz(int number)
{
    ayardosyasi.write(number, files::RecordBuffer(ayarkaydiBaytlari(ayartamponu)));
}
