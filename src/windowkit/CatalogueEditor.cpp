#include "windowkit/CatalogueEditor.h"

#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlText.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Text.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "services/ChangeSnapshots.h"
#include "windowkit/CatalogueNameIndex.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/UnsavableEntries.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString newKey = u"New"_s;
const QString saveKey = u"Save"_s;
const QString deleteKey = u"Delete"_s;

QString boxText(const QWidget* box)
{
    return controls::controlText(*box).value_or(QString());
}

// Runs `changed` on every change of a one-line or multi-line box.
template <typename Slot> void onTextChange(QWidget* box, QObject* receiver, Slot changed)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        QObject::connect(line, &QLineEdit::textChanged, receiver, changed);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        QObject::connect(text, &QPlainTextEdit::textChanged, receiver, changed);
}

} // namespace

CatalogueEditor::CatalogueEditor(QWidget& window, Setup setup)
    : QObject(&window), window_(window), setup_(std::move(setup))
{
    QLineEdit* name = setup_.nameBox;
    connect(name, &QLineEdit::textChanged, this, [this] { nameBoxChanged(); });
    name->installEventFilter(this);
    for (const CatalogueField& field : setup_.fields) {
        onTextChange(field.box, this, [this] { tuskontrol(); });
        if (setup_.selectTextOnEntry && qobject_cast<QLineEdit*>(field.box))
            field.box->installEventFilter(this);
    }
    for (QWidget* box : setup_.otherBoxes)
        onTextChange(box, this, [this] { tuskontrol(); });
    connect(setup_.oldNameBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { setButton(deleteKey, !text.isEmpty()); });
    connect(setup_.list, &controls::ListView::ItemClick, this, [this] { listClicked(); });
    connect(setup_.list, &controls::ListView::KeyUp, this, [this](int keyCode, int) { listKeyUp(keyCode); });
    connect(setup_.list, &controls::ListView::ColumnClick, setup_.list,
            &controls::ListView::sortByHeaderClick);
    // Any change of the list's rows or of their order leaves the sorted names behind.
    const QAbstractItemModel* rows = setup_.list->model();
    const auto forgetIndex = [this] { nameIndex_.reset(); };
    connect(rows, &QAbstractItemModel::rowsInserted, this, forgetIndex);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, forgetIndex);
    connect(rows, &QAbstractItemModel::rowsMoved, this, forgetIndex);
    connect(rows, &QAbstractItemModel::dataChanged, this, forgetIndex);
    connect(rows, &QAbstractItemModel::layoutChanged, this, forgetIndex);
    connect(rows, &QAbstractItemModel::modelReset, this, forgetIndex);
    // A toolbar command that fails ends without a message; the failure is logged.
    connect(setup_.toolbar, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == newKey)
            ignoringFailure([this] { alanlaribosalt(); });
        else if (key == saveKey)
            ignoringFailure([this] { Kaydet(); });
        else if (key == deleteKey)
            ignoringFailure([this] { Sil(); });
    });
}

CatalogueEditor::~CatalogueEditor() = default;

const CatalogueNameIndex& CatalogueEditor::nameIndex()
{
    if (!nameIndex_) {
        controls::ListView& list = *setup_.list;
        QStringList names;
        names.reserve(list.ItemCount());
        for (int row = 1; row <= list.ItemCount(); ++row)
            names << list.ListItems(row)->Text();
        nameIndex_ = std::make_unique<CatalogueNameIndex>(names);
    }
    return *nameIndex_;
}

void CatalogueEditor::open()
{
    listRows();
    for (const QString& key : {newKey, saveKey, deleteKey})
        setButton(key, false);
}

void CatalogueEditor::listRows()
{
    controls::ListView& list = *setup_.list;
    list.ClearItems();
    list.ClearColumnHeaders();
    list.AddColumnHeader(dilmetni(setup_.listHeaderKey),
                         static_cast<int>(controls::pixelsToTwips(list.width())) - 100);
    // Adding the rows unsorted and sorting once keeps a large catalogue quick.
    const bool sorted = list.Sorted();
    list.setSorted(false);
    ignoringFailure([&] {
        dao::Recordset& table = *setup_.table;
        if (table.RecordCount() == 0)
            return;
        for (table.MoveFirst(); !table.AtEOF(); table.MoveNext())
            list.AddItem(table.Fields(setup_.keyField).toString());
    });
    list.setSorted(sorted);
}

