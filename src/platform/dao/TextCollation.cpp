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
    QString normalised = QString::fromUtf8(text, length);
    normalised.replace(QChar(0x00A0), QLatin1Char(' '));
    normalised.remove(QChar(0x00AD));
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

int TextCollation::compare(const char* aText, int aSize, const char* bText, int bSize) const
{
    const ComparedText a(aText, aSize), b(bText, bSize);
    const int aLength = a.size(), bLength = b.size();
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    int i = 0, j = 0;
    while (i < aLength && j < bLength) {
        const uint32_t p = primary(nextCodePoint(x, aLength, i));
        const uint32_t q = primary(nextCodePoint(y, bLength, j));
        if (p != q)
            return p < q ? -1 : 1;
    }
    if (i < aLength)
        return 1;
    if (j < bLength)
        return -1;
    i = j = 0;
    while (i < aLength && j < bLength) {
        const char32_t p = fold(nextCodePoint(x, aLength, i));
        const char32_t q = fold(nextCodePoint(y, bLength, j));
        if (p != q)
            return p < q ? -1 : 1;
    }
    return i < aLength ? 1 : j < bLength ? -1 : 0;
}

int TextCollation::compare(const QString& a, const QString& b) const
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return compare(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

} // namespace dao
