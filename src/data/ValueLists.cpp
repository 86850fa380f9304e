/*
 * Replaces whole value lists: the rows a list owns are deleted and its entries inserted again
 * inside one transaction. The main database's plain and tagged lists both go through rewrite(),
 * differing in the DELETE that says which rows are owned and in the prefix stored before each
 * entry. The person lists run their own loop on dbPersonal. An empty list of entries leaves the
 * list empty.
 */
#include "data/ValueLists.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"

namespace valuelists {

namespace {

constexpr LookupList lookupLists[] = {
    {u"comdoktor", u"Doktor", u"Doctors", u"Doctor", false},
    {u"comhastane", nullptr, u"Hospitals", u"Hospital", false},
    {u"comgönderendoktor", u"Gönderen Doktor", u"Referance", u"Referance", false},
    {u"comgönderenbölüm", u"Gönderen Bölüm", u"Corvane Center", u"Corvane Center", true},
};

const QString tagMark = QStringLiteral("#");

QString quoted(const char16_t* name)
{
    return QLatin1Char('"') + QString::fromUtf16(name) + QLatin1Char('"');
}

// Deletes the owned rows with `deleteSql` (its ? bound to `mark`), then adds `prefix` + entry
// for every entry, all in one transaction.
void rewrite(const QString& table, const QString& field, const QString& deleteSql,
             const std::vector<dao::Value>& deleteParameters, const QString& prefix, const QStringList& entries)
{
    dao::Transaction rewriting(dbCorvane);
    dbCorvane.Execute(deleteSql, deleteParameters);
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, field);
    for (const QString& entry : entries)
        dbCorvane.Execute(insert, {dao::Value(prefix + entry)});
    rewriting.Commit();
}

} // namespace

std::optional<LookupList> lookupListOf(const QString& source)
{
    const QString name = source.trimmed();
    for (const LookupList& list : lookupLists)
        if (name == QString::fromUtf16(list.source))
            return list;
    return std::nullopt;
}

void rewriteLookupList(const LookupList& list, const QStringList& entries)
{
    const QString table = quoted(list.table);
    const QString field = quoted(list.field);
    QString deleteSql = QStringLiteral("DELETE FROM %1").arg(table);
    std::vector<dao::Value> parameters;
    if (list.leavesTaggedRows) {
        // A NULL field would make the comparison NULL, which WHERE does not count as a match, so
        // those rows are named separately to be deleted too. A row "#abcX" stays, a row "X" goes.
        deleteSql += QStringLiteral(" WHERE %1 IS NULL OR substr(%1, 1, 1) <> ? COLLATE BINARY").arg(field);
        parameters.emplace_back(tagMark);
    }
    rewrite(table, field, deleteSql, parameters, QString(), entries);
}

void rewriteTaggedList(const QString& tag, const QStringList& entries)
{
    const QString table = quoted(u"Corvane Center");
    // With the tag "abc" the head is "#abc": rows whose first 4 characters equal it are deleted,
    // and the entry "X" is stored as "#abcX". An empty tag would make the head "#" and match every
    // tagged list, so the tag must be complete.
    const QString head = tagMark + tag;
    const QString deleteSql =
        QStringLiteral("DELETE FROM %1 WHERE substr(%2, 1, ?) = ? COLLATE BINARY").arg(table, table);
    rewrite(table, table, deleteSql, {dao::Value(static_cast<int>(head.size())), dao::Value(head)}, head,
            entries);
}

void rewritePersonLists(const std::vector<PersonList>& lists)
{
    // Opened outside the loop so that a refusal in a later list also undoes the lists already
    // rewritten.
    dao::Transaction rewriting(dbPersonal);
    for (const PersonList& list : lists) {
        const QString table = QLatin1Char('"') + list.table + QLatin1Char('"');
        dbPersonal.Execute(QStringLiteral("DELETE FROM %1").arg(table));
        const QString insert = QStringLiteral("INSERT INTO %1 (%1) VALUES (?)").arg(table);
        for (const QString& entry : list.entries)
            dbPersonal.Execute(insert, {dao::Value(entry)});
    }
    rewriting.Commit();
}

} // namespace valuelists
