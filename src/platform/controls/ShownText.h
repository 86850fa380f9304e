#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// Filling a form puts a text into every box, and most boxes of a form often stay as they
// were (empty before and after). Setting a text lays it out again and resets the box even
// when the text is the same, so these leave a box alone when setting would change nothing
// the user can see or reach: the same text, no focus, no selection, the cursor where setting
// would put it, nothing to undo or redo and no change mark. Otherwise they set the text; a
// multi-line box without focus, its cursor and view at the start and no formats of its own,
// takes the new text in one edit instead, which leaves the box as setting would with a third
// of the layout work.
namespace controls {

void showText(QLineEdit& box, const QString& text);
// An editable combo box's text; its list and current line are left as they are.
void showEditText(QComboBox& box, const QString& text);
void showPlainText(QPlainTextEdit& box, const QString& text);

} // namespace controls
