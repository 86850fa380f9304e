#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "data/VisitIndex.h"
#include "data/merge/MergeSteps.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"

#include <QHash>
#include <map>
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

namespace {

// The rows met in a walk. A record's row is found by the start of its key (speciality and kind)
// and its name as read (UTF-8), which makes no text of the name for a spelling met before; a new
// spelling is folded once and joins the row of its folded key.
class MetRows {
public:
    std::vector<VisitRow> rows;

    VisitRow& of(const RecordKind& kind, qint64 speciality, QByteArrayView name, const Place& place,
                 const dao::RowReader& record)
    {
        Spellings& spellings = spellingsOf(kind, speciality);
        const auto spelled = spellings.rowOfName.constFind(QByteArray::fromRawData(name.data(), name.size()));
        if (spelled != spellings.rowOfName.constEnd()) {
            VisitRow& row = rows[spelled.value()];
            if (place < row.first)
                row.key = spellings.keyStart + QString::fromUtf8(name);
            return row;
        }
        const QString key = spellings.keyStart + QString::fromUtf8(name);
        const QString folded = foldedVisitKey(key);
        auto found = rowOfKey_.constFind(folded);
        if (found == rowOfKey_.constEnd()) {
            found = rowOfKey_.insert(folded, rows.size());
            rows.push_back({key, place, place, record.value(3), {}});
        } else if (place < rows[found.value()].first) {
            rows[found.value()].key = key;
        }
        spellings.rowOfName.insert(name.toByteArray(), found.value());
        return rows[found.value()];
    }

private:
    struct Spellings {
        QString keyStart;
        QHash<QByteArray, std::size_t> rowOfName;
    };

    Spellings& spellingsOf(const RecordKind& kind, qint64 speciality)
    {
        if (last_ && lastKind_ == &kind && lastSpeciality_ == speciality)
            return *last_;
        const QString keyStart = specialityKey(speciality) + kind.prefix.toString();
        last_ = &byKeyStart_[keyStart];
        last_->keyStart = keyStart;
        lastKind_ = &kind;
        lastSpeciality_ = speciality;
        return *last_;
    }

    QHash<QString, std::size_t> rowOfKey_;
    // Kinds that share a prefix share their spellings.
    std::map<QString, Spellings> byKeyStart_;
    Spellings* last_ = nullptr;
    const RecordKind* lastKind_ = nullptr;
    qint64 lastSpeciality_ = 0;
};

} // namespace

void rebuildMergedVisitIndex(dao::Database& target)
{
    MetRows met;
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
            const Place place{kindAt, records.integer(0)};
            VisitRow& row = met.of(kind, records.integer(1), name, place, records);
            row.places.push_back(place);
            row.first = std::min(row.first, place);
            if (place > row.last) {
                row.last = place;
                row.lastDate = records.value(3);
            }
        }
    }
    std::vector<VisitRow>& rows = met.rows;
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
