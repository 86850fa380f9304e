#pragma once

class QKeyEvent;
class QTextDocument;
class QTextEdit;

// The notes a box shows after the document's text (see Notes.h) are a part of their own: the
// keys keep the caret in the part it is in, as word processors keep it in the text or in the
// notes. Ctrl+End in the text goes to the text's end, not to the last note, so what is typed
// there stays in the text and is saved there; no key joins a note to the text. The mouse goes
// anywhere, so a note is edited by clicking into it.
namespace richtext {

// The position where the notes begin: the first paragraph of the run of note paragraphs that
// ends the document; -1 when the document shows no notes.
int notesStart(const QTextDocument& document);

// Handles `event` in `box`, whose own key handling `handleKey` is: returns after the key has
// acted within the caret's part. A box without notes simply handles the key.
template <typename HandleKey> void keyWithinPart(QTextEdit& box, QKeyEvent* event, HandleKey handleKey);

namespace detail {
// What keyWithinPart does before and after the box's own handling.
struct PartKey {
    int start = -1;       // notesStart, -1 without notes
    bool inNotes = false; // the caret was in the notes
    int revision = 0;     // the document's revision before the key
};
// Acts on the keys that leave or join the parts (Ctrl+Home, Ctrl+End and their selecting
// forms, Delete at the text's end, Backspace at the notes' start); true when the key is done.
bool keyAtBoundary(QTextEdit& box, QKeyEvent* event, PartKey& key);
// A key that only moved the caret across the boundary brings it back to the boundary.
void keepInPart(QTextEdit& box, const PartKey& key);
} // namespace detail

template <typename HandleKey> void keyWithinPart(QTextEdit& box, QKeyEvent* event, HandleKey handleKey)
{
    detail::PartKey key;
    if (detail::keyAtBoundary(box, event, key))
        return;
    handleKey(event);
    detail::keepInPart(box, key);
}

} // namespace richtext
