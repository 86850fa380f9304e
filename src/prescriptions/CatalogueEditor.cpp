/*
 * Joins a window's text boxes, name list and toolbar to one keyed table, so that entries can be
 * looked up, typed, saved, renamed and deleted. Changes in the boxes lead to the Save and New
 * buttons, while a click or an arrow key in the list passes the save question before an entry is
 * loaded. The hidden old-name box carries the state: empty means a new entry, filled means the
 * entry that a save edits and a delete removes. Filling boxes fires the same signals as typing, so
 * methods that fill or empty them set the buttons afterwards.
 */
#include "prescriptions/CatalogueEditor.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

const QString newKey = QStringLiteral("New");
const QString saveKey = QStringLiteral("Save");
const QString deleteKey = QStringLiteral("Delete");

} // namespace

CatalogueEditor::CatalogueEditor(QWidget& window, Setup setup)
    : QObject(&window), window_(window), setup_(std::move(setup))
{
    QLineEdit* name = setup_.nameBox;
    // nameBoxChanged calls tuskontrol itself, so the name needs no second connection. Its event
    // filter is installed in every setup, because completion and the lookup on leaving the box
    // depend on it.
    connect(name, &QLineEdit::textChanged, this, [this] { nameBoxChanged(); });
    name->installEventFilter(this);
    for (const CatalogueField& field : setup_.fields) {
        if (auto* line = qobject_cast<QLineEdit*>(field.box)) {
            connect(line, &QLineEdit::textChanged, this, [this] { tuskontrol(); });
            if (setup_.selectTextOnEntry)
                line->installEventFilter(this);
        }
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field.box))
            connect(text, &QPlainTextEdit::textChanged, this, [this] { tuskontrol(); });
    }
    // Delete follows the old-name box: loading or saving an entry fills it and turns the button
    // on, emptying it turns the button off.
    connect(setup_.oldNameBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { setButton(deleteKey, !text.isEmpty()); });
    connect(setup_.list, &controls::ListView::ItemClick, this, [this] { listClicked(); });
    connect(setup_.list, &controls::ListView::KeyUp, this, [this](int keyCode, int) { listKeyUp(keyCode); });
    connect(setup_.list, &controls::ListView::ColumnClick, setup_.list,
            &controls::ListView::sortByHeaderClick);
    connect(setup_.toolbar, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == newKey)
            alanlaribosalt();
        else if (key == saveKey)
            Kaydet();
        else if (key == deleteKey)
            Sil();
    });
}

// Unless the table is empty, the loop leaves it past its last record, so code that needs a record
// afterwards has to Seek it again.
void CatalogueEditor::listRows()
{
    controls::ListView& list = *setup_.list;
    list.ClearItems();
    list.ClearColumnHeaders();
    list.AddColumnHeader(dilmetni(setup_.listHeaderKey),
                         static_cast<int>(controls::pixelsToTwips(list.width())) - 100);
    dao::Recordset& table = *setup_.table;
    // The list is already cleared here, so a table without records shows a bare header and
    // MoveFirst is not reached.
    if (table.RecordCount() == 0)
        return;
    // Adding the rows unsorted and sorting once keeps a large catalogue quick.
    const bool sorted = list.Sorted();
    list.setSorted(false);
    for (table.MoveFirst(); !table.AtEOF(); table.MoveNext())
        list.AddItem(table.Fields(setup_.keyField).toString());
    list.setSorted(sorted);
}

bool CatalogueEditor::loadEntry(const QString& name)
{
    dao::Recordset& table = *setup_.table;
    table.Seek(QStringLiteral("="), dao::Value(name));
    if (table.NoMatch())
        return false;
    // The stored spelling replaces the typed one: a search for "amox" that finds "Amox" puts
    // "Amox" into both name boxes.
    const QString stored = table.Fields(setup_.keyField).toString().trimmed();
    for (const CatalogueField& field : setup_.fields)
        setBoxText(field.box, QString());
    // An empty name matches row 1 in nameBoxChanged, so the selection jumps to the top until the
    // setText below moves it to the first row beginning with the stored name.
    setup_.nameBox->clear();
    for (const CatalogueField& field : setup_.fields) {
        const QString value = table.Fields(field.field).toString();
        setBoxText(field.box, field.trimmedOnLoad ? value.trimmed() : value);
    }
    setup_.nameBox->setText(stored);
    setup_.oldNameBox->setText(stored);
    setButton(newKey, true);
    setButton(deleteKey, true);
    // Comes last because the boxes filled above may have turned Save on, and the snapshot has to
    // hold the finished form.
    takeSnapshot();
    return true;
}

QString CatalogueEditor::formText() const
{
    QString text;
    for (QWidget* box : setup_.snapshotOrder)
        text += boxText(box);
    return text;
}

