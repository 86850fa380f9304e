#include "platform/controls/Toolbar.h"

#include "platform/controls/ImageList.h"

#include <QActionGroup>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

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
    if (wrapping_) {
        // The action stays off the toolbar's own single row; a button of its own shows it.
        button = new QAction(this);
        if (style == ButtonStyle::Separator) {
            button->setSeparator(true);
            auto* gap = new QWidget(this);
            gap->setFixedWidth(iconSize().width() / 2);
            wrapped_.insert(button, gap);
        } else {
            auto* shown = new QToolButton(this);
            shown->setAutoRaise(true);
            shown->setIconSize(iconSize());
            shown->setFocusPolicy(Qt::NoFocus);
            shown->setDefaultAction(button);
            connect(this, &QToolBar::iconSizeChanged, shown, &QToolButton::setIconSize);
            wrapped_.insert(button, shown);
        }
        wrapped_.value(button)->show();
    } else if (style == ButtonStyle::Separator) {
        button = addSeparator();
    } else {
        button = addAction(QString());
    }
    if (style != ButtonStyle::Separator) {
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
    if (wrapping_)
        wrapButtons();
    return button;
}

bool Toolbar::ButtonVisible(const QString& key) const
{
    const QAction* button = Button(key);
    return button && button->isVisible();
}

void Toolbar::setButtonVisible(const QString& key, bool visible)
{
    QAction* button = Button(key);
    if (!button)
        return;
    button->setVisible(visible);
    if (QWidget* shown = wrapped_.value(button)) {
        shown->setVisible(visible);
        wrapButtons();
    }
}

void Toolbar::resizeEvent(QResizeEvent* event)
{
    QToolBar::resizeEvent(event);
    if (wrapping_)
        wrapButtons();
}

void Toolbar::wrapButtons()
{
    const QMargins margins = contentsMargins();
    const int right = width() - margins.right();
    int x = margins.left();
    int y = margins.top();
    int rowHeight = 0;
    for (const QString& key : order_) {
        QAction* action = buttons_.value(key);
        QWidget* shown = wrapped_.value(action);
        if (!shown || !action->isVisible())
            continue;
        const QSize size = shown->sizeHint().expandedTo(shown->minimumSize());
        if (x > margins.left() && x + size.width() > right) {
            x = margins.left();
            y += rowHeight;
            rowHeight = 0;
        }
        shown->setGeometry(QRect(QPoint(x, y), size));
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    const int needed = y + rowHeight + margins.bottom();
    if (rowHeight > 0 && needed != height()) {
        setMinimumHeight(needed);
        setMaximumHeight(needed);
    }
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
