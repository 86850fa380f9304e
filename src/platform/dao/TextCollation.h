#pragma once

#include "platform/dao/CollatingOrder.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dao {

// Compares text in a database's collating order. Texts are compared as normalised (see
// normalisedText): a name pasted from a document matches the typed one. Two texts are equal
// exactly when they are equal after normalising and case folding; they sort first by their
// letters' places in the alphabet (primary weights) and, where those agree, by the folded
// characters.
class TextCollation {
public:
    explicit TextCollation(CollatingOrder order);

    CollatingOrder order() const { return order_; }

    // Compares two UTF-8 texts: negative, zero or positive.
    int compare(const char* a, int aLength, const char* b, int bLength) const;
    int compare(const QString& a, const QString& b) const;

    // The key of a UTF-8 text for equality: two texts compare equal exactly when their keys
    // are equal (the normalised text, each character folded). For sets and hashes of texts
    // compared as the indexes compare them.
    QString equalityKey(const char* text, int length) const;

    // The case-folded character (letters that compare equal fold alike).
    char32_t fold(char32_t c) const { return c < tableSize ? folds_[c] : slowFold(c); }
    // The character's place in the alphabet.
    uint32_t primary(char32_t c) const { return c < tableSize ? primaries_[c] : slowPrimary(c); }

private:
    static constexpr char32_t tableSize = 0x800;
    // compareUtf8's answer, when watching, that the texts must be normalised to be compared.
    static constexpr int needsNormalising = -2;
    template <bool watch> int compareUtf8(const char* a, int aLength, const char* b, int bLength) const;
    char32_t slowFold(char32_t c) const;
    uint32_t slowPrimary(char32_t c) const;

    CollatingOrder order_;
    std::vector<char32_t> folds_;
    std::vector<uint32_t> primaries_;
};

// Reads one character of UTF-8 at `i`, moving `i` past it; a stray byte reads as itself.
char32_t nextCodePoint(const unsigned char* text, int length, int& i);

// Whether UTF-8 text is already as normalisedText leaves it: every character below U+0300
// (no combining mark, nothing that composes) and no no-break space or soft hyphen. This
// holds for nearly all text (ASCII and the Turkish letters) and costs one pass over the bytes.
bool isNormalisedText(const char* text, int length);
// The text as it is compared, sorted and indexed: in Unicode's composed form (NFC, so I with a
// combining dot above is İ and c with a combining cedilla is ç), a no-break space read as a
// space, soft hyphens left out.
QByteArray normalisedText(const char* text, int length);

// UTF-8 text as compared: the text itself when already normalised, else its normalised copy
// (held by the object).
class ComparedText {
public:
    ComparedText(const char* text, int length);
    const char* data() const { return data_; }
    int size() const { return size_; }

private:
    QByteArray copy_;
    const char* data_;
    int size_;
};

} // namespace dao
