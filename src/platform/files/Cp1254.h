#pragma once

#include <QByteArray>
#include <QString>

// Single-byte text in the Turkish Windows code page 1254, as the program's record files,
// letterheads and RTF documents store it.
namespace files {

// Decodes bytes; a byte the code page leaves undefined becomes U+FFFD.
QString fromCp1254(const QByteArray& bytes);

// Encodes text; a character the code page cannot hold becomes '?'.
QByteArray toCp1254(const QString& text);

// The byte of one character, or -1 when the code page has none for it.
int cp1254ByteOf(QChar character);

} // namespace files
