#include "platform/controls/Label.h"

#include <algorithm>

namespace controls {

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setText(const QString& caption)
{
    if (caption == text())
        return;
    QLabel::setText(caption);
    if (autoSize_)
        fitCaption();
    emit changed();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitCaption();
}

void Label::fitCaption()
{
    // A word-wrapped label keeps its width and takes the height of its lines.
    if (wordWrap())
        resize(width(), std::max(heightForWidth(width()), 0));
    else
        adjustSize();
}

} // namespace controls
