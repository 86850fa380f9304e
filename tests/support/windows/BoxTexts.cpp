/*
 * Finds text boxes that scroll away from the start of their text and combo boxes too narrow for
 * their current text. Both checks walk the visible controls of a window, compare the width of the
 * text in the box's font with the room left for it, and return one line for each fault, so an
 * empty list means that none was found.
 */
#include "support/windows/BoxTexts.h"

#include "support/windows/ProgramControl.h"
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace windowtest {
namespace {

// The room a combo box's field gives its text: the field beside the arrow, less the margins the
// style and the line editor keep on either side of the text and a pixel for the cursor.
int fieldRoom(const QComboBox* box)
{
    // An editable combo box draws its text in a line editor, so the editor is measured: contents
    // 100 px wide with no text margins leave 95.
    if (const QLineEdit* editor = box->lineEdit()) {
        const QMargins margins = editor->textMargins();
        return editor->contentsRect().width() - margins.left() - margins.right() - 5;
    }
    // Without an editor the style draws the text, so the style is asked for the field's rectangle
    // with the box's own state and frame.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return field.width() - 4;
}

} // namespace

bool showsItsStart(const QLineEdit& box)
{
    const QMargins margins = box.textMargins();
    const int room = box.contentsRect().width() - margins.left() - margins.right() - 5;
    // A line edit scrolls to keep its cursor in view. A text of 120 px in 95 px of room therefore
    // shows its start only with the cursor at 0.
    return box.fontMetrics().horizontalAdvance(box.displayText()) <= room || box.cursorPosition() == 0;
}

QStringList boxesShowingTheirEnd(QWidget& window, const QString& longText)
{
    QStringList faults;
    // Empty boxes wait for a second pass, because filling one may set off handlers that change
    // boxes not yet checked.
    QList<QLineEdit*> empty;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // The box the keyboard is in shows where the typing stands.
        const QWidget* focused = window.focusWidget();
        // An editable combo box is the focus proxy of its editor, so the window may name the combo
        // box as focused where the editor is meant.
        if (!isControlInItsWindow(box) || !box->isVisibleTo(&window) || box->hasFocus() ||
            (focused != nullptr && (focused == box || focused == box->focusProxy())))
            continue;
        if (box->text().isEmpty())
            empty << box;
        else if (!showsItsStart(*box))
            faults << QStringLiteral("%1 \"%2\" as the window fills it shows its end")
                          .arg(box->objectName(), box->text());
    }
    for (QLineEdit* box : empty) {
        if (box->isReadOnly() || !box->isEnabled() || box->validator() != nullptr ||
            !box->inputMask().isEmpty())
            continue;
        // The long text stays in the box afterwards, so a test should run this check after those
        // that need the window's own contents.
        box->setText(longText);
        if (!showsItsStart(*box))
            faults
                << QStringLiteral("%1 filled with \"%2\" shows its end").arg(box->objectName(), box->text());
    }
    return faults;
}

QStringList narrowBoxes(const QWidget& window)
{
    QStringList faults;
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!isControlInItsWindow(box) || !box->isVisibleTo(&window))
            continue;
        const QString text = box->currentText();
        const int room = fieldRoom(box);
        const int needed = box->fontMetrics().horizontalAdvance(text);
        // A text that does not fit is accepted when the tooltip shows exactly the same text.
        if (!text.isEmpty() && box->toolTip() != text && needed > room)
            faults << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(box->objectName(), text).arg(needed).arg(room);
    }
    return faults;
}

} // namespace windowtest
