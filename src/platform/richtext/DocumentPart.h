#pragma once

#include <memory>

class QTextDocument;

namespace richtext {

// A copy of the part of a document between two document positions: its text, formats and
// pictures, and the alignment and indents of the paragraphs it touches (a part of a
// paragraph keeps those of the whole one).
std::unique_ptr<QTextDocument> documentPart(const QTextDocument& document, int from, int to);

} // namespace richtext
