#pragma once

#include "core/DatabaseHandles.h"
#include "platform/dao/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

// The rows of the visit index `Visit` as an earlier session leaves them, for the tests of
// the record windows.
namespace servicestest {

// Appends a record number to the index row of the key (made when missing), with the newest
// record's date when one is given.
inline void listInVisitIndex(const QString& key, qint64 number, std::optional<QDate> lastVisit)
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    if (rsVisit.NoMatch()) {
        rsVisit.AddNew();
        rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
        rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(QString::number(number) + u';'));
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(1));
    } else {
        const QString numbers = rsVisit.Fields(QStringLiteral("Visit Numbers")).toString();
        const qint64 count = rsVisit.Fields(QStringLiteral("Visit Count")).toLongLong();
        rsVisit.Edit();
        rsVisit.SetField(QStringLiteral("Visit Numbers"),
                         dao::Value(numbers + QString::number(number) + u';'));
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(count + 1));
    }
    if (lastVisit)
        rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(*lastVisit));
    rsVisit.Update();
}

// The record numbers of an index row ("12;40;"), or nothing when the row is missing.
inline std::optional<QString> visitNumbers(const QString& key)
{
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Visit Numbers\" FROM \"Visit\" WHERE \"spname\" = ?"), {dao::Value(key)});
    if (found.AtEOF())
        return std::nullopt;
    return found.Fields(0).toString();
}

} // namespace servicestest
