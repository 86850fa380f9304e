/*
 * Translates between bytes and UTF-16 text one unit at a time. Decoding calls unicodeOf for each
 * byte, and the table used for encoding is built by running that same function over the 256 byte
 * values, so a change to the mapping reaches both directions. A byte without a character decodes
 * to U+FFFD and cannot be encoded back.
 */
#include "platform/files/Cp1254.h"

#include <array>

namespace files {
namespace {

constexpr char16_t kUndefined = 0xFFFD;

// Bytes 0x80 to 0x9F; 0xA0 to 0xFF follow Latin-1 except for the six Turkish letters.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,     0x0160, 0x2039, 0x0152, kUndefined, kUndefined, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,     0x0161, 0x203A, 0x0153, kUndefined, kUndefined, 0x0178,
};

constexpr char16_t unicodeOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xA0)
        return kHighControlRange[byte - 0x80];
    switch (byte) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return byte;
    }
}

struct ReverseTable {
    std::array<short, 0x10000> byteOf{};
    constexpr ReverseTable()
    {
        // -1 means "no byte", because 0 is the byte of U+0000. U+00D0 keeps its -1: byte 0xD0
        // stands for U+011E here.
        for (auto& entry : byteOf)
            entry = -1;
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t unicode = unicodeOf(static_cast<unsigned char>(byte));
            if (unicode != kUndefined)
                byteOf[unicode] = static_cast<short>(byte);
        }
    }
};

const ReverseTable& reverseTable()
{
    // Built on the first call and shared by later ones, so single lookups stay cheap.
    static const ReverseTable table;
    return table;
}

} // namespace

QString fromCp1254(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(unicodeOf(static_cast<unsigned char>(byte)));
    return text;
}

int cp1254ByteOf(QChar character)
{
    return reverseTable().byteOf[character.unicode()];
}

QByteArray toCp1254(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // The loop sees UTF-16 units, so a character stored as a surrogate pair becomes two question
    // marks.
    for (const QChar character : text) {
        const int byte = cp1254ByteOf(character);
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

} // namespace files
