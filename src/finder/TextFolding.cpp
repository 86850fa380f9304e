#include "finder/TextFolding.h"

#include "core/MainSettings.h"

namespace {

// The upper case of the letters a name or a finding is nearly always written in (ASCII and the
// Turkish letters), one character to one; 0 for any other character, which the full mapping of
// the whole text handles.
char16_t simpleUpper(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    switch (c) {
    case u'ç':
        return u'Ç';
    case u'ş':
        return u'Ş';
    case u'ğ':
        return u'Ğ';
    case u'ü':
        return u'Ü';
    case u'ö':
        return u'Ö';
    case u'ı':
        return u'I';
    case u'Ç':
    case u'Ş':
    case u'Ğ':
    case u'Ü':
    case u'Ö':
    case u'İ':
        return c;
    default:
        return 0;
    }
}

} // namespace

QString foldedText(const QString& text, Folding folding)
{
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    bool simple = true;
    for (qsizetype i = 0; i < text.size() && simple; ++i) {
        const char16_t c = in[i];
        out[i] = folding == Folding::Turkish && c == u'i' ? u'İ' : simpleUpper(c);
        simple = out[i] != 0;
    }
    if (simple)
        return folded;
    if (folding == Folding::Plain)
        return text.toUpper();
    // Dotted and dotless i first, then the full mapping.
    QString turkish = text;
    turkish.replace(QChar(u'i'), QChar(0x0130)).replace(QChar(0x0131), QChar(u'I'));
    return turkish.toUpper();
}

Folding foldingOfLanguage()
{
    // Not stored yet: the searches take Turkish.
    const QString language = mainSetting(mainsettings::language);
    return language.isEmpty() || language == QLatin1String("tr") ? Folding::Turkish : Folding::Plain;
}

bool containsFolded(const QString& text, const QString& wanted, Folding folding)
{
    return foldedText(text, folding).contains(foldedText(wanted, folding), Qt::CaseSensitive);
}

FoldedMatcher::FoldedMatcher(const QString& wanted, Folding folding)
    : wanted_(foldedText(wanted, folding)), folding_(folding)
{
}

bool FoldedMatcher::foundIn(QByteArrayView stored)
{
    // One- and two-byte characters are decoded here; anything else (longer characters, bytes
    // that are no UTF-8, letters simple folding does not know) takes the full way.
    if (buffer_.size() < size_t(stored.size()))
        buffer_.resize(size_t(stored.size()));
    char16_t* out = buffer_.data();
    const auto* bytes = reinterpret_cast<const unsigned char*>(stored.data());
    qsizetype length = 0;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        char16_t c = bytes[i];
        if (c >= 0x80) {
            if (c < 0xC2 || c > 0xDF || i + 1 == stored.size() || (bytes[i + 1] & 0xC0) != 0x80)
                return foldedText(QString::fromUtf8(stored), folding_).contains(wanted_);
            c = char16_t(((c & 0x1F) << 6) | (bytes[++i] & 0x3F));
        }
        const char16_t folded = folding_ == Folding::Turkish && c == u'i' ? u'İ' : simpleUpper(c);
        if (folded == 0)
            return foldedText(QString::fromUtf8(stored), folding_).contains(wanted_);
        out[length++] = folded;
    }
    // The short texts of a row are searched directly: the first character, then the rest.
    const auto* wanted = reinterpret_cast<const char16_t*>(wanted_.constData());
    const qsizetype wantedLength = wanted_.size();
    if (wantedLength == 0)
        return true;
    for (qsizetype start = 0; start + wantedLength <= length; ++start) {
        if (out[start] != wanted[0])
            continue;
        qsizetype k = 1;
        while (k < wantedLength && out[start + k] == wanted[k])
            ++k;
        if (k == wantedLength)
            return true;
    }
    return false;
}
