#include "finder/PersonSearch.h"

#include "core/DatabaseHandles.h"
#include "core/TypedNumber.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "services/HiddenLock.h"
#include "services/ListFillers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The columns read of every person, by their place in the statement.
enum Column {
    cName,
    cKey,
    cYearOfBirth,
    cDateOfBirth,
    cSex,
    cBloodGroup,
    cPlaceOfBirth,
    cProfession,
    cMother,
    cFather,
    cIdNumber,
    cAdressing,
    cAddress1,
    cAddress2,
    cAddress3,
    cAddress4,
    cEmail,
    cTelephone1,
    cTelephone2,
    cMobil,
    cFax,
    cCompany,
    cPersonnel,
    cPersonnelNumber,
    cJob,
    cRelationship,
    cNotes,
    cReferance
};

const char* const columnNames[] = {"Name",         "Key",          "Year of Birth",  "Date of Birth",
                                   "Sex",          "Blood Group",  "Place of Birth", "Profession",
                                   "Mothers Name", "Fathers Name", "ID Number",      "Adressing",
                                   "Address1",     "Address2",     "Address3",       "Address4",
                                   "email",        "Telephone1",   "Telephone2",     "Mobil",
                                   "Fax",          "Company",      "Personnel",      "Personnel Number",
                                   "Job",          "Relationship", "Notes",          "Referance"};

enum class Rule { FirstName, Surname, Sex, Exact, Folded, PlainFolded, Address, Telephone, Day, Month, Year };

struct Criterion {
    const char16_t* box;
    Rule rule;
    Column column;
};

// In the order in which they are tested.
const Criterion criteria[] = {
    {u"Txtİsim", Rule::FirstName, cName},
    {u"TxtSoyisim", Rule::Surname, cName},
    {u"ComCinsiyet", Rule::Sex, cSex},
    {u"ComKanGrubu", Rule::Exact, cBloodGroup},
    {u"comdogumyeri", Rule::Folded, cPlaceOfBirth},
    {u"ComMeslek", Rule::Folded, cProfession},
    {u"TxtAnneAdı", Rule::Folded, cMother},
    {u"TxtBabaAdı", Rule::Folded, cFather},
    {u"txtidno", Rule::PlainFolded, cIdNumber},
    {u"ComHitap", Rule::Folded, cAdressing},
    {u"TxtAdres", Rule::Address, cAddress1},
    {u"TxtMail", Rule::PlainFolded, cEmail},
    {u"TxtTelefon", Rule::Telephone, cTelephone1},
    {u"TxtMobil", Rule::Exact, cMobil},
    {u"TxtFax", Rule::Exact, cFax},
    {u"ComKurum", Rule::Folded, cCompany},
    {u"TxtÇalışan", Rule::Folded, cPersonnel},
    {u"TxtSicil", Rule::Exact, cPersonnelNumber},
    {u"comgorev", Rule::Folded, cJob},
    {u"comyakinlik", Rule::Folded, cRelationship},
    {u"TxtNot", Rule::Folded, cNotes},
    {u"ComRefere", Rule::Folded, cReferance},
    {u"TxtGün", Rule::Day, cDateOfBirth},
    {u"TxtAy", Rule::Month, cDateOfBirth},
    {u"TxtYıl", Rule::Year, cDateOfBirth},
};

// A given criterion, ready to test: its text folded as its rule folds, or its number; the
// folded-text rules look for it through a matcher.
struct GivenCriterion {
    const Criterion* criterion;
    Folding folding;
    QString wanted;
    double number = 0;
    std::optional<FoldedMatcher> matcher;
};

bool isBirthRule(Rule rule)
{
    return rule == Rule::Day || rule == Rule::Month || rule == Rule::Year;
}

QString quoted(const char* column)
{
    return QLatin1Char('"') + QString::fromLatin1(column) + QLatin1Char('"');
}

