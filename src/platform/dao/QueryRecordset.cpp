/*
 * Runs a caller's SQL statement to its end in the constructor and keeps the result in memory.
 * Afterwards the cursor methods only move position_ over rows_ without going back to the database,
 * so later changes to the data do not show. position_ goes from -1, before the first row, up to
 * the row count, after the last.
 */
#include "platform/dao/QueryRecordset.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/NameMatch.h"
#include "platform/dao/Storage.h"

#include <sqlite3.h>

namespace dao::detail {

QueryRecordset::QueryRecordset(std::shared_ptr<Connection> connection, const QString& sql,
                               const std::vector<Value>& parameters)
    : connection_(std::move(connection))
{
    Connection::Statement statement(*connection_, sql.toUtf8(), Connection::Statement::FromCaller{});
    // The count must match exactly, and is checked before anything is bound or run.
    if (sqlite3_bind_parameter_count(statement.get()) != int(parameters.size()))
        throw DaoError(errTooFewParameters, QStringLiteral("Too few parameters. Expected %1.")
                                                .arg(sqlite3_bind_parameter_count(statement.get())));
    // SQLite numbers parameters from 1, so parameters[0] is bound at index 1.
    for (size_t i = 0; i < parameters.size(); ++i)
        storage::bind(statement.get(), int(i) + 1, parameters[i]);
    const int columns = sqlite3_column_count(statement.get());
    for (int i = 0; i < columns; ++i) {
        names_ += QString::fromUtf8(sqlite3_column_name(statement.get(), i));
        foldedNames_ += foldName(names_.back());
    }
    while (statement.step()) {
        std::vector<Value> row;
        row.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(storage::readDeclared(statement.get(), i));
        rows_.push_back(std::move(row));
    }
    // Reached only when the statement has been stepped to its end, so one that throws on the way
    // notes no change.
    if (!sqlite3_stmt_readonly(statement.get()))
        connection_->noteChange();
}

void QueryRecordset::moveFirst()
{
    if (rows_.empty())
        raise(errNoCurrentRecord);
    position_ = 0;
}

void QueryRecordset::moveLast()
{
    if (rows_.empty())
        raise(errNoCurrentRecord);
    position_ = qint64(rows_.size()) - 1;
}

void QueryRecordset::moveNext()
{
    if (atEOF())
        raise(errNoCurrentRecord);
    ++position_;
}

void QueryRecordset::movePrevious()
{
    // Stepping back from row 0 is allowed and leaves -1; only a further step raises.
    if (position_ < 0)
        raise(errNoCurrentRecord);
    --position_;
}

QByteArray QueryRecordset::bookmark() const
{
    if (position_ < 0 || atEOF())
        raise(errNoCurrentRecord);
    // The bookmark is the row's index as decimal text, so the third row gives "2". It means
    // something only for this set of rows.
    return QByteArray::number(position_);
}

void QueryRecordset::setBookmark(const QByteArray& bookmark)
{
    bool ok = false;
    const qint64 position = bookmark.toLongLong(&ok);
    // The place after the last row is refused too: with three rows, 0 to 2 are accepted.
    if (!ok || position < 0 || position >= qint64(rows_.size()))
        raise(errBadBookmark);
    position_ = position;
}

int QueryRecordset::fieldPosition(const QString& name) const
{
    // When several columns fold to the same name, the first of them is found.
    const int position = int(foldedNames_.indexOf(foldName(name)));
    if (position < 0)
        raise(errFieldNotFound, name);
    return position;
}

Value QueryRecordset::field(int position) const
{
    if (position < 0 || position >= int(names_.size()))
        raise(errFieldNotFound, QString::number(position));
    if (position_ < 0 || atEOF())
        raise(errNoCurrentRecord);
    return rows_[size_t(position_)][size_t(position)];
}

} // namespace dao::detail
