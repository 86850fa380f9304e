#pragma once

#include "platform/files/RecordBuffer.h"

#include <QString>
#include <QtGlobal>

// One workstation slot of Data/net.dat: a record of 128 bytes, of which the first 46 carry
// data, the fields following each other without alignment:
//   0  40 bytes  hastaismi   name of the person open at the slot's workstation, code page
//                            1254, blank-padded, cut to 40; all blanks when none is open
//  40   2        kullanimda  1 while a running workstation holds the slot, else 0
//  42   2        ayrilmis    never given a value; kept as read
//  44   2        yenile      1 when the appointment book changed elsewhere since the holder
//                            last looked, else 0
//  46   2        heartbeat   a count the running holder moves on every second (1 to 32767,
//                            then 1 again); 0 in a slot whose holder never counted (a new
//                            file, a workstation of an earlier version), which tells nothing
//  48  40 bytes  station     the name of the holder's computer, code page 1254, blank-padded,
//                            cut to 40; zeros in a slot whose holder never wrote it (a new
//                            file, a workstation of an earlier version)
//  88  40        padding, written as zeros
// Integers are 16-bit signed, least significant byte first; any value but 0 counts as set.
struct agsirasi {
    QString hastaismi;
    qint16 kullanimda = 0;
    qint16 ayrilmis = 0;
    qint16 yenile = 0;
    qint16 heartbeat = 0;
    QString station{};
};

inline constexpr int slotRecordLength = 128;
inline constexpr int slotNameLength = 40;
inline constexpr int slotRefreshOffset = 44;
inline constexpr int slotHeartbeatOffset = 46;
inline constexpr int slotStationOffset = 48;
inline constexpr int slotStationLength = 40;

// The two bytes of the refresh flag `yenile` as the slot stores them.
QByteArray slotRefreshBytes(qint16 refresh);
// The two bytes of the heartbeat count as the slot stores them.
QByteArray slotHeartbeatBytes(qint16 heartbeat);

// The slot's 128 bytes: the name blank-padded or cut to 40 characters, padding zero; an empty
// station name is written as zeros, as a slot that never had one reads.
files::RecordBuffer slotBytes(const agsirasi& slot);
// The slot read from its bytes; the name keeps its padding (a slot never written has a name
// of zero characters, which equals no person's name); the station name without its padding.
agsirasi slotFromBytes(const files::RecordBuffer& bytes);
