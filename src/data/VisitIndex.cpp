#include "data/VisitIndex.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "platform/dao/DaoError.h"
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

// The persons met in a walk, numbered as they are met; spellings that differ only in letter
// case count as the same person. A walk meets every name many times, so
// a name as read (UTF-8) is looked up in a flat table of its own before any text is made of it.
class Persons {
public:
    explicit Persons(QString keyStart) : keyStart_(std::move(keyStart)), slots_(1024) {}

    std::uint32_t of(QByteArrayView name)
    {
        const std::size_t hash = qHashBits(name.data(), std::size_t(name.size()));
        std::size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot].spelling != noSpelling; slot = (slot + 1) & (slots_.size() - 1)) {
            const Spelling& spelling = spellings_[slots_[slot].spelling];
            if (slots_[slot].hash == hash && spelling.length == name.size() &&
                QByteArrayView(spellingText_.constData() + spelling.offset, spelling.length) == name)
                return spelling.person;
        }
        const std::uint32_t person = personOf(QString::fromUtf8(name));
        slots_[slot] = {hash, std::uint32_t(spellings_.size())};
        spellings_.push_back({spellingText_.size(), name.size(), person});
        spellingText_.append(name);
        if (spellings_.size() * 2 > slots_.size())
            grow();
        return person;
    }

private:
    static constexpr std::uint32_t noSpelling = std::numeric_limits<std::uint32_t>::max();
    struct Slot {
        std::size_t hash = 0;
        std::uint32_t spelling = noSpelling;
    };
    struct Spelling {
        qsizetype offset;
        qsizetype length;
        std::uint32_t person;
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
            std::size_t slot = entry.hash & (slots_.size() - 1);
            while (slots_[slot].spelling != noSpelling)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = entry;
        }
    }

    QString keyStart_;
    std::vector<Slot> slots_;
    std::vector<Spelling> spellings_;
    QByteArray spellingText_;
    QHash<QString, std::uint32_t> byFoldedKey_;
    std::uint32_t personCount_ = 0;
};

struct Record {
    std::uint32_t person;
    qint64 number;
};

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
    Persons persons(aktifbrans + prefix);
    std::vector<Record> records;
    struct Seen {
        qint64 lowest;
        QByteArray spelling; // of the lowest number
        qint64 highest;
        dao::Value lastDate; // of the highest number
    };
    std::vector<Seen> seen;
    QStringList columns{QStringLiteral("Name")};
    if (writesDate)
        columns << QStringLiteral("Date");
    walkRecordsAsStored(dbCorvane, table, columns, [&](const dao::RowReader& record) {
        const QByteArrayView name = record.utf8(1);
        if (name.isEmpty())
            return; // a record without a name belongs to no person's row
        const std::uint32_t person = persons.of(name);
        const qint64 number = record.integer(0);
        records.push_back({person, number});
        if (person == seen.size()) {
            seen.push_back({number, name.toByteArray(), number, writesDate ? record.value(2) : dao::Value()});
            return;
        }
        Seen& met = seen[person];
        if (number < met.lowest) {
            met.lowest = number;
            if (met.spelling != name)
                met.spelling = name.toByteArray();
        }
        if (number > met.highest) {
            met.highest = number;
            if (writesDate)
                met.lastDate = record.value(2);
        }
    });
    if (seen.empty())
        return 0;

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
    std::vector<QString> keys;
    keys.reserve(seen.size());
    for (const Seen& met : seen)
        keys.push_back(aktifbrans + prefix + QString::fromUtf8(met.spelling));

    // Each person's numbers in ascending order.
    std::vector<std::size_t> firstOf(keys.size() + 1, 0);
    for (const Record& record : records)
        ++firstOf[rankOf[record.person] + 1];
    for (std::size_t person = 1; person < firstOf.size(); ++person)
        firstOf[person] += firstOf[person - 1];
    std::vector<qint64> numbers(records.size());
    {
        std::vector<std::size_t> next(firstOf.begin(), firstOf.end() - 1);
        for (const Record& record : records)
            numbers[next[rankOf[record.person]]++] = record.number;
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
    int written = 0;
    std::vector<dao::Value> values;
    QString list;
    for (std::size_t person = 0; person < keys.size(); ++person) {
        list.clear();
        for (std::size_t i = firstOf[person]; i < firstOf[person + 1]; ++i) {
            list += QString::number(numbers[i]);
            list += u';';
        }
        values = {keys[person], dao::Value(qint64(firstOf[person + 1] - firstOf[person])), list};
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
