#pragma once

#include <QString>
#include <QStringView>
#include <span>

// The per-window settings file Data/setting.dat: fixed records of 320 bytes, numbered from 1,
// record n at byte (n-1)*320. Each window keeps its layout, font and colour choices in the
// record it owns.

// One record in memory.
struct ayarkaydi {
    QString formadi; // class name of the window that wrote the record
    qint16 i0 = 0, i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0;
    qint16 i10 = 0, i11 = 0, i12 = 0, i13 = 0;
    qint16 i14 = 0; // page template number 0-9 of a record window
    qint16 i15 = 0; // font size in points
    qint16 i16 = 0; // bold: -1 on, 0 off (any value but 0 reads as on)
    qint16 i17 = 0; // italic
    qint16 i18 = 0; // underline
    qint16 i19 = 0; // strikethrough
    QString s0;     // colour, a 32-bit colour value as decimal text
    QString s1;     // font name
    QString s2;     // signature text printed under reports
    QString s3;     // not used
    QString s4;     // not used
};

inline constexpr int settingRecordLength = 320;

// One field of the record's byte form. A text is one byte per character in the Windows
// code page, left-aligned and padded with blanks to its width (a longer text is cut); an
// integer is 16-bit signed, little-endian. Exactly one of `text` and `integer` is set.
struct SettingRecordField {
    QStringView name;
    int offset;
    int width;
    QString ayarkaydi::*text = nullptr;
    qint16 ayarkaydi::*integer = nullptr;
};

// The fields in byte order: formadi, i0 to i19, s0 to s4.
std::span<const SettingRecordField> settingRecordLayout();

// A window that owns a record. Windows that share a record number keep only the values of
// whichever wrote it last.
struct SettingRecordOwner {
    int record;
    QStringView window; // the owner's class name
    // The writer puts its class name into formadi.
    bool writesFormName = true;
    // A reader applies the record only when the trimmed formadi equals its class name
    // exactly; otherwise it keeps its design values.
    bool checksFormName = true;
};

// Every owner of every record, by record number (1 to 26).
std::span<const SettingRecordOwner> settingRecordOwners();
