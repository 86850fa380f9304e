#include "platform/controls/ElidedButton.h"

#include <QHelpEvent>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace controls {

ElidedButton::ElidedButton(QWidget* parent) : QPushButton(parent) {}

int ElidedButton::room() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
}

bool ElidedButton::elides() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width() > room();
}

void ElidedButton::paintEvent(QPaintEvent* event)
{
    if (!elides()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = fontMetrics().elidedText(text(), Qt::ElideRight, room(), Qt::TextShowMnemonic);
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool ElidedButton::event(QEvent* event)
{
    // A shortened caption without a tool tip of its own shows its whole text as one.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elides()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString whole = text();
        whole.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QToolTip::showText(help->globalPos(), whole, this);
        return true;
    }
    return QPushButton::event(event);
}

} // namespace controls
