#pragma once

#include <QString>
#include <functional>

class QLineEdit;
namespace controls {
class Label;
}
namespace dao {
class Recordset;
}

// Saving and deleting one numbered record of the card's person in a record table of the main
// database (`Count` the record number, `Name` the person), for the windows that keep their own
// entry boxes: the record's number stands in the window's number box (empty or 0 for a record
// not yet stored) and the person's name in its name label. Every write runs in one transaction
// together with the rewrite of the person's visit index row, so either both are stored or
// neither is; a new record's number is reserved inside it.
namespace recordkit {

class VisitList;

class PersonRecordStore {
public:
    struct Parts {
        QString table;                                 // the table's name, for the record numbers
        dao::Recordset* rows = nullptr;                // the table, opened on `Count`
        controls::Label* person = nullptr;             // the person's name
        QLineEdit* number = nullptr;                   // the record number shown
        std::function<void(dao::Recordset&)> write;    // the window's fields into a row
        // Inside the transaction of every write, after it: the record number written or
        // deleted, and whether the person's visit list held what the table held before the
        // write (VisitList::inStepWithTable; false without a list).
        std::function<void(qint64 changed, bool listInStep)> rewriteIndex;
        // The person's visit list, asked before each write and told of each commit; none for
        // a window that reads its list again after every write.
        VisitList* visits = nullptr;
    };

    enum class Removal { Deleted, Kept, Vanished, Failed };

    explicit PersonRecordStore(Parts parts) : parts_(std::move(parts)) {}

    // Stores the record of the entry boxes: as a new record when the number box holds no
    // number, otherwise over the stored row of that number. A row deleted or given to another
    // person elsewhere is never written over: the user may store the entry as a new record.
    // A refused write is told and nothing of it kept; a person whose card was renamed or
    // deleted elsewhere is told, and the name label may take up the card's present person.
    // True when the window's list is to be read again (saved, or a vanished row not stored anew).
    bool save();

    // Deletes the record of the number box after asking `question`; the row is sought again
    // under the write lock. `Vanished` (nothing said yet) when the row is no longer stored,
    // `Failed` when the delete was refused (told).
    Removal remove(const QString& question);

private:
    bool saveNew();
    bool saveChanged(qint64 count);
    qint64 shownNumber() const;
    // Whether the visit list holds what the table holds: asked in the write transaction before
    // its writes.
    bool listInStep() const;
    // After a write transaction's commit.
    void committed();

    Parts parts_;
};

} // namespace recordkit
