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

// The clipboard holds a non-empty text / a picture.
bool clipboardHoldsText();
bool clipboardHoldsPicture();

} // namespace ui::edit
