/*
 * Paints a push button whose caption is cut with an ellipsis when it is wider than the space the
 * style leaves for it. Painting and the tool tip both ask elides(), which measures the caption
 * against room(), so they agree on when it is cut.
 */
#include "platform/controls/ElidedButton.h"

#include <QHelpEvent>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace controls {

ElidedButton::ElidedButton(QWidget* parent) : QPushButton(parent) {}

namespace {

// The room a button's style leaves its caption.
int captionRoom(const QPushButton& button, const QStyleOptionButton& option)
{
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int captionWidth(const QPushButton& button)
{
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
}

} // namespace

int ElidedButton::room() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return captionRoom(*this, option);
}

bool ElidedButton::elides() const
{
    return captionWidth(*this) > room();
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
    // Only the option's text is shortened; the button's own text() is untouched, so the next paint
    // measures the whole caption again.
    option.text = fontMetrics().elidedText(text(), Qt::ElideRight, room(), Qt::TextShowMnemonic);
    painter.drawControl(QStyle::CE_PushButton, option);
}

bool ElidedButton::event(QEvent* event)
{
    // A shortened caption without a tool tip of its own shows its whole text as one.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elides()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString whole = text();
        // Drops the access key marks: "&Save" becomes "Save", and "A && B" keeps one ampersand.
        whole.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QToolTip::showText(help->globalPos(), whole, this);
        return true;
    }
    return QPushButton::event(event);
}

int wholeCaptionWidth(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // Takes the present margins and adds the caption: 80 wide with 70 of room and a caption of 95
    // gives 105.
    return button.width() - captionRoom(button, option) + captionWidth(button);
}

} // namespace controls
