#include "platform/controls/Label.h"

namespace controls {

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setText(const QString& caption)
{
    if (caption == text())
        return;
    QLabel::setText(caption);
    if (autoSize_)
        adjustSize();
    emit changed();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

} // namespace controls
