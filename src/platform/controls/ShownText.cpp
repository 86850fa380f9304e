#include "platform/controls/ShownText.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace controls {
namespace {

// What setText leaves: the text, the cursor after it, no selection, an empty undo history
// and no change mark. A mask or focus (a composition may be under way) is never presumed.
bool showsAsSet(const QLineEdit& box, const QString& text)
{
    return !box.hasFocus() && box.inputMask().isEmpty() && box.text() == text &&
           box.cursorPosition() == text.size() && !box.hasSelectedText() && !box.isUndoAvailable() &&
           !box.isRedoAvailable() && !box.isModified();
}

// What setPlainText leaves: the text, the cursor at its start, no selection, an empty undo
// history, no change mark and the view at its top left.
bool showsAsSet(const QPlainTextEdit& box, const QString& text)
{
    if (box.hasFocus())
        return false;
    const QTextDocument& document = *box.document();
    const QTextCursor cursor = box.textCursor();
    return !document.isUndoAvailable() && !document.isRedoAvailable() && !document.isModified() &&
           cursor.position() == 0 && !cursor.hasSelection() && box.verticalScrollBar()->value() == 0 &&
           box.horizontalScrollBar()->value() == 0 && box.toPlainText() == text;
}

// Whether another text can go into the box in one edit of its document and leave the box as
// setPlainText leaves it: no focus, the cursor at the start without a selection, the view at
// the top left, no block limit, and no format of its own on the blocks whose formats the edit
// keeps (the first block's character format, the last block's block format).
bool takesTextInOneEdit(const QPlainTextEdit& box, const QString& text)
{
    const QTextDocument& document = *box.document();
    const QTextCursor cursor = box.textCursor();
    return !box.hasFocus() && !text.isEmpty() && cursor.position() == 0 && !cursor.hasSelection() &&
           box.verticalScrollBar()->value() == 0 && box.horizontalScrollBar()->value() == 0 &&
           document.maximumBlockCount() == 0 && document.firstBlock().charFormat().properties().isEmpty() &&
           document.lastBlock().blockFormat().properties().isEmpty() && box.toPlainText() != text;
}

// Puts another text into the box. setPlainText empties the document, inserts the text, then lays
// the text out twice (once to select it all, once more after giving it the box's format) and
// shapes its first line once more for the cursor. Where the box allows it, the text goes in
// after the old one and the old one is removed before it, in one edit without undo: laid out
// once, the cursor left at the start (an empty box's cursor, which the insertion pushes on, is put
// back there), the view at the top, one textChanged, nothing to undo and no change mark.
void putPlainText(QPlainTextEdit& box, const QString& text)
{
    if (!takesTextInOneEdit(box, text)) {
        box.setPlainText(text);
        return;
    }
    QTextDocument& document = *box.document();
    const bool undoKept = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor edit(&document);
    edit.beginEditBlock();
    edit.movePosition(QTextCursor::End);
    const int oldEnd = edit.position();
    edit.insertText(text, box.currentCharFormat());
    edit.setPosition(0);
    edit.setPosition(oldEnd, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
    document.setUndoRedoEnabled(undoKept);
    document.setModified(false);
    if (oldEnd == 0)
        box.setTextCursor(QTextCursor(&document));
    // The box fits its scroll bars to the lines when told the document's size, which an edit
    // within one paragraph does not always tell.
    if (QAbstractTextDocumentLayout* layout = document.documentLayout())
        emit layout->documentSizeChanged(layout->documentSize());
}

} // namespace

void showText(QLineEdit& box, const QString& text)
{
    if (!showsAsSet(box, text))
        box.setText(text);
}

void showEditText(QComboBox& box, const QString& text)
{
    const QLineEdit* line = box.lineEdit();
    if (line == nullptr || box.hasFocus() || !showsAsSet(*line, text))
        box.setEditText(text);
}

void showPlainText(QPlainTextEdit& box, const QString& text)
{
    if (!showsAsSet(box, text))
        putPlainText(box, text);
}

} // namespace controls