// Compares with the snapshot instead of noting that something was typed, so a change that is taken
// back turns Save off again.
void CatalogueEditor::tuskontrol()
{
    const QString text = formText();
    setButton(saveKey, text != formizi && !setup_.nameBox->text().isEmpty());
    setButton(newKey, !text.isEmpty());
}

bool CatalogueEditor::saveEnabled() const
{
    return setup_.toolbar->ButtonEnabled(saveKey);
}

// True means the caller may replace the boxes: nothing was pending, the changes were given up, or
// they were stored. After False, a caller that went on would wipe out text that was not stored.
bool CatalogueEditor::kayitkontrol()
{
    if (!saveEnabled())
        return true;
    const bool loaded = !setup_.oldNameBox->text().isEmpty();
    if (!ask(dilmetni(loaded ? QStringLiteral("msgdegisiklikyapilsinmi")
                             : QStringLiteral("msgkayityapilsinmi"))))
        return true;
    return Kaydet();
}

// The old name picks the record. If it is empty, the typed name is sought and added or replaced;
// otherwise the old record is sought and edited. Renaming "A" to "B" therefore seeks "A" and
// writes "B" into it, which leaves no second entry behind.
bool CatalogueEditor::Kaydet()
{
    const QString oldName = setup_.oldNameBox->text();
    QString key = setup_.nameBox->text();
    dao::Recordset& table = *setup_.table;
    // An entry without a name could never be found again.
    if (key.trimmed().isEmpty())
        return false;
    if (!oldName.isEmpty() && oldName != key) {
        // No puts the old name back but does not stop the save: the other fields are still
        // written, under the old name.
        if (!ask(oldName + QLatin1String(", ") + key + dilmetni(QStringLiteral("msgisimdegisti"))))
            setup_.nameBox->setText(oldName);
        key = oldName;
    } else if (oldName.isEmpty()) {
        // A new entry under a name the catalogue holds would overwrite that entry.
        table.Seek(QStringLiteral("="), dao::Value(key.trimmed()));
        if (!table.NoMatch() && !ask(key.trimmed() + dilmetni(QStringLiteral("msgkayitvaryerineyazilsinmi"))))
            return false;
    }
    try {
        // Edit works on the current record, and only the path for a new entry has placed the table
        // so far.
        table.Seek(QStringLiteral("="), dao::Value(key.trimmed()));
        if (table.NoMatch())
            table.AddNew();
        else
            table.Edit();
        table.SetField(setup_.keyField, dao::Value(setup_.nameBox->text().trimmed()));
        for (const CatalogueField& field : setup_.fields)
            if (field.written)
                table.SetField(field.field, dao::Value(boxText(field.box).trimmed()));
        // AddNew, Edit or a SetField can fail before this call too, so the handler cancels only
        // when an edit is open.
        table.Update();
    } catch (const dao::DaoError&) {
        // A name another entry holds, or a text its field cannot take: nothing is stored and
        // the typed entry stays on screen.
        if (table.EditMode() != dao::EditMode::None)
            table.CancelUpdate();
        tell(QStringLiteral("msgkayitkaydedilemedi"));
        return false;
    }
    // From here the saved entry counts as the loaded one, so saving it again edits it without the
    // replace question.
    setup_.oldNameBox->setText(setup_.nameBox->text());
    setButton(saveKey, false);
    listRows();
    return true;
}

// Goes by the old name, so a name typed over the loaded entry but not saved does not redirect the
// delete.
void CatalogueEditor::Sil()
{
    const QString oldName = setup_.oldNameBox->text();
    if (oldName.isEmpty())
        return;
    dao::Recordset& table = *setup_.table;
    // Delete removes the current record, so the table must stand on the entry first. An entry that
    // is already gone ends the method without a question.
    table.Seek(QStringLiteral("="), dao::Value(oldName));
    if (table.NoMatch())
        return;
    if (!ask(dilmetni(QStringLiteral("msgsilinecekkayit")) + oldName))
        return;
    try {
        table.Delete();
    } catch (const dao::DaoError&) {
        tell(QStringLiteral("msgkayitsilinemedi"));
        return;
    }
    listRows();
    alanlaribosalt();
    setButton(newKey, false);
    setButton(saveKey, false);
    setButton(deleteKey, false);
    takeSnapshot();
}

// The save question comes before any box is touched, so a refused save leaves the form as typed.
void CatalogueEditor::alanlaribosalt()
{
    if (!kayitkontrol())
        return;
    for (const CatalogueField& field : setup_.fields)
        setBoxText(field.box, QString());
    setup_.nameBox->clear();
    setup_.oldNameBox->clear();
    // Emptying the fields while the name still stood can have turned Save on through the change
    // handlers, so the buttons go off only after all the clearing.
    setButton(newKey, false);
    setButton(saveKey, false);
    setButton(deleteKey, false);
    setup_.nameBox->setFocus();
}

