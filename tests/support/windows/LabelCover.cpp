#include "support/windows/LabelCover.h"

#include "support/windows/BoxTexts.h"
#include "support/windows/WindowLooks.h"

#include "support/windows/ProgramControl.h"
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace windowtest {
namespace {

// A plain container (a panel, a frame, a group) paints only its children unless it fills its
// background.
bool paintsOverWhatLiesBelow(const QWidget* control)
{
    const bool container = control->metaObject() == &QWidget::staticMetaObject ||
                           control->metaObject() == &QFrame::staticMetaObject ||
                           qobject_cast<const QGroupBox*>(control) != nullptr;
    return !container || control->autoFillBackground();
}

// What the control shows, in the root's coordinates, cut to the room of each container on its way.
QRect shownInRoot(const QWidget* control, const QWidget& root)
{
    const QWidget* container = control->parentWidget();
    QRect shown = shownRectInContainer(control);
    while (container != nullptr && container != &root) {
        shown = shown.intersected(container->rect()).translated(container->pos());
        container = container->parentWidget();
    }
    return shown;
}

// The widgets from a control up to the root, the control first.
QList<const QWidget*> chainUp(const QWidget* control, const QWidget& root)
{
    QList<const QWidget*> chain;
    for (const QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
        chain << widget;
        if (widget == &root)
            break;
    }
    return chain;
}

// Whether `over` is painted over `under`: where their ways up part, the branch of `over` comes
// later among the children of the container they share. A container's own children paint over it.
bool paintedOver(const QWidget* over, const QWidget* under, const QWidget& root)
{
    const QList<const QWidget*> overChain = chainUp(over, root);
    const QList<const QWidget*> underChain = chainUp(under, root);
    for (qsizetype o = 0; o < overChain.size(); ++o) {
        const qsizetype u = underChain.indexOf(overChain.at(o));
        if (u < 0)
            continue;
        if (o == 0 || u == 0)
            return false; // one holds the other
        const QObjectList& children = overChain.at(o)->children();
        return children.indexOf(overChain.at(o - 1)) > children.indexOf(underChain.at(u - 1));
    }
    return false;
}

} // namespace

QList<const QWidget*> laterPanels(const QWidget& window, const QStringList& neverShown)
{
    QList<const QWidget*> panels;
    for (const QWidget* panel : window.findChildren<QWidget*>()) {
        if (!isControlInItsWindow(panel) || !panel->isHidden() || neverShown.contains(panel->objectName()))
            continue;
        const QWidget* container = panel->parentWidget();
        if (container == nullptr || (container != &window && !container->isVisibleTo(&window)))
            continue;
        const QList<QWidget*> held = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(held.begin(), held.end(), [](const QWidget* child) { return isControlInItsWindow(child); }))
            panels << panel;
    }
    return panels;
}

QStringList coveredCaptions(const QWidget& root)
{
    QStringList faults;
    const QList<const QWidget*> shown = shownControls(root);
    for (const QWidget* control : shown) {
        const auto* caption = qobject_cast<const QLabel*>(control);
        if (caption == nullptr || !showsPlainCaption(caption))
            continue;
        const QRect text = shownInRoot(caption, root);
        if (text.isEmpty())
            continue;
        for (const QWidget* other : shown) {
            if (other == caption || other->parentWidget() == caption->parentWidget() ||
                !paintsOverWhatLiesBelow(other) || !paintedOver(other, caption, root))
                continue;
            const QRect common = text.intersected(shownInRoot(other, root));
            // Borders that touch by a pixel after rounding the twips do not cover anything.
            if (common.width() > 1 && common.height() > 1)
                faults << QStringLiteral("%1 \"%2\" lies under %3")
                              .arg(caption->objectName(), caption->text(), other->objectName());
        }
    }
    return faults;
}

QStringList faultsOfLaterPanels(const QWidget& window, const QStringList& neverShown)
{
    QStringList faults;
    for (const QWidget* panel : laterPanels(window, neverShown)) {
        const QString lead = panel->objectName() + QStringLiteral(": ");
        for (const QStringList& found :
             {cutTexts(*panel), narrowBoxes(*panel), overlappingControls(*panel), coveredCaptions(*panel)})
            for (const QString& fault : found)
                faults << lead + fault;
    }
    return faults;
}

} // namespace windowtest
