#include "platform/controls/Label.h"

namespace controls {

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setText(const QString& caption)
{
    if (caption == text())
        return;
    QLabel::setText(caption);
    if (m_autoSize)
        adjustSize();
    emit changed();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        adjustSize();
}

} // namespace controls
