#include "data/VisitIndex.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/FirstRecord.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"

#include <QHash>
#include <vector>

namespace {

// Keys compare without regard to letter case, the Turkish i's included, as the index does.
QString foldedKey(const QString& key)
{
    QString folded = key;
    for (QChar& c : folded) {
        if (c == u'İ' || c == u'I' || c == u'ı')
            c = u'i';
    }
    return folded.toLower();
}

struct VisitRow {
    QString key;
    qint64 count = 0;
    QString numbers;
    dao::Value lastDate;
};

} // namespace

int rebuildVisitIndex(dao::Recordset& records, const QString& prefix, bool writesDate)
{
    if (!moveToFirstRecord(records))
        return 0;

    const QString nameField = QStringLiteral("Name");
    const QString dateField = QStringLiteral("Date");
    const QString countField = QStringLiteral("Count");
    std::vector<VisitRow> rows;
    QHash<QString, std::size_t> rowOfKey;
    for (; !records.AtEOF(); records.MoveNext()) {
        const QString name = records.Fields(nameField).toString();
        if (name.isEmpty())
            continue; // a record without a name belongs to no person's row
        const QString key = aktifbrans + prefix + name;
        const QString folded = foldedKey(key);
        auto found = rowOfKey.constFind(folded);
        if (found == rowOfKey.constEnd()) {
            found = rowOfKey.insert(folded, rows.size());
            rows.emplace_back();
            rows.back().key = key;
        }
        VisitRow& row = rows[found.value()];
        ++row.count;
        row.numbers += records.Fields(countField).toString().trimmed() + u';';
        if (writesDate)
            row.lastDate = records.Fields(dateField);
    }

    const QString keyField = QStringLiteral("spname");
    dao::Transaction transaction(dbCorvane, true);
    int written = 0;
    for (const VisitRow& row : rows) {
        try {
            rsVisit.Seek(QStringLiteral("="), row.key);
            if (rsVisit.NoMatch()) {
                rsVisit.AddNew();
                rsVisit.SetField(keyField, row.key);
            } else {
                rsVisit.Edit();
            }
            rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(row.count));
            rsVisit.SetField(QStringLiteral("Visit Numbers"), row.numbers);
            if (writesDate)
                rsVisit.SetField(QStringLiteral("Last Visit Date"), row.lastDate);
            rsVisit.Update();
            ++written;
        } catch (const dao::DaoError&) {
            // A row that cannot be stored is left out; the others are still written.
            if (rsVisit.EditMode() != dao::EditMode::None)
                rsVisit.CancelUpdate();
        }
    }
    transaction.Commit();
    return written;
}
