#include "platform/controls/ControlPlacement.h"

#include "platform/controls/Twips.h"

#include <QHash>
#include <QWidget>

namespace controls {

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
        placeInTwips(control, row.left, row.top, row.width, row.height);
        placed.insert(row.name, control);
    }
}

} // namespace controls
