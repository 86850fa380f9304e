#pragma once

#include <QByteArray>
#include <QString>

// Plain text files of the rich-text box: read as UTF-8 when they are (a byte-order mark, or
// valid UTF-8 with letters beyond ASCII), otherwise as code page 1254; written in code page
// 1254 when it holds every character, otherwise as UTF-8 with a byte-order mark so nothing
// is lost.
namespace richtext::PlainTextFile {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);

} // namespace richtext::PlainTextFile
