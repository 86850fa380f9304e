#include "data/VisitIndex.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "platform/dao/Transaction.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <vector>

QString foldedVisitKey(const QString& key)
{
    QString folded = key;
    for (QChar& c : folded) {
        if (c == u'İ' || c == u'I' || c == u'ı')
            c = u'i';
    }
    return folded.toLower();
}

namespace {

// The spellings of names met in a walk, and the persons they make: spellings that differ only in
// letter case count as the same person, numbered as they are met. A walk meets every name many
// times, so a name as read (UTF-8) is looked up in a flat table of its own before any text is
// made of it, and each spelling keeps the figures of its own records (its lowest and highest
// numbers, the date of the highest) beside it; the persons' figures are gathered from their
// spellings afterwards.
class Spellings {
public:
    struct Spelling {
        qsizetype offset;
        qsizetype length;
        std::uint32_t person;
        qint64 lowest;
        qint64 highest;
        dao::Value lastDate; // of the highest number
    };

    explicit Spellings(QString keyStart) : keyStart_(std::move(keyStart)), slots_(1024) {}

    static std::size_t hashOf(QByteArrayView name) { return qHashBits(name.data(), std::size_t(name.size())); }

    // Asks for the slot of `hash` from memory ahead of its look-up.
    void prefetchSlot(std::size_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
    // Asks for the spelling the slot of `hash` first names ahead of its look-up (the slot asked
    // for before).
    void prefetchSpelling(std::size_t hash) const
    {
        const std::uint32_t id = slots_[hash & (slots_.size() - 1)].spelling;
        if (id != noSpelling)
            __builtin_prefetch(&spellings_[id]);
    }

    // The spelling `name` (of hash `hash`), taken up with the record `number` when it is new
    // (`isNew` then true).
    std::uint32_t of(QByteArrayView name, std::size_t hash, qint64 number, bool& isNew)
    {
        const auto tag = std::uint32_t(std::uint64_t(hash) >> 32);
        std::size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot].spelling != noSpelling; slot = (slot + 1) & (slots_.size() - 1)) {
            if (slots_[slot].tag != tag)
                continue;
            const Spelling& spelling = spellings_[slots_[slot].spelling];
            if (spelling.length == name.size() &&
                QByteArrayView(text_.constData() + spelling.offset, spelling.length) == name) {
                isNew = false;
                return slots_[slot].spelling;
            }
        }
        isNew = true;
        const auto id = std::uint32_t(spellings_.size());
        slots_[slot] = {tag, id};
        spellings_.push_back({text_.size(), name.size(), personOf(QString::fromUtf8(name)), number, number, {}});
        text_.append(name);
        if (spellings_.size() * 2 > slots_.size())
            grow();
        return id;
    }

    Spelling& operator[](std::uint32_t id) { return spellings_[id]; }
    const std::vector<Spelling>& all() const { return spellings_; }
    QByteArrayView text(const Spelling& spelling) const
    {
        return QByteArrayView(text_.constData() + spelling.offset, spelling.length);
    }
    std::uint32_t personCount() const { return personCount_; }

private:
    static constexpr std::uint32_t noSpelling = std::numeric_limits<std::uint32_t>::max();
    // A slot of the table: the spelling and the high half of its hash (the low bits choose the
    // slot), small so that the table stays in the processor's caches.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t spelling = noSpelling;
    };

    std::uint32_t personOf(const QString& name)
    {
        const QString folded = foldedVisitKey(keyStart_ + name);
        auto found = byFoldedKey_.constFind(folded);
        if (found == byFoldedKey_.constEnd())
            found = byFoldedKey_.insert(folded, personCount_++);
        return found.value();
    }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& entry : old) {
            if (entry.spelling == noSpelling)
                continue;
            const Spelling& spelling = spellings_[entry.spelling];
            std::size_t slot = hashOf(QByteArrayView(text_.constData() + spelling.offset, spelling.length)) &
                               (slots_.size() - 1);
            while (slots_[slot].spelling != noSpelling)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = entry;
        }
    }

    QString keyStart_;
    std::vector<Slot> slots_;
    std::vector<Spelling> spellings_;
    QByteArray text_;
    QHash<QString, std::uint32_t> byFoldedKey_;
    std::uint32_t personCount_ = 0;
};

struct Record {
    std::uint32_t spelling;
    qint64 number;
};

// A row of the index as it stands.
struct HeldRow {
    qint64 count = 0;
    QByteArray numbers;
    dao::Value lastDate;
};

