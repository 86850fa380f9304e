/*
 * Makes the pictures and films that the media tests open, and counts pixels in images. A film is
 * built in memory: its frames are encoded as JPEG pictures, wrapped in nested RIFF chunks and
 * written out in one go. Riff and BitWriter are the byte builders, the first for AVI files, the
 * second for the coded data of a JPEG scan. Both depend on order: a chunk's size is filled in when
 * it closes, so inner chunks close before outer ones, and BitWriter's bytes are complete only
 * after finish().
 */
#include "MediaTestSupport.h"

#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QList>

#include <cmath>
#include <cstdlib>

namespace mediatest {

QString writePicture(const QString& name, QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Set after the fill, which would paint over it.
    picture.setPixelColor(0, 0, Qt::black);
    const QString path = QDir(testsupport::programFolder()).filePath(name);
    picture.save(path);
    return path;
}

namespace {

// A RIFF writer: chunks and lists whose sizes are written when they close.
class Riff {
public:
    // Keeps a reference, so the caller's buffer must outlive the writer.
    explicit Riff(QByteArray& bytes) : bytes_(bytes) {}

    void fourcc(const char* code) { bytes_.append(code, 4); }
    void u32(quint32 value)
    {
        // Lowest byte first, as RIFF wants whatever the machine's own order: 40 becomes 28 00 00
        // 00 in hexadecimal.
        for (int i = 0; i < 4; ++i)
            bytes_.append(char((value >> (8 * i)) & 0xff));
    }
    void u16(quint16 value)
    {
        bytes_.append(char(value & 0xff));
        bytes_.append(char(value >> 8));
    }
    // Opens a chunk (or a list, with its type); returns where its size stands.
    qsizetype open(const char* code, const char* type = nullptr)
    {
        fourcc(code);
        // The place of the size field, not of the chunk's start; close() and the film's index both
        // reckon from it.
        const qsizetype at = bytes_.size();
        u32(0);
        if (type)
            fourcc(type);
        return at;
    }
    void close(qsizetype at)
    {
        if (bytes_.size() % 2)
            bytes_.append('\0');
        // The 4 leaves out the size field itself. The 14 four-byte fields of avih give 56.
        const quint32 size = quint32(bytes_.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = char((size >> (8 * i)) & 0xff);
    }
    qsizetype size() const { return bytes_.size(); }
    void append(const QByteArray& data) { bytes_.append(data); }

private:
    QByteArray& bytes_;
};

QByteArray jpegFrame(QSize size, int index, int frames)
{
    QImage frame(size, QImage::Format_RGB32);
    // Spreads the hues over the film: 4 frames get 0, 90, 180 and 270. qMax keeps a count of 0
    // from dividing.
    frame.fill(QColor::fromHsv(360 * index / qMax(1, frames) % 360, 200, 220));
    QPainter painter(&frame);
    // The bar moves one pixel right per frame and starts again at the left edge after size.width()
    // frames, so neighbouring frames differ even where their hues are the same.
    painter.fillRect(QRect(index % size.width(), 0, 4, size.height()), Qt::black);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "JPEG", 80);
    return jpeg;
}

} // namespace

QString writeFilm(const QString& name, QSize size, int frames, int framesPerSecond)
{
    QList<QByteArray> pictures;
    for (int i = 0; i < frames; ++i)
        pictures << jpegFrame(size, i, frames);
    return writeFilmOfFrames(name, size, pictures, framesPerSecond);
}

QString writeFilmOfFrames(const QString& name, QSize size, const QList<QByteArray>& pictures, int framesPerSecond)
{
    const int frames = int(pictures.size());
    quint32 largest = 0;
    // The longest frame sets the data rate and the buffer size told to the player; an empty list
    // leaves it 0.
    for (const QByteArray& picture : pictures)
        largest = qMax(largest, quint32(picture.size()));
    QByteArray bytes;
    Riff riff(bytes);
    const qsizetype file = riff.open("RIFF", "AVI ");
    const qsizetype header = riff.open("LIST", "hdrl");
    const qsizetype avih = riff.open("avih");
    // Microseconds per frame, 40000 at 25 frames a second; framesPerSecond must be above 0.
    riff.u32(quint32(1000000 / framesPerSecond));
    riff.u32(largest * quint32(framesPerSecond));
    riff.u32(0);
    riff.u32(0x10); // has an index
    riff.u32(quint32(frames));
    riff.u32(0);
    riff.u32(1);
    riff.u32(largest);
    riff.u32(quint32(size.width()));
    riff.u32(quint32(size.height()));
    for (int i = 0; i < 4; ++i)
        riff.u32(0);
    riff.close(avih);
    const qsizetype stream = riff.open("LIST", "strl");
    const qsizetype strh = riff.open("strh");
    riff.fourcc("vids");
    riff.fourcc("MJPG");
    riff.u32(0);
    riff.u16(0);
    riff.u16(0);
    riff.u32(0);
    // Scale 1, then the rate: a player divides the rate by the scale to get the speed, which has
    // to agree with the microseconds in avih.
    riff.u32(1);
    riff.u32(quint32(framesPerSecond));
    riff.u32(0);
    riff.u32(quint32(frames));
    riff.u32(largest);
    riff.u32(0xffffffff);
    riff.u32(0);
    riff.u16(0);
    riff.u16(0);
    riff.u16(quint16(size.width()));
    riff.u16(quint16(size.height()));
    riff.close(strh);
    const qsizetype strf = riff.open("strf");
    // The bitmap header's own length, this field included: the fields up to the close add up to 40
    // bytes.
    riff.u32(40);
    riff.u32(quint32(size.width()));
    riff.u32(quint32(size.height()));
    riff.u16(1);
    riff.u16(24);
    riff.fourcc("MJPG");
    riff.u32(quint32(size.width() * size.height() * 3));
    for (int i = 0; i < 4; ++i)
        riff.u32(0);
    riff.close(strf);
    riff.close(stream);
    riff.close(header);

    const qsizetype movie = riff.open("LIST", "movi");
    const qsizetype movieStart = movie + 4; // offsets count from the list's type
    QList<QPair<quint32, quint32>> index;
    for (const QByteArray& picture : pictures) {
        const qsizetype chunk = riff.open("00dc");
        // chunk is the place of the size, so the frame's code stands 4 before it. The first frame
        // gets offset 4, just past "movi"; after a picture of 1000 bytes the next gets 4 + 8 +
        // 1000 = 1012.
        index.append({quint32(chunk - 4 - movieStart), quint32(picture.size())});
        riff.append(picture);
        riff.close(chunk);
    }
    riff.close(movie);
    const qsizetype idx = riff.open("idx1");
    for (const auto& [offset, length] : index) {
        riff.fourcc("00dc");
        riff.u32(0x10); // a key frame
        riff.u32(offset);
        riff.u32(length);
    }
    riff.close(idx);
    riff.close(file);

    const QString path = QDir(testsupport::programFolder()).filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return path;
}

namespace {

// The bits of an entropy-coded segment, with a 0 stuffed after every 0xFF byte and the last
// byte filled with ones.
class BitWriter {
public:
    void put(quint32 bits, int count)
    {
        // Highest bit first, as a JPEG decoder reads them; bits above count are ignored, and a
        // count of 0 writes nothing.
        for (int i = count - 1; i >= 0; --i) {
            byte_ = quint8((byte_ << 1) | ((bits >> i) & 1));
            if (++filled_ == 8)
                flushByte();
        }
    }
    QByteArray finish()
    {
        // flushByte() sets filled_ back to 0, which ends the loop: 3 waiting bits are followed by
        // five ones, a full byte by none.
        while (filled_ != 0)
            put(1, 1);
        return bytes_;
    }

private:
    void flushByte()
    {
        bytes_.append(char(byte_));
        // Without the 0 a decoder would take the 0xFF for the start of a marker.
        if (byte_ == 0xff)
            bytes_.append('\0');
        byte_ = 0;
        filled_ = 0;
    }
    QByteArray bytes_;
    quint8 byte_ = 0;
    int filled_ = 0;
};

void marker(QByteArray& out, quint8 code, const QByteArray& body)
{
    out.append(char(0xff));
    out.append(char(code));
    // The length counts its own two bytes and goes highest byte first, unlike the sizes in Riff:
    // the quantiser's body of 65 bytes gives 67, written 00 43.
    const int length = int(body.size()) + 2;
    out.append(char(length >> 8));
    out.append(char(length & 0xff));
    out.append(body);
}

} // namespace

QByteArray fullColourJpeg(const QImage& picture)
{
    // The standard table of the luminance DC differences (ITU T.81, K.3), used for all three
    // components; the AC table holds the end of block alone, coded "0".
    const quint8 dcCounts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    quint32 dcCode[12] = {};
    int dcLength[12] = {};
    {
        // A decoder rebuilds the codes from the counts alone, so they must be numbered the same
        // way here: symbol 0 gets 00, symbols 1 to 5 get 010 to 110, symbol 6 gets 1110.
        quint32 code = 0;
        int symbol = 0;
        for (int length = 1; length <= 16; ++length) {
            for (int i = 0; i < dcCounts[length - 1]; ++i) {
                dcCode[symbol] = code++;
                dcLength[symbol++] = length;
            }
            code <<= 1;
        }
    }
    const int width = picture.width();
    const int height = picture.height();
    QByteArray out("\xff\xd8", 2);
    marker(out, 0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame;
    frame.append(char(8));
    frame.append(char(height >> 8)).append(char(height & 0xff));
    frame.append(char(width >> 8)).append(char(width & 0xff));
    frame.append(char(3));
    for (int component = 1; component <= 3; ++component)
        frame.append(char(component)).append(char(0x11)).append('\0');
    marker(out, 0xc0, frame);
    QByteArray dc(1, '\0');
    dc.append(reinterpret_cast<const char*>(dcCounts), 16);
    for (int symbol = 0; symbol < 12; ++symbol)
        dc.append(char(symbol));
    marker(out, 0xc4, dc);
    QByteArray ac(1, char(0x10));
    ac.append(char(1)).append(QByteArray(15, '\0')).append('\0');
    marker(out, 0xc4, ac);
    QByteArray scan(1, char(3));
    for (int component = 1; component <= 3; ++component)
        scan.append(char(component)).append('\0');
    scan.append('\0').append(char(63)).append('\0');
    marker(out, 0xda, scan);

    BitWriter bits;
    int previous[3] = {0, 0, 0};
    for (int by = 0; by < height; by += 8) {
        for (int bx = 0; bx < width; bx += 8) {
            const QColor colour = picture.pixelColor(bx, by);
            const double r = colour.red(), g = colour.green(), b = colour.blue();
            const double levels[3] = {0.299 * r + 0.587 * g + 0.114 * b,
                                      -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                                      0.5 * r - 0.418688 * g - 0.081312 * b + 128};
            // As no component is subsampled, the scan holds one block of each in turn, in the
            // order the frame header lists them.
            for (int c = 0; c < 3; ++c) {
                // A block of one level has only its DC coefficient: 8 times the shifted level.
                const int value = int(std::lround(8 * (levels[c] - 128)));
                // Only the change from the same component's previous block is coded, so each
                // component keeps its own predecessor, starting at 0.
                const int difference = value - previous[c];
                previous[c] = value;
                int category = 0;
                // The category is the number of bits the difference needs: 0 for 0, 3 for 5 and
                // for -5. Differences stay within 2040 either way, so it is at most 11, the last
                // entry of the code table.
                while ((std::abs(difference) >> category) != 0)
                    ++category;
                bits.put(dcCode[category], dcLength[category]);
                // A negative difference is sent less one, in its low bits: 5 goes out as 101, -5
                // as 010. The leading bit thus tells the sign.
                if (category > 0)
                    bits.put(quint32(difference < 0 ? difference - 1 : difference) & ((1u << category) - 1), category);
                bits.put(0, 1); // end of block
            }
        }
    }
    out.append(bits.finish());
    out.append("\xff\xd9", 2);
    return out;
}

int countPixels(const QImage& image, const QColor& colour)
{
    // The match is exact, so the slightly shifted colours of a lossy picture are not counted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

} // namespace mediatest
