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
    m_images = images;
    m_shownImages.clear();
    for (auto it = m_imageKeys.cbegin(); it != m_imageKeys.cend(); ++it)
        setButtonImage(it.key(), it.value());
}

QAction* Toolbar::AddButton(const QString& key, ButtonStyle style, const QString& imageKey,
                            const QString& toolTip)
{
    if (m_buttons.contains(key))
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
        if (!m_openGroup)
            m_openGroup = new QActionGroup(this);
        m_openGroup->addAction(button);
    } else {
        m_openGroup = nullptr;
    }
    button->setObjectName(key);
    m_buttons.insert(key, button);
    m_order.append(key);
    if (!imageKey.isEmpty()) {
        m_imageKeys.insert(key, imageKey);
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
    return m_imageKeys.value(key);
}

bool Toolbar::setButtonImage(const QString& key, const QString& imageKey)
{
    QAction* button = Button(key);
    if (!button)
        return false;
    if (!m_images) {
        m_imageKeys.insert(key, imageKey);
        return true;
    }
    if (!m_images->Contains(imageKey))
        return false;
    m_imageKeys.insert(key, imageKey);
    // Giving a button its picture again lays the toolbar out again: the picture it shows
    // already is left as it is.
    if (m_shownImages.value(key) == imageKey)
        return true;
    button->setIcon(m_images->Icon(imageKey));
    m_shownImages.insert(key, imageKey);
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
