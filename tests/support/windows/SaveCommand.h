#pragma once

#include "platform/controls/Toolbar.h"

#include <QAction>
#include <QString>
#include <QWidget>
#include <functional>

namespace windowtest {

// Whether the window offers Save now, where it has a Save: its item `mnukaydet` (the
// record-window kit's too), else its toolbar's "Save" button. Empty for a window without one.
inline std::function<bool()> saveCommandOf(QWidget& window)
{
    if (QAction* item = window.findChild<QAction*>(QStringLiteral("mnukaydet")))
        return [item] { return item->isEnabled(); };
    for (controls::Toolbar* toolbar : window.findChildren<controls::Toolbar*>())
        if (toolbar->Button(QStringLiteral("Save")) != nullptr)
            return [toolbar] { return toolbar->ButtonEnabled(QStringLiteral("Save")); };
    return {};
}

} // namespace windowtest
