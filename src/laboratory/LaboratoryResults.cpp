/*
 * Reads laboratory results by record number, lists the catalogue's test names and builds the visit
 * index key. readResult passes a single number through readResults, so both fill a LabResult in
 * the same way. catalogueTests and laboratoryVisitKey depend on program-wide state, the recordset
 * rsTests and the speciality in aktifbrans.
 */
#include "laboratory/LaboratoryResults.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/RecordsByNumber.h"
#include "platform/dao/Recordset.h"

namespace laboratory {

namespace {

QString text(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

std::vector<LabResult> readResults(std::span<const qint64> counts)
{
    std::vector<LabResult> found;
    readRecordsByNumber(
        QStringLiteral("Analyze"),
        QStringLiteral("\"Count\", \"Name\", \"Date\", \"Test\", \"result\", \"Unit\", \"Min\", \"Max\""),
        counts, [&found](dao::Recordset& rows) {
            LabResult result;
            // Fields are read by position, so these indexes must follow the column list above. A
            // null date leaves the result's date invalid, while null texts become empty.
            result.count = rows.Fields(0).toLongLong();
            result.name = text(rows.Fields(1));
            if (!rows.Fields(2).isNull())
                result.date = rows.Fields(2).toDate();
            result.test = text(rows.Fields(3));
            result.result = text(rows.Fields(4));
            result.unit = text(rows.Fields(5));
            result.min = text(rows.Fields(6));
            result.max = text(rows.Fields(7));
            found.push_back(std::move(result));
        });
    return found;
}

std::optional<LabResult> readResult(qint64 count)
{
    const qint64 one[] = {count};
    std::vector<LabResult> found = readResults(one);
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

QStringList catalogueTests()
{
    QStringList names;
    ignoringFailure([&names] {
        if (rsTests.RecordCount() == 0)
            return;
        // Moves the shared recordset itself, leaving it past the last row after a full pass.
        for (rsTests.MoveFirst(); !rsTests.AtEOF(); rsTests.MoveNext())
            names << rsTests.Fields(QStringLiteral("Test")).toString();
    });
    return names;
}

QString laboratoryVisitKey(const QString& person)
{
    return aktifbrans + QStringLiteral("Test\\") + person;
}

} // namespace laboratory
