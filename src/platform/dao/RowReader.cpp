#include "platform/dao/RowReader.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Storage.h"
#include "platform/dao/ValueDay.h"

#include <sqlite3.h>

namespace dao {

namespace {

// The day of a date stored as the program writes one, "yyyy-MM-dd hh:mm:ss" with a time within
// the day: the same day as the stored date's value and its text give, read without making
// either. Invalid for any other text, which is read the long way.
QDate dayOfWrittenDate(const char* text, int length)
{
    if (length != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return QDate();
    const auto digits = [text](int from, int count) {
        int number = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            number = number * 10 + (text[i] - '0');
        }
        return number;
    };
    const int hours = digits(11, 2), minutes = digits(14, 2), seconds = digits(17, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return QDate();
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return QDate();
    return QDate(year, month, day);
}

} // namespace

std::shared_ptr<detail::Connection> RowReader::ownConnectionTo(const Database& database)
{
    const std::shared_ptr<detail::Connection> shared = database.sharedConnection();
    std::shared_ptr<detail::Connection> own =
        shared->isReadOnly() ? detail::Connection::openReadOnly(database.Name())
                             : detail::Connection::open(database.Name(), detail::Connection::Upgrade::Skip);
    own->setInterruption(shared->interruption());
    return own;
}

RowReader::RowReader(const Database& database, const QString& sql, const std::vector<Value>& parameters,
                     Through through, const RowTest* test)
    : connection_(through == Through::OwnConnection ? ownConnectionTo(database)
                                                    : database.sharedConnection()),
      ownConnection_(through == Through::OwnConnection)
{
    int prepared = SQLITE_OK;
    if (ownConnection_) {
        const QByteArray utf8 = sql.toUtf8();
        prepared =
            sqlite3_prepare_v2(connection_->handle(), utf8.constData(), int(utf8.size()), &statement_, nullptr);
    } else {
        // The database's connection keeps the statement between walks of the same SQL.
        sql_ = sql.toUtf8();
        statement_ = connection_->takeReaderStatement(sql_, prepared);
    }
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        connection_->fail(prepared);
    }
    // The test's place, when the statement has one, is bound to the test; the parameters fill
    // the others in order.
    const int testPlace = sqlite3_bind_parameter_index(statement_, ":rowtest");
    const int places = sqlite3_bind_parameter_count(statement_);
    const int expected = places - (testPlace > 0 ? 1 : 0);
    if (expected != int(parameters.size()) || (testPlace > 0) != (test != nullptr)) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        raise(errTooFewParameters, QString::number(expected));
    }
    if (test != nullptr)
        sqlite3_bind_pointer(statement_, testPlace, const_cast<RowTest*>(test), "dao::RowTest", nullptr);
    size_t next = 0;
    for (int place = 1; place <= places; ++place)
        if (place != testPlace)
            storage::bind(statement_, place, parameters[next++]);
    // The field type of each column is looked up once, not for every value.
    for (int column = 0; column < sqlite3_column_count(statement_); ++column) {
        DataType type;
        const char* declaration = sqlite3_column_decltype(statement_, column);
        if (declaration && storage::typeOfDeclaration(declaration, type))
            types_.emplace_back(type);
        else
            types_.emplace_back();
    }
}

RowReader::~RowReader()
{
    if (ownConnection_) {
        sqlite3_finalize(statement_);
        connection_->close();
    } else {
        connection_->giveBackReaderStatement(sql_, statement_);
    }
}

bool RowReader::next()
{
    // A shared connection may have been closed by the database meanwhile (3420).
    if (!ownConnection_)
        connection_->handle();
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    connection_->fail(code);
}

Value RowReader::value(int column) const
{
    checkColumn(column);
    const auto& type = types_[size_t(column)];
    return type ? storage::read(statement_, column, *type) : storage::readDeclared(statement_, column);
}

QByteArrayView RowReader::utf8(int column) const
{
    checkColumn(column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(statement_, column)) : QByteArrayView();
}

qint64 RowReader::integer(int column) const
{
    checkColumn(column);
    return sqlite3_column_int64(statement_, column);
}

QDate RowReader::day(int column) const
{
    checkColumn(column);
    // A date column, or one of text, holding a date as the program writes it.
    const std::optional<DataType>& type = types_[size_t(column)];
    if ((!type || *type == DataType::Date || *type == DataType::Text || *type == DataType::Memo) &&
        sqlite3_column_type(statement_, column) == SQLITE_TEXT) {
        const QDate day =
            dayOfWrittenDate(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                             sqlite3_column_bytes(statement_, column));
        if (day.isValid())
            return day;
    }
    return dayOf(value(column));
}

bool RowReader::isNull(int column) const
{
    checkColumn(column);
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool RowReader::isText(int column) const
{
    checkColumn(column);
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

std::optional<DataType> RowReader::fieldType(int column) const
{
    checkColumn(column);
    return types_[size_t(column)];
}

void RowReader::raiseMissingColumn(int column)
{
    raise(errFieldNotFound, QString::number(column));
}

} // namespace dao
