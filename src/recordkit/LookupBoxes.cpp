/*
 * Turns combo boxes into typed boxes with type-ahead and ties them to the window's list editor
 * command. An event filter on each box follows the focus: entering a box makes it the current one
 * and enables the menu item, leaving it adds the typed text to its list. The command then edits
 * the list of the box last entered.
 */
#include "recordkit/LookupBoxes.h"

#include "platform/controls/ComboTypeAhead.h"
#include "recordkit/LookupLists.h"
#include "recordkit/RecordBinding.h"
#include "recordkit/RecordWindow.h"
#include "recordkit/frmlist.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>

namespace recordkit {

namespace {

const QString listEditorItem = QStringLiteral("mnulistedüzenle");

} // namespace

// The window is the QObject parent and so deletes this object with itself.
LookupBoxes::LookupBoxes(RecordWindow& window, std::vector<Box> boxes)
    : QObject(&window), window_(window), boxes_(std::move(boxes))
{
    for (const Box& entry : boxes_) {
        // The box keeps the length its field allows through the change to a typed box.
        const int limit = lengthLimit(entry.box);
        entry.box->setEditable(true);
        // Qt itself adds nothing on Enter; typed text joins the list when the box loses the focus.
        entry.box->setInsertPolicy(QComboBox::NoInsert);
        new controls::ComboTypeAhead(entry.box);
        if (limit > 0)
            limitLength(entry.box, limit);
        entry.box->installEventFilter(this);
    }
    if (QAction* item = window_.menuItem(listEditorItem))
        connect(item, &QAction::triggered, this, &LookupBoxes::editList);
}

const LookupBoxes::Box* LookupBoxes::boxOf(const QObject* control) const
{
    for (const Box& entry : boxes_)
        if (entry.box == control)
            return &entry;
    return nullptr;
}

void LookupBoxes::editList()
{
    // `current_` is kept after the focus has left, since choosing the menu item may itself take
    // the focus from the box.
    const Box* entry = boxOf(current_);
    if (!entry)
        return;
    editComboList(window_, *entry->box, entry->refill);
}

bool LookupBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (const Box* entry = boxOf(watched)) {
        QAction* item = window_.menuItem(listEditorItem);
        if (event->type() == QEvent::FocusIn) {
            current_ = entry->box;
            if (item)
                item->setEnabled(true);
        } else if (event->type() == QEvent::FocusOut) {
            addTypedItem(entry->box);
            // Opening a menu takes the focus for a while only: the box keeps the list editor.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (item && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
                item->setEnabled(false);
        }
    }
    // The events are only observed: the base class returns false, so the box still handles its own
    // focus changes.
    return QObject::eventFilter(watched, event);
}

} // namespace recordkit
