#pragma once

#include <QString>

// The results saved in one opening of the results window, carried into the examination's
// laboratory text. A test request leaves "name=?" in that text for every test asked for; a
// result fills each placeholder of its test, and a result whose test has none is appended.
namespace laboratory {

// The filled entry: "Glucose : 95mg/dl".
QString filledEntry(const QString& test, const QString& result, const QString& unit);

// The text with one result written in. A placeholder counts wherever it stands, but only
// where the whole test name precedes "=?": not after a letter, a digit, "-", "_" or "." (so
// "T4" never fills "FT4=?"), nor after a word and blanks (so "Cholesterol" never fills "Total
// Cholesterol=?"). "Kan: Glucose=?" and "Glucose=?, Urea=?" are filled. Letter case counts.
// Every such placeholder is replaced by the filled entry; without one, the entry and three
// blanks are appended, after "  ; " when the text is not empty.
QString withResult(const QString& text, const QString& test, const QString& result, const QString& unit);

} // namespace laboratory
