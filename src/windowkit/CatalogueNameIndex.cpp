#include "windowkit/CatalogueNameIndex.h"

#include "platform/controls/ComboTypeAhead.h"

#include <algorithm>

namespace {

// Each character case-folded on its own, as QString::compare ignoring case compares them; the
// text keeps its length.
QString foldedLetters(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t letter = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text.at(i + 1)));
            *out++ = QChar(QChar::highSurrogate(letter));
            *out++ = QChar(QChar::lowSurrogate(letter));
            ++i;
        } else {
            *out++ = c.toCaseFolded();
        }
    }
    return folded;
}

// The upper-cased form ComboTypeAhead compares, without its trimming.
QString upperForm(const QString& text)
{
    QString upper = text.toUpper();
    upper.replace(QChar(0x0130), QLatin1Char('I')); // İ
    return upper;
}

} // namespace

CatalogueNameIndex::CatalogueNameIndex(const QStringList& names) : names_(names)
{
    folded_.reserve(size_t(names.size()));
    upper_.reserve(size_t(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const QString& name = names.at(row);
        folded_.push_back({foldedLetters(name), row});
        QString upper = upperForm(name);
        if (upper.size() == name.size() && !name.startsWith(QLatin1Char(' ')))
            upper_.push_back({std::move(upper), row});
        else
            irregular_.push_back(row);
    }
    std::stable_sort(folded_.begin(), folded_.end());
    std::stable_sort(upper_.begin(), upper_.end());
}

int CatalogueNameIndex::firstRowWithPrefix(const std::vector<Key>& keys, const QString& prefix)
{
    int first = -1;
    for (auto key = std::lower_bound(keys.begin(), keys.end(), Key{prefix, 0});
         key != keys.end() && key->text.startsWith(prefix); ++key)
        if (first < 0 || key->row < first)
            first = key->row;
    return first;
}

int CatalogueNameIndex::firstBeginningWith(const QString& typed) const
{
    // A name shorter than the typed text never begins with it; the folded forms keep the
    // lengths, so a folded beginning is the same test.
    return firstRowWithPrefix(folded_, foldedLetters(typed));
}

int CatalogueNameIndex::firstCompleting(const QString& typed) const
{
    const qsizetype n = typed.size();
    const QString wanted = controls::ComboTypeAhead::comparable(typed);
    const auto completes = [&](int row) {
        return controls::ComboTypeAhead::comparable(names_.at(row).left(n)) == wanted;
    };
    if (wanted.size() != n) {
        // Blanks typed at an end, or letters that change length: the rule, name by name.
        for (int row = 0; row < names_.size(); ++row)
            if (completes(row))
                return row;
        return -1;
    }
    // The typed text is its own trimmed length: a name of the upper-cased kind completes it
    // exactly when its upper-cased form begins with the wanted text.
    int first = firstRowWithPrefix(upper_, wanted);
    for (const int row : irregular_) {
        if (first >= 0 && row > first)
            break;
        if (completes(row)) {
            first = row;
            break;
        }
    }
    return first;
}
