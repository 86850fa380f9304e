#include "platform/controls/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace controls {

namespace {

// A line of a wrapped caption: where it starts in the text, how many characters it holds and
// how wide they are.
struct WrappedLine {
    int start;
    int length;
    qreal width;
};

// The caption broken at its blanks into lines of `width` (a word wider than that takes a line of
// its own and stays wider).
QList<WrappedLine> wrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<WrappedLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : Label(parent)
{
    setTextFormat(Qt::PlainText);
}

QRect ElidedLabel::textRoom() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int ElidedLabel::shownLineCount() const
{
    return std::max(1, (textRoom().height() - fontMetrics().height()) / fontMetrics().lineSpacing() + 1);
}

bool ElidedLabel::elides() const
{
    const QRect room = textRoom();
    if (!wordWrap())
        return fontMetrics().horizontalAdvance(text()) > room.width();
    const QList<WrappedLine> lines = wrappedLines(text(), font(), room.width());
    const auto wider = [&room](const WrappedLine& line) { return line.width > room.width(); };
    return lines.size() > shownLineCount() || std::any_of(lines.begin(), lines.end(), wider);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!elides()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    const int alignment = int(QStyle::visualAlignment(layoutDirection(), this->alignment()));
    if (!wordWrap()) {
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room, alignment, palette(), isEnabled(), shown, foregroundRole());
        return;
    }
    // A wrapped caption shows the lines its height holds, from the top, each shortened to the
    // width; the last of them ends with what the lines below would have held, shortened.
    const QList<WrappedLine> lines = wrappedLines(text(), font(), room.width());
    const int shownLines = std::min<int>(shownLineCount(), lines.size());
    const int horizontal = alignment & int(Qt::AlignHorizontal_Mask);
    for (int i = 0; i < shownLines; ++i) {
        const WrappedLine& line = lines.at(i);
        const QString words = i + 1 < shownLines ? text().mid(line.start, line.length) : text().mid(line.start);
        const QString shown = fontMetrics().elidedText(words.trimmed(), Qt::ElideRight, room.width());
        const QRect place(room.left(), room.top() + i * fontMetrics().lineSpacing(), room.width(),
                          fontMetrics().height());
        style()->drawItemText(&painter, place, horizontal | int(Qt::AlignTop), palette(), isEnabled(), shown,
                              foregroundRole());
    }
}

bool ElidedLabel::event(QEvent* event)
{
    // A shortened caption without a tool tip of its own shows its whole text as one.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && elides()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), text(), this);
        return true;
    }
    return Label::event(event);
}

} // namespace controls
