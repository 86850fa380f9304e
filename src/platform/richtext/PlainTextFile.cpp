/*
 * Converts plain text to and from bytes, choosing the encoding from the content alone.
 */
#include "platform/richtext/PlainTextFile.h"

#include "platform/files/Cp1254.h"

#include <QStringDecoder>

namespace richtext::PlainTextFile {

namespace {
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
}

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
    bool highBytes = false;
    for (const char byte : bytes)
        highBytes = highBytes || static_cast<unsigned char>(byte) >= 0x80;
    // Pure ASCII reads the same either way, so only high bytes need the trial. The byte C7 before
    // an ASCII letter is invalid UTF-8, for example, and sends the whole file to code page 1254.
    if (highBytes) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return files::fromCp1254(bytes);
}

QByteArray encode(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && files::cp1254ByteOf(c) < 0)
            return kUtf8Mark + text.toUtf8();
    return files::toCp1254(text);
}

} // namespace richtext::PlainTextFile
