#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "data/VisitIndex.h"
#include "data/merge/MergeSteps.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"

#include <QHash>
#include <algorithm>
#include <compare>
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

// The section of a speciality number; none for an empty or unknown one.
QString specialityKey(qint64 type)
{
    for (const SpecialityKey& row : kSpecialityKeys)
        if (row.type == type)
            return row.key.toString();
    return {};
}

// A record's place in the order of the index: the kinds in their order, then the record number.
struct Place {
    std::size_t kind;
    qint64 number;
    auto operator<=>(const Place&) const = default;
};

struct VisitRow {
    QString key; // as spelled by the first record in place order
    Place first;
    Place last;
    dao::Value lastDate; // of the last record in place order
    std::vector<Place> places;
};

} // namespace

void rebuildMergedVisitIndex(dao::Database& target)
{
    std::vector<VisitRow> rows;
    QHash<QString, std::size_t> rowOfKey;
    // The row of each key as spelled in the records, so each spelling is folded once and not
    // at every one of its records.
    QHash<QString, std::size_t> rowOfSpelling;
    for (std::size_t kindAt = 0; kindAt < std::size(kKinds); ++kindAt) {
        const RecordKind& kind = kKinds[kindAt];
        // Read as stored, one row at a time, through the merge's own connection, which sees the
        // rows its transaction added; the numbers are put in order afterwards.
        dao::RowReader records(target,
                               QStringLiteral("SELECT \"Count\", Speciality, Name, Date FROM %1")
                                   .arg(quotedName(kind.table.toString())),
                               {}, dao::RowReader::Through::DatabaseConnection);
        while (records.next()) {
            const QByteArrayView name = records.utf8(2);
            if (name.isEmpty())
                continue; // a record without a name belongs to no person's row
            const QString key = specialityKey(records.integer(1)) + kind.prefix.toString() + QString::fromUtf8(name);
            const Place place{kindAt, records.integer(0)};
            auto spelled = rowOfSpelling.constFind(key);
            if (spelled == rowOfSpelling.constEnd()) {
                const QString folded = foldedVisitKey(key);
                auto found = rowOfKey.constFind(folded);
                if (found == rowOfKey.constEnd()) {
                    found = rowOfKey.insert(folded, rows.size());
                    rows.push_back({key, place, place, records.value(3), {}});
                }
                spelled = rowOfSpelling.insert(key, found.value());
            }
            VisitRow& row = rows[spelled.value()];
            row.places.push_back(place);
            if (place < row.first) {
                row.first = place;
                row.key = key;
            }
            if (place > row.last) {
                row.last = place;
                row.lastDate = records.value(3);
            }
        }
    }
    target.Execute(QStringLiteral("DELETE FROM Visit"));
    const QString insert = QStringLiteral(
        "INSERT INTO Visit (spname, \"Visit Count\", \"Last Visit Date\", \"Visit Numbers\") VALUES (?, ?, ?, ?)");
    for (VisitRow& row : rows) {
        std::sort(row.places.begin(), row.places.end());
        QString numbers;
        for (const Place& place : row.places) {
            numbers += QString::number(place.number);
            numbers += u';';
        }
        try {
            target.Execute(insert, {row.key, dao::Value(qint64(row.places.size())), row.lastDate, numbers});
        } catch (const dao::DaoError& error) {
            // A key too long for the index's field gets no row; the others are still written.
            if (!isRowRefusal(error))
                throw;
        }
    }
}
