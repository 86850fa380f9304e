#include "platform/controls/ControlPlacement.h"

#include "platform/controls/Twips.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace controls {
namespace {

// A many-line box of plain text hands the Tab key on to the next control, as a one-line box
// does; only a document (rich text, where a tab is part of what is written) keeps it.
void letTabLeavePlainText(QWidget* control)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setTabChangesFocus(true);
    else if (auto* text = qobject_cast<QTextEdit*>(control); text != nullptr && !text->inherits("richtext::RichTextBox"))
        text->setTabChangesFocus(true);
}

} // namespace

void placeControls(QWidget* window, std::initializer_list<ControlPlacement> table)
{
    placeControls(window, std::span<const ControlPlacement>(table.begin(), table.size()));
}

void placeControls(QWidget* window, std::span<const ControlPlacement> table)
{
    QHash<QString, QWidget*> placed;
    for (const ControlPlacement& row : table) {
        QWidget* parent = window;
        if (!row.container.isEmpty()) {
            parent = placed.value(row.container, nullptr);
            if (!parent)
                parent = window->findChild<QWidget*>(row.container);
            Q_ASSERT_X(parent, "placeControls", qPrintable(row.container));
            if (!parent)
                parent = window;
        }
        QWidget* control = row.create(parent);
        control->setObjectName(row.name);
        letTabLeavePlainText(control);
        placeInTwips(control, row.left, row.top, row.width, row.height);
        placed.insert(row.name, control);
    }
}

} // namespace controls
