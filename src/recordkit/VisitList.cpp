#include "recordkit/VisitList.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/RecordsByNumber.h"
#include "platform/controls/ColumnWidening.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/ValueDay.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QListWidget>
#include <algorithm>

namespace recordkit {

namespace {

const QString countField = QStringLiteral("Count");

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The record numbers of an index row's text: the pieces before each ";"; what follows the
// last ";" and empty pieces are left out.
std::vector<qint64> storedNumbers(const QString& text, QListWidget* shown)
{
    if (shown) {
        const QStringList pieces = text.split(QLatin1Char(';'));
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            if (!pieces[i].isEmpty())
                shown->addItem(pieces[i]);
    }
    return indexNumbers(text);
}

} // namespace

VisitList::VisitList(const RecordKind& kind, const VisitListControls& controls)
    : kind_(kind), controls_(controls)
{
    // A window may make a list over its visible list more than once: the rows' sizing is
    // given to the list once.
    if (controls_.dates && !controls_.dates->uniformItemSizes())
        controls::keepRowsWhole(*controls_.dates);
}

QString VisitList::indexKey(const QString& person) const
{
    return aktifbrans + kind_.prefix + person;
}

bool VisitList::fromIndex(const QString& person)
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(indexKey(person)));
    if (rsVisit.NoMatch())
        return false;
    if (controls_.numbers)
        controls_.numbers->clear();
    const std::vector<qint64> numbers =
        storedNumbers(rsVisit.Fields(QStringLiteral("Visit Numbers")).toString(), controls_.numbers);

    // The dates of the listed records, read by their numbers; each day is taken from the stored
    // date alone, without asking the system for the time zone's rules.
    std::vector<Entry> found;
    readRecordsByNumber(kind_.table, QStringLiteral("\"Count\", \"Date\""), numbers, [&found](dao::Recordset& rows) {
        found.push_back({rows.Fields(0).toLongLong(), dao::dayOf(rows.Fields(1))});
    });
    show(std::move(found));
    // The index row may list other records than the table holds for the person.
    inStepAt_.reset();
    readInTransaction_ = false;
    return true;
}

namespace {

// The condition of a person's records: the name as the table's comparison finds it, then the
// speciality of the kinds kept per speciality.
struct PersonCondition {
    QString sql;
    std::vector<dao::Value> parameters;
};

PersonCondition personCondition(const RecordKind& kind, const QString& name)
{
    PersonCondition condition{QStringLiteral("\"Name\" = ?"), {dao::Value(name)}};
    if (kind.bySpeciality) {
        condition.sql += QStringLiteral(" AND \"Speciality\" = ?");
        condition.parameters.push_back(dao::Value::integer(bransturu));
    }
    return condition;
}

// The name matches as written, letter case included (the table's comparison ignores it).
bool sameName(const dao::RowReader& rows, int column, const QString& name)
{
    return basic::Trim(QString::fromUtf8(rows.utf8(column))) == name;
}

bool byDateThenNumber(const VisitList::Entry& a, const VisitList::Entry& b)
{
    return a.date != b.date ? a.date < b.date : a.count < b.count;
}

} // namespace

void VisitList::rebuild(const QString& person)
{
    // The mark is taken before the read: a change committed elsewhere while it reads counts as
    // not yet seen.
    const std::optional<dao::ChangeMark> before =
        dbCorvane.inTransaction() ? std::nullopt : std::optional(dbCorvane.changeMark());
    const QString name = basic::Trim(person);
    const PersonCondition condition = personCondition(kind_, name);
    const QString sql = QStringLiteral("SELECT \"Count\", \"Date\", \"Name\" FROM %1 WHERE %2")
                            .arg(quoted(kind_.table), condition.sql);
    // One forward pass through the database's own connection (inside a save's transaction it
    // sees the row just written), each day taken from the stored date alone.
    dao::RowReader rows(dbCorvane, sql, condition.parameters, dao::RowReader::Through::DatabaseConnection);
    std::vector<Entry> found;
    while (rows.next())
        if (sameName(rows, 2, name))
            found.push_back({rows.integer(0), rows.day(1)});
    show(std::move(found));
    readFromTable(person, before);
}

bool VisitList::inStepWithTable(const QString& person) const
{
    return inStepAt_ && !readInTransaction_ && readFor_ == basic::Trim(person) &&
           (!kind_.bySpeciality || readForSpeciality_ == bransturu) && *inStepAt_ == dbCorvane.changeMark();
}

