#pragma once

#include "services/EditionWindow.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Stands in for the main window: keeps what the edition procedures set, starting from the
// window as it is created (every item visible except the speciality bar, every toolbar
// button visible).
class RecordingEditionWindow : public EditionWindow {
public:
    void setCaption(const QString& caption) override { captions.append(caption); }
    void setItemVisible(const QString& name, bool visible) override { items[name] = visible; }
    void setToolbarButtonVisible(const QString& key, bool visible) override { buttons[key] = visible; }
    void setToolbarButtonToolTip(const QString& key, const QString& text) override { toolTips[key] = text; }
    void setToolbarButtonImage(const QString& key, const QString& imageKey) override
    {
        images[key] = imageKey;
    }

    bool itemVisible(const QString& name) const
    {
        return items.value(name, name != QLatin1String("Picbranslar"));
    }
    bool buttonVisible(const QString& key) const { return buttons.value(key, true); }
    QString caption() const { return captions.isEmpty() ? QString() : captions.last(); }

    QStringList captions;
    QHash<QString, bool> items;
    QHash<QString, bool> buttons;
    QHash<QString, QString> toolTips;
    QHash<QString, QString> images;
};
