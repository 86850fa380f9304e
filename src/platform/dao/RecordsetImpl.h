/*
 * Defines what the recordset handle needs from the object behind it. Moving, reading and bookmarks
 * are pure virtual, while seeking and writing have defaults that raise, so a kind overrides only
 * what it supports.
 */
#pragma once

#include "platform/dao/Recordset.h"

namespace dao::detail {

// What each kind of recordset does; the operations a kind lacks fail with 3251.
class RecordsetImpl {
public:
    virtual ~RecordsetImpl() = default;

    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    virtual QString index() const;
    virtual void setIndex(const QString& name);
    virtual void seek(const QString& comparison, const std::vector<Value>& keys);
    // False fits a kind whose seek() always raises: no search can have missed.
    virtual bool noMatch() const { return false; }

    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    virtual bool atBOF() const = 0;
    virtual bool atEOF() const = 0;
    // Not const, so an override may change its own state to find the count.
    virtual qint64 recordCount() = 0;

    virtual void addNew();
    virtual void edit();
    virtual void update();
    virtual void cancelUpdate();
    virtual void remove();
    virtual EditMode editMode() const { return EditMode::None; }

    virtual QByteArray bookmark() const = 0;
    virtual void setBookmark(const QByteArray& bookmark) = 0;
    virtual QByteArray lastModified() const;

    // The handle passes the result straight to field() or setField().
    virtual int fieldPosition(const QString& name) const = 0;
    virtual Value field(int position) const = 0; // 3265 for a position out of range
    virtual void setField(int position, const Value& value);
    virtual int fieldCount() const = 0;
    virtual QString fieldName(int position) const = 0;
};

} // namespace dao::detail
