#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "data/VisitIndex.h"
#include "data/merge/MergeSteps.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

#include <QHash>
#include <vector>

// The visit index written afresh after a merge: every record of the twelve record tables falls
// into the row of its own speciality, its kind and its person, whatever speciality the program
// runs under.

namespace {

struct RecordKind {
    QStringView table;
    QStringView prefix;
};

// The record tables in the order they are indexed, with their kind prefixes. Examinations and
// pathology reports share one row.
constexpr RecordKind kKinds[] = {
    {u"Physical Exam", u"\\"}, {u"Operation", u"Op\\"},       {u"Angio", u"Angio\\"},  {u"Echo", u"Echo\\"},
    {u"Efor", u"Efor\\"},      {u"Persantil", u"Per\\"},      {u"Vaccine", u"Vac\\"},  {u"Gravid Control", u"cont\\"},
    {u"Gravid", u"Grv\\"},     {u"Lens", u"Lens\\"},          {u"Pathology", u"\\"},   {u"Analyze", u"Test\\"},
};

struct SpecialityKey {
    int type;
    QStringView key;
};

constexpr SpecialityKey kSpecialityKeys[] = {
    {1, u"Internal Medicine"}, {2, u"Surgery"},    {3, u"Pediatrics"},  {4, u"Gynecology"}, {5, u"Ophthalmology"},
    {6, u"ENT"},               {7, u"Orthopedics"}, {8, u"Polyclinic"}, {9, u"Pathology"},  {10, u"Cardiology"},
    {11, u"Neurology"},        {12, u"Urology"},    {20, u"GenMed"},
};

QString specialityKey(const dao::Value& speciality)
{
    if (speciality.isNull())
        return {};
    const qint64 type = speciality.toLongLong();
    for (const SpecialityKey& row : kSpecialityKeys)
        if (row.type == type)
            return row.key.toString();
    return {};
}

struct VisitRow {
    QString key; // as first met
    qint64 count = 0;
    QString numbers;
    dao::Value lastDate;
};

} // namespace

void rebuildMergedVisitIndex(dao::Database& target)
{
    std::vector<VisitRow> rows;
    QHash<QString, std::size_t> rowOfKey;
    for (const RecordKind& kind : kKinds) {
        // Read through the merge's own connection, which sees the rows its transaction added.
        dao::Recordset records = target.OpenRecordset(
            QStringLiteral("SELECT \"Count\", Speciality, Name, Date FROM %1 ORDER BY \"Count\"")
                .arg(quotedName(kind.table.toString())));
        for (; !records.AtEOF(); records.MoveNext()) {
            const QString name = records.Fields(2).toString();
            if (name.isEmpty())
                continue; // a record without a name belongs to no person's row
            const QString key = specialityKey(records.Fields(1)) + kind.prefix.toString() + name;
            const QString folded = foldedVisitKey(key);
            auto found = rowOfKey.constFind(folded);
            if (found == rowOfKey.constEnd()) {
                found = rowOfKey.insert(folded, rows.size());
                rows.push_back({key, 0, {}, {}});
            }
            VisitRow& row = rows[found.value()];
            ++row.count;
            row.numbers += QString::number(records.Fields(0).toLongLong()) + u';';
            row.lastDate = records.Fields(3);
        }
    }
    target.Execute(QStringLiteral("DELETE FROM Visit"));
    const QString insert = QStringLiteral(
        "INSERT INTO Visit (spname, \"Visit Count\", \"Last Visit Date\", \"Visit Numbers\") VALUES (?, ?, ?, ?)");
    for (const VisitRow& row : rows) {
        try {
            target.Execute(insert, {row.key, dao::Value(row.count), row.lastDate, row.numbers});
        } catch (const dao::DaoError& error) {
            // A key too long for the index's field gets no row; the others are still written.
            if (!isRowRefusal(error))
                throw;
        }
    }
}
