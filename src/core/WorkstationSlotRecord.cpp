/*
 * Converts a workstation slot to its record bytes and back. Both directions use the same offsets,
 * so a field moved in one must move in the other. The two single-field helpers encode into a
 * two-byte buffer of their own, hence their offset 0 instead of the field's place in the slot.
 */
#include "core/WorkstationSlotRecord.h"

namespace {

constexpr int nameOffset = 0;
constexpr int inUseOffset = 40;
constexpr int reservedOffset = 42;

} // namespace

files::RecordBuffer slotBytes(const agsirasi& slot)
{
    files::RecordBuffer bytes(slotRecordLength);
    bytes.setText(nameOffset, slotNameLength, slot.hastaismi);
    bytes.setInt16(inUseOffset, slot.kullanimda);
    bytes.setInt16(reservedOffset, slot.ayrilmis);
    bytes.setInt16(slotRefreshOffset, slot.yenile);
    bytes.setInt16(slotHeartbeatOffset, slot.heartbeat);
    if (!slot.station.isEmpty())
        bytes.setText(slotStationOffset, slotStationLength, slot.station);
    return bytes;
}

agsirasi slotFromBytes(const files::RecordBuffer& bytes)
{
    agsirasi slot;
    slot.hastaismi = bytes.text(nameOffset, slotNameLength);
    slot.kullanimda = bytes.int16(inUseOffset);
    slot.ayrilmis = bytes.int16(reservedOffset);
    slot.yenile = bytes.int16(slotRefreshOffset);
    slot.heartbeat = bytes.int16(slotHeartbeatOffset);
    slot.station = bytes.text(slotStationOffset, slotStationLength);
    // trimmed() strips blanks but not zero characters, so a zero-filled field becomes the empty
    // text only once these are removed.
    slot.station.remove(QChar(0));
    slot.station = slot.station.trimmed();
    return slot;
}

QByteArray slotRefreshBytes(qint16 refresh)
{
    files::RecordBuffer field(2);
    field.setInt16(0, refresh);
    return field.bytes();
}

QByteArray slotHeartbeatBytes(qint16 heartbeat)
{
    files::RecordBuffer field(2);
    field.setInt16(0, heartbeat);
    return field.bytes();
}