void VisitList::recordChanged(const QString& person, qint64 count, bool inStep)
{
    if (!inStep) {
        rebuild(person);
        return;
    }
    // The row as a rebuild would find it: listed while it is the person's (of the speciality).
    const QString name = basic::Trim(person);
    const PersonCondition condition = personCondition(kind_, name);
    std::vector<dao::Value> parameters{dao::Value(count)};
    parameters.insert(parameters.end(), condition.parameters.begin(), condition.parameters.end());
    dao::RowReader row(dbCorvane,
                       QStringLiteral("SELECT \"Date\", \"Name\" FROM %1 WHERE \"Count\" = ? AND %2")
                           .arg(quoted(kind_.table), condition.sql),
                       parameters, dao::RowReader::Through::DatabaseConnection);
    std::vector<Entry> entries = entries_;
    std::erase_if(entries, [count](const Entry& entry) { return entry.count == count; });
    if (row.next() && sameName(row, 1, name)) {
        const Entry entry{count, row.day(0)};
        entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, byDateThenNumber), entry);
    }
    show(std::move(entries));
    readFromTable(person, std::nullopt);
}

void VisitList::committed()
{
    if (!readInTransaction_ || dbCorvane.inTransaction())
        return;
    inStepAt_ = dbCorvane.changeMark();
    readInTransaction_ = false;
}

void VisitList::readFromTable(const QString& person, std::optional<dao::ChangeMark> before)
{
    readFor_ = basic::Trim(person);
    readForSpeciality_ = bransturu;
    inStepAt_ = before;
    readInTransaction_ = !before.has_value();
}

namespace {

QListWidgetItem* entryItem(const QString& text, qint64 count)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, count);
    return item;
}

} // namespace

void VisitList::show(std::vector<Entry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), byDateThenNumber);
    std::vector<Entry> was = std::move(entries_);
    entries_ = std::move(entries);
    if (!controls_.dates)
        return; // a list kept for the index row alone
    const auto same = [](const Entry& a, const Entry& b) { return a.count == b.count && a.date == b.date; };
    const bool inStep = controls_.dates->count() == int(was.size()) &&
                        (!controls_.staging || controls_.staging->count() == int(was.size()));
    // The entries the lists keep: those before and after the ones that differ.
    std::size_t before = 0;
    std::size_t after = 0;
    if (inStep) {
        while (before < was.size() && before < entries_.size() && same(was[before], entries_[before]))
            ++before;
        while (after < was.size() - before && after < entries_.size() - before &&
               same(was[was.size() - 1 - after], entries_[entries_.size() - 1 - after]))
            ++after;
    }
    // Nothing is selected afterwards, as after a refill.
    for (QListWidget* list : {controls_.dates, controls_.staging})
        if (list != nullptr)
            list->setCurrentRow(-1);
    if (!inStep) {
        controls_.dates->clear();
        if (controls_.staging)
            controls_.staging->clear();
    }
    for (std::size_t gone = before; gone < was.size() - after && inStep; ++gone) {
        delete controls_.dates->takeItem(int(before));
        if (controls_.staging)
            delete controls_.staging->takeItem(int(before));
    }
    for (std::size_t i = before; i < entries_.size() - after; ++i) {
        const Entry& entry = entries_[i];
        controls_.dates->insertItem(int(i), entryItem(basic::shortDateText(entry.date), entry.count));
        if (controls_.staging)
            controls_.staging->insertItem(
                int(i), entryItem(basic::Format(entry.date, QStringLiteral("####")), entry.count));
    }
}

bool VisitList::writeIndex(const QString& person) const
{
    const QString key = indexKey(person);
    bool exists = false;
    try {
        rsVisit.Seek(QStringLiteral("="), dao::Value(key));
        exists = !rsVisit.NoMatch();
        if (entries_.empty()) {
            if (exists)
                rsVisit.Delete();
            return false;
        }
        QString numbers;
        for (const Entry& entry : entries_)
            numbers += QString::number(entry.count) + QLatin1Char(';');
        if (exists) {
            rsVisit.Edit();
        } else {
            rsVisit.AddNew();
            rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
        }
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(qint64(entries_.size())));
        if (kind_.lastVisitDate)
            rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(entries_.back().date));
        rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers));
        rsVisit.Update();
        return true;
    } catch (const dao::DaoError&) {
        // A row that cannot be written is left as it was (a new one is not created).
        if (rsVisit.EditMode() != dao::EditMode::None)
            rsVisit.CancelUpdate();
        return exists;
    }
}

int VisitList::rowOf(qint64 count) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].count == count)
            return static_cast<int>(i);
    return -1;
}

std::vector<VisitList::Entry> VisitList::entriesOn(QDate day) const
{
    std::vector<Entry> on;
    for (const Entry& entry : entries_)
        if (entry.date == day)
            on.push_back(entry);
    return on;
}

qint64 VisitList::visitLeadingFrom(QDate day, qint64 shown) const
{
    const std::vector<Entry> on = entriesOn(day);
    if (on.empty())
        return 0;
    for (const Entry& entry : on)
        if (entry.count == shown)
            return 0;
    return on.front().count;
}

std::vector<qint64> indexNumbers(const QString& text)
{
    std::vector<qint64> numbers;
    const QStringList pieces = text.split(QLatin1Char(';'));
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        bool whole = false;
        const qint64 number = pieces[i].trimmed().toLongLong(&whole);
        if (whole)
            numbers.push_back(number);
    }
    return numbers;
}

qint64 entryCount(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

} // namespace recordkit
