#include "platform/dao/TableRecordset.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Storage.h"

#include <cstring>
#include <sqlite3.h>

namespace dao::detail {

namespace {

// Rows read ahead stay in use this long; later moves ask the file again, so rows that
// another workstation changed meanwhile are seen.
constexpr auto aheadLifetime = std::chrono::milliseconds(500);
constexpr int firstBatch = 16, largestBatch = 256;

} // namespace

TableRecordset::TableRecordset(std::shared_ptr<Connection> connection, std::shared_ptr<const TableInfo> table)
    : connection_(std::move(connection)), table_(std::move(table))
{
    // A new recordset stands on its first row in stored order (or is empty: BOF and EOF).
    jumpToEnd(true);
}

QString TableRecordset::index() const
{
    return index_ < 0 ? QString() : table_->def.Indexes[size_t(index_)].Name;
}

void TableRecordset::setIndex(const QString& name)
{
    endEdit();
    int position = -1;
    if (!name.isEmpty()) {
        position = table_->def.indexPosition(name);
        if (position < 0)
            raise(errIndexNotFound, name);
    }
    index_ = position;
    keyFields_.clear();
    filter_.clear();
    if (position >= 0) {
        const Index& index = table_->def.Indexes[size_t(position)];
        for (const QString& field : index.Fields) {
            keyFields_.push_back(table_->def.fieldPosition(field));
            if (index.IgnoreNulls)
                filter_ += (filter_.isEmpty() ? "" : " AND ") +
                           storage::quoted(table_->def.Fields[size_t(keyFields_.back())].Name) +
                           " IS NOT NULL";
        }
    }
    // Choosing an index makes its first row current.
    jumpToEnd(true);
}

std::vector<Value> TableRecordset::keyOf(const Row& row) const
{
    std::vector<Value> key;
    key.reserve(keyFields_.size() + 1);
    for (int field : keyFields_)
        key.push_back(row.values[size_t(field)]);
    key.push_back(Value(row.rowId));
    return key;
}

std::vector<TableRecordset::Row> TableRecordset::fetch(Relation relation, const std::vector<Value>& key,
                                                       int limit)
{
    // The rows in relation to the key, in walking order, are the union of a few ranges, each
    // an index range scan: equal on the leading columns and beyond the key on the next one.
    struct Segment {
        QByteArray where;
        std::vector<Value> parameters;
    };
    std::vector<QByteArray> columns;
    for (int field : keyFields_)
        columns.push_back(storage::quoted(table_->def.Fields[size_t(field)].Name));
    columns.push_back("_rowid_");
    const size_t rowIdColumn = columns.size() - 1;
    const bool forward = relation == Relation::All
                             ? limit > 0
                             : relation == Relation::Equal || relation == Relation::Greater ||
                                   relation == Relation::GreaterEqual;
    if (limit < 0)
        limit = -limit;

    bool keyHasNull = false;
    for (const Value& value : key)
        keyHasNull = keyHasNull || value.isNull();
    const bool unique = index_ >= 0 && table_->def.Indexes[size_t(index_)].isUnique();

    auto equalPrefix = [&](size_t count, Segment& segment) {
        for (size_t i = 0; i < count; ++i) {
            if (!segment.where.isEmpty())
                segment.where += " AND ";
            if (key[i].isNull()) {
                segment.where += columns[i] + " IS NULL";
            } else {
                segment.where += columns[i] + " = ?";
                segment.parameters.push_back(key[i]);
            }
        }
    };
    auto withCondition = [&](size_t level, const QByteArray& condition, bool bindKey) {
        Segment segment;
        equalPrefix(level, segment);
        segment.where += (segment.where.isEmpty() ? "" : " AND ") + columns[level] + condition;
        if (bindKey)
            segment.parameters.push_back(key[level]);
        return segment;
    };

    std::vector<Segment> segments;
    if (relation == Relation::All) {
        segments.push_back({});
    } else {
        if (relation == Relation::Equal || relation == Relation::GreaterEqual ||
            relation == Relation::LessEqual) {
            Segment segment;
            equalPrefix(key.size(), segment);
            segments.push_back(segment);
        }
        if (relation != Relation::Equal) {
            for (size_t level = key.size(); level-- > 0;) {
                // Equal index keys cannot follow one another in a unique index.
                if (level == rowIdColumn && unique && !keyHasNull)
                    continue;
                const bool nullable = level != rowIdColumn;
                if (forward) {
                    if (key[level].isNull())
                        segments.push_back(withCondition(level, " IS NOT NULL", false));
                    else
                        segments.push_back(withCondition(level, " > ?", true));
                } else if (!key[level].isNull()) {
                    segments.push_back(withCondition(level, " < ?", true));
                    if (nullable) // Null sorts first, so it lies before every value
                        segments.push_back(withCondition(level, " IS NULL", false));
                }
            }
        }
    }

    QByteArray order;
    for (const QByteArray& column : columns)
        order += (order.isEmpty() ? "" : ", ") + column + (forward ? "" : " DESC");

    std::vector<Row> rows;
    const int fields = fieldCount();
    for (const Segment& segment : segments) {
        if (int(rows.size()) >= limit)
            break;
        QByteArray where = segment.where;
        if (!filter_.isEmpty())
            where += (where.isEmpty() ? "" : " AND ") + filter_;
        const QByteArray sql = "SELECT " + table_->selectList + " FROM " + table_->quotedName +
                               (where.isEmpty() ? QByteArray() : " WHERE " + where) + " ORDER BY " + order +
                               " LIMIT ?";
        Connection::Statement statement(*connection_, sql);
        int position = 1;
        for (const Value& parameter : segment.parameters)
            storage::bind(statement.get(), position++, parameter);
        sqlite3_bind_int(statement.get(), position, limit - int(rows.size()));
        while (statement.step()) {
            Row row;
            row.rowId = sqlite3_column_int64(statement.get(), 0);
            row.values.reserve(size_t(fields));
            for (int i = 0; i < fields; ++i)
                row.values.push_back(
                    storage::read(statement.get(), i + 1, table_->def.Fields[size_t(i)].Type));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool TableRecordset::readRow(qint64 rowId, Row& row)
{
    Connection::Statement statement(*connection_, "SELECT " + table_->selectList + " FROM " +
                                                      table_->quotedName + " WHERE _rowid_ = ?");
    sqlite3_bind_int64(statement.get(), 1, rowId);
    if (!statement.step())
        return false;
    row.rowId = rowId;
    row.values.clear();
    for (int i = 0; i < fieldCount(); ++i)
        row.values.push_back(storage::read(statement.get(), i + 1, table_->def.Fields[size_t(i)].Type));
    return true;
}

void TableRecordset::place(std::vector<Row> rows, bool forward)
{
    ahead_.clear();
    deleted_ = false;
    if (rows.empty()) {
        hasCurrent_ = false;
        return;
    }
    current_ = std::move(rows.front());
    hasCurrent_ = hasKey_ = true;
    bof_ = eof_ = false;
    for (size_t i = 1; i < rows.size(); ++i)
        ahead_.push_back(std::move(rows[i]));
    aheadForward_ = forward;
    aheadStamp_ = connection_->changeStamp();
    aheadTime_ = std::chrono::steady_clock::now();
}

bool TableRecordset::aheadUsable(bool forward) const
{
    return !ahead_.empty() && aheadForward_ == forward && aheadStamp_ == connection_->changeStamp() &&
           std::chrono::steady_clock::now() - aheadTime_ < aheadLifetime;
}

void TableRecordset::jumpToEnd(bool first)
{
    endEdit();
    noMatch_ = false;
    nextBatch_ = firstBatch;
    place(fetch(Relation::All, {}, first ? firstBatch : -firstBatch), first);
    if (!hasCurrent_) {
        hasKey_ = false;
        bof_ = eof_ = true;
    }
}

void TableRecordset::moveFirst()
{
    jumpToEnd(true);
    if (!hasCurrent_)
        raise(errNoCurrentRecord);
}

void TableRecordset::moveLast()
{
    jumpToEnd(false);
    if (!hasCurrent_)
        raise(errNoCurrentRecord);
}

void TableRecordset::moveBy(bool forward)
{
    endEdit();
    if (forward ? eof_ : bof_)
        raise(errNoCurrentRecord);
    if (!hasKey_) {
        if (forward ? !bof_ : !eof_)
            raise(errNoCurrentRecord); // after a failed seek there is no place to move on from
        jumpToEnd(forward);
        if (!hasCurrent_)
            (forward ? eof_ : bof_) = true;
        return;
    }
    noMatch_ = false;
    if (aheadUsable(forward)) {
        current_ = std::move(ahead_.front());
        ahead_.pop_front();
        hasCurrent_ = true;
        deleted_ = false;
        return;
    }
    const int batch = nextBatch_;
    nextBatch_ = std::min(nextBatch_ * 2, largestBatch);
    std::vector<Row> rows = fetch(forward ? Relation::Greater : Relation::Less, keyOf(current_), batch);
    if (rows.empty()) {
        // Past the end: the next move the other way finds the last (or first) row again.
        ahead_.clear();
        hasCurrent_ = hasKey_ = deleted_ = false;
        (forward ? eof_ : bof_) = true;
        return;
    }
    place(std::move(rows), forward);
}

void TableRecordset::moveNext()
{
    moveBy(true);
}

void TableRecordset::movePrevious()
{
    moveBy(false);
}

void TableRecordset::seek(const QString& comparison, const std::vector<Value>& keys)
{
    if (index_ < 0)
        raise(errNoCurrentIndex);
    endEdit();
    const QString op = comparison.trimmed();
    Relation relation;
    if (op == QLatin1String("="))
        relation = Relation::Equal;
    else if (op == QLatin1String(">"))
        relation = Relation::Greater;
    else if (op == QLatin1String(">="))
        relation = Relation::GreaterEqual;
    else if (op == QLatin1String("<"))
        relation = Relation::Less;
    else if (op == QLatin1String("<="))
        relation = Relation::LessEqual;
    else
        raise(errInvalidArgument);
    if (keys.empty() || keys.size() > keyFields_.size())
        raise(errInvalidArgument);
    std::vector<Value> key;
    for (size_t i = 0; i < keys.size(); ++i) {
        try {
            key.push_back(convertForField(keys[i], table_->def.Fields[size_t(keyFields_[i])].Type));
        } catch (const DaoError&) {
            raise(errCriteriaMismatch);
        }
    }
    // A seek for equality usually loads one row; a seek for a range usually starts a walk.
    const int limit = relation == Relation::Equal ? 1 : firstBatch;
    nextBatch_ = firstBatch;
    const bool forward =
        relation == Relation::Equal || relation == Relation::Greater || relation == Relation::GreaterEqual;
    place(fetch(relation, key, limit), forward);
    noMatch_ = !hasCurrent_;
    if (noMatch_) {
        hasKey_ = false;
        bof_ = false;
        eof_ = true;
    }
}

qint64 TableRecordset::recordCount()
{
    Connection::Statement statement(*connection_,
                                    "SELECT count(*) FROM " + table_->quotedName +
                                        (filter_.isEmpty() ? QByteArray() : " WHERE " + filter_));
    statement.step();
    return sqlite3_column_int64(statement.get(), 0);
}

void TableRecordset::addNew()
{
    mode_ = EditMode::Add;
    buffer_.clear();
    for (const Field& field : table_->def.Fields)
        buffer_.push_back(field.isCounter() ? Value() : storage::defaultValueOf(field));
    dirty_.assign(buffer_.size(), false);
}

void TableRecordset::edit()
{
    if (!hasCurrent_)
        raise(deleted_ ? errRecordDeleted : errNoCurrentRecord);
    // Edit what the file holds now, not what was read earlier.
    Row fresh;
    if (!readRow(current_.rowId, fresh)) {
        hasCurrent_ = false;
        deleted_ = true;
        raise(errRecordDeleted);
    }
    current_ = std::move(fresh);
    buffer_ = current_.values;
    dirty_.assign(buffer_.size(), false);
    mode_ = EditMode::InProgress;
}

void TableRecordset::setField(int position, const Value& value)
{
    if (mode_ == EditMode::None)
        raise(errUpdateWithoutEdit);
    const Field& field = table_->def.Fields[size_t(position)];
    if (field.isCounter())
        raise(errFieldNotUpdatable, field.Name);
    Value converted = convertForField(value, field.Type);
    if (field.Type == DataType::Text && converted.isText() && converted.toString().size() > field.Size)
        raise(errFieldTooSmall, field.Name);
    buffer_[size_t(position)] = std::move(converted);
    dirty_[size_t(position)] = true;
}

void TableRecordset::update()
{
    if (mode_ == EditMode::None)
        raise(errUpdateWithoutEdit);
    const auto& fields = table_->def.Fields;
    std::vector<size_t> written;
    for (size_t i = 0; i < fields.size(); ++i)
        if (mode_ == EditMode::Add ? !fields[i].isCounter() : bool(dirty_[i]))
            written.push_back(i);

    if (mode_ == EditMode::Add) {
        QByteArray names, marks;
        for (size_t i : written) {
            names += (names.isEmpty() ? "" : ", ") + storage::quoted(fields[i].Name);
            marks += marks.isEmpty() ? "?" : ", ?";
        }
        const QByteArray sql =
            written.empty() ? "INSERT INTO " + table_->quotedName + " DEFAULT VALUES"
                            : "INSERT INTO " + table_->quotedName + " (" + names + ") VALUES (" + marks + ")";
        Connection::Statement statement(*connection_, sql);
        int position = 1;
        for (size_t i : written)
            storage::bind(statement.get(), position++, buffer_[i]);
        statement.finish();
        connection_->noteChange();
        lastModified_ = sqlite3_last_insert_rowid(connection_->handle());
        mode_ = EditMode::None;
        return;
    }

    if (!written.empty()) {
        QByteArray assignments;
        for (size_t i : written)
            assignments += (assignments.isEmpty() ? "" : ", ") + storage::quoted(fields[i].Name) + " = ?";
        Connection::Statement statement(*connection_, "UPDATE " + table_->quotedName + " SET " + assignments +
                                                          " WHERE _rowid_ = ?");
        int position = 1;
        for (size_t i : written)
            storage::bind(statement.get(), position++, buffer_[i]);
        sqlite3_bind_int64(statement.get(), position, current_.rowId);
        statement.finish();
        connection_->noteChange();
        if (sqlite3_changes(connection_->handle()) == 0) {
            mode_ = EditMode::None;
            hasCurrent_ = false;
            deleted_ = true;
            raise(errRecordDeleted);
        }
    }
    mode_ = EditMode::None;
    lastModified_ = current_.rowId;
    readRow(current_.rowId, current_);
}

void TableRecordset::cancelUpdate()
{
    if (mode_ == EditMode::None)
        raise(errUpdateWithoutEdit);
    mode_ = EditMode::None;
}

void TableRecordset::remove()
{
    endEdit();
    if (!hasCurrent_)
        raise(deleted_ ? errRecordDeleted : errNoCurrentRecord);
    Connection::Statement statement(*connection_, "DELETE FROM " + table_->quotedName + " WHERE _rowid_ = ?");
    sqlite3_bind_int64(statement.get(), 1, current_.rowId);
    statement.finish();
    connection_->noteChange();
    // The deleted row's key stays the place from which the next move goes on.
    hasCurrent_ = false;
    deleted_ = true;
}

QByteArray TableRecordset::bookmark() const
{
    if (!hasCurrent_)
        raise(deleted_ ? errRecordDeleted : errNoCurrentRecord);
    return QByteArray(reinterpret_cast<const char*>(&current_.rowId), sizeof current_.rowId);
}

void TableRecordset::setBookmark(const QByteArray& bookmark)
{
    endEdit();
    qint64 rowId = 0;
    if (bookmark.size() != sizeof rowId)
        throw DaoError(3159, QStringLiteral("Not a valid bookmark."));
    std::memcpy(&rowId, bookmark.constData(), sizeof rowId);
    Row row;
    if (!readRow(rowId, row))
        throw DaoError(3159, QStringLiteral("Not a valid bookmark."));
    std::vector<Row> rows;
    rows.push_back(std::move(row));
    place(std::move(rows), true);
    noMatch_ = false;
}

QByteArray TableRecordset::lastModified() const
{
    if (lastModified_ < 0)
        raise(errNoCurrentRecord);
    return QByteArray(reinterpret_cast<const char*>(&lastModified_), sizeof lastModified_);
}

Value TableRecordset::field(int position) const
{
    if (mode_ != EditMode::None)
        return buffer_[size_t(position)];
    if (!hasCurrent_)
        raise(deleted_ ? errRecordDeleted : errNoCurrentRecord);
    return current_.values[size_t(position)];
}

} // namespace dao::detail
