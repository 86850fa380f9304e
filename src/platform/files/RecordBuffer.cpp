/*
 * Keeps a record's bytes in one array whose size stays fixed; field access goes through checkRange
 * first, truth values by way of the 16-bit accessors.
 */
#include "platform/files/RecordBuffer.h"

#include "platform/files/Cp1254.h"

#include <QtEndian>
#include <stdexcept>

namespace files {

RecordBuffer::RecordBuffer(int size) : bytes_(size, '\0') {}

void RecordBuffer::clear()
{
    // Overwrites the bytes in place, keeping the record's length.
    bytes_.fill('\0');
}

void RecordBuffer::checkRange(int offset, int width) const
{
    if (offset < 0 || width < 0 || offset + width > bytes_.size())
        throw std::out_of_range("record field outside the record");
}

QString RecordBuffer::text(int offset, int width) const
{
    checkRange(offset, width);
    return fromCp1254(bytes_.mid(offset, width));
}

void RecordBuffer::setText(int offset, int width, const QString& value)
{
    checkRange(offset, width);
    QByteArray encoded = toCp1254(value.left(width));
    // Relies on toCp1254 giving at most one byte per UTF-16 unit: "AB" in width 5 becomes two
    // bytes and three blanks, so the replacement moves no later field.
    encoded.append(QByteArray(width - encoded.size(), ' '));
    bytes_.replace(offset, width, encoded);
}

qint16 RecordBuffer::int16(int offset) const
{
    checkRange(offset, 2);
    return qFromLittleEndian<qint16>(bytes_.constData() + offset);
}

void RecordBuffer::setInt16(int offset, qint16 value)
{
    checkRange(offset, 2);
    // The offset may be odd: Qt's endian helpers need no alignment.
    qToLittleEndian(value, bytes_.data() + offset);
}

bool RecordBuffer::boolean(int offset) const
{
    return int16(offset) != 0;
}

void RecordBuffer::setBoolean(int offset, bool value)
{
    setInt16(offset, value ? -1 : 0);
}

} // namespace files
