/*
 * Passes the calls made on a recordset handle to the implementation object it shares with its
 * copies. Calls go through impl(), which raises errObjectClosed for an empty or closed handle;
 * isOpen() and Close() test the pointer themselves, so they also work on such a handle. The detail
 * part gives the base class's answers for operations a kind of recordset may lack, each of them an
 * error, so a read-only kind can refuse writes without overriding anything.
 */
#include "platform/dao/Recordset.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/RecordsetImpl.h"

namespace dao {

namespace detail {

QString RecordsetImpl::index() const
{
    raise(errNotSupported);
}
void RecordsetImpl::setIndex(const QString&)
{
    raise(errNotSupported);
}
void RecordsetImpl::seek(const QString&, const std::vector<Value>&)
{
    raise(errNotSupported);
}
void RecordsetImpl::addNew()
{
    raise(errReadOnly);
}
void RecordsetImpl::edit()
{
    raise(errReadOnly);
}
// Since addNew() and edit() refuse by default, no edit can be under way here, hence a different
// error from theirs.
void RecordsetImpl::update()
{
    raise(errUpdateWithoutEdit);
}
void RecordsetImpl::cancelUpdate()
{
    raise(errUpdateWithoutEdit);
}
void RecordsetImpl::remove()
{
    raise(errReadOnly);
}
QByteArray RecordsetImpl::lastModified() const
{
    raise(errNoCurrentRecord);
}
void RecordsetImpl::setField(int, const Value&)
{
    raise(errReadOnly);
}

} // namespace detail

Recordset::Recordset() = default;
// A null pointer gives the same closed handle as the default constructor.
Recordset::Recordset(std::shared_ptr<detail::RecordsetImpl> impl) : impl_(std::move(impl)) {}
Recordset::~Recordset() = default;
Recordset::Recordset(const Recordset&) = default;
Recordset& Recordset::operator=(const Recordset&) = default;

// Tested anew for each call, because any copy may have closed the shared object in between.
detail::RecordsetImpl& Recordset::impl() const
{
    if (!impl_ || !impl_->isOpen())
        raise(errObjectClosed);
    return *impl_;
}

bool Recordset::isOpen() const
{
    return impl_ && impl_->isOpen();
}

void Recordset::Close()
{
    // The pointer is kept, so the other copies see the closing through isOpen() as well.
    if (impl_)
        impl_->close();
}

QString Recordset::Index() const
{
    return impl().index();
}
void Recordset::setIndex(const QString& name)
{
    impl().setIndex(name);
}
void Recordset::Seek(const QString& comparison, const Value& key)
{
    impl().seek(comparison, {key});
}
void Recordset::Seek(const QString& comparison, const std::vector<Value>& keys)
{
    impl().seek(comparison, keys);
}
bool Recordset::NoMatch() const
{
    return impl().noMatch();
}
void Recordset::MoveFirst()
{
    impl().moveFirst();
}
void Recordset::MoveLast()
{
    impl().moveLast();
}
void Recordset::MoveNext()
{
    impl().moveNext();
}
void Recordset::MovePrevious()
{
    impl().movePrevious();
}
bool Recordset::AtBOF() const
{
    return impl().atBOF();
}
bool Recordset::AtEOF() const
{
    return impl().atEOF();
}
qint64 Recordset::RecordCount() const
{
    return impl().recordCount();
}
void Recordset::AddNew()
{
    impl().addNew();
}
void Recordset::Edit()
{
    impl().edit();
}
void Recordset::Update()
{
    impl().update();
}
void Recordset::CancelUpdate()
{
    impl().cancelUpdate();
}
void Recordset::Delete()
{
    impl().remove();
}
// The return type is looked up outside the class, so it names the enumeration; inside the class
// the method hides it, and the header has to write dao::EditMode.
EditMode Recordset::EditMode() const
{
    return impl().editMode();
}
QByteArray Recordset::Bookmark() const
{
    return impl().bookmark();
}
void Recordset::setBookmark(const QByteArray& bookmark)
{
    impl().setBookmark(bookmark);
}
QByteArray Recordset::LastModified() const
{
    return impl().lastModified();
}
Value Recordset::Fields(const QString& name) const
{
    auto& recordset = impl();
    return recordset.field(recordset.fieldPosition(name));
}
Value Recordset::Fields(int position) const
{
    return impl().field(position);
}
void Recordset::SetField(const QString& name, const Value& value)
{
    auto& recordset = impl();
    recordset.setField(recordset.fieldPosition(name), value);
}
int Recordset::FieldCount() const
{
    return impl().fieldCount();
}
QString Recordset::FieldName(int position) const
{
    auto& recordset = impl();
    // With three fields, positions 0 to 2 pass and 3 raises errFieldNotFound with the text "3".
    if (position < 0 || position >= recordset.fieldCount())
        raise(errFieldNotFound, QString::number(position));
    return recordset.fieldName(position);
}

} // namespace dao
