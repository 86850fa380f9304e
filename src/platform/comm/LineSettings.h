#pragma once

#include <QString>
#include <optional>

// The line settings of a serial port in the form the windows write them:
// "baud,parity,data bits,stop bits", for example "300,N,8,1". Parity is one letter: N (none),
// E (even), O (odd), M (mark) or S (space); data bits 5 to 8; stop bits 1, 1.5 or 2.
namespace comm {

struct LineSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    // The settings a text gives; nothing when the text is not of the form above.
    static std::optional<LineSettings> parse(const QString& text);
};

} // namespace comm
