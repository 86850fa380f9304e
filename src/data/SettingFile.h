#pragma once

#include "core/SettingRecords.h"

#include <QByteArray>

// The per-window settings file Data/setting.dat, held open as `settingFile` and read and
// written one record at a time through the program-wide buffer `ayartamponu`.

// Opens Data/setting.dat for shared reading and writing, creating it empty when missing.
// Each record is read under a shared lock and written under an exclusive one, so a record
// another workstation writes at that moment is read as it was or as it is, never a mixture.
// Throws files::FileError when it cannot be opened (or is open already); a read or write whose
// lock is not had within seconds fails with FileError PermissionDenied.
void openSettingFile();
void closeSettingFile();

// Clears `ayartamponu`, then reads record `number` (from 1) into it; a record that lies past
// the end of the file leaves it cleared.
void readSettingRecord(int number);
// Writes `ayartamponu` as record `number`; a record past the end extends the file.
void writeSettingRecord(int number);

// Whether the record in `ayartamponu` is the window's own: its `formadi`, trimmed, equals the
// window's class name exactly (letter case counts). A window applies a record only then, and
// otherwise keeps its design values; records 2 and 26 are read without this test.
bool isOwnSettingRecord(const QString& className);

// The byte form of a record and back: texts one byte per character in code page 1254,
// padded with blanks to their width (a longer text is cut), integers 16-bit little-endian.
QByteArray settingRecordBytes(const ayarkaydi& record);
ayarkaydi settingRecordFromBytes(const QByteArray& bytes);
