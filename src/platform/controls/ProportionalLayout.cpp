#include "platform/controls/ProportionalLayout.h"

#include "platform/controls/ElidedLabel.h"
#include "platform/controls/Twips.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>
#include <limits>

namespace controls {

namespace {

std::int16_t toInt16(double value)
{
    const double rounded = std::nearbyint(value); // halves to even
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(rounded);
}

bool isControl(const QWidget* widget, const QWidget* window,
               const std::vector<ProportionalLayout::Entry>& so_far)
{
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widget->isWindow())
        return false;
    if (qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget) ||
        qobject_cast<const QStatusBar*>(widget))
        return false;
    const QWidget* parent = widget->parentWidget();
    if (parent == window)
        return true;
    for (const auto& entry : so_far)
        if (entry.control == parent)
            return true;
    return false;
}

// A caption that shows a longer text shortened keeps the size its window gives it: fitted to
// its text, a long name would run over the captions beside it. One made to fit its text
// goes on fitting it.
bool keepsItsSize(const QWidget* control)
{
    const auto* eliding = qobject_cast<const ElidedLabel*>(control);
    return eliding != nullptr && !eliding->autoSize();
}

} // namespace

QSize ProportionalLayout::outerSizeInTwips(const QWidget* window)
{
    const QSize outer = window->frameGeometry().size();
    return QSize(static_cast<int>(pixelsToTwips(outer.width())),
                 static_cast<int>(pixelsToTwips(outer.height())));
}

void ProportionalLayout::record(QWidget* window)
{
    entries_.clear();
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* widget : children) {
        if (!isControl(widget, window, entries_))
            continue;
        const QRect geometry = widget->geometry();
        Entry entry;
        entry.control = widget;
        const auto units = [this](int pixels) { return toInt16(pixelsToTwips(pixels) / rules_.unitTwips); };
        entry.left = units(geometry.x());
        entry.width = units(geometry.width());
        entry.top = units(geometry.y());
        entry.height = units(geometry.height());
        const double points = widget->font().pointSizeF();
        entry.fontSize = points > 0 ? toInt16(points) : 0;
        entries_.push_back(entry);
    }
}

void ProportionalLayout::scale(double widthRatio, double heightRatio) const
{
    for (const Entry& entry : entries_) {
        QWidget* control = entry.control;
        if (!control)
            continue;
        // A toolbar's height follows its buttons: it refuses a scaled height.
        const bool keepsHeight = qobject_cast<QToolBar*>(control) != nullptr;
        const double unit = rules_.unitTwips;
        control->setGeometry(twipsToPixels(widthRatio * entry.left * unit), twipsToPixels(heightRatio * entry.top * unit),
                             twipsToPixels(widthRatio * entry.width * unit),
                             keepsHeight ? control->height() : twipsToPixels(heightRatio * entry.height * unit));
        if (rules_.scaleFonts && entry.fontSize > 0 && heightRatio * entry.fontSize >= 1) {
            QFont font = control->font();
            font.setPointSizeF(heightRatio * entry.fontSize);
            control->setFont(font);
        }
        if (control->metaObject()->indexOfProperty("autoSize") >= 0 && !keepsItsSize(control))
            control->setProperty("autoSize", true);
    }
}

bool ProportionalLayout::apply(QWidget* window)
{
    if (window->isMinimized())
        return false;
    const auto scaleToWindow = [this, window] {
        const QSize outer = outerSizeInTwips(window);
        scale(static_cast<float>(outer.width()) / static_cast<float>(rules_.referenceWidth),
              static_cast<float>(outer.height()) / static_cast<float>(rules_.referenceHeight));
    };
    scaleToWindow();
    if (window->isMaximized() || window->isFullScreen())
        return true;
    const QSize outer = outerSizeInTwips(window);
    if (outer.width() >= rules_.minimumWidth && outer.height() >= rules_.minimumHeight)
        return true;
    const QSize frame = window->frameGeometry().size() - window->size();
    const auto pixelsAtLeast = [](int twips) {
        return static_cast<int>(std::ceil(twips / double(TwipsPerPixel)));
    };
    const int width = outer.width() < rules_.minimumWidth ? pixelsAtLeast(rules_.minimumWidth) - frame.width()
                                                          : window->width();
    const int height = outer.height() < rules_.minimumHeight
                           ? pixelsAtLeast(rules_.minimumHeight) - frame.height()
                           : window->height();
    window->resize(width, height);
    scaleToWindow();
    return true;
}

} // namespace controls
