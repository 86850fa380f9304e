/*
 * Notes on the window itself which default button it had when noteAtShow() ran, so that
 * holdsBackEnter() can later tell a declared default from one Qt chose.
 */
#include "platform/ui/DefaultButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace ui::defaultbutton {
namespace {

constexpr char declaredTag[] = "declaredDefaultButton";

QPushButton* defaultButtonOf(QWidget& window)
{
    // The search also reaches buttons inside child windows, so each one's own window is compared.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->window() == &window && button->isDefault())
            return button;
    return nullptr;
}

} // namespace

void noteAtShow(QWidget& window)
{
    // With no default button a null pointer is stored, which still makes a valid property: "none
    // declared" stays distinct from "never noted".
    window.setProperty(declaredTag, QVariant::fromValue(QPointer<QObject>(defaultButtonOf(window))));
}

bool holdsBackEnter(QWidget& window, const QKeyEvent& key)
{
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Enter with Shift, Ctrl or
    // Alt is not held back.
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        qobject_cast<QDialog*>(&window) == nullptr)
        return false;
    const QVariant declared = window.property(declaredTag);
    if (!declared.isValid() || !declared.value<QPointer<QObject>>().isNull())
        return false;
    const QPushButton* chosen = defaultButtonOf(window);
    return chosen != nullptr && !chosen->hasFocus();
}

} // namespace ui::defaultbutton
