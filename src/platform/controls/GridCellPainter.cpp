/*
 * Paints a grid cell in layers: the style's panel, then the text drawn here inside textMargin,
 * then the focus frame. For the text, paint calls shownText, which splits it with linesOf and
 * shortens each line by the cell font's metrics. columnWidthFor does the reverse sum, from a
 * text's width to a column in which nothing is shortened.
 */
#include "platform/controls/GridCellPainter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>

namespace controls {

namespace {

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem& cell)
{
    if (!(cell.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The text's lines, each shortened to the room's width where it is wider.
QString shownText(const QStyleOptionViewItem& cell, qreal width)
{
    const QFontMetricsF metrics(cell.font);
    QStringList lines = GridCellPainter::linesOf(cell.text);
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

    painter->save();
    // The clip keeps a text with more lines than fit from running into the neighbouring cells.
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);

    const QRectF room = QRectF(cell.rect).adjusted(textMargin, 0, -textMargin, 0);
    if (!cell.text.isEmpty() && room.width() > 0) {
        const bool selected = cell.state & QStyle::State_Selected;
        painter->setPen(cell.palette.color(colorGroupOf(cell), selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(cell.font);
        painter->drawText(room, int(cell.displayAlignment), shownText(cell, room.width()));
    }

    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the QStyleOption part is assigned: it brings the state and palette over but leaves
        // the focus option's own type as it is.
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            cell.palette.color(colorGroupOf(cell), cell.state & QStyle::State_Selected ? QPalette::Highlight
                                                                                         : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

QStringList GridCellPainter::linesOf(const QString& text)
{
    // CR LF stands first in the pattern so that it matches as one break; otherwise it would leave
    // an empty line between two texts.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    return text.split(lineEnd);
}

int GridCellPainter::columnWidthFor(qreal textWidth)
{
    // Rounding up keeps a fraction of a pixel from shortening the text: a width of 30.2 needs 31 +
    // 4 + 1 = 36 pixels.
    return static_cast<int>(std::ceil(textWidth)) + 2 * textMargin + 1;
}

} // namespace controls
