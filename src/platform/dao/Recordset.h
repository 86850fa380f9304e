#pragma once

#include "platform/dao/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dao {

namespace detail {
class RecordsetImpl;
}

enum class EditMode { None, InProgress, Add };

// A recordset as DAO offers it. Copies share one recordset, as object references do.
//
// Table recordsets (Database::OpenRecordset on a table name) walk a table in the order of
// their current index, or in stored order when none is chosen, and seek on that index.
// They never load the table: each move or seek is a keyed SQLite query on the index, with
// a few following rows read ahead.
//
// SQL recordsets (Database::OpenRecordset with a statement) hold the statement's rows;
// they are read-only.
//
// End tests are AtBOF() and AtEOF() (BOF and EOF in DAO; EOF is a C macro).
class Recordset {
public:
    Recordset();
    explicit Recordset(std::shared_ptr<detail::RecordsetImpl> impl);
    ~Recordset();
    Recordset(const Recordset&);
    Recordset& operator=(const Recordset&);

    bool isOpen() const;
    void Close();

    // The current index by name ("" for none: stored order). Throws 3015 for an unknown name.
    QString Index() const;
    void setIndex(const QString& name);

    // Seek on the current index with "=", "<", "<=", ">" or ">="; fewer keys than index fields
    // compare the leading fields only. "=", ">=" and ">" find the first row in index order,
    // "<" and "<=" the last. A miss sets NoMatch and leaves no current row (AtEOF is then true).
    void Seek(const QString& comparison, const Value& key);
    void Seek(const QString& comparison, const std::vector<Value>& keys);
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool AtBOF() const;
    bool AtEOF() const;
    qint64 RecordCount() const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    dao::EditMode EditMode() const;

    QByteArray Bookmark() const;
    void setBookmark(const QByteArray& bookmark);
    QByteArray LastModified() const;

    // Fields by name, ignoring letter case (3265 for an unknown name); while adding or
    // editing, the values being written.
    Value Fields(const QString& name) const;
    Value Fields(int position) const;
    void SetField(const QString& name, const Value& value);
    int FieldCount() const;
    QString FieldName(int position) const;

private:
    detail::RecordsetImpl& impl() const;
    std::shared_ptr<detail::RecordsetImpl> impl_;
};

} // namespace dao
