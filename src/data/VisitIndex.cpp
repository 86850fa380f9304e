#include "data/VisitIndex.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/NameSpellings.h"
#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Storage.h"
#include "platform/dao/TextCollation.h"
#include "platform/dao/Transaction.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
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

// foldedVisitKey of each character below U+0800, in UTF-8 (up to three bytes); none where it
// makes no single character. Made from foldedVisitKey itself, which folds each character of a
// key by itself, whatever stands around it.
class CharacterFolds {
public:
    struct Fold {
        std::uint8_t length = 0; // 0: none
        char bytes[3] = {};
    };
    static constexpr char32_t size = 0x800;

    CharacterFolds()
    {
        for (char32_t c = 0; c < size; ++c) {
            const QString folded = foldedVisitKey(QString(QChar(char16_t(c))));
            const QByteArray utf8 = folded.toUtf8();
            if (folded.size() == 1 && utf8.size() <= qsizetype(sizeof folds_[c].bytes)) {
                folds_[c].length = std::uint8_t(utf8.size());
                std::memcpy(folds_[c].bytes, utf8.constData(), std::size_t(utf8.size()));
            }
        }
    }
    const Fold& operator[](char32_t c) const { return folds_[c]; }

private:
    Fold folds_[size];
};

// Writes the fold of UTF-8 `text` from `out` on (at most three bytes for each byte of the
// text); the end of what it wrote, or null when a character is not below U+0800 or the bytes
// are no UTF-8.
char* foldOnBytes(QByteArrayView text, char* out)
{
    static const CharacterFolds folds;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length;) {
        char32_t c = bytes[i];
        if (c < 0x80) {
            ++i;
        } else if (c >= 0xc2 && c <= 0xdf && i + 1 < length && (bytes[i + 1] & 0xc0) == 0x80) {
            c = ((c & 0x1f) << 6) | (bytes[i + 1] & 0x3f);
            i += 2;
        } else {
            return nullptr;
        }
        const CharacterFolds::Fold& fold = folds[c];
        if (fold.length == 0)
            return nullptr;
        std::memcpy(out, fold.bytes, sizeof fold.bytes);
        out += fold.length;
    }
    return out;
}

} // namespace

QByteArray foldedVisitKeyUtf8(QByteArrayView key)
{
    // Room for the three bytes a character's fold may take, and for the whole of the last.
    QByteArray folded(key.size() * 3 + 3, Qt::Uninitialized);
    if (const char* end = foldOnBytes(key, folded.data())) {
        folded.truncate(end - folded.constData());
        return folded;
    }
    return foldedVisitKey(QString::fromUtf8(key)).toUtf8();
}

namespace {

// A record's date as the walk keeps it. A date stored as text, as this program stores dates, is
// kept as its characters and made a value only for the rows that are compared or written; any
// other value is made a value as it is read, as the reader makes it.
class KeptDate {
public:
    KeptDate() = default; // Null

    // The date in a column of the reader's current row; `dateField` tells whether the column is
    // of the date type, whose text the reader makes a date of.
    static KeptDate of(const dao::RowReader& row, int column, bool dateField, std::vector<dao::Value>& others)
    {
        KeptDate date;
        if (dateField && row.isText(column)) {
            const QByteArrayView text = row.utf8(column);
            if (text.size() <= capacity) {
                date.length_ = std::uint8_t(text.size());
                std::memcpy(date.text_, text.data(), std::size_t(text.size()));
                return date;
            }
        }
        if (row.isNull(column))
            return date;
        const auto at = std::uint32_t(others.size());
        others.push_back(row.value(column));
        date.length_ = madeForm;
        std::memcpy(date.text_, &at, sizeof at);
        return date;
    }
    static bool isDateField(const dao::RowReader& row, int column)
    {
        return row.fieldType(column) == dao::DataType::Date;
    }

    dao::Value value(const std::vector<dao::Value>& others) const
    {
        if (length_ <= capacity)
            return dao::storage::dateFromText(text_, length_);
        if (length_ == nullForm)
            return {};
        std::uint32_t at = 0;
        std::memcpy(&at, text_, sizeof at);
        return others[at];
    }

