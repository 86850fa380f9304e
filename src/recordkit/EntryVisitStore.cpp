/*
 * Saves, deletes and shows one visit of a person by joining the entry-field table, the record
 * store and the visit list. A save or deletion runs through `store_`, which calls back into this
 * object to fill the row and to rewrite the visit index. Showing a visit bypasses the store and
 * seeks the row in the open recordset directly.
 */
#include "recordkit/EntryVisitStore.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/VisitList.h"

#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace recordkit {

// The callbacks capture `this`, so the object must stay at its address. `store_` is built from
// `parts_`, which therefore has to remain declared before it.
EntryVisitStore::EntryVisitStore(Parts parts)
    : parts_(std::move(parts)),
      store_({parts_.table, parts_.rows, parts_.person, parts_.number,
              [this](dao::Recordset& row) { write(row); },
              [this](qint64 changed, bool listInStep) { rewriteIndex(changed, listInStep); }, parts_.visits})
{
}

void EntryVisitStore::write(dao::Recordset& row) const
{
    writeEntryFields(*parts_.fields, row);
    row.SetField(u"Name"_s, dao::Value(parts_.person->text().trimmed()));
    row.SetField(u"Speciality"_s, dao::Value::integer(bransturu));
}

void EntryVisitStore::rewriteIndex(qint64 changed, bool listInStep)
{
    const QString person = parts_.person->text();
    // The list takes in the change before the index row is written from it; in the other order the
    // index would miss this visit.
    parts_.visits->recordChanged(person, changed, listInStep);
    const bool indexed = parts_.visits->writeIndex(person);
    // The button's picture is only a sign: the visits and the index row are stored either way.
    ignoringFailure([this, indexed] {
        // With no visit left, the button's own key serves as the picture key.
        examwindowparts::setModuleButtonPicture(parts_.moduleButton,
                                                indexed ? parts_.markedPicture : parts_.moduleButton);
    });
}

bool EntryVisitStore::remove(QDate day)
{
    switch (store_.remove(dilmetni(u"msgsilinecekkayit"_s) + basic::shortDateText(day))) {
    case PersonRecordStore::Removal::Deleted:
        return true;
    case PersonRecordStore::Removal::Vanished:
        parts_.vanished();
        return false;
    case PersonRecordStore::Removal::Kept:
    case PersonRecordStore::Removal::Failed:
        return false;
    }
    return false;
}

bool EntryVisitStore::show(qint64 count)
{
    if (count == 0)
        return false;
    dao::Recordset& rows = *parts_.rows;
    // Seek compares with the recordset's current index, so the table must be open on `Count`.
    rows.Seek(u"="_s, dao::Value(count));
    if (rows.NoMatch()) {
        parts_.vanished();
        return false;
    }
    {
        // The blocker covers the number box alone and ends before the fields are loaded, so the
        // other boxes still signal their changes.
        const QSignalBlocker quiet(parts_.number);
        parts_.number->setText(QString::number(count));
    }
    loadEntryFields(*parts_.fields, rows);
    return true;
}

} // namespace recordkit
