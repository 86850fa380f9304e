#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace controls {

// The rows of a long list, each a row of texts, held compactly: every cell's text lies in one
// buffer as UTF-8 and a cell is made a QString only when it is read. A list of many thousand
// rows is thus filled without making a string of each cell, and shown by reading only the cells
// on screen. Rows are appended one at a time, their cells after them in order.
class ListRows {
public:
    ListRows() = default;
    // The rows of a list of rows of texts, in order.
    static ListRows fromLists(const QList<QStringList>& rows);

    // Makes room for so many rows, cells and bytes of text, for a caller that knows about how
    // many it will append.
    void reserve(qsizetype rows, qsizetype cells, qsizetype bytes);

    // Starts a row; the cells appended next are its cells, in order.
    void startRow();
    // Appends a cell to the row started last, as UTF-8 or as a text.
    void appendCell(QByteArrayView utf8);
    void appendCell(const QString& text);

    qsizetype size() const { return qsizetype(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    qsizetype cellCount(qsizetype row) const;
    // A row's cell, counted from 0; empty beyond its cells or beyond the rows.
    QString cell(qsizetype row, qsizetype column) const;
    // A cell as stored (UTF-8), empty where `cell` is empty.
    QByteArrayView utf8(qsizetype row, qsizetype column) const;
    // A row's cells as a list of texts.
    QStringList row(qsizetype row) const;
    QList<QStringList> toLists() const;

    // Puts the rows in a new order: row i becomes the row that was at `order[i]`. A row that
    // `order` does not name is dropped.
    void reorder(const std::vector<qsizetype>& order);

private:
    struct Row {
        qsizetype firstCell = 0;
        qsizetype cellCount = 0;
    };

    // Every cell's text, one after the other.
    QByteArray text_;
    // Where each cell ends in text_, in the order appended; a cell begins where the one
    // appended before it ends.
    std::vector<qsizetype> cellEnds_;
    // The rows in list order.
    std::vector<Row> rows_;
};

} // namespace controls
