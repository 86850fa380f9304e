#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

// How the finders fold letters before looking for a typed text inside a stored one. Plain
// folding upper-cases with the language-neutral mapping (so "i" becomes "I"); Turkish folding
// first turns "i" into "İ" and "ı" into "I", so dotted and dotless i stay two letters whatever
// their case.
enum class Folding { Plain, Turkish };

QString foldedText(const QString& text, Folding folding);

// The folding of the program's language: Turkish when the setting "Language" is "tr" or not
// stored yet, plain for any other language.
Folding foldingOfLanguage();

// Whether `text`, folded, holds `wanted`, folded, as one unbroken run of characters.
bool containsFolded(const QString& text, const QString& wanted, Folding folding);

// Looks for one typed text in many stored ones as containsFolded does, the stored texts given
// as read from the database (UTF-8). Texts in the letters simple folding knows are folded into
// one buffer kept from text to text, so a walk over many rows makes no string of each.
class FoldedMatcher {
public:
    FoldedMatcher(const QString& wanted, Folding folding);
    bool foundIn(QByteArrayView stored);

private:
    QString wanted_;
    Folding folding_;
    std::vector<char16_t> buffer_;
};
