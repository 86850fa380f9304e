#pragma once

#include <QString>
#include <QStringList>

// The serial ports by number, as the windows name them ("Com1" is port 1).
//
// Port n is the n-th serial port of the system: the ports that Qt Serial Port finds
// (QSerialPortInfo::availablePorts), ordered by their device path with the numbers in a path
// compared by value, so "/dev/ttyACM0" < "/dev/ttyS0" < "/dev/ttyS2" < "/dev/ttyS10" <
// "/dev/ttyUSB0". A number below 1 or beyond the last port names no port. The order is the
// same at every call while the same devices are present.
namespace comm {

// The device paths of the ports in their numbering order.
QStringList portLocations();

// The device path of port `number`; empty when the number names no port.
QString portLocation(int number);

// The order above, for any list of device paths.
QStringList inPortOrder(QStringList locations);

} // namespace comm

namespace comm::testing {

// Makes the ports exactly these device paths, in this order (port 1 is the first), instead
// of the system's: a test points the numbers at pseudo-terminals.
void setPortLocations(const QStringList& locations);
// Back to the system's ports.
void resetPortLocations();

} // namespace comm::testing