    // Whether two dates are the same value: the same text is, without making either.
    static bool same(const KeptDate& a, const KeptDate& b, const std::vector<dao::Value>& others)
    {
        if (a.length_ <= capacity && a.length_ == b.length_ && std::memcmp(a.text_, b.text_, a.length_) == 0)
            return true;
        return a.value(others) == b.value(others);
    }

private:
    // Room for "yyyy-MM-dd HH:mm:ss.zzz".
    static constexpr int capacity = 23;
    static constexpr std::uint8_t madeForm = 0xfe; // the value is among the others
    static constexpr std::uint8_t nullForm = 0xff;
    char text_[capacity] = {};
    std::uint8_t length_ = nullForm;
};

// A spelling's figures: the person it names (numbered in the order met) and its lowest and
// highest record numbers, with the date of the highest.
struct SpellingFigures {
    std::uint32_t person;
    qint64 lowest;
    qint64 highest;
    KeptDate lastDate;
};

// The persons of the spellings: spellings whose keys differ only in letter case count as the
// same person, numbered as they are met.
class Persons {
public:
    explicit Persons(QByteArray keyStart) : keyStart_(std::move(keyStart)) {}

    std::uint32_t of(QByteArrayView spelling)
    {
        key_ = keyStart_;
        key_.append(spelling);
        bool isNew = false;
        const QByteArray folded = foldedVisitKeyUtf8(key_);
        return byFoldedKey_.take(folded, NameSpellings::hashOf(folded), isNew);
    }
    std::uint32_t count() const { return byFoldedKey_.size(); }

private:
    QByteArray keyStart_;
    QByteArray key_;
    NameSpellings byFoldedKey_; // a person's number is that of its folded key
};

struct Record {
    std::uint32_t spelling;
    qint64 number;
};

// A person's record numbers, each followed by ";", as the index lists them.
void listNumbers(const qint64* first, const qint64* last, std::string& list)
{
    constexpr std::size_t widest = 21; // "-9223372036854775808;"
    list.resize(std::size_t(last - first) * widest);
    char* end = list.data();
    for (; first != last; ++first) {
        end = std::to_chars(end, end + widest, *first).ptr;
        *end++ = ';';
    }
    list.resize(std::size_t(end - list.data()));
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
    NameSpellings spellings;
    std::vector<SpellingFigures> figures; // by spelling
    const QByteArray keyStart = (aktifbrans + prefix).toUtf8();
    Persons persons(keyStart);
    std::vector<Record> records;
    std::vector<dao::Value> otherDates; // the dates not kept as text
    struct Met {
        qint64 number;
        KeptDate date;
    };
    SpellingBatch<Met> batch(spellings);
    const auto takeUp = [&](std::uint32_t spelling, bool isNew, const Met& met) {
        records.push_back({spelling, met.number});
        if (isNew) {
            figures.push_back({persons.of(spellings.text(spelling)), met.number, met.number, met.date});
            return;
        }
        SpellingFigures& figure = figures[spelling];
        figure.lowest = std::min(figure.lowest, met.number);
        if (met.number > figure.highest) {
            figure.highest = met.number;
            figure.lastDate = met.date;
        }
    };
    QStringList columns{QStringLiteral("Name")};
    if (writesDate)
        columns << QStringLiteral("Date");
    std::optional<bool> dateField; // known once the walk reads
    walkRecordsAsStored(dbCorvane, table, columns, [&](const dao::RowReader& record) {
        const QByteArrayView name = record.utf8(1);
        if (name.isEmpty())
            return; // a record without a name belongs to no person's row
        if (writesDate && !dateField)
            dateField = KeptDate::isDateField(record, 2);
        batch.add(name, {record.integer(0), writesDate ? KeptDate::of(record, 2, *dateField, otherDates) : KeptDate()},
                  takeUp);
    });
    batch.flush(takeUp);
    if (records.empty())
        return 0;

    // Each person's figures gathered from its spellings: the spelling of its lowest number, and
    // the date of its highest.
    struct Seen {
        qint64 lowest;
        std::uint32_t spelling; // of the lowest number
        qint64 highest;
        KeptDate lastDate; // of the highest number
    };
    std::vector<Seen> seen(persons.count(), Seen{std::numeric_limits<qint64>::max(), 0,
                                                 std::numeric_limits<qint64>::min(), {}});
    for (std::uint32_t id = 0; id < figures.size(); ++id) {
        const SpellingFigures& figure = figures[id];
        Seen& met = seen[figure.person];
        if (figure.lowest < met.lowest) {
            met.lowest = figure.lowest;
            met.spelling = id;
        }
        if (figure.highest > met.highest) {
            met.highest = figure.highest;
            met.lastDate = figure.lastDate;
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
            ranked[rankOf[person]] = seen[person];
        seen = std::move(ranked);
    }

    // Each person's numbers in ascending order.
    std::vector<std::uint32_t> rankOfSpelling(figures.size());
    for (std::size_t id = 0; id < rankOfSpelling.size(); ++id)
        rankOfSpelling[id] = rankOf[figures[id].person];
    std::vector<std::size_t> firstOf(seen.size() + 1, 0);
    for (const Record& record : records)
        ++firstOf[rankOfSpelling[record.spelling] + 1];
    for (std::size_t person = 1; person < firstOf.size(); ++person)
        firstOf[person] += firstOf[person - 1];
    std::vector<qint64> numbers(records.size());
    {
        std::vector<std::size_t> next(firstOf.begin(), firstOf.end() - 1);
        for (const Record& record : records)
            numbers[next[rankOfSpelling[record.spelling]]++] = record.number;
        for (std::size_t person = 0; person < seen.size(); ++person)
            if (!std::is_sorted(numbers.begin() + qsizetype(firstOf[person]),
                                numbers.begin() + qsizetype(firstOf[person + 1])))
                std::sort(numbers.begin() + qsizetype(firstOf[person]),
                          numbers.begin() + qsizetype(firstOf[person + 1]));
    }
    std::string list;
    const auto listOf = [&](std::size_t person) {
        listNumbers(numbers.data() + firstOf[person], numbers.data() + firstOf[person + 1], list);
        return QByteArrayView(list.data(), qsizetype(list.size()));
    };

    // The rows that already hold what the records make are left as they are. A row held under
    // the key as spelled is the one the key finds in the index: the index's comparison only
    // joins spellings that the persons' folding joins too, as long as every key is in the form
    // it compares (composed); with one that is not, every row is written.
    bool composedKeys = dao::isNormalisedText(keyStart.constData(), int(keyStart.size()));
    for (const Seen& met : seen) {
        const QByteArrayView spelling = spellings.text(met.spelling);
        composedKeys = composedKeys && dao::isNormalisedText(spelling.data(), int(spelling.size()));
    }
    std::vector<bool> unchanged(seen.size(), false);
    if (composedKeys) {
        dao::RowReader rows(dbCorvane,
                            QStringLiteral("SELECT spname, \"Visit Count\", \"Visit Numbers\", \"Last Visit Date\" FROM Visit"),
                            {}, dao::RowReader::Through::DatabaseConnection);
        const bool dateField = KeptDate::isDateField(rows, 3);
        while (rows.next()) {
            const QByteArrayView key = rows.utf8(0);
            if (!key.startsWith(keyStart))
                continue;
            const KeptDate heldDate = KeptDate::of(rows, 3, dateField, otherDates);
            const std::uint32_t spelling = spellings.find(key.sliced(keyStart.size()));
            if (spelling == NameSpellings::none)
                continue;
            const std::uint32_t person = rankOf[figures[spelling].person];
            if (seen[person].spelling != spelling)
                continue; // the person's row goes under another spelling
            unchanged[person] = rows.integer(1) == qint64(firstOf[person + 1] - firstOf[person]) &&
                                rows.utf8(2) == listOf(person) &&
                                (!writesDate || KeptDate::same(heldDate, seen[person].lastDate, otherDates));
        }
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
    QByteArray key;
    for (std::size_t person = 0; person < seen.size(); ++person) {
        if (unchanged[person]) {
            ++written; // the row holds these values already
            continue;
        }
        key = keyStart;
        key.append(spellings.text(seen[person].spelling));
        const QByteArrayView numbersText = listOf(person);
        values = {QString::fromUtf8(key), dao::Value(qint64(firstOf[person + 1] - firstOf[person])),
                  QString::fromLatin1(numbersText)};
        if (writesDate)
            values.push_back(seen[person].lastDate.value(otherDates));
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
