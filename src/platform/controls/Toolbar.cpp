#include "platform/controls/Toolbar.h"

#include "platform/controls/ImageList.h"

#include <QActionEvent>
#include <QActionGroup>
#include <QMainWindow>
#include <QResizeEvent>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

namespace controls {
namespace {

// The room a button takes around its picture, and the gap a separator leaves, in pixels, as
// the Windows toolbar gives them.
constexpr QSize buttonBorder(7, 6);
constexpr int separatorWidth = 8;
// The most room left above the first row when the toolbar is taller than its rows.
constexpr int topMargin = 2;

} // namespace

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    connect(this, &QToolBar::iconSizeChanged, this, &Toolbar::layOutButtons);
}

// Every action the toolbar is given, its keyed buttons and whatever else is put on it, is laid
// out here; QToolBar's own layout, which moves what does not fit behind an overflow button, is
// never given one.
void Toolbar::actionEvent(QActionEvent* event)
{
    QAction* action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded:
        if (auto* placed = qobject_cast<QWidgetAction*>(action)) {
            if (QWidget* widget = placed->requestWidget(this))
                items_.insert(action, widget);
        } else if (!action->isSeparator()) {
            auto* button = new QToolButton(this);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setDefaultAction(action);
            items_.insert(action, button);
        }
        break;
    case QEvent::ActionRemoved:
        if (QWidget* widget = items_.take(action)) {
            if (auto* placed = qobject_cast<QWidgetAction*>(action))
                placed->releaseWidget(widget);
            else
                delete widget;
        }
        break;
    default:
        break;
    }
    layOutButtons();
}

QSize Toolbar::pictureSize() const
{
    // The buttons are as large as the largest picture they show, as the pictures of one image
    // list all have one size; without pictures, the toolbar's own picture size. A picture made
    // for a high-density screen counts at its size on the screen, not its pixels'.
    QSize size;
    if (images_)
        for (auto it = shownImages_.cbegin(); it != shownImages_.cend(); ++it)
            size = size.expandedTo(images_->Picture(it.value()).deviceIndependentSize().toSize());
    return size.isEmpty() ? iconSize() : size;
}

QSize Toolbar::itemSize(const QAction* action, QSize picture) const
{
    if (qobject_cast<const QWidgetAction*>(action))
        if (const QWidget* widget = items_.value(action))
            return widget->size();
    return picture + buttonBorder;
}

QSize Toolbar::flow(int width, bool place) const
{
    const QList<QAction*> shown = [this] {
        QList<QAction*> visible;
        for (QAction* action : actions())
            if (action->isVisible())
                visible << action;
        return visible;
    }();
    // Measured once: every button's size follows from it.
    const QSize picture = pictureSize();
    int rowHeight = picture.height() + buttonBorder.height();
    for (const QAction* action : shown)
        if (!action->isSeparator())
            rowHeight = std::max(rowHeight, itemSize(action, picture).height());
    int x = 0;
    int widest = 0;
    int rows = 0;
    const int top = place ? std::clamp((height() - flow(width, false).height()) / 2, 0, topMargin) : 0;
    for (const QAction* action : shown) {
        if (action->isSeparator()) {
            // A separator keeps its gap inside a row; at a row's start it takes no room.
            if (x > 0)
                x += separatorWidth;
            continue;
        }
        const QSize size = itemSize(action, picture);
        if (rows == 0 || (x > 0 && x + size.width() > width)) {
            x = 0;
            ++rows;
        }
        if (place)
            if (QWidget* widget = items_.value(action))
                widget->setGeometry(x, top + (rows - 1) * rowHeight + (rowHeight - size.height()) / 2, size.width(),
                                    size.height());
        x += size.width();
        widest = std::max(widest, x);
    }
    return {widest, rows * rowHeight};
}

void Toolbar::layOutButtons()
{
    if (laying_)
        return;
    laying_ = true;
    const QSize picture = pictureSize();
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        if (auto* button = qobject_cast<QToolButton*>(it.value()))
            button->setIconSize(picture);
        it.value()->setVisible(it.key()->isVisible());
    }
    // As tall as the window made it, or as its rows need where that is more.
    const int needed = flow(width(), false).height();
    if (qobject_cast<QMainWindow*>(parentWidget())) {
        if (needed > height())
            updateGeometry(); // the main window's toolbar area gives the height
    } else {
        if (height() != grownHeight_)
            givenHeight_ = height(); // the window gave it another height since
        if (const int wanted = std::max(needed, givenHeight_); wanted != height()) {
            grownHeight_ = wanted;
            resize(width(), wanted);
        }
    }
    flow(width(), true);
    laying_ = false;
}

void Toolbar::resizeEvent(QResizeEvent* event)
{
    QToolBar::resizeEvent(event);
    layOutButtons();
}

QSize Toolbar::sizeHint() const
{
    // Everything on one row.
    const QSize row = flow(QWIDGETSIZE_MAX, false);
    return {row.width(), std::max(row.height(), pictureSize().height() + buttonBorder.height())};
}

QSize Toolbar::minimumSizeHint() const
{
    return pictureSize() + buttonBorder;
}

int Toolbar::heightForWidth(int width) const
{
    return std::max(flow(width, false).height(), pictureSize().height() + buttonBorder.height());
}

QToolButton* Toolbar::ButtonWidget(const QString& key) const
{
    return qobject_cast<QToolButton*>(items_.value(Button(key)));
}

void Toolbar::setImageList(const ImageList* images)
{
    images_ = images;
    shownImages_.clear();
    for (auto it = imageKeys_.cbegin(); it != imageKeys_.cend(); ++it)
        setButtonImage(it.key(), it.value());
    layOutButtons();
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
    shownImages_.insert(key, imageKey);
    button->setIcon(images_->Icon(imageKey));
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