// The events are only observed and still reach their box. Single-line boxes other than the name
// are watched only with selectTextOnEntry.
bool CatalogueEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && setup_.selectTextOnEntry) {
        // After the press that gave the focus has placed the cursor.
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, line, [line] { line->selectAll(); });
    }
    if (watched == setup_.nameBox) {
        // Completion waits for the release, when the typed character is already in the box.
        // Repeats from a held key are skipped.
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                completeName(controls::windowsKeyCode(key->key()));
        } else if (event->type() == QEvent::FocusOut) {
            // A message box or another window taking the focus for a while is no leaving of
            // the box: the focus comes back to it.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                nameBoxLeft();
        }
    }
    return QObject::eventFilter(watched, event);
}

void CatalogueEditor::nameBoxChanged()
{
    tuskontrol();
    controls::ListView& list = *setup_.list;
    const QString typed = setup_.nameBox->text();
    // The first row that begins with the typed text is selected, in any letter case: "amo" finds
    // "Amoxicillin". Without a match the selection stays where it was.
    for (int row = 1; row <= list.ItemCount(); ++row) {
        controls::ListItem* item = list.ListItems(row);
        if (item->Text().left(typed.size()).compare(typed, Qt::CaseInsensitive) == 0) {
            list.setSelectedItem(item);
            list.EnsureVisible(item);
            break;
        }
    }
    if (setup_.nameChanged)
        setup_.nameChanged();
    // With rows in the list this overrides what tuskontrol set for Save: "amo" against the row
    // "Amoxicillin" turns it on, the full name turns it off.
    if (list.ItemCount() > 0) {
        controls::ListItem* selected = list.SelectedItem();
        const QString row = selected ? selected->Text() : QString();
        setButton(saveKey, row.compare(typed, Qt::CaseInsensitive) != 0);
    }
    if (typed.trimmed().isEmpty())
        setButton(saveKey, false);
}

// Typing "amo" with a row "Amoxicillin" gives "amoxicillin" with the last 8 characters selected,
// so the next key typed replaces the proposed ending. The typed letters keep their case.
void CatalogueEditor::completeName(int keyCode)
{
    // Delete, the arrow keys and the codes below 32, Backspace among them, propose nothing;
    // otherwise a character just removed would come straight back.
    if (keyCode == 46 || keyCode < 32 || (keyCode >= 37 && keyCode <= 40))
        return;
    QLineEdit& box = *setup_.nameBox;
    const QString typed = box.text();
    const qsizetype n = typed.size();
    const QString wanted = typed.toUpper().trimmed();
    controls::ListView& list = *setup_.list;
    for (int row = 1; row <= list.ItemCount(); ++row) {
        const QString text = list.ListItems(row)->Text();
        if (text.left(n).toUpper().trimmed() == wanted) {
            const QString rest = text.mid(n);
            // setText drops the selection and runs nameBoxChanged, so the ending can be selected
            // only after it.
            box.setText(typed + rest);
            box.setSelection(static_cast<int>(n), static_cast<int>(rest.size()));
            return;
        }
    }
}

void CatalogueEditor::nameBoxLeft()
{
    const QString name = setup_.nameBox->text();
    const QString oldName = setup_.oldNameBox->text();
    // Reloading the entry that is already shown would throw away edits in its other boxes.
    if (!oldName.isEmpty() && name == oldName)
        return;
    loadEntry(name);
}

void CatalogueEditor::listClicked()
{
    controls::ListView& list = *setup_.list;
    if (list.ItemCount() == 0 || !list.SelectedItem())
        return;
    // Taken before the question, because a save refills the list and clears the items that hold
    // the name.
    const QString name = list.SelectedItem()->Text();
    if (!kayitkontrol())
        return;
    loadEntry(name);
}

void CatalogueEditor::listKeyUp(int keyCode)
{
    if (keyCode != 38 && keyCode != 40)
        return;
    // Moving through the list asks the save question as a click does.
    listClicked();
}

// formizi is not a field of this class, so an assignment to it elsewhere changes what tuskontrol
// compares with.
void CatalogueEditor::takeSnapshot()
{
    formizi = formText();
    setButton(saveKey, false);
}

// A widget of another kind reads as empty text, so it adds nothing to the snapshot.
QString CatalogueEditor::boxText(QWidget* box) const
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        return text->toPlainText();
    return QString();
}

void CatalogueEditor::setBoxText(QWidget* box, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(value);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->setPlainText(value);
}

void CatalogueEditor::setButton(const QString& key, bool on)
{
    setup_.toolbar->setButtonEnabled(key, on);
}

bool CatalogueEditor::ask(const QString& text) const
{
    return ui::MsgBox(text, ui::vbYesNo | ui::vbQuestion, mainWindowCaption()) != ui::vbNo;
}

void CatalogueEditor::tell(const QString& key) const
{
    ui::MsgBox(dilmetni(key), ui::vbOKOnly | ui::vbExclamation, mainWindowCaption());
}
