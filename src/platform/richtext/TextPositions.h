#pragma once

#include <QString>

class QTextDocument;

// Positions in a document's plain text as the windows count them: a paragraph end is two
// characters, carriage return and line feed, while a QTextDocument holds one separator for
// it. A line break inside a paragraph is one character, a vertical tab.
namespace richtext {

namespace TextPositions {

// The plain text with CR LF between paragraphs.
QString plainText(const QTextDocument& document);
// Its length, without building it.
int length(const QTextDocument& document);

// The document position of a text position. A position on the line feed of a paragraph
// end lies inside the document's one separator: `roundUp` false gives the separator's
// start, true the position after it (so a range ending there still holds the separator).
int toDocument(const QTextDocument& document, int textPosition, bool roundUp = false);
// The text position of a document position.
int fromDocument(const QTextDocument& document, int documentPosition);

} // namespace TextPositions

} // namespace richtext