bool CatalogueEditor::loadEntry(const QString& name)
{
    dao::Recordset& table = *setup_.table;
    table.Seek(u"="_s, dao::Value(name));
    if (table.NoMatch())
        return false;
    // A field without a value leaves its box empty.
    const auto stored = [&table](const QString& field, bool trimmed) {
        const dao::Value value = table.Fields(field);
        if (value.isNull())
            return QString();
        return trimmed ? basic::Trim(value.toString()) : value.toString();
    };
    const QString storedName = stored(setup_.keyField, true);
    for (const CatalogueField& field : setup_.fields)
        controls::clearControl(*field.box);
    setup_.nameBox->clear();
    for (const CatalogueField& field : setup_.fields)
        controls::setControlText(*field.box, stored(field.field, field.trimmedOnLoad));
    setup_.nameBox->setText(storedName);
    setup_.oldNameBox->setText(storedName);
    setButton(newKey, true);
    setButton(deleteKey, true);
    takeSnapshot();
    return true;
}

QString CatalogueEditor::formText() const
{
    return formSnapshotText(window_);
}

void CatalogueEditor::tuskontrol()
{
    setButton(saveKey, formChanged(window_) && !setup_.nameBox->text().isEmpty());
    setButton(newKey, anyControlText(window_));
}

bool CatalogueEditor::saveEnabled() const
{
    return setup_.toolbar->ButtonEnabled(saveKey);
}

bool CatalogueEditor::kayitkontrol()
{
    return mayLeaveEntries({.window = &window_,
                            .typed = saveEnabled(),
                            .savable = true,
                            .newRecord = setup_.oldNameBox->text().isEmpty(),
                            .save = [this] { return Kaydet(); },
                            .asksFurther = [this] { return saveAsksFurther(); }});
}

bool CatalogueEditor::saveAsksFurther() const
{
    // The rename question, or the question before a new entry writes over one of its name.
    const QString oldName = setup_.oldNameBox->text();
    const QString key = setup_.nameBox->text();
    if (!oldName.isEmpty())
        return oldName != key;
    setup_.table->Seek(u"="_s, dao::Value(basic::Trim(key)));
    return !setup_.table->NoMatch();
}

bool CatalogueEditor::unsavableEntriesMayGo() const
{
    // The snapshot is taken when an entry is loaded, not when the window opens: what a window
    // opened afresh holds counts only once something is typed into the catalogue's boxes (a
    // writer's own text beside them is no catalogue entry).
    const bool typed = catalogueBoxesHoldText() && formChanged(window_);
    return mayLeaveEntries(
        {.window = &window_, .typed = typed, .savable = !setup_.nameBox->text().isEmpty()});
}

bool CatalogueEditor::catalogueBoxesHoldText() const
{
    if (!boxText(setup_.nameBox).isEmpty())
        return true;
    for (const CatalogueField& field : setup_.fields)
        if (!boxText(field.box).isEmpty())
            return true;
    for (const QWidget* box : setup_.otherBoxes)
        if (!boxText(box).isEmpty())
            return true;
    return false;
}

bool CatalogueEditor::Kaydet()
{
    const QString oldName = setup_.oldNameBox->text();
    QString key = setup_.nameBox->text();
    // An entry without a name could never be found again.
    if (basic::Trim(key).isEmpty())
        return false;
    if (!oldName.isEmpty() && oldName != key) {
        const bool renamed = ask(oldName + u", "_s + key + dilmetni(u"msgisimdegisti"_s));
        // The program is ending: nobody chose; neither the rename nor the save under the old
        // name is made, and the entry stays as typed.
        if (ui::endingUnattended())
            return false;
        if (!renamed)
            setup_.nameBox->setText(oldName);
        key = oldName;
    }
    dao::Recordset& table = *setup_.table;
    if (oldName.isEmpty()) {
        // A new entry under a name the catalogue holds would overwrite that entry.
        table.Seek(u"="_s, dao::Value(basic::Trim(key)));
        if (!table.NoMatch() && !ask(basic::Trim(key) + dilmetni(u"msgkayitvaryerineyazilsinmi"_s)))
            return false;
    }
    try {
        table.Seek(u"="_s, dao::Value(key));
        if (table.NoMatch())
            table.AddNew();
        else
            table.Edit();
        Formalanlaritasi();
        table.Update();
    } catch (const dao::DaoError&) {
        // A name another entry holds, or a text its field cannot take: nothing is stored and
        // the typed entry stays on screen.
        if (table.EditMode() != dao::EditMode::None)
            table.CancelUpdate();
        tell(u"msgkayitkaydedilemedi"_s);
        return false;
    }
    setup_.oldNameBox->setText(setup_.nameBox->text());
    setButton(saveKey, false);
    setButton(deleteKey, true);
    listRows();
    return true;
}

