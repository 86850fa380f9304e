// Pictures in rich text: JPEG and PNG kept byte for byte, pictures of other kinds or with
// damaged data left out, and pictures a document holds as images written as PNG.

#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <cmath>
#include <gtest/gtest.h>

using namespace richtext;

namespace {

// Sends pictures through RtfReader into a QTextDocument and, where they survive, back out through
// RtfWriter. The test images are encoded in memory and set as hex digits into short RTF strings,
// with single letters around them that show whether the neighbouring text is kept. Results are
// judged by counting the image characters in the document and by searching the written bytes. The
// tests share no state.
QByteArray encoded(const char* format)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

int pictureCount(const QTextDocument& document)
{
    int count = 0;
    // Qt joins neighbouring characters of equal format into one fragment, so two identical
    // pictures side by side form a single fragment of length 2. Adding the length rather than 1
    // counts both.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    return count;
}

TEST(RtfPictures, JpegIsReadAndWrittenBackByteForByte)
{
    const QByteArray jpeg = encoded("JPEG");
    // encoded() does not look at the result of save(), so the test stops here if the bytes are not
    // recognised as JPEG.
    ASSERT_EQ(blipTypeOf(jpeg), BlipType::Jpeg);
    const QByteArray rtf = "{\\rtf1 x{\\pict\\jpegblip\\picwgoal600\\pichgoal300 " + jpeg.toHex() + "}y}";
    const RtfReadResult read = RtfReader::read(rtf);
    EXPECT_EQ(pictureCount(*read.document), 1);

    const QByteArray written = RtfWriter::write(*read.document);
    EXPECT_NE(written.indexOf("\\jpegblip"), -1);
    // The image is 4 by 2 pixels, which at 15 twips a pixel would give 60 and 30. Finding 600 and
    // 300 shows that the size stated in the source is kept.
    EXPECT_NE(written.indexOf("\\picwgoal600\\pichgoal300"), -1);
    // Line breaks are taken out first, so hex data wrapped over several lines still matches.
    EXPECT_NE(QByteArray(written).replace("\r\n", "").indexOf(jpeg.toHex()), -1);
}

TEST(RtfPictures, DamagedPicturesAreLeftOut)
{
    const QByteArray png = encoded("PNG");
    // In the second case 40 hex digits are 20 bytes: the 8-byte PNG signature is whole, but the
    // image behind it cannot be decoded. Recognising the signature alone is therefore not enough
    // to accept a picture.
    const QByteArray cases[] = {
        "{\\rtf1 a{\\pict\\jpegblip " + png.toHex() + "}b}",         // data of another kind
        "{\\rtf1 a{\\pict\\pngblip " + png.toHex().left(40) + "}b}", // cut short
    };
    for (const QByteArray& rtf : cases) {
        const RtfReadResult read = RtfReader::read(rtf);
        EXPECT_EQ(pictureCount(*read.document), 0) << rtf.left(40).constData();
        EXPECT_EQ(read.document->toPlainText(), QStringLiteral("ab"));
    }
}

// A picture of a kind that is not drawn stands as a marked placeholder of its size and is
// written back as it was read.
TEST(RtfPictures, PicturesThatCannotBeDrawnAreKeptBehindAPlaceholder)
{
    const QByteArray png = encoded("PNG");
    const QByteArray cases[] = {
        "{\\pict\\emfblip\\picwgoal720\\pichgoal360 0100000000}",
        "{\\pict\\wmetafile8\\picw100\\pich50\\picwgoal720\\pichgoal360 010009000003}",
        "{\\pict\\dibitmap0\\picwgoal720\\pichgoal360 " + png.toHex() + "}",
    };
    for (const QByteArray& picture : cases) {
        const QByteArray rtf = "{\\rtf1 a" + picture + "b}";
        const RtfReadResult read = RtfReader::read(rtf);
        EXPECT_EQ(read.document->toPlainText(), QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + u'b');
        QTextCursor cursor(read.document.get());
        // A cursor reports the format of the character before it, so position 2 gives the
        // placeholder at index 1, between a and b.
        cursor.setPosition(2);
        const QTextCharFormat format = cursor.charFormat();
        ASSERT_TRUE(format.isImageFormat()) << picture.constData();
        EXPECT_EQ(format.property(kKeptPictureProperty).toByteArray(), picture);
        // The format holds pixels: 720 twips are 48 pixels and 360 are 24. Rounding absorbs
        // floating-point error on the way back.
        EXPECT_EQ(std::lround(format.toImageFormat().width() * kTwipsPerPixel), 720);
        EXPECT_EQ(std::lround(format.toImageFormat().height() * kTwipsPerPixel), 360);
        EXPECT_EQ(RtfWriter::write(*read.document).count(picture), 1) << picture.constData();
    }
}

TEST(RtfPictures, ImagesHeldAsPixelsAreWrittenAsPng)
{
    QTextDocument document;
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted")), image);
    // No width or height is set, so the written size has to come from the pixels: 3 pixels times
    // 15 twips give the 45 expected below.
    QTextImageFormat format;
    format.setName(QStringLiteral("pasted"));
    QTextCursor(&document).insertImage(format);

    const QByteArray written = RtfWriter::write(document);
    EXPECT_NE(written.indexOf("\\pngblip\\picw3\\pich3\\picwgoal45\\pichgoal45"), -1) << written.constData();
    EXPECT_EQ(pictureCount(*RtfReader::read(written).document), 1);
}

} // namespace
