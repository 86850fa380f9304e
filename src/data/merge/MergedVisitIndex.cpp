#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "data/VisitIndex.h"
#include "data/merge/MergeSteps.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"

#include <QHash>
#include <map>
#include <optional>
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

// The sections of the specialities as the editions name them, so that the smoking clinic's and
// the radiology edition's records are found by their windows too.
struct SpecialityKey {
    int type;
    QStringView key;
};

constexpr SpecialityKey kSpecialityKeys[] = {
    {1, u"Internal Medicine"}, {2, u"Surgery"},    {3, u"Pediatrics"},  {4, u"Gynecology"}, {5, u"Ophthalmology"},
    {6, u"ENT"},               {7, u"Orthopedics"}, {8, u"Polyclinic"}, {9, u"Pathology"},  {10, u"Cardiology"},
    {11, u"Neurology"},        {12, u"Urology"},    {13, u"Smoke"},     {14, u"Radiology"},
    {20, u"GenMed"},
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

namespace {

// Reads the records of every kind into `met`: all of them, or with `after` only those numbered
// above the kind's number in it.
void readRecords(dao::Database& target, MetRows& met, const std::vector<qint64>* after)
{
    for (std::size_t kindAt = 0; kindAt < std::size(kKinds); ++kindAt) {
        const RecordKind& kind = kKinds[kindAt];
        QString sql = QStringLiteral("SELECT \"Count\", Speciality, Name, Date FROM %1").arg(quotedName(kind.table.toString()));
        std::vector<dao::Value> parameters;
        if (after) {
            sql += QStringLiteral(" WHERE \"Count\" > ?");
            parameters.push_back(dao::Value((*after)[kindAt]));
        }
        // Read as stored, one row at a time, through the merge's own connection, which sees the
        // rows its transaction added; the numbers are put in order afterwards.
        dao::RowReader records(target, sql, parameters, dao::RowReader::Through::DatabaseConnection);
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
}

// The row's record numbers in the order of the index.
std::vector<qint64> numbersInOrder(VisitRow& row)
{
    std::sort(row.places.begin(), row.places.end());
    std::vector<qint64> numbers;
    numbers.reserve(row.places.size());
    for (const Place& place : row.places)
        numbers.push_back(place.number);
    return numbers;
}

QString numberList(const std::vector<qint64>& numbers)
{
    QString list;
    for (qint64 number : numbers) {
        list += QString::number(number);
        list += u';';
    }
    return list;
}

// Writes a row, or leaves it out when its key is too long for the index's field.
void writeRow(dao::Database& target, const QString& sql, const std::vector<dao::Value>& values)
{
    try {
        target.Execute(sql, values);
    } catch (const dao::DaoError& error) {
        if (!isRowRefusal(error))
            throw;
    }
}

// A row as new, from its records alone.
void insertRow(dao::Database& target, VisitRow& row)
{
    const std::vector<qint64> numbers = numbersInOrder(row);
    writeRow(target,
             QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Last Visit Date\", \"Visit Numbers\") "
                            "VALUES (?, ?, ?, ?)"),
             {row.key, dao::Value(qint64(numbers.size())), row.lastDate, numberList(numbers)});
}

// The number of records the visit index is built from: those with a name.
qint64 namedRecords(dao::Database& target, QStringView table)
{
    const QString name = quotedName(table.toString());
    dao::Recordset all = target.OpenRecordset(QStringLiteral("SELECT count(*) FROM %1").arg(name));
    dao::Recordset unnamed =
        target.OpenRecordset(QStringLiteral("SELECT count(*) FROM %1 WHERE Name IS NULL OR Name = ''").arg(name));
    return all.Fields(0).toLongLong() - unnamed.Fields(0).toLongLong();
}

// A row of the index as it stood before the merge's records joined it.
struct HeldRow {
    qint64 rowId = 0;
    QString key;
    dao::Value lastDate;
    std::vector<qint64> numbers;
};

std::vector<qint64> numbersOf(QByteArrayView list)
{
    std::vector<qint64> numbers;
    for (const QByteArrayView part : QByteArray::fromRawData(list.data(), list.size()).split(';'))
        if (!part.isEmpty())
            numbers.push_back(part.toLongLong());
    return numbers;
}

// The kinds that share the prefix of `kindAt`, in the order of the index.
std::vector<std::size_t> kindsSharingPrefix(std::size_t kindAt)
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
        if (kKinds[k].prefix == kKinds[kindAt].prefix)
            kinds.push_back(k);
    return kinds;
}

// Whether the record numbered `number` of the kind's table belongs to the row of `foldedKey`.
bool recordOfRow(dao::Database& target, std::size_t kindAt, qint64 number, const QString& foldedKey)
{
    const RecordKind& kind = kKinds[kindAt];
    dao::Recordset record = target.OpenRecordset(
        QStringLiteral("SELECT Speciality, Name FROM %1 WHERE \"Count\" = ?").arg(quotedName(kind.table.toString())),
        {dao::Value(number)});
    return !record.AtEOF() &&
           foldedVisitKey(specialityKey(record.Fields(0).toLongLong()) + kind.prefix.toString() + record.Fields(1).toString()) ==
               foldedKey;
}

// The held row's numbers split by the kinds of its prefix. The row lists each kind's numbers
// ascending, one kind after the other; a later kind's numbers are found from the end: those
// that keep ascending and are records of that kind for the row. A number of an earlier kind
// that is smaller than all of them cannot be one of them, and one that is not smaller breaks
// the ascent.
std::vector<std::vector<qint64>> heldByKind(dao::Database& target, const HeldRow& held, const std::vector<std::size_t>& kinds,
                                            const std::vector<qint64>& namedBefore, const QString& foldedKey)
{
    std::vector<std::vector<qint64>> byKind(kinds.size());
    std::size_t end = held.numbers.size();
    for (std::size_t k = kinds.size(); k-- > 1;) {
        std::size_t begin = end;
        if (namedBefore[kinds[k]] > 0) {
            while (begin > 0 && (begin == end || held.numbers[begin - 1] < held.numbers[begin]) &&
                   recordOfRow(target, kinds[k], held.numbers[begin - 1], foldedKey))
                --begin;
        }
        byKind[k].assign(held.numbers.begin() + qsizetype(begin), held.numbers.begin() + qsizetype(end));
        end = begin;
    }
    byKind[0].assign(held.numbers.begin(), held.numbers.begin() + qsizetype(end));
    return byKind;
}

// A held row joined by the new records of `row`: each kind's held numbers, then its new ones.
// The key is spelled by the first record and the date is of the last, held or new.
void joinRow(dao::Database& target, const HeldRow& held, VisitRow& row, const std::vector<qint64>& namedBefore,
             const QString& foldedKey)
{
    const std::vector<std::size_t> kinds = kindsSharingPrefix(row.first.kind);
    const auto byKind = heldByKind(target, held, kinds, namedBefore, foldedKey);
    std::sort(row.places.begin(), row.places.end());
    std::vector<qint64> numbers;
    numbers.reserve(held.numbers.size() + row.places.size());
    std::optional<Place> heldFirst, heldLast;
    auto place = row.places.begin();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (!byKind[k].empty()) {
            if (!heldFirst)
                heldFirst = Place{kinds[k], byKind[k].front()};
            heldLast = Place{kinds[k], byKind[k].back()};
        }
        numbers.insert(numbers.end(), byKind[k].begin(), byKind[k].end());
        for (; place != row.places.end() && place->kind == kinds[k]; ++place)
            numbers.push_back(place->number);
    }
    const QString& key = heldFirst && *heldFirst < row.first ? held.key : row.key;
    const dao::Value& lastDate = heldLast && *heldLast > row.last ? held.lastDate : row.lastDate;
    writeRow(target,
             QStringLiteral("UPDATE Visit SET spname = ?, \"Visit Count\" = ?, \"Last Visit Date\" = ?, "
                            "\"Visit Numbers\" = ? WHERE _rowid_ = ?"),
             {key, dao::Value(qint64(numbers.size())), lastDate, numberList(numbers), dao::Value(held.rowId)});
}