void CatalogueEditor::Formalanlaritasi()
{
    dao::Recordset& table = *setup_.table;
    table.SetField(setup_.keyField, dao::Value(basic::Trim(setup_.nameBox->text())));
    for (const CatalogueField& field : setup_.fields)
        table.SetField(field.field, dao::Value(basic::Trim(boxText(field.box))));
    for (const QString& field : setup_.emptiedOnSave)
        table.SetField(field, dao::Value(QString()));
}

void CatalogueEditor::Sil()
{
    const QString oldName = setup_.oldNameBox->text();
    if (oldName.isEmpty())
        return;
    dao::Recordset& table = *setup_.table;
    table.Seek(u"="_s, dao::Value(oldName));
    if (table.NoMatch())
        return;
    if (!ask(dilmetni(u"msgsilinecekkayit"_s) + oldName))
        return;
    try {
        table.Delete();
    } catch (const dao::DaoError&) {
        // Nothing is deleted and the entry stays on screen.
        tell(u"msgkayitsilinemedi"_s);
        return;
    }
    listRows();
    // Pending changes of the deleted entry may still be saved, as a new entry.
    alanlaribosalt();
    for (const QString& key : {newKey, saveKey, deleteKey})
        setButton(key, false);
    takeSnapshot();
}

void CatalogueEditor::alanlaribosalt()
{
    if (!kayitkontrol())
        return;
    for (const CatalogueField& field : setup_.fields)
        controls::clearControl(*field.box);
    setup_.nameBox->clear();
    setup_.oldNameBox->clear();
    for (const QString& key : {newKey, saveKey, deleteKey})
        setButton(key, false);
    setup_.nameBox->setFocus();
}

bool CatalogueEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && setup_.selectTextOnEntry) {
        // After the press that gave the focus has placed the cursor.
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, line, [line] { line->selectAll(); });
    }
    if (watched == setup_.nameBox) {
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                completeName(controls::windowsKeyCode(key->key()));
        } else if (event->type() == QEvent::FocusOut) {
            // A message box or another window taking the focus for a while is no leaving of
            // the box: the focus comes back to it.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ignoringFailure([this] { nameBoxLeft(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void CatalogueEditor::nameBoxChanged()
{
    tuskontrol();
    controls::ListView& list = *setup_.list;
    const QString typed = setup_.nameBox->text();
    if (const int first = nameIndex().firstBeginningWith(typed); first >= 0) {
        controls::ListItem* item = list.ListItems(first + 1);
        list.setSelectedItem(item);
        list.EnsureVisible(item);
    }
    if (setup_.nameChanged)
        setup_.nameChanged();
    if (list.ItemCount() > 0) {
        const controls::ListItem* selected = list.SelectedItem();
        const QString row = selected ? selected->Text() : QString();
        setButton(saveKey, row.compare(typed, Qt::CaseInsensitive) != 0);
    }
    if (basic::Trim(typed).isEmpty())
        setButton(saveKey, false);
}

void CatalogueEditor::completeName(int keyCode)
{
    if (!controls::ComboTypeAhead::keyCompletes(keyCode))
        return;
    QLineEdit& box = *setup_.nameBox;
    const QString typed = box.text();
    const qsizetype n = typed.size();
    if (const int first = nameIndex().firstCompleting(typed); first >= 0) {
        const QString rest = setup_.list->ListItems(first + 1)->Text().mid(n);
        box.setText(typed + rest);
        box.setSelection(static_cast<int>(n), static_cast<int>(rest.size()));
    }
}

void CatalogueEditor::nameBoxLeft()
{
    const QString name = setup_.nameBox->text();
    const QString oldName = setup_.oldNameBox->text();
    if (!oldName.isEmpty() && name == oldName)
        return;
    loadEntry(name);
}

void CatalogueEditor::listClicked()
{
    controls::ListView& list = *setup_.list;
    if (list.ItemCount() == 0 || !list.SelectedItem())
        return;
    const QString name = list.SelectedItem()->Text();
    // A save the database refused keeps the typed entry on screen.
    if (!kayitkontrol())
        return;
    ignoringFailure([&] { loadEntry(name); });
}

void CatalogueEditor::listKeyUp(int keyCode)
{
    if (keyCode != controls::KeyCode::Up && keyCode != controls::KeyCode::Down)
        return;
    // Moving through the list asks the save question as a click does.
    listClicked();
}

void CatalogueEditor::takeSnapshot()
{
    formizisakla(window_);
    setButton(saveKey, false);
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
