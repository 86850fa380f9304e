#include "platform/controls/ShownText.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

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

// What setPlainText leaves, whatever the text: the cursor at the start, no selection, an empty
// undo history, no change mark and the view at its top left.
bool isAsSet(const QPlainTextEdit& box)
{
    if (box.hasFocus())
        return false;
    const QTextDocument& document = *box.document();
    const QTextCursor cursor = box.textCursor();
    return !document.isUndoAvailable() && !document.isRedoAvailable() && !document.isModified() &&
           cursor.position() == 0 && !cursor.hasSelection() && box.verticalScrollBar()->value() == 0 &&
           box.horizontalScrollBar()->value() == 0;
}

// Puts `text` in place of the text of a box that is as set and not empty, leaving it as
// setPlainText would. setPlainText empties the document and lays the new text out three
// times (for its own cursor, after the edit and for the view's cursor); here the old text,
// already laid out, is replaced in one edit and the new text is laid out once. The new text
// goes in after the old, so the box's cursor stays at the start, and takes the old text's
// format, the one setPlainText gives it.
void replaceText(QPlainTextEdit& box, const QString& text)
{
    QTextDocument& document = *box.document();
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor edit(&document);
    edit.beginEditBlock();
    edit.movePosition(QTextCursor::End);
    const int oldEnd = edit.position();
    edit.insertText(text);
    edit.setPosition(0);
    edit.setPosition(oldEnd, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
    document.setUndoRedoEnabled(undo); // an empty history, as setPlainText leaves it
    document.setModified(false);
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
    if (!isAsSet(box))
        box.setPlainText(text);
    else if (box.toPlainText() == text)
        return;
    else if (box.document()->isEmpty())
        box.setPlainText(text); // an empty box has no text to replace
    else
        replaceText(box, text);
}

} // namespace controls
