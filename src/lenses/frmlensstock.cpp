/*
 * Shows the lens stock, finds an item from the texts typed and writes it back. Texts changed in
 * the lens, dioptre, diameter or colour box run Kayıtbul, which joins the five property texts,
 * looks for a stored item with the same joined key and lets alanlaritasi fill the boxes. A click
 * in the list loads by item number instead. Kayıt looks the key up again and edits or adds. Two
 * flags tie this together: loading_ marks texts set by the program, countTyped_ marks a count
 * entered by the user. The held item's number is kept as text in the hidden txtnumara, whose
 * changes switch Delete.
 */
#include "lenses/frmlensstock.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/FeeConversion.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "lenses/StockValues.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/FeeText.h"
#include "recordkit/RecordCommands.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"
#include "windowkit/NumberBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using M = controls::MenuEntry;
// clang-format off
const controls::MenuEntry stockMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya"},
    {M::Item, "mnukaydet", "mnudosya"},
    {M::Item, "mnusil", "mnudosya"},
    {M::Separator, "cizgi1", "mnudosya"},
    {M::Item, "mnuçık", "mnudosya"},
};
// The first text is the key by which setCommand, setButtonToolTip and tbToolBar_ButtonClick
// address a button, so a renamed key must change in those places too.
const recordkit::ToolbarButton toolbarButtons[] = {{"New", "new"}, {"Save", "save"}, {"Delete", "delete"}};
const char* const toolbarPictures[] = {"new", "save", "delete"};

// One column of the stock list: the key is looked up through dilmetni to get the header text, so
// it is not shown as written here.
struct ListColumn {
    const char* key;
    int width;
};
// The order follows the first eight fields of stockFields, because LVLensListele puts field n into
// column n. The ninth field, the item number, has no column and travels in the row's tag.
const ListColumn listColumns[] = {{"Firma", 1000}, {"Lens", 1000}, {"Dioptr", 600}, {"cap", 800},
                                  {"Renk", 600}, {"Maliyet", 1000}, {"Fiyat", 1000}, {"Stok", 600}};
// clang-format on

const QString stockFields =
    u"\"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", \"Cost price\", \"Price\", \"Stock\", \"Count\""_s;

// A null field reads as an empty text, so a property that was not stored compares equal to an
// empty box.
QString text(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The joined key of an item: its five properties without separator.
QString itemKey(dao::Recordset& row)
{
    QString key;
    // Fields 0 to 4 are firm, lens, dioptre, diameter and colour. joinedTexts joins the boxes in
    // this same order, and a search matches only while the two orders agree.
    for (int field = 0; field < 5; ++field)
        key += text(row.Fields(field));
    return key;
}

// The items of `Lens Stock` in item-number order.
dao::Recordset stockItems()
{
    return dbCorvane.OpenRecordset(u"SELECT "_s + stockFields + u" FROM \"Lens Stock\" ORDER BY \"Count\""_s);
}

// The first item whose joined key is `key`; 0 for none.
qint64 itemOfKey(const QString& key, bool last)
{
    // The items come in ascending number, so with items 4 and 9 under one key, last = true runs to
    // the end and gives 9, while last = false stops at 4. Zero stands for no match, so callers can
    // test the result directly.
    qint64 found = 0;
    for (dao::Recordset items = stockItems(); !items.AtEOF(); items.MoveNext())
        if (itemKey(items) == key) {
            found = items.Fields(8).toLongLong();
            if (!last)
                break;
        }
    return found;
}

} // namespace

// The steps build on each other: the control pointers are null until buildToolbar and
// placeControls have run, and connectEvents dereferences them as well as the entries in menus_, so
// it has to come last.
frmlensstock::frmlensstock()
{
    setObjectName(u"frmlensstock"_s);
    setWindowTitle(u"frmlensstock"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(u"body"_s);
    menus_ = controls::buildMenus(menuBar_, stockMenus);
    recordkit::buildToolbar(*body_, tbToolBar, imlIcons, toolbarButtons, toolbarPictures);
    placeControls();
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);
    connectEvents();
}

