/*
 * Exercises a fixed-size record whose fields are addressed by byte offset, comparing raw bytes as
 * well as the values read back, since the layout itself is what must hold. Texts take one byte per
 * character, while integers and truth values share a two-byte form. A new record is all zero
 * bytes, and an access reaching outside it throws.
 */
#include "platform/files/RecordBuffer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(RecordBuffer, TextIsSingleByteCp1254BlankPaddedAndCutToItsWidth)
{
    const struct {
        const char16_t* value;
        int width;
        // A hex escape takes in every hex digit after it, so a literal is split where "d" follows
        // \xF0.
        QByteArray bytes;
    } cases[] = {
        {u"Ali", 6, QByteArray("Ali   ")},
        {u"Şükrü Işık", 10, QByteArray("\xDE\xFCkr\xFC I\xFE\xFDk")},
        {u"İğdeci", 8,
         QByteArray("\xDD\xF0"
                    "deci  ")},
        {u"abcdefgh", 5, QByteArray("abcde")},
        {u"", 4, QByteArray("    ")},
        {u"a\u4E2Db", 4, QByteArray("a?b ")},
    };
    for (const auto& c : cases) {
        files::RecordBuffer record(c.width + 4);
        record.setText(2, c.width, QString::fromUtf16(c.value));
        // The bytes around the field are untouched.
        EXPECT_EQ(record.bytes(), QByteArray(2, '\0') + c.bytes + QByteArray(2, '\0'))
            << QString::fromUtf16(c.value).toStdString();
        const QString stored =
            QString::fromUtf16(c.value).left(c.width).replace(QChar(0x4E2D), QLatin1Char('?'));
        EXPECT_EQ(record.text(2, c.width), stored.leftJustified(c.width, QLatin1Char(' ')));
    }
}

TEST(RecordBuffer, ANeverWrittenTextReadsAsZeroCharacters)
{
    const files::RecordBuffer record(40);
    // Zero characters are not white space, so trimming leaves all 40, unlike a field set to empty
    // text, which trims to nothing.
    EXPECT_EQ(record.text(0, 40), QString(40, QChar(0)));
    EXPECT_NE(record.text(0, 40).trimmed(), QString());
}

TEST(RecordBuffer, IntegersAreLittleEndian16Bit)
{
    const struct {
        qint16 value;
        // The explicit length keeps zero bytes, at which a plain C string would end.
        QByteArray bytes;
    } cases[] = {
        {1, QByteArray("\x01\x00", 2)},      {-1, QByteArray("\xFF\xFF", 2)},
        {0x1234, QByteArray("\x34\x12", 2)}, {32767, QByteArray("\xFF\x7F", 2)},
        {-32768, QByteArray("\x00\x80", 2)},
    };
    for (const auto& c : cases) {
        files::RecordBuffer record(4);
        record.setInt16(1, c.value);
        EXPECT_EQ(record.bytes().mid(1, 2), c.bytes) << c.value;
        EXPECT_EQ(record.int16(1), c.value);
    }
}

TEST(RecordBuffer, TruthValuesAreMinusOneAndZeroAndAnyOtherValueReadsTrue)
{
    files::RecordBuffer record(6);
    record.setBoolean(0, true);
    record.setBoolean(2, false);
    record.setInt16(4, 1);
    EXPECT_EQ(record.bytes(), QByteArray("\xFF\xFF\x00\x00\x01\x00", 6));
    EXPECT_TRUE(record.boolean(0));
    EXPECT_FALSE(record.boolean(2));
    EXPECT_TRUE(record.boolean(4));
}

TEST(RecordBuffer, AFieldOutsideTheRecordIsRefused)
{
    files::RecordBuffer record(10);
    // The range is checked by the field's width, not the text's length: 5 + 6 = 11 exceeds 10,
    // though "x" alone would fit.
    EXPECT_THROW(record.setText(5, 6, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(record.int16(9), std::out_of_range);
    EXPECT_THROW(record.text(-1, 2), std::out_of_range);
    EXPECT_EQ(record.bytes(), QByteArray(10, '\0'));
}

} // namespace
