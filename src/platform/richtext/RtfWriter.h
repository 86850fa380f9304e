#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as rich text (RTF) that RtfReader, and other rich-text programs,
// read back: one font table in the Turkish character set, a colour table, and per paragraph
// its alignment, indents and spacing followed by its runs. Text outside ASCII is written as
// \'xx when code page 1254 holds it and as \uN\'3f otherwise. PNG and JPEG pictures are
// written as they are stored; other pictures as PNG. Hidden text is written as hidden text
// (\v), optional hyphens as \-. Tables are written as table rows, lists with their list table,
// and the page, the kept headers and footers and the kept pictures as the document holds them,
// each only when it is one whole group (isWholeGroup): the written document reads back with
// the text it was written from.
//
// The output depends on the document's content alone, so two documents that look alike
// write the same bytes, and comparing the written text tells whether a document changed.
namespace richtext {

class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document);
    // The part of the document between two positions of the document (a selection).
    static QByteArray write(const QTextDocument& document, int from, int to);
};

} // namespace richtext