void frmlensstock::placeControls()
{
    // clang-format off
    controls::placeControls(body_, {
        {Frame2, "Frame2", 240, 480, 6615, 1935},
        {LFirma, "LFirma", 120, 360, 1815, 255, "Frame2"},
        {comFirma, "comFirma", 120, 600, 1815, 315, "Frame2"},
        {LLens, "LLens", 120, 960, 1815, 255, "Frame2"},
        {ComLens, "ComLens", 120, 1200, 1815, 315, "Frame2"},
        {LDioptr, "LDioptr", 3240, 120, 975, 255, "Frame2"},
        {ComDioptr, "ComDioptr", 3240, 360, 975, 315, "Frame2"},
        {LÇap, "LÇap", 3240, 720, 975, 255, "Frame2"},
        {ComÇap, "ComÇap", 3240, 960, 975, 315, "Frame2"},
        {LRenk, "LRenk", 3240, 1320, 975, 255, "Frame2"},
        {ComRenk, "ComRenk", 3240, 1560, 975, 315, "Frame2"},
        {LMaliyet, "LMaliyet", 5280, 120, 1215, 255, "Frame2"},
        {txtmaliyet, "txtmaliyet", 5280, 345, 1215, 285, "Frame2"},
        {LFiyat, "LFiyat", 5280, 720, 1215, 255, "Frame2"},
        {txtfiyat, "txtfiyat", 5280, 960, 1215, 285, "Frame2"},
        {LStok, "LStok", 5280, 1320, 975, 255, "Frame2"},
        {txtstok, "txtstok", 5280, 1560, 975, 285, "Frame2"},
        {LVLens, "LVLens", 120, 2520, 6855, 1335},
        {ButYardım, "ButYardım", 2280, 3960, 1215, 375},
        {buttamam, "buttamam", 3840, 3960, 1215, 375},
        {Butİptal, "Butİptal", 5400, 3960, 1215, 375},
        {Frame1, "Frame1", 840, 3000, 1575, 1335},
        {txtnumara, "txtnumara", 0, 0, 800, 285, "Frame1"},
    });
    // clang-format on
    Frame1->hide();
    // Each box holds what its field holds.
    const std::pair<QComboBox*, int> combos[] = {{comFirma, 50}, {ComLens, 50}, {ComDioptr, 10}, {ComÇap, 10},
                                                 {ComRenk, 20}};
    // NoInsert keeps Enter from adding a half-typed text to a list; Kayıt adds new texts itself
    // once they are stored. The length limit stops typing at the size of the field.
    for (const auto& [combo, size] : combos) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setMaxLength(size);
        new controls::ComboTypeAhead(combo);
    }
    // These two limits are used again: Kayıt and eventFilter hand maxLength() to feeText when they
    // rewrite the amounts.
    txtmaliyet->setMaxLength(30);
    txtfiyat->setMaxLength(30);
    txtstok->setMaxLength(20);
    // Sizes are given in twips. At 15 twips to a pixel, 7035 by 4440 comes to 469 by 296 pixels.
    body_->setFixedSize(controls::twipsToPixels(QSize(7035, 4440)));
}

void frmlensstock::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmlensstock::tbToolBar_ButtonClick);
    // Typing a firm only updates the commands. The lens list is refilled when a firm is picked, or
    // when the box loses the focus (see eventFilter), not at each letter.
    connect(comFirma, &QComboBox::editTextChanged, this, [this] { tuskontrol(); });
    connect(comFirma, &QComboBox::activated, this, [this] {
        tuskontrol();
        LensListele();
    });
    // The search runs before the commands are set, so New and Save are judged by the texts a found
    // item has just put into the boxes.
    for (QComboBox* combo : {ComLens, ComDioptr, ComÇap, ComRenk})
        connect(combo, &QComboBox::editTextChanged, this, [this] {
            Kayıtbul();
            tuskontrol();
        });
    for (QLineEdit* box : {txtmaliyet, txtfiyat, txtstok})
        connect(box, &QLineEdit::textChanged, this, [this] { tuskontrol(); });
    // A count the user types is the item's new count; a count only loaded is never written.
    connect(txtstok, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            countTyped_ = true;
    });
    // Delete depends on an item being held and not on the texts, so it follows the number box.
    // Loading an item switches it on, clearing the number switches it off.
    connect(txtnumara, &QLineEdit::textChanged, this, [this] {
        setCommand("mnusil", "Delete", !txtnumara->text().isEmpty());
    });
    // Both the combo box and its inner line edit are watched, since eventFilter accepts the loss
    // of focus from either one.
    comFirma->installEventFilter(this);
    comFirma->lineEdit()->installEventFilter(this);
    txtmaliyet->installEventFilter(this);
    txtfiyat->installEventFilter(this);
    connect(LVLens, &controls::ListView::ItemClick, this, [this] { LVLens_ItemClick(); });
    connect(LVLens, &controls::ListView::ColumnClick, LVLens, &controls::ListView::sortByHeaderClick);
    connect(menuItem(u"mnuyeni"_s), &QAction::triggered, this, &frmlensstock::mnuyeni_Click);
    connect(menuItem(u"mnukaydet"_s), &QAction::triggered, this, [this] { Kayıt(); });
    connect(menuItem(u"mnusil"_s), &QAction::triggered, this, &frmlensstock::mnusil_Click);
    connect(menuItem(u"mnuçık"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    // Cancel takes a different way out from the Exit entry and OK, which go through ui::unload and
    // so can meet the question in onQueryUnload.
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unloadRegardless(this); });
    connect(buttamam, &QPushButton::clicked, this, &frmlensstock::buttamam_Click);
    connect(ButYardım, &QPushButton::clicked, this,
            [] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"lensstok"_s)); });
}

