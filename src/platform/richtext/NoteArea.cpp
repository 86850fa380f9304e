/*
 * Finds where the notes begin and keeps the caret on its side of that position while a key is
 * handled. keyAtBoundary runs first: it records the part, the boundary and the document revision,
 * and consumes the keys it settles itself. For other keys the box acts, and keepInPart then
 * compares the caret with that record.
 */
#include "platform/richtext/NoteArea.h"

#include "platform/richtext/Notes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace richtext {

int notesStart(const QTextDocument& document)
{
    // Walks back from the last block and stops at the first one that carries no note number, so a
    // note paragraph with ordinary text after it does not count.
    int start = -1;
    for (QTextBlock block = document.lastBlock(); block.isValid() && noteOfParagraph(block.blockFormat()) > 0;
         block = block.previous())
        start = block.position();
    // Notes alone, without any text before them, are the document's text.
    return start > 0 ? start : -1;
}

namespace detail {

namespace {

void moveCaret(QTextEdit& box, int position, bool selecting)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(position, selecting ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    box.setTextCursor(cursor);
}

} // namespace

bool keyAtBoundary(QTextEdit& box, QKeyEvent* event, PartKey& key)
{
    const QTextDocument& document = *box.document();
    key.start = notesStart(document);
    key.revision = document.revision();
    if (key.start < 0)
        return false;
    const QTextCursor cursor = box.textCursor();
    key.inNotes = cursor.position() >= key.start;
    // The caret place before the separator of the last text paragraph: with the text "ab" the
    // notes start at 3 and the text ends at 2.
    const int textEnd = key.start - 1;
    const bool toEnd = event->matches(QKeySequence::MoveToEndOfDocument);
    const bool selectToEnd = event->matches(QKeySequence::SelectEndOfDocument);
    const bool toStart = event->matches(QKeySequence::MoveToStartOfDocument);
    const bool selectToStart = event->matches(QKeySequence::SelectStartOfDocument);
    if ((toEnd || selectToEnd) && !key.inNotes) {
        moveCaret(box, textEnd, selectToEnd);
    } else if ((toStart || selectToStart) && key.inNotes) {
        moveCaret(box, key.start, selectToStart);
    } else if (!cursor.hasSelection() && cursor.position() == textEnd &&
               (event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord))) {
        // Delete at the text's end would join the first note to the text.
    } else if (!cursor.hasSelection() && cursor.position() == key.start &&
               (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::DeleteStartOfWord))) {
        // Backspace at the notes' start would join the first note to the text.
    } else {
        // The record in `key` is already filled in, as keepInPart needs it after the box has
        // acted.
        return false;
    }
    event->accept();
    return true;
}

void keepInPart(QTextEdit& box, const PartKey& key)
{
    // A changed revision means the key edited the document, so the recorded start may no longer be
    // the boundary and the caret is left alone.
    if (key.start < 0 || box.document()->revision() != key.revision)
        return;
    const QTextCursor cursor = box.textCursor();
    if ((cursor.position() >= key.start) == key.inNotes)
        return;
    // With notes at 3, Right from 2 lands on 3 and is put back to 2; Left from 3 is put back to 3.
    // A selection keeps its anchor and is only shortened to the boundary.
    moveCaret(box, key.inNotes ? key.start : key.start - 1, cursor.hasSelection());
}

} // namespace detail

} // namespace richtext
