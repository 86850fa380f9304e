/*
 * Pins the Windows-1254 conversion in both directions: fixed letter and byte pairs, the fallbacks
 * for what has no counterpart, then a round trip over the 256 byte values.
 */
#include "platform/files/Cp1254.h"

#include <gtest/gtest.h>

TEST(Cp1254, TurkishLettersHaveTheirOwnBytes)
{
    const struct {
        char16_t letter;
        unsigned char byte;
    } cases[] = {
        {u'Ğ', 0xD0}, {u'İ', 0xDD}, {u'Ş', 0xDE}, {u'ğ', 0xF0}, {u'ı', 0xFD}, {u'ş', 0xFE},
        {u'Ç', 0xC7}, {u'ç', 0xE7}, {u'Ö', 0xD6}, {u'ö', 0xF6}, {u'Ü', 0xDC}, {u'ü', 0xFC},
        {u'€', 0x80}, {u'’', 0x92}, {u'A', 0x41},
    };
    for (const auto& c : cases) {
        const QString text(QChar(c.letter));
        const QByteArray bytes = files::toCp1254(text);
        ASSERT_EQ(bytes.size(), 1);
        // Plain char may be signed, where 0xD0 would compare as -48 against 208; the cast keeps
        // both sides in 0 to 255.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.byte) << text.toStdString();
        EXPECT_EQ(files::fromCp1254(bytes), text);
    }
}

TEST(Cp1254, UnrepresentableAndUndefinedCharacters)
{
    EXPECT_EQ(files::toCp1254(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    // Latin-1's Ð and Ý are replaced by Ğ and İ in this code page.
    EXPECT_EQ(files::cp1254ByteOf(QChar(0x00D0)), -1);
    EXPECT_EQ(files::fromCp1254(QByteArray("\x81", 1)), QString(QChar(0xFFFD)));
}

TEST(Cp1254, EveryDefinedByteRoundTrips)
{
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        const QString decoded = files::fromCp1254(one);
        // U+FFFD stands for any undefined byte, so the byte cannot be recovered from it and has no
        // round trip to check.
        if (decoded == QString(QChar(0xFFFD)))
            continue;
        EXPECT_EQ(files::toCp1254(decoded), one) << byte;
    }
}