// The captions come first and the lists after them. The commands are switched off at the end
// because filling the combo boxes changes their texts, which runs tuskontrol and lets it set New
// and Save.
void frmlensstock::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(u"lensstok"_s));
    tbToolBar->setButtonToolTip(u"New"_s, dilmetni(u"Yeni"_s));
    tbToolBar->setButtonToolTip(u"Save"_s, dilmetni(u"Kaydet"_s));
    tbToolBar->setButtonToolTip(u"Delete"_s, dilmetni(u"Sil"_s));
    FirmaListele();
    Listele();
    LVLensListele();
    controls::orderTabByReading(this);
    setCommand("mnusil", "Delete", false);
    setCommand("mnuyeni", "New", false);
    setCommand("mnukaydet", "Save", false);
}

qint64 frmlensstock::heldItem() const
{
    // An empty box converts to 0, the value that mnusil_Click treats as no item.
    return txtnumara->text().toLongLong();
}

QString frmlensstock::joinedTexts() const
{
    return comFirma->currentText() + ComLens->currentText() + ComDioptr->currentText() + ComÇap->currentText() +
           ComRenk->currentText();
}

// Switches a menu entry and its toolbar button together. tbToolBar_ButtonClick and buttamam_Click
// ask the menu entry alone whether a command may run, so changing one without the other would let
// the two disagree.
void frmlensstock::setCommand(const char* item, const char* button, bool enabled)
{
    menuItem(QString::fromUtf8(item))->setEnabled(enabled);
    tbToolBar->setButtonEnabled(QString::fromLatin1(button), enabled);
}

// The hidden item number is left out on purpose of the count: a held number with empty boxes is
// nothing the user has entered.
bool frmlensstock::anythingTyped() const
{
    bool any = false;
    for (const QComboBox* combo : {comFirma, ComLens, ComDioptr, ComÇap, ComRenk})
        any = any || !combo->currentText().isEmpty();
    for (const QLineEdit* box : {txtmaliyet, txtfiyat, txtstok})
        any = any || !box->text().isEmpty();
    return any;
}

bool frmlensstock::itemNamed() const
{
    return !comFirma->currentText().isEmpty() && !ComLens->currentText().isEmpty();
}

// Delete is missing here because it follows txtnumara through its own connection.
void frmlensstock::tuskontrol()
{
    setCommand("mnuyeni", "New", anythingTyped());
    setCommand("mnukaydet", "Save", itemNamed());
}

bool frmlensstock::onQueryUnload()
{
    return mayLeaveEntries({.window = this, .typed = anythingTyped(), .savable = itemNamed()});
}

// --- Finding and loading ------------------------------------------------------------------------

void frmlensstock::Kayıtbul()
{
    // alanlaritasi, LVLens_ItemClick and the list fillers change several boxes in a row. Without
    // this test each change would start a search with a mixture of old and new texts, and a load
    // could start another load.
    if (loading_)
        return;
    // The last of several items of the same key is the one left loaded.
    if (const qint64 found = itemOfKey(joinedTexts(), true))
        alanlaritasi(found);
}