// The whole number a stored text of plain ASCII digits stands for, as the numeric reading of
// the trimmed text gives it; none for any other text, which takes the general way.
std::optional<int> plainDigits(QByteArrayView stored)
{
    if (stored.isEmpty() || stored.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const char c : stored) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

struct BirthParts {
    int day = 0;
    int month = 0;
    int year = 0;
};

// The criteria's columns of one person, as the test inside the statement is given them: the
// columns in the order of `tested`.
class TestedPerson {
public:
    TestedPerson(const dao::RowTestValues& values, const std::array<int, std::size(columnNames)>& places)
        : values_(values), places_(places)
    {
    }
    QByteArrayView utf8(Column column) const { return values_.utf8(places_[size_t(column)]); }
    QString text(Column column) const { return QString::fromUtf8(utf8(column)); }

    // The day, month and year of birth; none without a birth year or date.
    std::optional<BirthParts> birthParts() const
    {
        // A year of plain digits, as nearly every stored one is, is read without making a text.
        const QByteArrayView stored = utf8(cYearOfBirth);
        if (const std::optional<int> year = plainDigits(stored))
            return *year != 0 ? std::optional(BirthParts{0, 0, *year}) : birthDateParts();
        return stored.isEmpty() ? birthDateParts() : birthPartsOfText();
    }

private:
    std::optional<BirthParts> birthPartsOfText() const
    {
        // A year out of any calendar's range ("1e309") is no year.
        const std::optional<double> year = readTypedNumber(text(cYearOfBirth));
        if (year && *year != 0 && std::abs(*year) <= 32767)
            return BirthParts{0, 0, static_cast<int>(*year)};
        return birthDateParts();
    }

    std::optional<BirthParts> birthDateParts() const
    {
        // Stored as "yyyy-MM-dd HH:mm:ss".
        const QByteArrayView date = utf8(cDateOfBirth);
        if (date.size() < 10)
            return std::nullopt;
        const QString stored = QString::fromLatin1(date.first(10));
        return BirthParts{stored.mid(8, 2).toInt(), stored.mid(5, 2).toInt(), stored.left(4).toInt()};
    }

    const dao::RowTestValues& values_;
    const std::array<int, std::size(columnNames)>& places_;
};

// Reads chosen columns of the persons, the row number first; with a test, only of the persons
// it keeps (the statement's condition then calls it). In the table's own order, which is
// quickest to read, or in name order.
enum class Order { Stored, Name };

class PersonReader {
public:
    PersonReader(const QList<Column>& columns, const QString& where,
                 const std::vector<dao::Value>& parameters, const dao::RowTest* test = nullptr,
                 Order order = Order::Stored, const QString& joined = QString())
        : reader_(dbPersonal, statement(columns, joined, where, order), parameters,
                  dao::RowReader::Through::DatabaseConnection, test),
          hiddenLeftOut_(columns.contains(cKey) && isHiddenLockClosed()), hiddenMark_(hiddenMark().toUtf8())
    {
        for (const QString& sex : sexItems())
            sexes_.push_back(sex.toUtf8());
        place_.fill(-1);
        for (qsizetype i = 0; i < columns.size(); ++i)
            place_[size_t(columns.at(i))] = int(i) + 1;
    }
    // Moves to the next person who may be listed now (when the mark is read).
    bool next()
    {
        while (reader_.next())
            if (!hiddenLeftOut_ || utf8(cKey) != QByteArrayView(hiddenMark_))
                return true;
        return false;
    }
    qint64 rowNumber() const { return reader_.integer(0); }
    QByteArrayView utf8(Column column) const { return reader_.utf8(place_[size_t(column)]); }
    QString text(Column column) const { return QString::fromUtf8(utf8(column)); }
    dao::Value value(Column column) const { return reader_.value(place_[size_t(column)]); }

    // Appends the person's row: the name, then the cells as PersonRow gives them.
    void appendRow(controls::ListRows& rows) const
    {
        rows.startRow();
        rows.appendCell(utf8(cName));
        // A stored birth year, an empty one included; else the birth date.
        if (!reader_.isNull(place_[cYearOfBirth]))
            rows.appendCell(utf8(cYearOfBirth));
        else if (utf8(cDateOfBirth).isEmpty())
            rows.appendCell(QByteArrayView());
        else
            rows.appendCell(basic::shortDateText(value(cDateOfBirth).toDate()));
        rows.appendCell(sexText());
        rows.appendCell(utf8(cPlaceOfBirth));
        rows.appendCell(utf8(cProfession));
        rows.appendCell(utf8(cEmail));
        const QByteArrayView telephone = utf8(cTelephone1);
        rows.appendCell(telephone.isEmpty() ? utf8(cTelephone2) : telephone);
        rows.appendCell(utf8(cNotes));
    }

private:
    // The sex list's entry at the stored number; none when it holds no number of the list.
    QByteArrayView sexText() const
    {
        if (const std::optional<int> index = plainDigits(utf8(cSex)))
            return *index < int(sexes_.size()) ? QByteArrayView(sexes_[size_t(*index)]) : QByteArrayView();
        const QString sex = basic::Trim(text(cSex));
        if (!basic::IsNumeric(sex))
            return {};
        const double index = basic::Val(sex);
        if (index >= 0 && index < double(sexes_.size()) && index == std::floor(index))
            return sexes_[size_t(index)];
        return {};
    }

    // The columns are named with their table, so that another table joined to it may have
    // columns of the same names.
    static QString statement(const QList<Column>& columns, const QString& joined, const QString& where,
                             Order order)
    {
        QStringList names{QStringLiteral("\"IDCard\".rowid")};
        for (const Column column : columns)
            names << QStringLiteral("\"IDCard\".") + quoted(columnNames[column]);
        return QStringLiteral("SELECT %1 FROM %2\"IDCard\"%3%4")
            .arg(names.join(QLatin1Char(',')), joined,
                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
                 order == Order::Name ? QStringLiteral(" ORDER BY \"IDCard\".\"Name\"") : QString());
    }

    dao::RowReader reader_;
    std::array<int, std::size(columnNames)> place_;
    std::vector<QByteArray> sexes_;
    bool hiddenLeftOut_;
    QByteArray hiddenMark_;
};

// A listed person's cells, and about how many bytes of text they hold.
constexpr qsizetype cellsOfARow = 8;
constexpr qsizetype bytesOfARow = 64;

// The columns a listed person's row shows, and the mark.
const QList<Column> shownColumns{cName,       cKey,   cYearOfBirth, cDateOfBirth, cSex,  cPlaceOfBirth,
                                 cProfession, cEmail, cTelephone1,  cTelephone2,  cNotes};

// Appends a name's place in the name index's order to `keys` as bytes that sort by memcmp as
// the collation compares texts: its letters' places in the alphabet, then (where those agree)
// its folded letters. Each place is written one above itself, big-endian, in two bytes when
// below 0x8000 and else in four with the top bit set, so the shorter form sorts first; a zero
// pair ends the places.
void appendSortKey(std::vector<unsigned char>& keys, QByteArrayView name, const dao::TextCollation& collation)
{
    QByteArray normalised;
    if (!dao::isNormalisedText(name.data(), int(name.size()))) {
        normalised = dao::normalisedText(name.data(), int(name.size()));
        name = normalised;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const int length = int(name.size());
    // At most one character a byte, four bytes a place.
    const size_t start = keys.size();
    keys.resize(start + (size_t(length) * 2 + 1) * 4);
    unsigned char* out = keys.data() + start;
    const auto put = [&out](uint32_t value) {
        if (value >= 0x8000) {
            value |= 0x80000000u;
            *out++ = (value >> 24) & 0xff;
            *out++ = (value >> 16) & 0xff;
        }
        *out++ = (value >> 8) & 0xff;
        *out++ = value & 0xff;
    };
    for (int i = 0; i < length;)
        put(collation.primary(dao::nextCodePoint(bytes, length, i)) + 1);
    put(0);
    for (int i = 0; i < length;)
        put(uint32_t(collation.fold(dao::nextCodePoint(bytes, length, i))) + 1);
    keys.resize(size_t(out - keys.data()));
}

// Persons kept in any order, handed back in the order of the name index. A few of many are
// sorted by their names' keys; when many of the table are kept, a walk over the index's row
// numbers alone costs less.
class KeptPersons {
public:
    void add(const PersonReader& person)
    {
        // The name as stored, for its key should the kept persons be sorted.
        const QByteArrayView name = person.utf8(cName);
        kept_.push_back(
            {0, person.rowNumber(), uint32_t(names_.size()), uint32_t(name.size()), uint32_t(rows_.size())});
        names_.insert(names_.end(), name.begin(), name.end());
        person.appendRow(rows_);
    }

    // The rows in name order; `scanned` is the number of persons they were chosen from.
    controls::ListRows inNameOrder(size_t scanned)
    {
        if (kept_.size() * walkShare > scanned)
            walkNameIndex();
        else
            sortByKey();
        std::vector<qsizetype> order;
        order.reserve(kept_.size());
        for (const Kept& person : kept_)
            order.push_back(person.row);
        rows_.reorder(order);
        return std::move(rows_);
    }

private:
    // The index is walked when more than one in this many persons is kept.
    static constexpr size_t walkShare = 4;

    struct Kept {
        // The key's first eight bytes as one number, which decides most comparisons.
        quint64 head;
        qint64 rowNumber;
        // Where the name lies in names_, and then its key in the keys.
        uint32_t offset;
        uint32_t length;
        uint32_t row;
    };

    void sortByKey()
    {
        const dao::TextCollation collation(dbPersonal.collatingOrder());
        std::vector<unsigned char> bytes;
        for (Kept& person : kept_) {
            const QByteArrayView name(names_.data() + person.offset, person.length);
            person.offset = uint32_t(bytes.size());
            appendSortKey(bytes, name, collation);
            person.length = uint32_t(bytes.size() - person.offset);
        }
        const unsigned char* keys = bytes.data();
        for (Kept& person : kept_)
            for (uint32_t i = 0; i < 8; ++i)
                person.head = (person.head << 8) | (i < person.length ? keys[person.offset + i] : 0);
        std::sort(kept_.begin(), kept_.end(), [keys](const Kept& a, const Kept& b) {
            if (a.head != b.head)
                return a.head < b.head;
            const int order = std::memcmp(keys + a.offset, keys + b.offset, std::min(a.length, b.length));
            return order != 0 ? order < 0 : a.length < b.length;
        });
    }

    // Puts the kept persons in the order in which the name index holds their row numbers. A
    // person the index no longer holds (removed meanwhile at another workstation) stays listed
    // as read, after the others.
    void walkNameIndex()
    {
        std::sort(kept_.begin(), kept_.end(),
                  [](const Kept& a, const Kept& b) { return a.rowNumber < b.rowNumber; });
        std::vector<Kept> ordered;
        ordered.reserve(kept_.size());
        std::vector<bool> met(kept_.size(), false);
        dao::RowReader index(dbPersonal, u"SELECT rowid FROM \"IDCard\" ORDER BY \"Name\""_s, {},
                             dao::RowReader::Through::DatabaseConnection);
        while (ordered.size() < kept_.size() && index.next()) {
            const qint64 rowNumber = index.integer(0);
            const auto found =
                std::lower_bound(kept_.begin(), kept_.end(), rowNumber,
                                 [](const Kept& a, qint64 number) { return a.rowNumber < number; });
            if (found != kept_.end() && found->rowNumber == rowNumber &&
                !met[size_t(found - kept_.begin())]) {
                met[size_t(found - kept_.begin())] = true;
                ordered.push_back(*found);
            }
        }
        for (size_t i = 0; i < kept_.size(); ++i)
            if (!met[i])
                ordered.push_back(kept_[i]);
        kept_ = std::move(ordered);
    }

    std::vector<Kept> kept_;
    std::vector<char> names_;
    controls::ListRows rows_;
};

bool holds(GivenCriterion& given, const TestedPerson& person, const std::optional<BirthParts>& birth)
{
    const Criterion& criterion = *given.criterion;
    switch (criterion.rule) {
    // A blank is the same byte in UTF-8 as in the text, so the name is split as stored.
    case Rule::FirstName: {
        const QByteArrayView name = person.utf8(cName);
        const qsizetype blank = name.indexOf(' ');
        return given.matcher->foundIn(blank < 0 ? QByteArrayView() : name.first(blank + 1));
    }
    case Rule::Surname: {
        const QByteArrayView name = person.utf8(cName);
        const qsizetype blank = name.indexOf(' ');
        return given.matcher->foundIn(blank < 0 ? name : name.sliced(blank + 1));
    }
    case Rule::Sex: {
        const QString stored = basic::Trim(person.text(cSex));
        return basic::IsNumeric(stored) && basic::Val(stored) == given.number;
    }
    case Rule::Exact:
        return person.text(criterion.column) == given.wanted;
    case Rule::Telephone:
        return person.text(cTelephone1) == given.wanted || person.text(cTelephone2) == given.wanted;
    case Rule::Folded:
    case Rule::PlainFolded:
        return given.matcher->foundIn(person.utf8(criterion.column));
    case Rule::Address: {
        const QString joined = person.text(cAddress1) + QLatin1Char(' ') + person.text(cAddress2) +
                               QLatin1Char(' ') + person.text(cAddress3) + QLatin1Char(' ') +
                               person.text(cAddress4);
        return foldedText(joined, given.folding).contains(given.wanted);
    }
    case Rule::Day:
        return birth && birth->day == given.number;
    case Rule::Month:
        return birth && birth->month == given.number;
    case Rule::Year:
        return birth && birth->year == given.number;
    }
    return false;
}

// The row numbers of the persons whose names meet the given name criteria, in name order, the
// hidden ones left out while the lock is closed. The index of names and marks holds all that is
// tested, so the walk reads no row of the table.
std::vector<qint64> keptByName(std::vector<GivenCriterion>& given)
{
    std::array<int, std::size(columnNames)> places;
    places.fill(-1);
    places[cName] = 0;
    places[cKey] = 1;
    const bool hiddenLeftOut = isHiddenLockClosed();
    const QByteArray mark = hiddenMark().toUtf8();
    const dao::RowTest test = [&](const dao::RowTestValues& values) {
        const TestedPerson person(values, places);
        if (hiddenLeftOut && person.utf8(cKey) == QByteArrayView(mark))
            return false;
        return std::all_of(given.begin(), given.end(), [&person](GivenCriterion& criterion) {
            return holds(criterion, person, std::nullopt);
        });
    };
    std::vector<qint64> kept;
    dao::RowReader index(dbPersonal,
                         u"SELECT rowid FROM \"IDCard\" WHERE row_test(:rowtest,\"Name\",\"Key\") ORDER BY \"Name\""_s,
                         {}, dao::RowReader::Through::DatabaseConnection, &test);
    while (index.next())
        kept.push_back(index.integer(0));
    return kept;
}

// The rows of the persons of the given row numbers, in the order given. The table is read in
// the order of the row numbers, which is quickest; a person removed meanwhile at another
// workstation is left out.
controls::ListRows rowsOfPersons(const std::vector<qint64>& persons)
{
    // Each person's row number and place in the list, by row number.
    std::vector<std::pair<qint64, qsizetype>> byNumber;
    byNumber.reserve(persons.size());
    for (size_t i = 0; i < persons.size(); ++i)
        byNumber.emplace_back(persons[i], qsizetype(i));
    std::sort(byNumber.begin(), byNumber.end());
    QByteArray numbers("[");
    numbers.reserve(qsizetype(persons.size()) * 8 + 2);
    for (const auto& [number, place] : byNumber) {
        if (numbers.size() > 1)
            numbers += ',';
        numbers += QByteArray::number(number);
    }
    numbers += ']';

    // The rows come in the order of the numbers; where each belongs is found by the number.
    controls::ListRows rows;
    rows.reserve(qsizetype(persons.size()), qsizetype(persons.size()) * cellsOfARow,
                 qsizetype(persons.size()) * bytesOfARow);
    std::vector<qsizetype> rowAt(persons.size(), -1);
    PersonReader person(shownColumns, u"\"IDCard\".rowid = \"kept\".value"_s,
                        {dao::Value(QString::fromLatin1(numbers))}, nullptr, Order::Stored,
                        u"json_each(?) AS \"kept\" CROSS JOIN "_s);
    auto next = byNumber.begin();
    while (person.next()) {
        const qint64 number = person.rowNumber();
        next = std::lower_bound(next, byNumber.end(), std::pair(number, qsizetype(0)));
        if (next == byNumber.end() || next->first != number)
            continue;
        rowAt[size_t(next->second)] = rows.size();
        person.appendRow(rows);
    }
    std::vector<qsizetype> order;
    order.reserve(persons.size());
    for (const qsizetype row : rowAt)
        if (row >= 0)
            order.push_back(row);
    rows.reorder(order);
    return rows;
}

} // namespace

controls::ListRows findPersonRows(const PersonCriteria& typed, Folding folding)
{
    std::vector<GivenCriterion> given;
    QStringList conditions;
    std::vector<dao::Value> parameters;
    bool birthGiven = false;
    for (const Criterion& criterion : criteria) {
        const QString text = typed.texts.value(QString::fromUtf16(criterion.box));
        if (isBirthRule(criterion.rule) ? basic::Trim(text).isEmpty() : text.isEmpty())
            continue;
        GivenCriterion ready{&criterion, criterion.rule == Rule::PlainFolded ? Folding::Plain : folding, text,
                             0, std::nullopt};
        switch (criterion.rule) {
        case Rule::Sex:
            ready.number = typed.sexIndex;
            break;
        case Rule::Day:
        case Rule::Month:
        case Rule::Year:
            ready.number = std::floor(readLeadingTypedNumber(text).value_or(0));
            birthGiven = true;
            break;
        case Rule::Exact:
            // The index's equality ignores letter case: it narrows, the exact test decides.
            conditions << quoted(columnNames[criterion.column]) + QStringLiteral(" = ?");
            parameters.emplace_back(text);
            break;
        case Rule::Telephone:
            conditions << QStringLiteral("(\"Telephone1\" = ? OR \"Telephone2\" = ?)");
            parameters.emplace_back(text);
            parameters.emplace_back(text);
            break;
        case Rule::Address:
            ready.wanted = foldedText(text, ready.folding);
            break;
        default:
            ready.matcher.emplace(text, ready.folding);
            break;
        }
        given.push_back(ready);
    }
    if (given.empty())
        return {};

    // Criteria on the name alone are tested as the index of names and marks is walked: it holds
    // every name in the order listed, and only the persons kept are read from the table.
    const bool nameOnly = std::all_of(given.begin(), given.end(), [](const GivenCriterion& criterion) {
        return criterion.criterion->rule == Rule::FirstName || criterion.criterion->rule == Rule::Surname;
    });
    if (nameOnly)
        return rowsOfPersons(keptByName(given));

    // First the criteria's own columns, then the shown ones of the persons kept.
    QList<Column> tested{cKey};
    for (const GivenCriterion& criterion : given) {
        QList<Column> columns{criterion.criterion->column};
        if (criterion.criterion->rule == Rule::Address)
            columns = {cAddress1, cAddress2, cAddress3, cAddress4};
        else if (criterion.criterion->rule == Rule::Telephone)
            columns = {cTelephone1, cTelephone2};
        else if (isBirthRule(criterion.criterion->rule))
            columns = {cYearOfBirth, cDateOfBirth};
        for (const Column column : columns)
            if (!tested.contains(column))
                tested << column;
    }
    // The criteria are tested inside the statement, so only the persons kept are read whole.
    std::array<int, std::size(columnNames)> places;
    places.fill(-1);
    QStringList testedNames{u":rowtest"_s};
    for (qsizetype i = 0; i < tested.size(); ++i) {
        places[size_t(tested.at(i))] = int(i);
        testedNames << quoted(columnNames[tested.at(i)]);
    }
    const bool hiddenLeftOut = isHiddenLockClosed();
    const QByteArray mark = hiddenMark().toUtf8();
    size_t scanned = 0;
    const dao::RowTest test = [&](const dao::RowTestValues& values) {
        ++scanned;
        const TestedPerson person(values, places);
        if (hiddenLeftOut && person.utf8(cKey) == QByteArrayView(mark))
            return false;
        const std::optional<BirthParts> birth = birthGiven ? person.birthParts() : std::nullopt;
        return std::all_of(given.begin(), given.end(), [&person, &birth](GivenCriterion& criterion) {
            return holds(criterion, person, birth);
        });
    };
    conditions << u"row_test(%1)"_s.arg(testedNames.join(QLatin1Char(',')));
    KeptPersons kept;
    PersonReader person(shownColumns, conditions.join(QStringLiteral(" AND ")), parameters, &test);
    while (person.next())
        kept.add(person);
    return kept.inNameOrder(scanned);
}

controls::ListRows listAllPersonRows()
{
    KeptPersons kept;
    PersonReader person(shownColumns, QString(), {});
    size_t listed = 0;
    for (; person.next(); ++listed)
        kept.add(person);
    return kept.inNameOrder(listed);
}

QList<PersonRow> findPersons(const PersonCriteria& criteria, Folding folding)
{
    return findPersonRows(criteria, folding).toLists();
}

QList<PersonRow> listAllPersons()
{
    return listAllPersonRows().toLists();
}

QList<PersonColumn> personColumns()
{
    return {{"isim", 1800},   {"dogumtarihi", 1000}, {"Cinsiyet", 1000}, {"dogumyeri", 1000},
            {"Meslek", 1000}, {"email", 1000},       {"Telefon", 1000},  {"Notlar", 2000}};
}
