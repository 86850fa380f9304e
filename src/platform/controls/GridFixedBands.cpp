#include "platform/controls/GridFixedBands.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace controls {

GridFixedBands::GridFixedBands(QTableView* grid)
    : QObject(grid), m_grid(grid), m_top(makeBand()), m_left(makeBand()), m_corner(makeBand())
{
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &GridFixedBands::update);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridFixedBands::update);
    connect(grid->verticalScrollBar(), &QScrollBar::rangeChanged, this, &GridFixedBands::update);
    connect(grid->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &GridFixedBands::update);
    grid->viewport()->installEventFilter(this);
}

GridFixedBands::~GridFixedBands()
{
    m_grid->viewport()->removeEventFilter(this);
}

QTableView* GridFixedBands::makeBand()
{
    auto* band = new QTableView(m_grid);
    band->setModel(m_grid->model());
    band->horizontalHeader()->hide();
    band->verticalHeader()->hide();
    band->verticalHeader()->setDefaultSectionSize(m_grid->verticalHeader()->defaultSectionSize());
    band->setFrameShape(QFrame::NoFrame);
    band->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    band->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    band->setHorizontalScrollMode(m_grid->horizontalScrollMode());
    band->setVerticalScrollMode(m_grid->verticalScrollMode());
    band->setSelectionMode(QAbstractItemView::NoSelection);
    band->setEditTriggers(QAbstractItemView::NoEditTriggers);
    band->setFocusPolicy(Qt::NoFocus);
    band->setWordWrap(m_grid->wordWrap());
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    band->hide();
    return band;
}

void GridFixedBands::setFixed(int rows, int columns)
{
    m_fixedRows = rows;
    m_fixedColumns = columns;
    update();
}

void GridFixedBands::setColumnWidth(int column, int pixels)
{
    for (QTableView* band : {m_top, m_left, m_corner})
        band->setColumnWidth(column, pixels);
    update();
}

void GridFixedBands::update()
{
    const QRect area = m_grid->viewport()->geometry();
    const int rows = std::min(m_fixedRows, m_grid->model()->rowCount());
    const int columns = std::min(m_fixedColumns, m_grid->model()->columnCount());
    int height = 0;
    for (int row = 0; row < rows; ++row)
        height += m_grid->rowHeight(row);
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += m_grid->columnWidth(column);
    const int down = m_grid->verticalScrollBar()->value();
    const int right = m_grid->horizontalScrollBar()->value();
    const bool showTop = rows > 0 && down > 0;
    const bool showLeft = columns > 0 && right > 0;

    m_top->setGeometry(area.x(), area.y(), area.width(), std::min(height, area.height()));
    m_top->horizontalScrollBar()->setRange(0, m_grid->horizontalScrollBar()->maximum());
    m_top->horizontalScrollBar()->setValue(right);
    m_top->setVisible(showTop);

    m_left->setGeometry(area.x(), area.y(), std::min(width, area.width()), area.height());
    m_left->verticalScrollBar()->setRange(0, m_grid->verticalScrollBar()->maximum());
    m_left->verticalScrollBar()->setValue(down);
    m_left->setVisible(showLeft);

    m_corner->setGeometry(area.x(), area.y(), std::min(width, area.width()), std::min(height, area.height()));
    m_corner->setVisible(showTop && showLeft);
    for (QTableView* band : {m_top, m_left, m_corner})
        if (band->isVisible())
            band->raise();
    m_corner->raise();
}

bool GridFixedBands::cellAt(QPoint viewportPosition, int* row, int* column) const
{
    const QPoint inGrid = m_grid->viewport()->mapTo(m_grid, viewportPosition);
    for (const QTableView* band : {m_corner, m_top, m_left}) {
        if (!band->isVisible() || !band->geometry().contains(inGrid))
            continue;
        const QPoint inBand = band->viewport()->mapFrom(m_grid, inGrid);
        *row = band->rowAt(inBand.y());
        *column = band->columnAt(inBand.x());
        return true;
    }
    return false;
}

bool GridFixedBands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        update();
    return false;
}

} // namespace controls