void frmlensstock::alanlaritasi(qint64 count)
{
    // The item is read by number, so a click in the list loads that very item even if another one
    // has the same properties. If it is no longer stored, the boxes and the held number stay as
    // they are.
    dao::Recordset row = dbCorvane.OpenRecordset(
        u"SELECT "_s + stockFields + u" FROM \"Lens Stock\" WHERE \"Count\" = ?"_s, {count});
    if (row.AtEOF())
        return;
    loading_ = true;
    QComboBox* const combos[] = {comFirma, ComLens, ComDioptr, ComÇap, ComRenk};
    // A box that already shows the right text is left alone. Setting a text moves the cursor to
    // the end, which would disturb a user who is still typing in the box that caused the search.
    for (int field = 0; field < 5; ++field)
        if (combos[field]->currentText() != text(row.Fields(field)))
            combos[field]->setEditText(text(row.Fields(field)));
    txtstok->setText(text(row.Fields(7)));
    countTyped_ = false;
    // This change of text also enables Delete, through the connection on txtnumara.
    txtnumara->setText(QString::number(count));
    const QString cost = text(row.Fields(5));
    const QString price = text(row.Fields(6));
    // ucretmetni is the shared variable through which a fee is handed to offerFeeConversion and
    // taken back. It must be set right before the call and read right after it.
    ucretmetni = cost;
    ignoringFailure([] { offerFeeConversion(); });
    // A changed text is the sign that the conversion took place. The price in hand was read before
    // it, so it is still the old one and has to be converted here to match what is now stored.
    const bool converted = ucretmetni != cost;
    txtmaliyet->setText(ucretmetni);
    // After a conversion every stored price is converted too.
    ucretmetni = converted && isOldFee(price) ? newFee(price) : price;
    ignoringFailure([] { offerFeeConversion(); });
    txtfiyat->setText(ucretmetni);
    loading_ = false;
}

void frmlensstock::LVLens_ItemClick()
{
    controls::ListItem* item = LVLens->SelectedItem();
    if (!item)
        return;
    // The five texts are set one after another, so the search is held back until the whole set
    // stands; the item is then loaded by the number in the row's tag.
    loading_ = true;
    QComboBox* const combos[] = {comFirma, ComLens, ComDioptr, ComÇap, ComRenk};
    combos[0]->setEditText(item->Text());
    for (int column = 1; column < 5; ++column)
        combos[column]->setEditText(item->SubItems(column));
    loading_ = false;
    alanlaritasi(item->Tag().toLongLong());
}

// --- Saving and deleting --------------------------------------------------------------------------

