// What a run of a Save benchmark adds to the kept data folder, taken away again when the run
// ends, so every run starts from the same records: the person's records dated before 2021 in
// each table named (the saves date theirs backwards from the last day of 2020), and each of the
// person's visit-index rows put back as it stood.

#pragma once

#include "core/DatabaseHandles.h"
#include "platform/dao/Recordset.h"

#include <QDate>
#include <QString>
#include <vector>

namespace benchfixtures {

class SavedRecordsRestored {
public:
    struct Kind {
        QString table;
        QString indexKey; // the person's row of the visit index
        int recordCount;  // the records the person had before the run
    };

    SavedRecordsRestored(QString person, std::vector<Kind> kinds)
        : person_(std::move(person)), kinds_(std::move(kinds))
    {
        for (const Kind& kind : kinds_) {
            dao::Recordset row = dbCorvane.OpenRecordset(
                QStringLiteral("SELECT \"Visit Numbers\" FROM Visit WHERE spname = ?"),
                {dao::Value(kind.indexKey)});
            numbers_.push_back(row.AtEOF() ? QString() : row.Fields(0).toString());
        }
    }
    ~SavedRecordsRestored()
    {
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            const Kind& kind = kinds_[i];
            QString table = kind.table;
            table.replace(u'"', QStringLiteral("\"\""));
            dbCorvane.Execute(QStringLiteral("DELETE FROM \"%1\" WHERE Name = ? AND Date < ?").arg(table),
                              {dao::Value(person_), dao::Value(QDate(2021, 1, 1))});
            dbCorvane.Execute(
                QStringLiteral(
                    "UPDATE Visit SET \"Visit Numbers\" = ?, \"Visit Count\" = ? WHERE spname = ?"),
                {dao::Value(numbers_[i]), dao::Value(kind.recordCount), dao::Value(kind.indexKey)});
        }
    }
    SavedRecordsRestored(const SavedRecordsRestored&) = delete;
    SavedRecordsRestored& operator=(const SavedRecordsRestored&) = delete;

private:
    QString person_;
    std::vector<Kind> kinds_;
    std::vector<QString> numbers_;
};

} // namespace benchfixtures