// The rows the index holds under keys that begin with `keyStart`, by their keys as spelled
// (UTF-8), so a row that would be written with the values it holds can be left as it is.
QHash<QByteArray, HeldRow> heldRows(const QByteArray& keyStart)
{
    QHash<QByteArray, HeldRow> held;
    dao::RowReader rows(dbCorvane, QStringLiteral("SELECT spname, \"Visit Count\", \"Visit Numbers\", \"Last Visit Date\" FROM Visit"),
                        {}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next()) {
        const QByteArrayView key = rows.utf8(0);
        if (key.startsWith(keyStart))
            held.insert(key.toByteArray(), {rows.integer(1), rows.utf8(2).toByteArray(), rows.value(3)});
    }
    return held;
}

} // namespace

int rebuildVisitIndex(const QString& table, const QString& prefix, bool writesDate)
{
    // The write lock is taken first, so no other workstation changes the table between the
    // walk and the writing of the rows.
    dao::Transaction transaction(dbCorvane, true);

    // The walk only notes whose each record is; the rows are put together afterwards, person by
    // person, which keeps a walk over a million records close to the speed of reading them. The
    // records are read as they are stored and put in the order of their numbers here: each
    // person under the spelling of its lowest number, the persons in the order of their lowest
    // numbers, each person's numbers ascending and the date of its highest one.
    Spellings spellings(aktifbrans + prefix);
    std::vector<Record> records;
    // The records are taken up in batches: the spellings' places in memory are asked for, all
    // of the batch's at once, before the first is looked up, so the waits for memory overlap.
    struct Pending {
        qint64 number;
        qsizetype nameAt;
        qsizetype nameLength;
        std::size_t hash;
        dao::Value date;
    };
    constexpr std::size_t batchSize = 32;
    std::vector<Pending> batch;
    batch.reserve(batchSize);
    QByteArray batchNames;
    const auto takeUpBatch = [&] {
        for (Pending& pending : batch) {
            pending.hash = Spellings::hashOf(QByteArrayView(batchNames.constData() + pending.nameAt, pending.nameLength));
            spellings.prefetchSlot(pending.hash);
        }
        for (const Pending& pending : batch)
            spellings.prefetchSpelling(pending.hash);
        for (Pending& pending : batch) {
            bool isNew = false;
            const std::uint32_t id = spellings.of(QByteArrayView(batchNames.constData() + pending.nameAt, pending.nameLength),
                                                  pending.hash, pending.number, isNew);
            records.push_back({id, pending.number});
            Spellings::Spelling& spelling = spellings[id];
            spelling.lowest = std::min(spelling.lowest, pending.number);
            if (isNew || pending.number > spelling.highest) {
                spelling.highest = pending.number;
                spelling.lastDate = std::move(pending.date);
            }
        }
        batch.clear();
        batchNames.clear();
    };
    QStringList columns{QStringLiteral("Name")};
    if (writesDate)
        columns << QStringLiteral("Date");
    walkRecordsAsStored(dbCorvane, table, columns, [&](const dao::RowReader& record) {
        const QByteArrayView name = record.utf8(1);
        if (name.isEmpty())
            return; // a record without a name belongs to no person's row
        batch.push_back({record.integer(0), batchNames.size(), name.size(), 0, writesDate ? record.value(2) : dao::Value()});
        batchNames.append(name);
        if (batch.size() == batchSize)
            takeUpBatch();
    });
    takeUpBatch();
    if (records.empty())
        return 0;

    // Each person's figures gathered from its spellings: the spelling of its lowest number, and
    // the date of its highest.
    struct Seen {
        qint64 lowest;
        std::uint32_t spelling; // of the lowest number
        qint64 highest;
        dao::Value lastDate; // of the highest number
    };
    std::vector<Seen> seen(spellings.personCount(), Seen{std::numeric_limits<qint64>::max(), 0,
                                                         std::numeric_limits<qint64>::min(), {}});
    for (std::uint32_t id = 0; id < spellings.all().size(); ++id) {
        const Spellings::Spelling& spelling = spellings.all()[id];
        Seen& met = seen[spelling.person];
        if (spelling.lowest < met.lowest) {
            met.lowest = spelling.lowest;
            met.spelling = id;
        }
        if (spelling.highest > met.highest) {
            met.highest = spelling.highest;
            met.lastDate = spelling.lastDate;
        }
    }

    // The persons in the order of their lowest numbers.
    std::vector<std::uint32_t> rankOf(seen.size());
    {
        std::vector<std::uint32_t> order(seen.size());
        for (std::uint32_t person = 0; person < order.size(); ++person)
            order[person] = person;
        std::sort(order.begin(), order.end(),
                  [&seen](std::uint32_t a, std::uint32_t b) { return seen[a].lowest < seen[b].lowest; });
        for (std::uint32_t rank = 0; rank < order.size(); ++rank)
            rankOf[order[rank]] = rank;
        std::vector<Seen> ranked(seen.size());
        for (std::uint32_t person = 0; person < seen.size(); ++person)
            ranked[rankOf[person]] = std::move(seen[person]);
        seen = std::move(ranked);
    }
    // The keys as spelled (UTF-8). A row held under the same spelling is the one a key
    // finds in the index: the index's comparison only joins spellings that the persons'
    // folding joins too, as long as every key is in the form it compares (composed); with one
    // that is not, every row is written.
    const QByteArray keyStart = (aktifbrans + prefix).toUtf8();
    std::vector<QByteArray> keys;
    keys.reserve(seen.size());
    bool composedKeys = dao::isNormalisedText(keyStart.constData(), int(keyStart.size()));
    for (const Seen& met : seen) {
        keys.push_back(keyStart);
        keys.back().append(spellings.text(spellings.all()[met.spelling]));
        composedKeys = composedKeys && dao::isNormalisedText(keys.back().constData(), int(keys.back().size()));
    }

    // Each person's numbers in ascending order.
    std::vector<std::uint32_t> rankOfSpelling(spellings.all().size());
    for (std::size_t id = 0; id < rankOfSpelling.size(); ++id)
        rankOfSpelling[id] = rankOf[spellings.all()[id].person];
    std::vector<std::size_t> firstOf(keys.size() + 1, 0);
    for (const Record& record : records)
        ++firstOf[rankOfSpelling[record.spelling] + 1];
    for (std::size_t person = 1; person < firstOf.size(); ++person)
        firstOf[person] += firstOf[person - 1];
    std::vector<qint64> numbers(records.size());
    {
        std::vector<std::size_t> next(firstOf.begin(), firstOf.end() - 1);
        for (const Record& record : records)
            numbers[next[rankOfSpelling[record.spelling]]++] = record.number;
        for (std::size_t person = 0; person < keys.size(); ++person)
            if (!std::is_sorted(numbers.begin() + qsizetype(firstOf[person]),
                                numbers.begin() + qsizetype(firstOf[person + 1])))
                std::sort(numbers.begin() + qsizetype(firstOf[person]),
                          numbers.begin() + qsizetype(firstOf[person + 1]));
    }

    // A person's row that exists (under the index's comparison of keys) keeps its key and
    // takes the new values; otherwise it is added.
    const QString write =
        writesDate ? QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\", "
                                    "\"Last Visit Date\") VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                                    "\"Visit Count\" = excluded.\"Visit Count\", "
                                    "\"Visit Numbers\" = excluded.\"Visit Numbers\", "
                                    "\"Last Visit Date\" = excluded.\"Last Visit Date\"")
                   : QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\") "
                                    "VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET "
                                    "\"Visit Count\" = excluded.\"Visit Count\", "
                                    "\"Visit Numbers\" = excluded.\"Visit Numbers\"");
    const QHash<QByteArray, HeldRow> held = composedKeys ? heldRows(keyStart) : QHash<QByteArray, HeldRow>();
    int written = 0;
    std::vector<dao::Value> values;
    QByteArray list;
    for (std::size_t person = 0; person < keys.size(); ++person) {
        list.clear();
        for (std::size_t i = firstOf[person]; i < firstOf[person + 1]; ++i) {
            list += QByteArray::number(numbers[i]);
            list += ';';
        }
        const qint64 count = qint64(firstOf[person + 1] - firstOf[person]);
        const auto row = held.constFind(keys[person]);
        if (row != held.constEnd() && row->count == count && row->numbers == list &&
            (!writesDate || row->lastDate == seen[person].lastDate)) {
            ++written; // the row holds these values already
            continue;
        }
        values = {QString::fromUtf8(keys[person]), dao::Value(count), QString::fromLatin1(list)};
        if (writesDate)
            values.push_back(seen[person].lastDate);
        try {
            dbCorvane.Execute(write, values);
            ++written;
        } catch (const dao::DaoError& error) {
            // A row the table refuses (a key too long for it) is left out; the others are
            // still written. Any other failure ends the rebuild with nothing written.
            if (!isRowRefusal(error))
                throw;
        }
    }
    transaction.Commit();
    return written;
}
