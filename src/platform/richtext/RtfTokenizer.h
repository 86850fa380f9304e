#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Splits rich text into its tokens: group braces, control words with their parameter,
// control symbols, hexadecimal bytes (\'xx) and plain characters. The input is a string of
// code units; when it came from bytes, each byte is one unit.
namespace richtext {

struct RtfToken {
    enum Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Character, End };
    Kind kind = End;
    QByteArray word; // control word, lower-case letters only
    bool hasParameter = false;
    int parameter = 0; // clamped to the 32-bit range
    char16_t unit = 0; // control symbol, plain character, or the byte of \'xx
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(QStringView input) : input_(input) {}

    RtfToken next();
    // Takes up to `count` raw units after \binN, as bytes.
    QByteArray takeBinary(qint64 count);
    bool atEnd() const { return pos_ >= input_.size(); }
    // The place of the next unit in the input.
    qsizetype position() const { return pos_; }

private:
    RtfToken readControl();

    QStringView input_;
    qsizetype pos_ = 0;
};

} // namespace richtext