bool frmlensstock::Kayıt()
{
    // A price that is no number is said, never stored as typed.
    if (refusedAsNoNumber({txtmaliyet, txtfiyat}))
        return false;
    // Written as leaving the boxes writes them, so they show what is stored.
    for (QLineEdit* box : {txtmaliyet, txtfiyat})
        box->setText(feeText(box->text(), box->maxLength()));
    const QString title = mainWindowCaption();
    qint64 number = 0;
    QString storedCount;
    try {
        // The look-up, the write and the reading back of the count share one transaction, so the
        // number found and the count shown belong to the same save.
        dao::Transaction transaction(dbCorvane);
        // The item is chosen by the texts in the boxes, not by the number held. If item 7 is
        // loaded and its dioptre is changed to one that no item has, the result is 0 and a new
        // item is added; item 7 stays unchanged.
        number = itemOfKey(joinedTexts(), false);
        // The count of a stored item moves with the sales, which other workstations write at any
        // time: a save of its properties leaves the stored count alone unless the user typed a
        // count. A new item starts with the count shown.
        const bool writeCount = number == 0 || countTyped_;
        // One function fills the fields for both ways of saving, so an edited and an added item
        // cannot drift apart. AddNumbered calls for it with the row it adds.
        const auto fill = [this, writeCount](dao::Recordset& row) {
            row.SetField(u"Firm"_s, comFirma->currentText());
            row.SetField(u"Lens"_s, ComLens->currentText());
            row.SetField(u"Dioptr"_s, ComDioptr->currentText());
            row.SetField(u"Diameter"_s, ComÇap->currentText());
            row.SetField(u"Color"_s, ComRenk->currentText());
            row.SetField(u"Cost price"_s, txtmaliyet->text());
            row.SetField(u"Price"_s, txtfiyat->text());
            if (writeCount)
                row.SetField(u"Stock"_s, txtstok->text());
        };
        if (number != 0) {
            rsLensStock.Seek(u"="_s, dao::Value(number));
            rsLensStock.Edit();
            fill(rsLensStock);
            rsLensStock.Update();
        } else {
            number = dbCorvane.AddNumbered(rsLensStock, u"Lens Stock"_s, u"Count"_s, fill);
        }
        // The count is read back because the box may be out of date. If 10 was loaded and two were
        // sold elsewhere, a save without a typed count leaves 8 stored, and 8 is what the box must
        // show.
        dao::Recordset count =
            dbCorvane.OpenRecordset(u"SELECT \"Stock\" FROM \"Lens Stock\" WHERE \"Count\" = ?"_s, {number});
        if (!count.AtEOF())
            storedCount = text(count.Fields(0));
        transaction.Commit();
    } catch (const dao::DaoError& error) {
        // rsLensStock outlives this call, so an edit that was begun and failed is cancelled here
        // and not left pending for the next user of the recordset.
        if (rsLensStock.EditMode() != dao::EditMode::None)
            rsLensStock.CancelUpdate();
        ui::MsgBox(dilmetni(u"msgkayitkaydedilemedi"_s) + u"\r\n"_s + engineErrorMessage(error),
                   ui::vbExclamation, title);
        // The boxes keep their texts, and buttamam_Click reads this result as a reason to leave
        // the window open.
        return false;
    }
    {
        // With the signal blocked, the connection that switches Delete does not run, which is why
        // Delete is enabled by hand further down.
        const QSignalBlocker quiet(txtnumara);
        txtnumara->setText(QString::number(number));
    }
    // The box shows the count as stored now, sales of other workstations included.
    loading_ = true;
    // Set under loading_, so the stored count does not pass for one the user typed; otherwise the
    // next save would write it back over later sales.
    txtstok->setText(storedCount);
    loading_ = false;
    countTyped_ = false;
    setCommand("mnusil", "Delete", true);
    LVLensListele();
    // A text new to its list becomes pickable at once, without reading the lists again. The
    // comparison minds upper and lower case, so a spelling that differs only in case gets its own
    // entry. The text is set again afterwards, as adding an entry can change what the box shows.
    for (QComboBox* combo : {comFirma, ComLens, ComDioptr, ComÇap, ComRenk})
        if (combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0 &&
            !combo->currentText().isEmpty()) {
            const QString typed = combo->currentText();
            combo->addItem(typed);
            combo->setEditText(typed);
        }
    // This has to follow the changes to the boxes above, since each of them runs tuskontrol, which
    // would enable Save again. With Save off, OK closes without saving a second time.
    setCommand("mnukaydet", "Save", false);
    return true;
}

void frmlensstock::mnusil_Click()
{
    const qint64 number = heldItem();
    dao::Recordset row = dbCorvane.OpenRecordset(
        u"SELECT "_s + stockFields + u" FROM \"Lens Stock\" WHERE \"Count\" = ?"_s, {number});
    // Another workstation may have removed the item since it was loaded; then there is nothing to
    // ask about.
    if (number == 0 || row.AtEOF())
        return;
    // The question names the item that is deleted, whatever the boxes show now.
    QStringList words;
    for (int field = 0; field < 5; ++field)
        words << text(row.Fields(field));
    if (ui::MsgBox(dilmetni(u"msgsilinecekkayit"_s) + words.join(u' '), ui::vbYesNo | ui::vbQuestion,
                   mainWindowCaption()) == ui::vbNo)
        return;
    try {
        dbCorvane.Execute(u"DELETE FROM \"Lens Stock\" WHERE \"Count\" = ?"_s, {number});
    } catch (const dao::DaoError& error) {
        ui::MsgBox(dilmetni(u"msgkayitsilinemedi"_s) + u"\r\n"_s + engineErrorMessage(error),
                   ui::vbExclamation, mainWindowCaption());
        return;
    }
    // Clearing the number switches Delete off. The other boxes keep their texts, so the properties
    // of the deleted item can still be seen.
    txtnumara->clear();
    LVLensListele();
}

void frmlensstock::mnuyeni_Click()
{
    alanlaribosalt();
    comFirma->setFocus();
}

void frmlensstock::alanlaribosalt()
{
    // Boxes are emptied one at a time, and the texts left halfway could match some other item;
    // loading_ keeps Kayıtbul from loading it into the boxes being cleared.
    loading_ = true;
    for (QComboBox* combo : {comFirma, ComLens, ComDioptr, ComÇap, ComRenk})
        combo->setEditText(QString());
    for (QLineEdit* box : {txtmaliyet, txtfiyat, txtstok, txtnumara})
        box->clear();
    countTyped_ = false;
    loading_ = false;
    tuskontrol();
}

