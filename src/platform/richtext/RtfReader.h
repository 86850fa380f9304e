#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QTextDocument;

// Reads rich text (RTF) into a QTextDocument: fonts with their character sets, colours,
// character styles, paragraphs with alignment, indents and spacing, tabs, line breaks,
// text in code pages and Unicode, and PNG/JPEG pictures. Unknown destinations are skipped.
//
// What documents from word processors carry besides is kept, so that writing them again
// loses nothing that can be shown: hidden text (see HiddenText.h), optional hyphens (U+00AD),
// the text of text boxes where the box stands, pictures anchored to a paragraph as pictures
// in it, footnotes and endnotes (also "{\*\footnote ...}") as paragraphs after the text, their
// references raised where they stand and written back as notes (see Notes.h), tables
// as tables, lists as lists (their typed labels left out), tab stops, line spacing and page
// breaks. The page size and margins, and the headers and footers as read, are kept with the
// document (DocumentProperties.h); a picture that cannot be drawn (a metafile) stands as a
// marked placeholder holding its rich text (RtfPicture.h).
//
// Reading never fails: malformed or truncated input yields what could be read. A final
// paragraph mark closes the last paragraph rather than opening an empty one, so a document
// written by RtfWriter reads back with the same paragraphs.
namespace richtext {

struct RtfReadResult {
    std::unique_ptr<QTextDocument> document;
    // False when the input ended before its outermost group closed, or had no rich-text header.
    bool complete = false;
    // How many times the reading changed the rows or columns of a table it had made: each
    // change makes Qt walk every cell of the table, so this is what a long table costs beyond
    // its text. Rows are made ahead, as many again as the table has, so a table of n rows
    // costs about log2(n) changes, not n.
    int tableReshapes = 0;
};

class RtfReader {
public:
    // Bytes as stored in a file: bytes above 127 are text in the code page in force.
    static RtfReadResult read(const QByteArray& rtf);
    // Rich text held as a string: characters above 127 are taken as they stand.
    static RtfReadResult read(const QString& rtf);
    // The start of a document, as bytes: read until `lines` lines of it have ended (a paragraph
    // outside tables, or a row of a table: each takes at least one line wherever it is shown),
    // the rest only checked for where it ends, so that `complete` tells what a whole reading
    // would. What a small place, or a page, shows of a long document is read in time that
    // grows with the place, not with the document. The notes and headers after that point are
    // not read.
    static RtfReadResult readStart(const QByteArray& rtf, int lines);

    // True when the input starts (after blanks) with the rich-text header "{\rtf".
    static bool looksLikeRtf(const QByteArray& data);
    static bool looksLikeRtf(const QString& text);
};

} // namespace richtext
