/*
 * Turns bytes of rich text into Unicode: a character set gives a code page number, and the number
 * gives the decoder. Turkish goes to files::fromCp1254, the other pages through QStringDecoder.
 */
#include "platform/richtext/RtfCodePage.h"

#include "platform/files/Cp1254.h"

#include <QStringDecoder>

namespace richtext {

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252; // ANSI
    case 2:
        return 1252; // symbol fonts: their bytes are taken as they stand
    case 77:
        return 10000; // Mac Roman
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 134:
        return 936; // GB2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Central European
    case 255:
        return 437; // OEM
    default:
        // A font without \fcharset (-1 in the reader) ends here too. The reader replaces 0 by the
        // document's code page before decoding.
        return 0;
    }
}

namespace {
QByteArray icuName(int codePage)
{
    switch (codePage) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 874:
        return "windows-874";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}
} // namespace

QString decodeCodePage(const QByteArray& bytes, int codePage)
{
    if (codePage == kTurkishCodePage)
        return files::fromCp1254(bytes);
    QStringDecoder decoder(icuName(codePage).constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(icuName(1252).constData());
    // The converters at hand depend on how Qt was built, so even 1252 may be missing. Latin-1
    // differs from it only in 0x80 to 0x9F.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    // The decoder ends with this call, so a double-byte letter must arrive whole: halves given to
    // two calls are not joined.
    return decoder.decode(bytes);
}

} // namespace richtext
