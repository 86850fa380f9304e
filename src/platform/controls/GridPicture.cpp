#include "platform/controls/ColumnWidening.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridModel.h"
#include "platform/print/WinColor.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace controls {

// Paints every cell through the grid's own delegate, so the picture shows the texts,
// fonts, colours and alignments as the screen does, without the selection highlight; the
// picture goes onto paper, so its system colours are the paper's, whatever the desktop's
// palette is (printing/WinColor.h).
QImage Grid::Picture() const
{
    // The columns as wide as every row needs, rows not yet measured included.
    if (widening_ != nullptr)
        widening_->widenNow();
    int width = 0;
    int height = 0;
    for (int column = 0; column < Cols(); ++column)
        width += columnWidth(column);
    for (int row = 0; row < Rows(); ++row)
        height += rowHeight(row);
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    const QPalette paper = printing::paperPalette();
    image.fill(paper.color(QPalette::Base));
    QPainter painter(&image);
    model_->setColours(paper);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.palette = paper;
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    const QColor lineColor =
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));

    int y = 0;
    for (int row = 0; row < Rows(); ++row) {
        int x = 0;
        for (int column = 0; column < Cols(); ++column) {
            const QRect cell(x, y, columnWidth(column), rowHeight(row));
            option.rect = cell.adjusted(0, 0, -1, -1);
            const QModelIndex index = model_->index(row, column);
            itemDelegateForIndex(index)->paint(&painter, option, index);
            painter.setPen(lineColor);
            painter.drawLine(cell.topRight(), cell.bottomRight());
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            x += cell.width();
        }
        y += rowHeight(row);
    }
    model_->setColours(std::nullopt);
    return image;
}

} // namespace controls
