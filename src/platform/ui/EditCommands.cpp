/*
 * Runs the Edit menu's commands on whichever Qt text control is meant and tells which of them can
 * act. Commands go through act(), which finds the widget that holds the text with textHolder() and
 * picks the action for its type. The can... functions resolve the same holder, so a menu item and
 * its command agree on the target. A null control means the one with the focus, except in
 * selectedText() and isTextControl().
 */
#include "platform/ui/EditCommands.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui::edit {

namespace {

// The control that really holds the text: combo and spin boxes keep it in a line edit.
QWidget* textHolder(QWidget* control)
{
    if (!control)
        control = QApplication::focusWidget();
    if (!control)
        return nullptr;
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
        qobject_cast<QPlainTextEdit*>(control))
        return control;
    // A combo box that is not editable has no line edit, so this gives null and the box counts as
    // holding no text.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    // The spin box's own lineEdit() is protected, so its line edit is looked up as a child.
    if (qobject_cast<QAbstractSpinBox*>(control))
        return control->findChild<QLineEdit*>();
    return nullptr;
}

// Runs the matching action on whichever kind of text control `control` is.
template <class LineAction, class TextAction> void act(QWidget* control, LineAction onLine, TextAction onText)
{
    // A null holder fails each cast below, so the command does nothing. QTextEdit and
    // QPlainTextEdit have no common text class, which is why `onText` must accept both pointer
    // types.
    QWidget* holder = textHolder(control);
    if (auto* line = qobject_cast<QLineEdit*>(holder))
        onLine(line);
    else if (auto* text = qobject_cast<QTextEdit*>(holder))
        onText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(holder))
        onText(plain);
}

bool isReadOnly(const QWidget* holder)
{
    if (auto* line = qobject_cast<const QLineEdit*>(holder))
        return line->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(holder))
        return text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(holder))
        return plain->isReadOnly();
    // Null or a widget of another type counts as read-only, so nothing is offered that would
    // change it.
    return true;
}

// A password box shows no text and gives none away.
bool hidesItsText(const QWidget* holder)
{
    auto* line = qobject_cast<const QLineEdit*>(holder);
    return line && line->echoMode() != QLineEdit::Normal;
}

} // namespace

void undo(QWidget* control)
{
    act(
        control, [](QLineEdit* line) { line->undo(); }, [](auto* text) { text->undo(); });
}

void cut(QWidget* control)
{
    act(
        control,
        [](QLineEdit* line) {
            // In a read-only box Cut still puts the selection on the clipboard but removes
            // nothing.
            if (line->isReadOnly())
                line->copy();
            else
                line->cut();
        },
        [](auto* text) {
            if (text->isReadOnly())
                text->copy();
            else
                text->cut();
        });
}

void copy(QWidget* control)
{
    act(
        control, [](QLineEdit* line) { line->copy(); }, [](auto* text) { text->copy(); });
}

void paste(QWidget* control)
{
    act(
        control,
        [](QLineEdit* line) {
            if (!line->isReadOnly())
                line->paste();
        },
        [](auto* text) {
            if (!text->isReadOnly())
                text->paste();
        });
}

void deleteSelection(QWidget* control)
{
    act(
        control,
        [](QLineEdit* line) {
            if (!line->isReadOnly())
                line->del();
        },
        [](auto* text) {
            // A text cursor edits the document directly and does not heed the control's read-only
            // setting, so it is checked here.
            if (text->isReadOnly())
                return;
            // textCursor() returns a copy, so the cursor is set back on the control after the
            // deletion. deleteChar() removes the selection if there is one, else the next
            // character.
            QTextCursor cursor = text->textCursor();
            cursor.deleteChar();
            text->setTextCursor(cursor);
        });
}

void selectAll(QWidget* control)
{
    act(
        control, [](QLineEdit* line) { line->selectAll(); }, [](auto* text) { text->selectAll(); });
}

QString selectedText(const QWidget* control)
{
    QString result;
    // Without this return, act() would read the control with the focus instead.
    if (!control)
        return result;
    // The cast only satisfies act(); both actions just read. In multi-line controls Qt separates
    // the selected paragraphs with U+2029, not with a newline.
    act(
        const_cast<QWidget*>(control), [&](QLineEdit* line) { result = line->selectedText(); },
        [&](auto* text) { result = text->textCursor().selectedText(); });
    return result;
}

bool isTextControl(const QWidget* control)
{
    return control && textHolder(const_cast<QWidget*>(control));
}

bool canCopy(const QWidget* control)
{
    const QWidget* holder = textHolder(const_cast<QWidget*>(control));
    return holder && !hidesItsText(holder) && !selectedText(holder).isEmpty();
}

bool canCut(const QWidget* control)
{
    const QWidget* holder = textHolder(const_cast<QWidget*>(control));
    // The null test must come first: canCopy(nullptr) would ask about the focused control, so a
    // label passed in could be reported as cuttable.
    return holder && canCopy(holder) && !isReadOnly(holder);
}

bool canPaste(const QWidget* control)
{
    const QWidget* holder = textHolder(const_cast<QWidget*>(control));
    // The clipboard is asked last, only once the control itself could take a paste.
    return holder && holder->isEnabled() && !isReadOnly(holder) && clipboardHoldsText();
}

bool clipboardHoldsText()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

bool clipboardHoldsPicture()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

} // namespace ui::edit
