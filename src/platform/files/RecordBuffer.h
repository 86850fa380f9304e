#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One record of a fixed-length record file held in memory, with its fields read and written
// at their byte offsets: single-byte text in code page 1254, blank-padded and cut to its
// width; 16-bit signed integers, least significant byte first; truth values as
// the 16-bit integers -1 (true) and 0 (false).
namespace files {

class RecordBuffer {
public:
    // A record of `size` zero bytes.
    explicit RecordBuffer(int size = 0);
    explicit RecordBuffer(const QByteArray& bytes) : bytes_(bytes) {}

    int size() const { return static_cast<int>(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }
    // Every byte 0.
    void clear();

    // The field's characters, padding and zero bytes included (a zero byte reads as the
    // character U+0000, so a never-written field equals no name).
    QString text(int offset, int width) const;
    // Writes `value` cut to `width` characters and padded with blanks to it.
    void setText(int offset, int width, const QString& value);

    qint16 int16(int offset) const;
    void setInt16(int offset, qint16 value);

    // Any value other than 0 reads as true; true is written as -1.
    bool boolean(int offset) const;
    void setBoolean(int offset, bool value);

private:
    void checkRange(int offset, int width) const;
    QByteArray bytes_;
};

} // namespace files
