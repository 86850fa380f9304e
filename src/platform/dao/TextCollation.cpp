#include "platform/dao/TextCollation.h"

#include <QChar>
#include <cstring>

namespace dao {

namespace {

constexpr char32_t dotlessI = 0x0131, dottedCapitalI = 0x0130;

// The letter with its accents removed, or the character itself.
char32_t baseLetter(char32_t c)
{
    if (c < 0x80 || c > 0xFFFF)
        return c;
    const QString decomposition = QChar::decomposition(c);
    if (decomposition.isEmpty() || QChar::decompositionTag(c) != QChar::Canonical)
        return c;
    const char32_t base = decomposition.at(0).unicode();
    return base < 0x80 && QChar::isLetter(base) ? base : c;
}

} // namespace

TextCollation::TextCollation(CollatingOrder order) : order_(order), folds_(tableSize), primaries_(tableSize)
{
    for (char32_t c = 0; c < tableSize; ++c) {
        folds_[c] = slowFold(c);
        primaries_[c] = slowPrimary(c);
    }
}

char32_t TextCollation::slowFold(char32_t c) const
{
    if (order_ == CollatingOrder::Turkish) {
        if (c == U'I')
            return dotlessI;
        if (c == dottedCapitalI)
            return U'i';
        return QChar::toLower(c);
    }
    if (c == dotlessI || c == dottedCapitalI)
        return U'i';
    return QChar::toLower(c);
}

uint32_t TextCollation::slowPrimary(char32_t c) const
{
    // Weights leave room between letters so the Turkish letters fit after their neighbours.
    const char32_t folded = slowFold(c);
    if (order_ == CollatingOrder::Turkish) {
        switch (folded) {
        case 0x00E7: // ç after c
            return U'c' * 4 + 2;
        case 0x011F: // ğ after g
            return U'g' * 4 + 2;
        case dotlessI: // ı before i
            return U'i' * 4 - 2;
        case 0x00F6: // ö after o
            return U'o' * 4 + 2;
        case 0x015F: // ş after s
            return U's' * 4 + 2;
        case 0x00FC: // ü after u
            return U'u' * 4 + 2;
        default:
            break;
        }
    }
    return uint32_t(baseLetter(folded)) * 4;
}

char32_t nextCodePoint(const unsigned char* text, int length, int& i)
{
    const unsigned char lead = text[i];
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= length) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
        c = (c << 6) | (text[i + k] & 0x3F);
    i += extra + 1;
    return c;
}

bool isNormalisedText(const char* text, int length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    int i = 0;
    // Eight ASCII bytes at a time.
    for (quint64 block = 0; i + 8 <= length; i += 8) {
        std::memcpy(&block, bytes + i, 8);
        if (block & 0x8080808080808080ULL)
            break;
    }
    for (; i < length; ++i) {
        const unsigned char c = bytes[i];
        if (c < 0x80)
            continue;
        // 0xCC and above lead U+0300 and later (or are no UTF-8 at all).
        if (c >= 0xCC)
            return false;
        // 0xC2 0xA0 is the no-break space, 0xC2 0xAD the soft hyphen.
        if (c == 0xC2 && i + 1 < length && (bytes[i + 1] == 0xA0 || bytes[i + 1] == 0xAD))
            return false;
    }
    return true;
}

QByteArray normalisedText(const char* text, int length)
{
    // Decoded as the comparison decodes (a stray byte reads as itself), so a text compares
    // alike whether or not it was normalised first.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    QString normalised;
    normalised.reserve(length);
    for (int i = 0; i < length;) {
        const char32_t c = nextCodePoint(bytes, length, i);
        if (c == 0x00AD)
            continue;
        const char32_t kept = c == 0x00A0 ? U' ' : c;
        normalised.append(QStringView(QChar::fromUcs4(kept)));
    }
    return normalised.normalized(QString::NormalizationForm_C).toUtf8();
}

ComparedText::ComparedText(const char* text, int length) : data_(text), size_(length)
{
    if (isNormalisedText(text, length))
        return;
    copy_ = normalisedText(text, length);
    data_ = copy_.constData();
    size_ = int(copy_.size());
}

namespace {

// A character that normalising changes, removes, or may join to the one before it.
inline bool changedByNormalising(char32_t c)
{
    return c >= 0x0300 || c == 0x00A0 || c == 0x00AD;
}

// Whether a combining mark, which normalising would join to the character before `i`, may
// follow: the next character after any soft hyphens (which normalising removes) has the lead
// byte of U+0300 or later.
inline bool combiningMayFollow(const unsigned char* text, int length, int i)
{
    while (i + 1 < length && text[i] == 0xC2 && text[i + 1] == 0xAD)
        i += 2;
    return i < length && text[i] >= 0xCC;
}

} // namespace

int TextCollation::compare(const char* a, int aLength, const char* b, int bLength) const
{
    // The same bytes are the same text: a walk of an index within one key (a test's results)
    // compares the key with itself on every row.
    if (aLength == bLength && (aLength == 0 || std::memcmp(a, b, size_t(aLength)) == 0))
        return 0;
    // Nearly all text is as normalising leaves it, and most comparisons are decided within a
    // few characters: the texts are compared as they stand, and only when a character that
    // normalising changes could alter the outcome are they compared again normalised.
    const int outcome = compareUtf8<true>(a, aLength, b, bLength);
    if (outcome != needsNormalising)
        return outcome;
    const ComparedText x(a, aLength), y(b, bLength);
    return compareUtf8<false>(x.data(), x.size(), y.data(), y.size());
}

template <bool watch>
int TextCollation::compareUtf8(const char* a, int aLength, const char* b, int bLength) const
{
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    int i = 0, j = 0;
    while (i < aLength && j < bLength) {
        const char32_t c = nextCodePoint(x, aLength, i), d = nextCodePoint(y, bLength, j);
        if (watch && (changedByNormalising(c) || changedByNormalising(d)))
            return needsNormalising;
        const uint32_t p = primary(c), q = primary(d);
        if (p != q) {
            // Decided, unless a combining mark follows that would join either character.
            if (watch && (combiningMayFollow(x, aLength, i) || combiningMayFollow(y, bLength, j)))
                return needsNormalising;
            return p < q ? -1 : 1;
        }
    }
    if (i < aLength || j < bLength) {
        // What is left of the longer text might vanish on normalising (soft hyphens).
        if (watch && !(isNormalisedText(a + i, aLength - i) && isNormalisedText(b + j, bLength - j)))
            return needsNormalising;
        return i < aLength ? 1 : -1;
    }
    // Every character has been seen: the letters agree, and their folded forms decide.
    i = j = 0;
    while (i < aLength && j < bLength) {
        const char32_t p = fold(nextCodePoint(x, aLength, i));
        const char32_t q = fold(nextCodePoint(y, bLength, j));
        if (p != q)
            return p < q ? -1 : 1;
    }
    return i < aLength ? 1 : j < bLength ? -1 : 0;
}

QString TextCollation::equalityKey(const char* text, int length) const
{
    const ComparedText compared(text, length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(compared.data());
    QString key;
    key.reserve(compared.size());
    for (int i = 0; i < compared.size();) {
        const char32_t folded = fold(nextCodePoint(bytes, compared.size(), i));
        if (QChar::requiresSurrogates(folded)) {
            key.append(QChar(QChar::highSurrogate(folded)));
            key.append(QChar(QChar::lowSurrogate(folded)));
        } else {
            key.append(QChar(char16_t(folded)));
        }
    }
    return key;
}

int TextCollation::compare(const QString& a, const QString& b) const
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return compare(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

} // namespace dao
