#pragma once

#include "platform/dao/CollatingOrder.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dao {

// Compares text in a database's collating order. Two texts are equal exactly when they are
// equal after case folding; they sort first by their letters' places in the alphabet
// (primary weights) and, where those agree, by the folded characters.
class TextCollation {
public:
    explicit TextCollation(CollatingOrder order);

    CollatingOrder order() const { return order_; }

    // Compares two UTF-8 texts: negative, zero or positive.
    int compare(const char* a, int aLength, const char* b, int bLength) const;
    int compare(const QString& a, const QString& b) const;

    // The case-folded character (letters that compare equal fold alike).
    char32_t fold(char32_t c) const { return c < tableSize ? folds_[c] : slowFold(c); }
    // The character's place in the alphabet.
    uint32_t primary(char32_t c) const { return c < tableSize ? primaries_[c] : slowPrimary(c); }

private:
    static constexpr char32_t tableSize = 0x800;
    char32_t slowFold(char32_t c) const;
    uint32_t slowPrimary(char32_t c) const;

    CollatingOrder order_;
    std::vector<char32_t> folds_;
    std::vector<uint32_t> primaries_;
};

// Reads one character of UTF-8 at `i`, moving `i` past it; a stray byte reads as itself.
char32_t nextCodePoint(const unsigned char* text, int length, int& i);

} // namespace dao
