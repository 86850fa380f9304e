#pragma once

#include <QTextFormat>

// Footnotes and endnotes of a rich-text document as this box holds them. A note's reference in
// the text is its number, raised, whose characters carry the note's number; the note itself is
// shown after the document's text, each paragraph carrying the number of the note it belongs
// to (and whether it is an endnote). Writing the document puts each note back into the text
// after its reference, as a note; a note whose reference was deleted stays as text.
namespace richtext {

// Characters: the reference (or the note's own number inside the note) of note n, from 1.
inline constexpr int kNoteReferenceProperty = QTextFormat::UserProperty + 30;
// Paragraphs: the note n they belong to, from 1.
inline constexpr int kNoteParagraphProperty = QTextFormat::UserProperty + 31;
// Paragraphs of a note: the note is an endnote.
inline constexpr int kEndnoteProperty = QTextFormat::UserProperty + 32;

// The note a character format refers to, or a paragraph format belongs to; 0 for none.
inline int noteReference(const QTextFormat& format)
{
    return format.intProperty(kNoteReferenceProperty);
}
inline int noteOfParagraph(const QTextFormat& format)
{
    return format.intProperty(kNoteParagraphProperty);
}

} // namespace richtext
