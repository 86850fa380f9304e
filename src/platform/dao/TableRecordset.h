#pragma once

#include "platform/dao/Connection.h"
#include "platform/dao/RecordsetImpl.h"
#include "platform/dao/RowImage.h"

#include <deque>

namespace dao::detail {

// A table recordset: walks and seeks through keyed SQLite queries on the current index
// (index fields, then the row id to order equal keys), reading a few rows ahead.
class TableRecordset : public RecordsetImpl {
public:
    TableRecordset(std::shared_ptr<Connection> connection, std::shared_ptr<const TableInfo> table);

    bool isOpen() const override { return open_ && connection_->isOpen(); }
    void close() override { open_ = false; }

    QString index() const override;
    void setIndex(const QString& name) override;
    void seek(const QString& comparison, const std::vector<Value>& keys) override;
    bool noMatch() const override { return noMatch_; }

    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    bool atBOF() const override { return bof_; }
    bool atEOF() const override { return eof_; }
    qint64 recordCount() override;

    void addNew() override;
    void edit() override;
    void update() override;
    void cancelUpdate() override;
    void remove() override;
    EditMode editMode() const override { return mode_; }

    QByteArray bookmark() const override;
    void setBookmark(const QByteArray& bookmark) override;
    QByteArray lastModified() const override;

    int fieldPosition(const QString& name) const override { return table_->field(name); }
    Value field(int position) const override;
    void setField(int position, const Value& value) override;
    int fieldCount() const override { return int(table_->def.Fields.size()); }
    QString fieldName(int position) const override { return table_->def.Fields[size_t(position)].Name; }

private:
    using Row = RowImage;
    // Which rows a query wants, relative to a key: all, equal, or before/after it.
    enum class Relation { All, Equal, Greater, GreaterEqual, Less, LessEqual };
    // One keyed query of a fetch, and which key values it binds.
    struct Plan {
        QByteArray sql;
        std::vector<int> boundKeys;
        sqlite3_stmt* statement = nullptr;
    };

    std::vector<Row> fetch(Relation relation, const std::vector<Value>& key, int limit, bool forward);
    std::vector<Plan>& plansFor(Relation relation, const std::vector<Value>& key, bool forward);
    std::vector<Value> keyOf(const Row& row) const;
    bool readRow(qint64 rowId, Row& row);
    void place(std::vector<Row> rows, bool forward);
    void moveBy(bool forward);
    void jumpToEnd(bool first);
    void endEdit() { mode_ = EditMode::None; }
    bool aheadUsable(bool forward) const;

    std::shared_ptr<Connection> connection_;
    std::shared_ptr<const TableInfo> table_;
    bool open_ = true;

    int index_ = -1;
    std::vector<int> keyFields_;
    QByteArray filter_; // rows an ignore-nulls index leaves out
    QHash<quint64, std::vector<Plan>> plans_;
    QByteArray readRowSql_, insertSql_;
    std::vector<Value> defaults_; // what AddNew starts a row with
    std::vector<DataType> fieldTypes_;

    Row current_;
    bool hasCurrent_ = false; // current_ is a row that can be read
    bool hasKey_ = false;     // current_ marks a place to move on from (also after a delete)
    bool deleted_ = false;
    bool bof_ = false, eof_ = false, noMatch_ = false;

    std::deque<Row> ahead_;
    bool aheadForward_ = true;
    quint64 aheadStamp_ = 0;
    qint64 aheadTime_ = 0; // when the rows ahead were read, in coarse milliseconds
    int nextBatch_ = 16;

    EditMode mode_ = EditMode::None;
    std::vector<Value> buffer_;
    std::vector<bool> dirty_;
    qint64 lastModified_ = -1;
};

} // namespace dao::detail
