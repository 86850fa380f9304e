#pragma once

#include "recordkit/EntryFields.h"
#include "recordkit/PersonRecordStore.h"

#include <QDate>
#include <QString>
#include <functional>

class QLineEdit;
namespace controls {
class Label;
}
namespace dao {
class Recordset;
}

// The visit save of a window that keeps the card person's visits in entry boxes of its own
// (the growth record and the vaccination windows), as RecordWindow is for the windows built on
// a binding table. A saved row holds the boxes of the window's entry-field table, the person's
// name and the current speciality; every save and deletion rewrites the person's row of the
// visit index from the visits still stored and shows on the examination window's module
// button whether any is left, in the write's own transaction (PersonRecordStore), so the
// visits, the index row and the button never disagree.
namespace recordkit {

class VisitList;

class EntryVisitStore {
public:
    struct Parts {
        QString table;                       // the record table, for the record numbers
        dao::Recordset* rows = nullptr;      // the table, opened on `Count`
        controls::Label* person = nullptr;   // `lblisim`: the person's name
        QLineEdit* number = nullptr;         // `txtnumara`: the record number shown
        const EntryFields* fields = nullptr; // the boxes and their fields, both ways
        VisitList* visits = nullptr;         // the person's visits and their index row
        QString moduleButton;                // the examination window's button of the record
        QString markedPicture;               // its picture while the person has a visit;
                                             // otherwise the picture of the button's name
        // Tells the user that the visit asked for is no longer stored (deleted at another
        // workstation) and shows the window's list as it now stands.
        std::function<void()> vanished;
    };

    explicit EntryVisitStore(Parts parts);
    EntryVisitStore(const EntryVisitStore&) = delete;
    EntryVisitStore& operator=(const EntryVisitStore&) = delete;

    // Stores the visit of the boxes (PersonRecordStore::save).
    bool save() { return store_.save(); }
    // Deletes the visit of the number box after asking whether the visit of `day` is to be
    // deleted (PersonRecordStore::remove); true when it was deleted. A visit no longer stored
    // is told through `vanished`; a refused delete is told and keeps the visit.
    bool remove(QDate day);
    // The stored visit of a record number into the boxes, its number into the number box
    // (without the box's change signal); false for no number, or when the table no longer
    // holds it, which is told through `vanished` and puts nothing into the boxes.
    bool show(qint64 count);

private:
    void write(dao::Recordset& row) const;
    void rewriteIndex(qint64 changed, bool listInStep);

    Parts parts_;
    PersonRecordStore store_;
};

} // namespace recordkit
