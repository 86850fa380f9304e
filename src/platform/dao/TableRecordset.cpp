/*
 * Walks a table's rows in the order of the chosen index, or of the row id when none is chosen, and
 * writes changes back one row at a time. A move uses rows read ahead while they are fresh;
 * otherwise, like a seek or jump, it has plansFor() write range queries, fetch() run them and
 * place() make the first row current and keep the rest. The place in the walk is the key of
 * current_, which outlives the deletion of that row. Edits collect in a buffer from addNew() or
 * edit() until update().
 */
#include "platform/dao/TableRecordset.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Storage.h"

#include <cstring>
#include <ctime>
#include <sqlite3.h>

namespace dao::detail {

namespace {

// Rows read ahead stay in use this long; later moves ask the file again, so rows that
// another workstation changed meanwhile are seen.
constexpr qint64 aheadLifetimeMs = 500;
// A seek for a range (or a move to either end) reads the rows of about one screenful of a
// list, such as the names listed while a name is typed; later reads double up to the largest.
constexpr int firstBatch = 20, largestBatch = 256;

// A cheap clock (a few milliseconds coarse), read on every move.
qint64 coarseMilliseconds()
{
    // The monotonic clock does not follow changes to the system time, so setting the clock cannot
    // lengthen or shorten the life of rows read ahead.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

TableRecordset::TableRecordset(std::shared_ptr<Connection> connection, std::shared_ptr<const TableInfo> table)
    : connection_(std::move(connection)), table_(std::move(table))
{
    readRowSql_ = "SELECT " + table_->selectList + " FROM " + table_->quotedName + " WHERE _rowid_ = ?";
    QByteArray names, marks;
    for (const Field& field : table_->def.Fields) {
        if (field.isCounter())
            continue;
        // Counters are left out so that SQLite numbers them. update() binds in this same field
        // order, so both must skip the same fields.
        names += (names.isEmpty() ? "" : ", ") + storage::quoted(field.Name);
        marks += marks.isEmpty() ? "?" : ", ?";
    }
    for (const Field& field : table_->def.Fields) {
        // Both lists keep an entry for counters, so a field's position in the table indexes them
        // directly.
        defaults_.push_back(field.isCounter() ? Value() : storage::defaultValueOf(field));
        fieldTypes_.push_back(field.Type);
    }
    insertSql_ = names.isEmpty()
                     ? "INSERT INTO " + table_->quotedName + " DEFAULT VALUES"
                     : "INSERT INTO " + table_->quotedName + " (" + names + ") VALUES (" + marks + ")";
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
    // The members change after the name is found, so an unknown name leaves the former index
    // chosen.
    index_ = position;
    keyFields_.clear();
    filter_.clear();
    // The cached plans hold SQL for the former key columns and filter, and their signature does
    // not name the index, so they would be reused for the wrong order.
    plans_.clear();
    if (position >= 0) {
        const Index& index = table_->def.Indexes[size_t(position)];
        for (const QString& field : index.Fields) {
            keyFields_.push_back(table_->def.fieldPosition(field));
            // createIndexSql gives an index that ignores Nulls this same condition. Repeating it
            // keeps the walk to the rows the index holds and lets SQLite use the partial index.
            if (index.IgnoreNulls)
                filter_ += (filter_.isEmpty() ? "" : " AND ") +
                           storage::quoted(table_->def.Fields[size_t(keyFields_.back())].Name) +
                           " IS NOT NULL";
        }
    }
    // Choosing an index makes its first row current.
    noMatch_ = false;
    jumpToEnd(true);
}

std::vector<Value> TableRecordset::keyOf(const Row& row) const
{
    std::vector<Value> key;
    key.reserve(keyFields_.size() + 1);
    for (int field : keyFields_)
        key.push_back(row.value(field, table_->def.Fields[size_t(field)].Type));
    // The row id tells apart rows with equal index values, so a walk neither repeats nor skips
    // them. Without an index it is the whole key.
    key.push_back(Value(row.rowId));
    return key;
}

std::vector<TableRecordset::Plan>& TableRecordset::plansFor(Relation relation, const std::vector<Value>& key,
                                                            bool forward)
{
    quint64 nullMask = 0;
    for (size_t i = 0; i < key.size(); ++i)
        nullMask |= key[i].isNull() ? quint64(1) << i : 0;
    // Packs what shapes the SQL: the relation in the lowest bits, the direction in bit 3, the key
    // length from bit 4 and the Null positions from bit 12. A forward walk with two key values,
    // the first Null, adds 8 + 32 + 4096 to the relation. Nulls count because they are written as
    // IS NULL and take no parameter.
    const quint64 signature =
        quint64(relation) | quint64(forward) << 3 | quint64(key.size()) << 4 | nullMask << 12;
    auto found = plans_.find(signature);
    if (found != plans_.end())
        return found.value();

    // The rows in relation to the key, in walking order, are the union of a few ranges, each
    // an index range scan: equal on the leading columns and beyond the key on the next one.
    std::vector<QByteArray> columns;
    for (int field : keyFields_)
        columns.push_back(storage::quoted(table_->def.Fields[size_t(field)].Name));
    columns.push_back("_rowid_");
    const size_t rowIdColumn = columns.size() - 1;
    const bool unique = index_ >= 0 && table_->def.Indexes[size_t(index_)].isUnique();

    // Writes equality on the first `count` columns; "= ?" with a bound Null would match no row,
    // hence IS NULL. boundKeys records which key value each "?" stands for, in the order fetch()
    // binds them.
    auto equalPrefix = [&](size_t count, Plan& plan) {
        QByteArray where;
        for (size_t i = 0; i < count; ++i) {
            where += (where.isEmpty() ? "" : " AND ") + columns[i];
            if (key[i].isNull()) {
                where += " IS NULL";
            } else {
                where += " = ?";
                plan.boundKeys.push_back(int(i));
            }
        }
        return where;
    };
    std::vector<std::pair<QByteArray, Plan>> parts; // (where, plan)
    // Adds one range: equality on the first `prefix` columns, then a condition on column `level`,
    // or none when level is -1.
    auto add = [&](size_t prefix, int level, const char* condition, bool bindLevel) {
        Plan plan;
        QByteArray where = equalPrefix(prefix, plan);
        if (level >= 0) {
            where += (where.isEmpty() ? "" : " AND ") + columns[size_t(level)] + condition;
            if (bindLevel)
                plan.boundKeys.push_back(level);
        }
        parts.emplace_back(where, plan);
    };

    const bool inclusive = relation == Relation::GreaterEqual || relation == Relation::LessEqual;
    size_t strictFrom = key.size(); // levels below this take a strict condition
    if (relation == Relation::All) {
        add(0, -1, "", false);
        strictFrom = 0;
    } else if (relation == Relation::Equal) {
        add(key.size(), -1, "", false);
        strictFrom = 0;
    } else if (inclusive) {
        // The last key value's level takes >= or <= itself; Null sorts before every value.
        const size_t level = key.size() - 1;
        const bool isNull = key[level].isNull();
        // As Null sorts first, ">=" Null takes every row under the equal prefix and "<=" Null just
        // the Null rows. Walking back from a value, the Null rows come last.
        if (forward) {
            if (isNull)
                add(level, -1, "", false);
            else
                add(level, int(level), " >= ?", true);
        } else {
            if (!isNull)
                add(level, int(level), " <= ?", true);
            add(level, int(level), " IS NULL", false);
        }
        strictFrom = level;
    }
    // Going from the last column to the first puts the ranges nearest the key first, and fetch()
    // relies on that order. For key (3, 5, row 9) on columns A and B, a forward Greater gives A =
    // 3 AND B = 5 AND _rowid_ > 9, then A = 3 AND B > 5, then A > 3. A Null in the key keeps the
    // row id range even for a unique index, because SQLite lets Nulls repeat there.
    for (size_t level = strictFrom; level-- > 0;) {
        // Equal index keys cannot follow one another in a unique index.
        if (level == rowIdColumn && unique && !nullMask)
            continue;
        if (forward) {
            if (key[level].isNull())
                add(level, int(level), " IS NOT NULL", false);
            else
                add(level, int(level), " > ?", true);
        } else if (!key[level].isNull()) {
            // A Null at this level gets no range when walking back, since nothing sorts before it.
            // A seek for less than Null thus has no plan and finds no row.
            add(level, int(level), " < ?", true);
            if (level != rowIdColumn) // Null sorts first, so it lies before every value
                add(level, int(level), " IS NULL", false);
        }
    }

    // Sorting on all the columns, row id last, gives one total order, and DESC on each of them
    // reverses it exactly.
    QByteArray order;
    for (const QByteArray& column : columns)
        order += (order.isEmpty() ? "" : ", ") + column + (forward ? "" : " DESC");
    std::vector<Plan> plans;
    for (auto& [where, plan] : parts) {
        QByteArray condition = where;
        if (!filter_.isEmpty())
            condition += (condition.isEmpty() ? "" : " AND ") + filter_;
        plan.sql = "SELECT " + table_->selectList + " FROM " + table_->quotedName +
                   (condition.isEmpty() ? QByteArray() : " WHERE " + condition) + " ORDER BY " + order +
                   " LIMIT ?";
        plans.push_back(std::move(plan));
    }
    return plans_.insert(signature, std::move(plans)).value();
}

std::vector<TableRecordset::Row> TableRecordset::fetch(Relation relation, const std::vector<Value>& key,
                                                       int limit, bool forward)
{
    std::vector<Row> rows;
    rows.reserve(size_t(limit));
    // The ranges do not overlap and come in walking order, so their rows are simply appended. With
    // a limit of 20, a first range of 7 rows leaves LIMIT 13 for the next.
    for (Plan& plan : plansFor(relation, key, forward)) {
        if (int(rows.size()) >= limit)
            break;
        // Prepared on first use and kept in the cached plan for later fetches of the same shape.
        if (!plan.statement)
            plan.statement = connection_->prepare(plan.sql);
        Connection::Statement statement(*connection_, plan.statement);
        int position = 1;
        for (int k : plan.boundKeys)
            storage::bind(statement.get(), position++, key[size_t(k)]);
        storage::bind(statement.get(), position, Value(limit - int(rows.size())));
        while (statement.step()) {
            rows.emplace_back();
            rows.back().read(statement.get(), fieldTypes_);
        }
    }
    return rows;
}

bool TableRecordset::readRow(qint64 rowId, Row& row)
{
    Connection::Statement statement(*connection_, readRowSql_);
    storage::bind(statement.get(), 1, Value(rowId));
    if (!statement.step())
        return false;
    row.read(statement.get(), fieldTypes_);
    return true;
}

void TableRecordset::place(std::vector<Row> rows, bool forward)
{
    ahead_.clear();
    deleted_ = false;
    // With no rows, hasKey_, bof_ and eof_ are left to the caller, since an empty table and a
    // failed seek set them differently.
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
    aheadTime_ = coarseMilliseconds();
}

bool TableRecordset::aheadUsable(bool forward) const
{
    // Rows read ahead serve a move in the direction they were read, while the change stamp is the
    // same and they are younger than 500 ms. Otherwise moveBy() asks the file again.
    return !ahead_.empty() && aheadForward_ == forward && aheadStamp_ == connection_->changeStamp() &&
           coarseMilliseconds() - aheadTime_ < aheadLifetimeMs;
}

void TableRecordset::jumpToEnd(bool first)
{
    endEdit();
    nextBatch_ = firstBatch;
    // The last row is the first of a backward walk, so after a jump to the end ahead_ holds the
    // rows before it, ready for movePrevious().
    place(fetch(Relation::All, {}, firstBatch, first), first);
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
    // One step past the end is allowed and sets EOF or BOF; a further step the same way is the
    // error.
    if (forward ? eof_ : bof_)
        raise(errNoCurrentRecord);
    if (!hasKey_) {
        if (forward ? !bof_ : !eof_)
            raise(errNoCurrentRecord); // after a failed seek there is no place to move on from
        // From BOF a step forward lands on the first row, from EOF a step back on the last.
        jumpToEnd(forward);
        if (!hasCurrent_)
            (forward ? eof_ : bof_) = true;
        return;
    }
    if (aheadUsable(forward)) {
        current_ = std::move(ahead_.front());
        ahead_.pop_front();
        hasCurrent_ = true;
        deleted_ = false;
        return;
    }
    const int batch = nextBatch_;
    // After the first read the batches run 20, 40, 80, 160 and then stay at 256, so a short walk
    // reads little and a long one needs few queries.
    nextBatch_ = std::min(nextBatch_ * 2, largestBatch);
    // current_ still holds its key after remove(), so the walk goes on from the deleted row's
    // place.
    std::vector<Row> rows =
        fetch(forward ? Relation::Greater : Relation::Less, keyOf(current_), batch, forward);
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
    // Fewer keys than the index has fields are accepted; the leading fields alone are then
    // compared.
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
    // "<" and "<=" walk backward and so stop on the nearest row below: with keys 10, 20 and 30,
    // "<" 30 finds 20, and so does "<=" 25.
    const bool forward =
        relation == Relation::Equal || relation == Relation::Greater || relation == Relation::GreaterEqual;
    place(fetch(relation, key, limit, forward), forward);
    noMatch_ = !hasCurrent_;
    if (noMatch_) {
        // With no key and EOF set, moveNext() raises after a failed seek, while movePrevious()
        // starts from the last row.
        hasKey_ = false;
        bof_ = false;
        eof_ = true;
    }
}

qint64 TableRecordset::recordCount()
{
    // The rows of the table, whatever the current index.
    Connection::Statement statement(*connection_, "SELECT count(*) FROM " + table_->quotedName);
    statement.step();
    return sqlite3_column_int64(statement.get(), 0);
}

void TableRecordset::addNew()
{
    // The current row stays as it is. The buffer starts from the defaults, which update() writes
    // for fields that were not set.
    mode_ = EditMode::Add;
    buffer_ = defaults_;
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
    buffer_.clear();
    for (int i = 0; i < fieldCount(); ++i)
        buffer_.push_back(current_.value(i, table_->def.Fields[size_t(i)].Type));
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
    // Conversion comes before the size check because a number put into a Text field has a length
    // only as text. A refused value leaves the buffer as it was.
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
    // A new row writes all fields but counters, matching insertSql_. An edited row writes just the
    // fields that were set, so changes made elsewhere to its other fields survive.
    for (size_t i = 0; i < fields.size(); ++i)
        if (mode_ == EditMode::Add ? !fields[i].isCounter() : bool(dirty_[i]))
            written.push_back(i);

    if (mode_ == EditMode::Add) {
        const QByteArray& sql = insertSql_;
        Connection::Statement statement(*connection_, sql);
        int position = 1;
        for (size_t i : written)
            storage::bind(statement.get(), position++, buffer_[i]);
        statement.finish();
        connection_->noteChange();
        // SQLite keeps this id per connection, so it is read before another insert can replace it.
        // The new row does not become current; setBookmark() with lastModified() leads to it.
        lastModified_ = sqlite3_last_insert_rowid(connection_->handle());
        // Cleared after the statement has finished, so an exception on the way leaves the buffer
        // open for correction and another update().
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
        storage::bind(statement.get(), position, Value(current_.rowId));
        statement.finish();
        connection_->noteChange();
        // No row changed means that the row was deleted after edit() read it.
        if (sqlite3_changes(connection_->handle()) == 0) {
            mode_ = EditMode::None;
            hasCurrent_ = false;
            deleted_ = true;
            raise(errRecordDeleted);
        }
    }
    mode_ = EditMode::None;
    lastModified_ = current_.rowId;
    // Reads the row back, so that current_ holds what SQLite stored and the next move starts from
    // the new key.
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
    storage::bind(statement.get(), 1, Value(current_.rowId));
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
    // The bookmark is the raw bytes of the row id in the machine's byte order, so it does not
    // depend on the current index.
    return QByteArray(reinterpret_cast<const char*>(&current_.rowId), sizeof current_.rowId);
}

void TableRecordset::setBookmark(const QByteArray& bookmark)
{
    endEdit();
    qint64 rowId = 0;
    if (bookmark.size() != sizeof rowId)
        raise(errBadBookmark);
    std::memcpy(&rowId, bookmark.constData(), sizeof rowId);
    Row row;
    if (!readRow(rowId, row))
        raise(errBadBookmark);
    std::vector<Row> rows;
    rows.push_back(std::move(row));
    // The row is placed alone, with none read ahead, so the next move either way queries from its
    // key under the current index.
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
    if (position < 0 || position >= int(fieldTypes_.size()))
        raise(errFieldNotFound, QString::number(position));
    // While an edit is open the buffer answers, so a new row's values can be read without a
    // current row.
    if (mode_ != EditMode::None)
        return buffer_[size_t(position)];
    if (!hasCurrent_)
        raise(deleted_ ? errRecordDeleted : errNoCurrentRecord);
    return current_.value(position, fieldTypes_[size_t(position)]);
}

} // namespace dao::detail
