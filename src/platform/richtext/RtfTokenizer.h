#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <string_view>

// Splits rich text into its tokens: group braces, control words with their parameter,
// control symbols, hexadecimal bytes (\'xx) and plain characters. The input is a string of
// code units; when it came from bytes, each byte is one unit.
namespace richtext {

struct RtfToken {
    enum Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Character, End };
    // Control words are at most 32 letters; longer runs are read but cut.
    static constexpr int maxWordLength = 32;

    Kind kind = End;
    // The control word's letters, held in the token itself: a document has thousands of
    // control words, and none of them needs a string of its own to be compared.
    char letters[maxWordLength] = {};
    int wordLength = 0;
    bool hasParameter = false;
    int parameter = 0; // clamped to the 32-bit range
    char16_t unit = 0; // control symbol, plain character, or the byte of \'xx

    // The control word, as it stands in the input (letter case kept). A standard view, whose
    // comparison with a literal takes the literal's length as the compiler counts it.
    std::string_view word() const { return std::string_view(letters, std::size_t(wordLength)); }
};

// True when `raw` is one whole group: it opens with a brace, every group in it closes, and the
// brace that closes the first is its last byte (\binN data and escaped braces are not braces).
// Only such a group may be written back as it was read: one that closes too early ends the
// document around it for the next reader, one left open swallows what follows it.
bool isWholeGroup(const QByteArray& raw);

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
