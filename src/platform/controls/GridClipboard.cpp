/*
 * Moves blocks of cells between a grid and the system clipboard. Copying sends the grid's Clip as
 * it is; pasting turns every line break into a carriage return, selects a range of the text's size
 * and lets setClip fill it.
 */
#include "platform/controls/GridClipboard.h"

#include "platform/controls/Grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace controls {

void copyGridBlock(const Grid& grid)
{
    QGuiApplication::clipboard()->setText(grid.Clip());
}

bool pasteGridBlock(Grid& grid)
{
    QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return false;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // The block starts at the range's smaller row and column, whichever way it was selected, but
    // never inside the fixed cells.
    const int top = std::max(std::min(grid.Row(), grid.RowSel()), grid.FixedRows());
    const int left = std::max(std::min(grid.Col(), grid.ColSel()), grid.FixedCols());
    if (top >= grid.Rows() || left >= grid.Cols())
        return false;
    const QStringList lines = text.split(QLatin1Char('\r'));
    qsizetype width = 0;
    for (const QString& line : lines)
        width = std::max(width, line.count(QLatin1Char('\t')) + 1);
    // Setting Row or Col shrinks the range to one cell, so the far corner is set after both. With
    // 5 rows, 3 lines pasted at row 3 reach min(4, 3 + 3 - 1) = 4, and setClip drops the third
    // line.
    grid.setRow(top);
    grid.setCol(left);
    grid.setRowSel(std::min(grid.Rows() - 1, top + static_cast<int>(lines.size()) - 1));
    grid.setColSel(std::min(grid.Cols() - 1, left + static_cast<int>(width) - 1));
    grid.setClip(lines.join(QLatin1Char('\r')));
    return true;
}

void enableGridClipboard(Grid& grid)
{
    auto* copy = new QAction(&grid);
    copy->setShortcuts({QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    // The keys act only while the grid itself has the focus, so other controls in the window keep
    // theirs.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, &grid, [&grid] { copyGridBlock(grid); });
    grid.addAction(copy);
    auto* paste = new QAction(&grid);
    paste->setShortcuts({QKeySequence::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    paste->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(paste, &QAction::triggered, &grid, [&grid] { pasteGridBlock(grid); });
    grid.addAction(paste);
}

} // namespace controls
