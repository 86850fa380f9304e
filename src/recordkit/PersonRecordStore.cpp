/*
 * Saves and deletes one record through the parts the window hands over. `save` picks a new or
 * changed record by the number box, turns database errors into messages and deals with a card no
 * longer stored. Each write follows one order inside its transaction: ask whether the visit list
 * is in step, write the row, rewrite the index, commit. The visit list is told only after the
 * commit.
 */
#include "recordkit/PersonRecordStore.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramErrors.h"
#include "data/PersonRecords.h"
#include "data/RecordNumbers.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/VisitList.h"
#include "windowkit/MainWindowLink.h"

#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace recordkit {

// An empty box, or text that is not a whole number, counts as 0, which the callers take as a
// record not yet stored.
qint64 PersonRecordStore::shownNumber() const
{
    bool whole = false;
    const qint64 count = parts_.number->text().trimmed().toLongLong(&whole);
    return whole ? count : 0;
}

bool PersonRecordStore::listInStep() const
{
    return parts_.visits != nullptr && parts_.visits->inStepWithTable(parts_.person->text());
}

void PersonRecordStore::committed()
{
    if (parts_.visits != nullptr)
        parts_.visits->committed();
}

// False means only that the person's card is no longer stored under the shown name; a refused
// write leaves as an exception for `save` to catch.
bool PersonRecordStore::saveNew()
{
    qint64 saved = 0;
    {
        dao::Transaction transaction(dbCorvane);
        // Under the write lock, a rename or delete of the person elsewhere has ended or not begun.
        if (!personCardStoredAs(parts_.person->text()))
            return false;
        // Asked before the row is added, since afterwards the table holds a record the list does
        // not know.
        const bool inStep = listInStep();
        saved = addNumberedRecord(*parts_.rows, parts_.table, parts_.write);
        parts_.rewriteIndex(saved, inStep);
        transaction.Commit();
    }
    committed();
    // The number is shown only once the commit has succeeded, so after a failed save the box still
    // marks the record as new. Its signals are blocked, so listeners do not take it for an edit.
    const QSignalBlocker quiet(parts_.number);
    parts_.number->setText(QString::number(saved));
    return true;
}

bool PersonRecordStore::saveChanged(qint64 count)
{
    dao::Recordset& rows = *parts_.rows;
    dao::Transaction transaction(dbCorvane);
    if (!personCardStoredAs(parts_.person->text()))
        return false;
    rows.Seek(u"="_s, dao::Value(count));
    const bool stillTheirs =
        !rows.NoMatch() && rows.Fields(u"Name"_s).toString().trimmed() == parts_.person->text().trimmed();
    // The name is compared as well as the number, so a row that now belongs to someone else counts
    // as gone.
    if (!stillTheirs) {
        // Deleted at another workstation, or given to another person: nothing of it is
        // written over. The entry on the screen may be stored as a new record.
        transaction.Rollback();
        // The transaction is rolled back before the question, so it is not held open while the
        // user decides. Any answer but yes still returns true, which makes the window read its
        // list again.
        if (ui::MsgBox(dilmetni(u"msgkayitbaskayerde"_s), ui::vbYesNo | ui::vbExclamation, mainWindowCaption()) !=
            ui::vbYes)
            return true;
        return saveNew();
    }
    const bool inStep = listInStep();
    rows.Edit();
    // The error is caught first so that the open edit can be cancelled before it travels on to
    // `save`; the transaction is then left without a commit.
    if (const std::exception_ptr refused = programErrorOf([this, &rows] {
            parts_.write(rows);
            rows.Update();
        })) {
        rows.CancelUpdate();
        std::rethrow_exception(refused);
    }
    parts_.rewriteIndex(count, inStep);
    transaction.Commit();
    committed();
    return true;
}

bool PersonRecordStore::save()
{
    const qint64 count = shownNumber();
    bool cardStored = true;
    try {
        cardStored = count == 0 ? saveNew() : saveChanged(count);
    } catch (const dao::DaoError& error) {
        // Nothing of the save is kept; what was typed stays in the fields.
        ui::MsgBox(dilmetni(u"msgkayitkaydedilemedi"_s) + u"\r\n"_s + engineErrorMessage(error),
                   ui::vbExclamation, mainWindowCaption());
        return false;
    }
    // Both answers return false: taking up the card's present name stores nothing, and the user
    // has to save again.
    if (!cardStored) {
        if (ui::MsgBox(dilmetni(u"msgkartartikyok"_s), ui::vbYesNo | ui::vbExclamation, mainWindowCaption()) ==
            ui::vbYes)
            parts_.person->setText(mainwindowparts::cardName());
        return false;
    }
    return true;
}

PersonRecordStore::Removal PersonRecordStore::remove(const QString& question)
{
    const qint64 count = shownNumber();
    if (count == 0)
        return Removal::Kept;
    dao::Recordset& rows = *parts_.rows;
    // This first seek spares the user the question when the row is already gone; the one inside
    // the transaction is needed because the row can vanish while the question stands open.
    rows.Seek(u"="_s, dao::Value(count));
    if (rows.NoMatch())
        return Removal::Vanished;
    if (ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion, mainWindowCaption()) != ui::vbYes)
        return Removal::Kept;
    try {
        dao::Transaction transaction(dbCorvane);
        rows.Seek(u"="_s, dao::Value(count));
        if (rows.NoMatch())
            return Removal::Vanished;
        // Must come before the delete, while the table still holds the row.
        const bool inStep = listInStep();
        rows.Delete();
        parts_.rewriteIndex(count, inStep);
        transaction.Commit();
        committed();
    } catch (const dao::DaoError&) {
        ui::MsgBox(dilmetni(u"msgkayitsilinemedi"_s), ui::vbExclamation, mainWindowCaption());
        return Removal::Failed;
    }
    return Removal::Deleted;
}

} // namespace recordkit
