#pragma once

#include "platform/dao/Database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QListWidget;

namespace dao {
class Recordset;
}

// The visit list of a record window and the person's row of the visit index `Visit`.
//
// The list shows one entry per record of the person (in the current speciality), oldest
// first: the record's date as a short date, with its record number `Count` as the entry's
// data. Entries are ordered by their dates as dates, then by number. Beside it stand two
// hidden lists: the record numbers read from the index row, and the staging list of day
// numbers (days since 30 December 1899) in the same order as the visible list.
//
// The index row is keyed `aktifbrans` + the kind's prefix + the person's name and lists the
// record numbers, each followed by ";". Opening a person reads the list from that row (one
// look-up of the numbers' dates); after a save or a delete the list shows what the record table
// holds, and the row is written from it. The shown lists change by the entries that differ (a
// save adds or moves one), not by a refill of every entry; the visible list lays its rows out
// at one size, wide enough for the widest (controls::keepRowsWhole), so an entry added to a
// long list is not followed by the measuring of every entry.
//
// After a save or a delete the list is brought up to date in one of two ways, which show the
// same entries:
//  - by the row written alone (`recordChanged`): its entry is taken out and, while the row is
//    still the person's, put in its place by date and number. This is done only while the list
//    is known to hold what the table holds: it was read from the table (or so updated), that
//    read was committed, and nothing has changed the database file since (its ChangeMark, which
//    moves with every row written by this program and with every commit of another
//    workstation). The question is asked inside the save's write transaction before it writes,
//    so no other workstation can change the file between the answer and the commit.
//  - otherwise by reading the person's records again (`rebuild`): after taking up a person (the
//    index row may not list every record), after another workstation's change or any other
//    write, and whenever the window's own transaction did not end in a commit.
namespace recordkit {

// What the kit knows of a record table.
struct RecordKind {
    QString table;                       // "Physical Exam"
    dao::Recordset* recordset = nullptr; // its held recordset, on the index of `Count`
    QString prefix;                      // kind prefix of the index key: "\", "Op\", ...
    bool bySpeciality = true;            // the table's rows carry the speciality type
    bool oneRecordPerDay = true;         // a person has one record per day (and speciality)
    bool lastVisitDate = true;           // the index row carries the newest record's date
    bool opensTodaysRecord = true;       // taking up a person shows their record of today, if any
    bool numbersNeverReused = false;     // a new record's number is higher than every one ever given
    // Leaving the date box on a day that has a record of the person shows that record. A kind
    // that keeps several records a day side by side without it (a second report or sale of a
    // day is a record of its own) leaves the record being entered as it is.
    bool dateLeaveShowsDaysRecord = true;
};

struct VisitListControls {
    QListWidget* dates = nullptr;   // the visible list
    QListWidget* staging = nullptr; // day numbers, in date order
    QListWidget* numbers = nullptr; // numbers of the index row, as stored
};

class VisitList {
public:
    struct Entry {
        qint64 count = 0;
        QDate date;
    };

    VisitList(const RecordKind& kind, const VisitListControls& controls);

    // Fills the lists from the person's index row. Without a row the lists stay as they are
    // and false is returned. Numbers whose record no longer exists are left out.
    bool fromIndex(const QString& person);
    // Fills the lists from the record table: the person's records (of the current
    // speciality). Nothing is selected afterwards.
    void rebuild(const QString& person);

    // Whether the list holds what `rebuild(person)` would read now, known without reading: see
    // above. Ask it inside the write transaction, before anything is written in it.
    bool inStepWithTable(const QString& person) const;
    // After the record `count` was written (added or changed) or deleted in the running
    // transaction: the list as `rebuild(person)` would read it. With `inStep`, the answer of
    // `inStepWithTable` before the transaction's writes, only that row is read; otherwise every
    // record of the person. Nothing is selected afterwards.
    void recordChanged(const QString& person, qint64 count, bool inStep);
    // After the transaction in which the list was read or updated is committed; never after
    // a rollback (the list then stays out of step until read again outside a transaction).
    void committed();
    // Writes the person's index row from the list, or deletes it when the list is empty.
    // Returns whether a row remains. A row that cannot be written is left as it was.
    bool writeIndex(const QString& person) const;

    // The key of the person's index row for this kind.
    QString indexKey(const QString& person) const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }
    // The position of the entry of a record number; -1 when none.
    int rowOf(qint64 count) const;
    // The entries dated on a day.
    std::vector<Entry> entriesOn(QDate day) const;
    // The visit a date box left on `day` leads to, with the record `shown` in the fields: the
    // day's first listed visit, or 0 when the day has none or its visits include the one shown
    // (two visits of one day: the date of the visit shown leads nowhere else).
    qint64 visitLeadingFrom(QDate day, qint64 shown) const;

private:
    void show(std::vector<Entry> entries);
    // The list now holds what the table holds for `person`, as read on the database's
    // connection: in step from now when no transaction is open, else once it is committed.
    void readFromTable(const QString& person, std::optional<dao::ChangeMark> before);

    RecordKind kind_;
    VisitListControls controls_;
    std::vector<Entry> entries_;
    // What the list was last read from the table for, and the file's mark before that read;
    // no mark while the list may differ from the table.
    QString readFor_;
    qint16 readForSpeciality_ = 0;
    std::optional<dao::ChangeMark> inStepAt_;
    bool readInTransaction_ = false;
};

// The record numbers of an index row's text ("12;40;"): the numbers before each ";".
std::vector<qint64> indexNumbers(const QString& text);

// The record number an entry of a visit list carries.
qint64 entryCount(const QListWidget* list, int row);

} // namespace recordkit
