#pragma once

#include <QString>

// The Basic runtime's text functions where they differ from QString's: positions count
// from 1, lengths beyond the text are safe, trimming removes blanks only, and casing
// follows the regional language.
namespace basic {

// Blanks (U+0020) removed at the start, the end or both; tabs and line breaks stay.
QString LTrim(const QString& text);
QString RTrim(const QString& text);
QString Trim(const QString& text);

// The first or last `length` characters, or the whole text when it is shorter.
// A negative length throws RuntimeError(InvalidProcedureCall).
QString Left(const QString& text, qsizetype length);
QString Right(const QString& text, qsizetype length);

// The characters from position `start` (1 for the first) to the end, or `length` of them.
// A start past the end gives the empty text; a start below 1 or a negative length throws
// RuntimeError(InvalidProcedureCall).
QString Mid(const QString& text, qsizetype start);
QString Mid(const QString& text, qsizetype start, qsizetype length);

// The position (from 1) of the first occurrence of `sought` at or after `start`, comparing
// character for character; 0 when there is none. An empty `sought` gives `start` and an
// empty `text` gives 0. A start below 1 throws RuntimeError(InvalidProcedureCall).
qsizetype InStr(const QString& text, const QString& sought);
qsizetype InStr(qsizetype start, const QString& text, const QString& sought);

// Upper- and lower-casing as the system does it for the regional language: under Turkish
// settings i becomes İ and ı becomes I (and back when lower-casing); otherwise the
// language-neutral mapping applies (ı becomes I, İ becomes i). Each character maps to one
// character, so the length never changes.
QString UCase(const QString& text);
QString LCase(const QString& text);

// The language-neutral upper-casing, whatever the regional settings ("ordinary folding").
QString neutralUpper(const QString& text);

// Turkish folding for comparisons: every "i" becomes "İ" and every "ı" becomes "I", then the
// text is upper-cased the language-neutral way, so dotted and dotless i stay two letters
// whatever their case and whatever the regional settings.
QString turkishUpper(const QString& text);

} // namespace basic
