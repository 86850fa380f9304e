#include "platform/controls/ListRows.h"

#include <QStringEncoder>
#include <algorithm>

namespace controls {

ListRows ListRows::fromLists(const QList<QStringList>& rows)
{
    ListRows list;
    list.rows_.reserve(size_t(rows.size()));
    for (const QStringList& cells : rows) {
        list.startRow();
        for (const QString& text : cells)
            list.appendCell(text);
    }
    return list;
}

void ListRows::reserve(qsizetype rows, qsizetype cells, qsizetype bytes)
{
    rows_.reserve(size_t(rows));
    cellEnds_.reserve(size_t(cells));
    text_.reserve(bytes);
}

void ListRows::startRow()
{
    rows_.push_back({qsizetype(cellEnds_.size()), 0});
}

void ListRows::appendCell(QByteArrayView utf8)
{
    Q_ASSERT(!rows_.empty());
    text_.append(utf8);
    cellEnds_.push_back(text_.size());
    ++rows_.back().cellCount;
}

void ListRows::appendCell(const QString& text)
{
    // Encoded straight into the buffer: no text is made for the cell on the way.
    Q_ASSERT(!rows_.empty());
    QStringEncoder toUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype start = text_.size();
    const qsizetype room = start + toUtf8.requiredSpace(text.size());
    if (room > text_.capacity())
        text_.reserve(std::max(room, 2 * text_.capacity()));
    text_.resize(room);
    const char* end = toUtf8.appendToBuffer(text_.data() + start, text);
    text_.truncate(end - text_.constData());
    cellEnds_.push_back(text_.size());
    ++rows_.back().cellCount;
}

qsizetype ListRows::cellCount(qsizetype row) const
{
    return row >= 0 && row < size() ? rows_[size_t(row)].cellCount : 0;
}

QByteArrayView ListRows::utf8(qsizetype row, qsizetype column) const
{
    if (column < 0 || column >= cellCount(row))
        return {};
    const size_t cell = size_t(rows_[size_t(row)].firstCell + column);
    const qsizetype start = cell == 0 ? 0 : cellEnds_[cell - 1];
    return QByteArrayView(text_).sliced(start, cellEnds_[cell] - start);
}

QString ListRows::cell(qsizetype row, qsizetype column) const
{
    return QString::fromUtf8(utf8(row, column));
}

QStringList ListRows::row(qsizetype row) const
{
    QStringList cells;
    cells.reserve(cellCount(row));
    for (qsizetype column = 0; column < cellCount(row); ++column)
        cells << cell(row, column);
    return cells;
}

QList<QStringList> ListRows::toLists() const
{
    QList<QStringList> lists;
    lists.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lists << row(i);
    return lists;
}

void ListRows::reorder(const std::vector<qsizetype>& order)
{
    std::vector<Row> rows;
    rows.reserve(order.size());
    for (const qsizetype from : order)
        rows.push_back(rows_[size_t(from)]);
    rows_ = std::move(rows);
}

} // namespace controls
