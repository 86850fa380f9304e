/*
 * Turns blocks of cells into tab and carriage-return text and back. Joining blanks the separators
 * inside cells, so splitting the result gives the same rows and columns; only a block without rows
 * comes back as one empty cell.
 */
#include "core/GridText.h"

#include <algorithm>

namespace {

const QChar tab(u'\t');
const QChar carriageReturn(u'\r');

} // namespace

QString gridCellText(const QString& text)
{
    // Replaces character by character, so the length is kept: a CR LF inside a cell becomes two
    // blanks.
    QString cell = text;
    for (QChar& character : cell) {
        if (character == tab || character == carriageReturn || character == u'\n')
            character = u' ';
    }
    return cell;
}

QString joinGridText(const GridRows& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells.append(gridCellText(cell));
        lines.append(cells.join(tab));
    }
    return lines.join(carriageReturn);
}

namespace {

QString withCarriageReturns(const QString& text)
{
    QString lines = text;
    // CR LF must go first: were LF replaced before it, "a\r\nb" would become "a\r\rb" and gain an
    // empty row.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(u'\n', carriageReturn);
    return lines;
}

GridRows splitLines(const QString& lines)
{
    GridRows rows;
    const QStringList split = lines.split(carriageReturn);
    rows.reserve(split.size());
    for (const QString& line : split)
        rows.append(line.split(tab));
    return rows;
}

} // namespace

GridRows splitGridText(const QString& text)
{
    return splitLines(withCarriageReturns(text));
}

GridRows splitPastedText(const QString& text)
{
    QString lines = withCarriageReturns(text);
    // Only one break is dropped: "a\tb\r\n" gives one row of two cells, while "a\r\n\r\n" keeps an
    // empty second row.
    if (lines.endsWith(carriageReturn))
        lines.chop(1);
    return splitLines(lines);
}

void pasteGridRows(GridRows& target, const GridRows& source)
{
    const qsizetype rowCount = std::min(target.size(), source.size());
    for (qsizetype row = 0; row < rowCount; ++row) {
        // The width is taken row by row, so rows of unequal length are never overrun.
        QStringList& cells = target[row];
        const qsizetype cellCount = std::min(cells.size(), source[row].size());
        for (qsizetype column = 0; column < cellCount; ++column)
            cells[column] = source[row][column];
    }
}