void frmlensstock::buttamam_Click()
{
    // A refused save keeps the window open with what was typed.
    if (menuItem(u"mnukaydet"_s)->isEnabled() && !Kayıt())
        return;
    ui::unload(this);
}

void frmlensstock::tbToolBar_ButtonClick(const QString& key)
{
    if (key == u"New"_s && menuItem(u"mnuyeni"_s)->isEnabled())
        mnuyeni_Click();
    else if (key == u"Save"_s && menuItem(u"mnukaydet"_s)->isEnabled())
        Kayıt();
    else if (key == u"Delete"_s && menuItem(u"mnusil"_s)->isEnabled())
        mnusil_Click();
}

// --- The lists ------------------------------------------------------------------------------------

void frmlensstock::FirmaListele()
{
    const QStringList firms = lens::distinctStockValues(u"Firm"_s);
    if (firms.isEmpty())
        return;
    // Refilling a combo box replaces its text, so the typed text is put aside and set again. With
    // no firms stored, the box is not touched.
    const QString typed = comFirma->currentText();
    comFirma->clear();
    comFirma->addItems(firms);
    comFirma->setEditText(typed);
}

void frmlensstock::LensListele()
{
    const QString firm = comFirma->currentText();
    if (firm.isEmpty())
        return;
    // Adding entries to an empty combo box selects the first one. loading_ keeps that passing text
    // from starting a search before the box is emptied again.
    loading_ = true;
    ComLens->clear();
    ComLens->addItems(lens::distinctStockValues(u"Lens"_s, firm));
    ComLens->setEditText(QString());
    loading_ = false;
}

void frmlensstock::Listele()
{
    const std::pair<QComboBox*, const char*> lists[] = {{ComDioptr, "Dioptr"}, {ComÇap, "Diameter"},
                                                        {ComRenk, "Color"}};
    loading_ = true;
    for (const auto& [combo, field] : lists) {
        combo->clear();
        combo->addItems(lens::distinctStockValues(QString::fromLatin1(field)));
        combo->setEditText(QString());
    }
    loading_ = false;
}

void frmlensstock::LVLensListele()
{
    LVLens->ClearItems();
    LVLens->ClearColumnHeaders();
    for (const ListColumn& column : listColumns)
        LVLens->AddColumnHeader(dilmetni(QString::fromLatin1(column.key)), column.width);
    // The items are read to the end before the first fee is offered for conversion, since a
    // conversion changes the very items this loop reads.
    QList<QStringList> rows;
    QList<qint64> numbers;
    for (dao::Recordset items = stockItems(); !items.AtEOF(); items.MoveNext()) {
        QStringList cells;
        for (int field = 0; field < 8; ++field)
            cells << text(items.Fields(field));
        rows << cells;
        numbers << items.Fields(8).toLongLong();
    }
    for (int row = 0; row < rows.size(); ++row) {
        QStringList& cells = rows[row];
        // The amounts shown with two decimals; an old one offered for conversion, after which
        // the list is filled again from the converted items.
        for (int field = 5; field < 7; ++field) {
            ucretmetni = cells[field];
            ignoringFailure([] { offerFeeConversion(); });
            // The nested call clears the rows added so far and builds the list anew. Returning
            // right after it is essential: going on would append the rows read before the
            // conversion below the new ones.
            if (ucretmetni != cells[field] && isOldFee(cells[field])) {
                LVLensListele();
                return;
            }
            cells[field] = feeText(ucretmetni);
        }
        controls::ListItem* item = LVLens->AddItem(cells.first());
        for (int column = 1; column < cells.size(); ++column)
            item->setSubItems(column, cells[column]);
        // The tag carries the item number to LVLens_ItemClick, which could not tell two items with
        // equal properties apart by their cells.
        item->setTag(numbers[row]);
    }
}

bool frmlensstock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtmaliyet || watched == txtfiyat) {
            auto* box = static_cast<QLineEdit*>(watched);
            box->setText(feeText(box->text(), box->maxLength()));
        } else if (watched == comFirma || watched == comFirma->lineEdit()) {
            LensListele();
        }
    }
    // The event is passed on and not swallowed, so the box still does its own work on losing the
    // focus.
    return QDialog::eventFilter(watched, event);
}
