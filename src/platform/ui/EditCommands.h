#pragma once

#include <QString>

class QWidget;

// The Edit menu's commands, acting on a text control: a line edit, a text or plain-text
// edit, an editable combo box or a spin or date box. Without a control given they act on the
// one with the focus. A control that holds no text is left alone.
namespace ui::edit {

void undo(QWidget* control = nullptr);
void cut(QWidget* control = nullptr);
void copy(QWidget* control = nullptr);
void paste(QWidget* control = nullptr);
// Deletes the selection, or with nothing selected the character after the cursor.
void deleteSelection(QWidget* control = nullptr);
void selectAll(QWidget* control = nullptr);

// The control's selected text; empty for a control without a selection.
QString selectedText(const QWidget* control);
// True for the controls these commands act on.
bool isTextControl(const QWidget* control);

// Whether a command has something to act on, for enabling the Edit menu's items: Copy needs
// selected text that may be copied (not a password), Cut the same in a control that can be
// changed, Paste a control that can be changed and text on the clipboard. Without a control
// given they ask about the one with the focus; any other control can do none of them.
bool canCut(const QWidget* control = nullptr);
bool canCopy(const QWidget* control = nullptr);
bool canPaste(const QWidget* control = nullptr);

// The clipboard holds a non-empty text / a picture.
bool clipboardHoldsText();
bool clipboardHoldsPicture();

} // namespace ui::edit
