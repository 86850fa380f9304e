#pragma once

class QString;

namespace richtext {
class RichTextBox;
}

// Find, find next and select all of the windows that edit a rich-text document (the document
// editor and the radiology report), on the document's box. A search ignores letter case,
// matches inside words too, runs to the end of the text and never starts over from its
// beginning; the match becomes the selection. When nothing is found the user is told
// ("msgbulunamadi", under the main window's caption) and the selection stays as it was.
namespace documentfind {

// Asks for the text to find ("inpbul"), proposing the selection's text, and searches from the
// selection's start, so a selected occurrence is found again. An empty answer or Cancel finds
// nothing and says nothing.
void find(richtext::RichTextBox& box);

// Searches for the selection's own text from one character after the selection's start;
// nothing while the selection is empty.
void findNext(richtext::RichTextBox& box);

// Selects the whole text.
void selectAll(richtext::RichTextBox& box);

// Searches for `what` from position `from`; false (after telling the user) when not found.
bool findFrom(richtext::RichTextBox& box, const QString& what, int from);

} // namespace documentfind
