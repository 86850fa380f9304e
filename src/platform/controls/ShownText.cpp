#include "platform/controls/ShownText.h"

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
        box.setPlainText(text);
}

} // namespace controls
