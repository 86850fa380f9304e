/*
 * Declares a recordset that holds its whole result in memory, with a cursor that is a plain index
 * into the rows. The constructor fills the names and rows once; the other methods move the cursor
 * or read through it.
 */
#pragma once

#include "platform/dao/Connection.h"
#include "platform/dao/RecordsetImpl.h"

namespace dao::detail {

// The rows of one SQL statement with bound parameters, read when it is opened.
class QueryRecordset : public RecordsetImpl {
public:
    QueryRecordset(std::shared_ptr<Connection> connection, const QString& sql,
                   const std::vector<Value>& parameters);

    bool isOpen() const override { return open_ && connection_->isOpen(); }
    // Only the flag changes; the rows and the share in the connection are kept until the object is
    // destroyed.
    void close() override { open_ = false; }

    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    // Without rows position_ starts at 0, so the empty check is what makes this true then.
    bool atBOF() const override { return position_ < 0 || rows_.empty(); }
    bool atEOF() const override { return position_ >= qint64(rows_.size()); }
    qint64 recordCount() override { return qint64(rows_.size()); }

    QByteArray bookmark() const override;
    void setBookmark(const QByteArray& bookmark) override;

    int fieldPosition(const QString& name) const override;
    Value field(int position) const override;
    int fieldCount() const override { return int(names_.size()); }
    QString fieldName(int position) const override { return names_[position]; }

private:
    std::shared_ptr<Connection> connection_;
    bool open_ = true;
    QStringList names_;
    // Kept in the order of names_, so an index found here is the column's position.
    QStringList foldedNames_;
    std::vector<std::vector<Value>> rows_;
    qint64 position_ = 0;
};

} // namespace dao::detail