// The rows the index holds under the keys of `joined`, marked in `held`; false when two rows
// fold to one key, which is not an index the program keeps.
bool readHeldRows(dao::Database& target, const QHash<QString, std::size_t>& joined, std::vector<bool>& held,
                  std::vector<std::pair<std::size_t, HeldRow>>& found)
{
    dao::RowReader rows(target, QStringLiteral("SELECT _rowid_, spname, \"Last Visit Date\", \"Visit Numbers\" FROM Visit"),
                        {}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next()) {
        const QString key = QString::fromUtf8(rows.utf8(1));
        const auto row = joined.constFind(foldedVisitKey(key));
        if (row == joined.constEnd())
            continue;
        if (held[row.value()])
            return false;
        held[row.value()] = true;
        found.push_back({row.value(), {rows.integer(0), key, rows.value(2), numbersOf(rows.utf8(3))}});
    }
    return true;
}

} // namespace

void rebuildMergedVisitIndex(dao::Database& target)
{
    MetRows met;
    readRecords(target, met, nullptr);
    target.Execute(QStringLiteral("DELETE FROM Visit"));
    for (VisitRow& row : met.rows)
        insertRow(target, row);
}

MergedVisitIndex::MergedVisitIndex(dao::Database& target) : target_(target)
{
    qint64 named = 0;
    for (const RecordKind& kind : kKinds) {
        highestBefore_.push_back(highestNumber(target, kind.table.toString(), QStringLiteral("Count")));
        namedBefore_.push_back(namedRecords(target, kind.table));
        named += namedBefore_.back();
    }
    dao::Recordset listed = target.OpenRecordset(QStringLiteral("SELECT total(\"Visit Count\") FROM Visit"));
    wholeBefore_ = qint64(listed.Fields(0).toDouble()) == named;
}

void MergedVisitIndex::write()
{
    if (!wholeBefore_) {
        rebuildMergedVisitIndex(target_);
        return;
    }
    MetRows met;
    readRecords(target_, met, &highestBefore_);
    QHash<QString, std::size_t> joined; // the rows the new records fall into, by folded key
    joined.reserve(qsizetype(met.rows.size()));
    for (std::size_t i = 0; i < met.rows.size(); ++i)
        joined.insert(foldedVisitKey(met.rows[i].key), i);
    std::vector<bool> held(met.rows.size(), false);
    std::vector<std::pair<std::size_t, HeldRow>> found;
    if (!readHeldRows(target_, joined, held, found)) {
        rebuildMergedVisitIndex(target_);
        return;
    }
    for (const auto& [at, row] : found)
        joinRow(target_, row, met.rows[at], namedBefore_, foldedVisitKey(met.rows[at].key));
    for (std::size_t i = 0; i < met.rows.size(); ++i)
        if (!held[i])
            insertRow(target_, met.rows[i]);
}
