#include "MediaTestSupport.h"

#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QList>

namespace mediatest {

QString writePicture(const QString& name, QSize size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixelColor(0, 0, Qt::black);
    const QString path = QDir(testsupport::programFolder()).filePath(name);
    picture.save(path);
    return path;
}

namespace {

// A RIFF writer: chunks and lists whose sizes are written when they close.
class Riff {
public:
    explicit Riff(QByteArray& bytes) : bytes_(bytes) {}

    void fourcc(const char* code) { bytes_.append(code, 4); }
    void u32(quint32 value)
    {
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
    frame.fill(QColor::fromHsv(360 * index / qMax(1, frames) % 360, 200, 220));
    QPainter painter(&frame);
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
    quint32 largest = 0;
    for (int i = 0; i < frames; ++i) {
        pictures << jpegFrame(size, i, frames);
        largest = qMax(largest, quint32(pictures.last().size()));
    }
    QByteArray bytes;
    Riff riff(bytes);
    const qsizetype file = riff.open("RIFF", "AVI ");
    const qsizetype header = riff.open("LIST", "hdrl");
    const qsizetype avih = riff.open("avih");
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

int countPixels(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

} // namespace mediatest
