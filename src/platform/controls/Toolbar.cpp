#include "platform/controls/Toolbar.h"

#include "platform/controls/ImageList.h"

#include <QActionGroup>

namespace controls {

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
}

void Toolbar::setImageList(const ImageList* images)
{
    images_ = images;
    shownImages_.clear();
    for (auto it = imageKeys_.cbegin(); it != imageKeys_.cend(); ++it)
        setButtonImage(it.key(), it.value());
}

QAction* Toolbar::AddButton(const QString& key, ButtonStyle style, const QString& imageKey,
                            const QString& toolTip)
{
    if (buttons_.contains(key))
        return nullptr;
    QAction* button = nullptr;
    if (style == ButtonStyle::Separator) {
        button = addSeparator();
    } else {
        button = addAction(QString());
        button->setToolTip(toolTip);
        connect(button, &QAction::triggered, this, [this, key] { emit ButtonClick(key); });
    }
    if (style == ButtonStyle::Check || style == ButtonStyle::ButtonGroup)
        button->setCheckable(true);
    if (style == ButtonStyle::ButtonGroup) {
        if (!openGroup_)
            openGroup_ = new QActionGroup(this);
        openGroup_->addAction(button);
    } else {
        openGroup_ = nullptr;
    }
    button->setObjectName(key);
    buttons_.insert(key, button);
    order_.append(key);
    if (!imageKey.isEmpty()) {
        imageKeys_.insert(key, imageKey);
        setButtonImage(key, imageKey);
    }
    return button;
}

bool Toolbar::ButtonVisible(const QString& key) const
{
    const QAction* button = Button(key);
    return button && button->isVisible();
}

void Toolbar::setButtonVisible(const QString& key, bool visible)
{
    if (QAction* button = Button(key))
        button->setVisible(visible);
}

bool Toolbar::ButtonEnabled(const QString& key) const
{
    const QAction* button = Button(key);
    return button && button->isEnabled();
}

void Toolbar::setButtonEnabled(const QString& key, bool enabled)
{
    if (QAction* button = Button(key))
        button->setEnabled(enabled);
}

bool Toolbar::ButtonValue(const QString& key) const
{
    const QAction* button = Button(key);
    return button && button->isChecked();
}

void Toolbar::setButtonValue(const QString& key, bool pressed)
{
    QAction* button = Button(key);
    if (!button || !button->isCheckable())
        return;
    QActionGroup* group = button->actionGroup();
    if (group && !pressed && button->isChecked()) {
        // An exclusive group keeps one button pressed; releasing it releases the group.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        button->setChecked(false);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        return;
    }
    button->setChecked(pressed);
}

QString Toolbar::ButtonImage(const QString& key) const
{
    return imageKeys_.value(key);
}

bool Toolbar::setButtonImage(const QString& key, const QString& imageKey)
{
    QAction* button = Button(key);
    if (!button)
        return false;
    if (!images_) {
        imageKeys_.insert(key, imageKey);
        return true;
    }
    if (!images_->Contains(imageKey))
        return false;
    imageKeys_.insert(key, imageKey);
    // Giving a button its picture again lays the toolbar out again: the picture it shows
    // already is left as it is.
    if (shownImages_.value(key) == imageKey)
        return true;
    button->setIcon(images_->Icon(imageKey));
    shownImages_.insert(key, imageKey);
    return true;
}

QString Toolbar::ButtonToolTip(const QString& key) const
{
    const QAction* button = Button(key);
    return button ? button->toolTip() : QString();
}

void Toolbar::setButtonToolTip(const QString& key, const QString& toolTip)
{
    if (QAction* button = Button(key))
        button->setToolTip(toolTip);
}

} // namespace controls
