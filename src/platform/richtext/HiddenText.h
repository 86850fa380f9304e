#pragma once

#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// Hidden text (rich text's \v) inside a document. Such text is not shown, yet a document
// read and written again must keep it. One run of hidden text is held as one object
// character whose format carries the run's look and its text; the object takes no room on
// a line and draws nothing, once the document's layout knows the object (see
// `showHiddenTextAsNothing`).
namespace richtext {

inline constexpr int kHiddenTextObject = QTextFormat::UserObject + 1;
inline constexpr int kHiddenTextProperty = QTextFormat::UserProperty + 1;

// The object format of a hidden run: `look` with the run's text.
QTextCharFormat hiddenTextFormat(const QTextCharFormat& look, const QString& text);
bool isHiddenText(const QTextFormat& format);
// The text of a hidden run's format; empty for any other format.
QString hiddenText(const QTextFormat& format);

// Lets the layout of `document` give hidden runs no width and no height. Without it
// Qt lays an unknown object out a pixel narrower than nothing.
void showHiddenTextAsNothing(QTextDocument& document);

} // namespace richtext
