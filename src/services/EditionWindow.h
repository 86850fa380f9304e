#pragma once

#include <QString>

// What the edition and speciality procedures change on the main window: its caption, the
// visibility of menu items, separators, submenus and picture areas by their control names,
// and the toolbar buttons by their keys (also the pictures of the examination and smoking-
// clinic buttons). The main window implements it; a test records it.
class EditionWindow {
public:
    virtual ~EditionWindow() = default;

    virtual void setCaption(const QString& caption) = 0;
    virtual void setItemVisible(const QString& name, bool visible) = 0;
    virtual void setToolbarButtonVisible(const QString& key, bool visible) = 0;
    virtual void setToolbarButtonToolTip(const QString& key, const QString& text) = 0;
    virtual void setToolbarButtonImage(const QString& key, const QString& imageKey) = 0;
};
