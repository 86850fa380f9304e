/*
 * Turns decoded video frames into images, with a path of its own for Motion JPEG films whose
 * colour is stored at full resolution. isFullColourMotionJpeg looks into the AVI file for its
 * first video chunk and compares the sampling factors in that JPEG's header. The film engine asks
 * this once per opening, before setting the source, and passes the answer to frameImage with each
 * frame. frameImage then converts matching frames from their planes and leaves the rest to Qt.
 */
#include "media/FilmFrames.h"

#include <QFile>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>

namespace media {

namespace {

// Least significant byte first: 10 02 00 00 in hex gives 0x210, or 528. The caller makes sure that
// four bytes exist at the position.
quint32 le32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The first video chunk ("##dc" or "##db") of the AVI's "movi" list, read from the file; empty
// when there is none in the first megabytes.
QByteArray firstVideoChunk(QFile& file)
{
    constexpr qint64 searched = 8 * 1024 * 1024;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI ")
        return {};
    // Skips the RIFF code, the size and the form type, 12 bytes in all.
    qint64 at = 12;
    while (at + 8 <= qMin(file.size(), searched)) {
        file.seek(at);
        const QByteArray chunk = file.read(12);
        if (chunk.size() < 8)
            return {};
        const QByteArray code = chunk.left(4);
        // Held in 64 bits, so adding a size near the 32-bit limit to the position cannot overflow.
        const qint64 size = le32(chunk, 4);
        if (code == "LIST") {
            // A list's contents are walked into: its type, then its chunks.
            at += 12;
            continue;
        }
        if (code.size() == 4 && (code.endsWith("dc") || code.endsWith("db")) && size > 0 &&
            size < 64 * 1024 * 1024) {
            file.seek(at + 8);
            return file.read(size);
        }
        // Chunks are padded to an even length: one of 5 bytes at 12 is followed by the next at 12
        // + 8 + 5 + 1 = 26.
        at += 8 + size + (size % 2);
    }
    return {};
}

// Whether the JPEG's frame header gives every component the same sampling factors.
bool jpegSampledAlike(const QByteArray& jpeg)
{
    // Also turns away the empty array that stands for no video chunk.
    if (jpeg.size() < 4 || quint8(jpeg[0]) != 0xff || quint8(jpeg[1]) != 0xd8)
        return false;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (quint8(jpeg[at]) != 0xff)
            return false;
        const quint8 marker = quint8(jpeg[at + 1]);
        // A marker may be preceded by extra 0xff fill bytes, which are stepped over one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        // In this range 0xc4, 0xc8 and 0xcc are not frame headers; the others are.
        const bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frameHeader) {
            // The component count is at offset 9, followed by three bytes each: identifier,
            // sampling factors, table number. Factors 0x11, 0x11, 0x11 pass; 0x22, 0x11, 0x11 mean
            // reduced colour and fail. Greyscale, with one component, fails too.
            const qsizetype components = at + 9 < jpeg.size() ? quint8(jpeg[at + 9]) : 0;
            if (components < 3 || at + 10 + 3 * components > jpeg.size())
                return false;
            const quint8 first = quint8(jpeg[at + 11]);
            for (qsizetype c = 1; c < components; ++c)
                if (quint8(jpeg[at + 11 + 3 * c]) != first)
                    return false;
            return true;
        }
        // Compressed data follows a start of scan, so the segment walk cannot go on past it.
        if (marker == 0xda)
            return false;
        // The stored length counts its own two bytes but not the marker: length 16 at position 2
        // leads to 20.
        at += 2 + length;
    }
    return false;
}

quint8 clamped(float value)
{
    // The cast truncates, so adding a half rounds to nearest: 99.7 gives 100, while -3 gives 0 and
    // 300 gives 255.
    return quint8(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// A 4:4:4 picture from its three planes of full size.
QImage fromFullPlanes(const QVideoFrame& mapped, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const uchar* yPlane = mapped.bits(0);
    const uchar* uPlane = mapped.bits(1);
    const uchar* vPlane = mapped.bits(2);
    // Rows may be padded, so each plane is stepped by its own stride, not by the width.
    const int yStride = mapped.bytesPerLine(0);
    const int uStride = mapped.bytesPerLine(1);
    const int vStride = mapped.bytesPerLine(2);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float luma = yPlane[y * yStride + x];
            const float cb = float(uPlane[y * uStride + x]) - 128.0f;
            const float cr = float(vPlane[y * vStride + x]) - 128.0f;
            // Full-range JPEG conversion, with colour centred on 128. Y 76, Cb 85, Cr 255 gives
            // (254, 0, 0).
            line[x] = qRgb(clamped(luma + 1.402f * cr), clamped(luma - 0.344136f * cb - 0.714136f * cr),
                           clamped(luma + 1.772f * cb));
        }
    }
    return image;
}

} // namespace

bool isFullColourMotionJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return jpegSampledAlike(firstVideoChunk(file));
}

QImage frameImage(const QVideoFrame& frame, bool fullColourPlanes)
{
    if (fullColourPlanes && frame.pixelFormat() == QVideoFrameFormat::Format_YUV420P) {
        // Mapping needs a non-const frame; the copy shares the same video data.
        QVideoFrame mapped(frame);
        if (mapped.map(QVideoFrame::ReadOnly)) {
            const int width = mapped.width();
            const int height = mapped.height();
            QImage image;
            // The colour planes of a 4:4:4 frame are as wide as the brightness plane.
            if (mapped.planeCount() == 3 && width > 0 && height > 0 && mapped.bytesPerLine(1) >= width &&
                mapped.bytesPerLine(2) >= width && mapped.bytesPerLine(0) >= width)
                image = fromFullPlanes(mapped, width, height);
            // The image has its own pixels by now, so it outlives the mapping.
            mapped.unmap();
            if (!image.isNull())
                return image;
        }
    }
    // Takes every other frame, including those that could not be mapped or whose colour planes are
    // too narrow.
    return frame.toImage();
}

} // namespace media
