/*
 * Runs the accounts window, from which work on one payer and reports over a span of dates are
 * started. The hidden label lfinno holds the chosen payer's number and is the window's only record
 * of the selection: picking or typing in comfinansor writes it, and its change signal runs
 * selectionChanged. The button handlers read the number back through selectedPayer. A name changed
 * in another window comes back in the global finansoradi, so a handler that wants it clears it
 * first and takes an empty value afterwards as no change.
 */
#include "accounts/frmhesap.h"

#include "accounts/AccountBook.h"
#include "accounts/AccountsOpening.h"
#include "accounts/InvoiceTotals.h"
#include "accounts/PayerList.h"
#include "accounts/frmaccount.h"
#include "accounts/frmekstre.h"
#include "accounts/frmfinansor.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/ProgramLanguage.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/NumberBoxes.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// The settings record of the VAT percentage.
constexpr int vatRecord = 26;

} // namespace

// The member pointers are null until placeControls has run, so everything that touches a control
// comes after it. Signals are connected last, which keeps the set-up itself from running the
// handlers.
frmhesap::frmhesap()
{
    setObjectName(u"frmhesap"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4260, 5160)));

    // clang-format off
    controls::placeControls(this, {
        {TabStrip1, "TabStrip1", 120, 120, 4020, 375},
        {pozel, "pozel", 120, 480, 4020, 4020},
        {pgenel, "pgenel", 120, 480, 4020, 4020},
        {comfinansor, "comfinansor", 120, 120, 2535, 315, "pozel"},
        {butekle, "butekle", 2760, 120, 1095, 315, "pozel"},
        {butduzen, "butduzen", 2760, 480, 1095, 315, "pozel"},
        {butsil, "butsil", 2760, 840, 1095, 315, "pozel"},
        {butodeme, "butodeme", 120, 600, 1455, 375, "pozel"},
        {frfatura, "frfatura", 120, 1200, 3735, 1215, "pozel"},
        {comfaturalar, "comfaturalar", 120, 300, 1935, 315, "frfatura"},
        {butfatura, "butfatura", 2160, 300, 1455, 315, "frfatura"},
        {LKDV, "LKDV", 120, 780, 1200, 255, "frfatura"},
        {txtkdv, "txtkdv", 1320, 720, 495, 285, "frfatura"},
        {frekstre, "frekstre", 120, 2520, 3735, 1455, "pozel"},
        {lilk, "lilk", 120, 300, 615, 255, "frekstre"},
        {dpt1, "dpt1", 840, 240, 1455, 315, "frekstre"},
        {lson, "lson", 120, 720, 615, 255, "frekstre"},
        {dpt2, "dpt2", 840, 660, 1455, 315, "frekstre"},
        {butekstre, "butekstre", 2400, 960, 1215, 375, "frekstre"},
        {lfinno, "lfinno", 0, 0, 0, 0, "pozel"},
        {FrameG, "FrameG", 120, 120, 3735, 2055, "pgenel"},
        {lilkG, "lilkG", 120, 300, 615, 255, "FrameG"},
        {dpt1G, "dpt1G", 840, 240, 1455, 315, "FrameG"},
        {lsonG, "lsonG", 120, 720, 615, 255, "FrameG"},
        {dpt2G, "dpt2G", 840, 660, 1455, 315, "FrameG"},
        {butekstreG, "butekstreG", 120, 1320, 1695, 375, "FrameG"},
        {butfaturaG, "butfaturaG", 1920, 1320, 1695, 375, "FrameG"},
        {butyardim, "butyardim", 120, 4680, 1095, 375},
        {butcik, "butcik", 3045, 4680, 1095, 375},
    });
    // clang-format on
    lfinno->hide();
    // pozel and pgenel fill the same rectangle, so one of them has to be hidden. It is done by
    // hand here because the first tab becomes current before currentChanged is connected.
    pgenel->hide();
    // The order of the keys fixes the tab indexes that the currentChanged handler compares with: 0
    // shows pozel, 1 shows pgenel.
    for (const char* key : {"TSozel", "TSgenel"}) {
        const QString tab = QString::fromUtf8(key);
        TabStrip1->setTabData(TabStrip1->addTab(tab), tab);
    }
    comfinansor->setEditable(true);
    comfinansor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comfinansor);
    comfaturalar->setEditable(true);
    comfaturalar->setInsertPolicy(QComboBox::NoInsert);
    for (QDateEdit* picker : {dpt1, dpt2, dpt1G, dpt2G}) {
        picker->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        picker->setCalendarPopup(true);
    }

    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) {
        pozel->setVisible(tab == 0);
        pgenel->setVisible(tab == 1);
    });
    // Picking an entry also changes the edit text, and so runs selectExactly, which finds the
    // first payer of that name. This handler then stores the number of the entry really picked,
    // which matters when two payers share a name.
    connect(comfinansor, &QComboBox::activated, this,
            [this](int at) { lfinno->setText(QString::number(comfinansor->itemData(at).toLongLong())); });
    connect(comfinansor, &QComboBox::editTextChanged, this, [this] { selectExactly(); });
    // Handlers change the selection by writing lfinno; the controls and the invoice list follow
    // from here.
    connect(lfinno, &controls::Label::changed, this, [this] { selectionChanged(); });
    connect(butodeme, &QPushButton::clicked, this, [this] { butodeme_Click(); });
    connect(butekle, &QPushButton::clicked, this, [this] { butekle_Click(); });
    connect(butduzen, &QPushButton::clicked, this, [this] { butduzen_Click(); });
    connect(butsil, &QPushButton::clicked, this, [this] { butsil_Click(); });
    connect(butfatura, &QPushButton::clicked, this, [this] { butfatura_Click(); });
    connect(butekstre, &QPushButton::clicked, this, [this] {
        showPayerStatement(*this, selectedPayer(), comfinansor->currentText(), dpt1->date(), dpt2->date());
    });
    connect(butekstreG, &QPushButton::clicked, this,
            [this] { showGeneralStatement(*this, dpt1G->date(), dpt2G->date()); });
    connect(butfaturaG, &QPushButton::clicked, this, [this] { showInvoiceList(*this, dpt1G->date(), dpt2G->date()); });
    connect(butyardim, &QPushButton::clicked, this,
            [] { shell::openHelp(u"Corhelp.hlp"_s, dilmetni(u"hesap"_s)); });
    connect(butcik, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

// Fills the payer list, the dates and the rate before selectionChanged sets which controls can be
// used.
void frmhesap::onLoad()
{
    // One read of the language setting serves the window's captions and lists.
    const LanguageHold oneLanguage;
    formdili(*this);
    setWindowTitle(dilmetni(u"hesaplar"_s));
    LKDV->setText(dilmetni(u"kdv"_s) + u" % "_s);
    finansorlistele();
    const QDate today = basic::Date();
    // Both date ranges start as the current month so far: opened on 17 March, they run from 1
    // March to 17 March.
    const QDate monthStart(today.year(), today.month(), 1);
    dpt1->setDate(monthStart);
    dpt1G->setDate(monthStart);
    dpt2->setDate(today);
    dpt2G->setDate(today);
    comfaturalar->clear();
    comfaturalar->addItem(u"----"_s + dilmetni(u"yeni"_s) + u"----"_s, qint64(0));
    comfaturalar->setCurrentIndex(0);
    // A settings record that cannot be read must not keep the window from opening; the rate box
    // then stays as it was.
    ignoringFailure([this] {
        readSettingRecord(vatRecord);
        txtkdv->setText(QString::number(ayartamponu.i0));
    });
    // Called directly because lfinno may not have changed during loading, and then no signal would
    // disable the payer's controls.
    selectionChanged();
    formuortala(*this);
}

void frmhesap::finansorlistele()
{
    // Filling an editable combo box changes its edit text, which would run selectExactly on a
    // half-filled list.
    const QSignalBlocker quiet(comfinansor);
    fillPayerList(*comfinansor);
}

qint64 frmhesap::selectedPayer() const
{
    // An empty label converts to 0, so 0 stands for no payer throughout this window.
    return lfinno->text().toLongLong();
}

int frmhesap::entryOf(qint64 payer) const
{
    // Searches by the number stored with the entry, not by its text, so equal names do no harm; -1
    // when the payer is not listed.
    return comfinansor->findData(payer);
}

// Turns the typed text into a selection only when it equals a whole entry, upper and lower case
// alike. Of equal names the first is taken.
void frmhesap::selectExactly()
{
    const QString typed = comfinansor->currentText();
    for (int at = 0; at < comfinansor->count(); ++at) {
        if (comfinansor->itemText(at).compare(typed, Qt::CaseInsensitive) == 0) {
            lfinno->setText(QString::number(comfinansor->itemData(at).toLongLong()));
            return;
        }
    }
    // A text that matches no entry takes the selection away, so that no button acts on the payer
    // chosen before.
    lfinno->setText(QString());
}

void frmhesap::selectionChanged()
{
    // The buttons for adding a payer, for the general reports, for help and for closing are not in
    // this list, as they need no payer.
    const bool chosen = selectedPayer() != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{butodeme, butduzen, butsil, frekstre, lilk, lson, dpt1,
                                                           dpt2, butekstre, frfatura, comfaturalar, LKDV, txtkdv,
                                                           butfatura})
        control->setEnabled(chosen);
    // With no payer there is nothing to list. The old invoice entries stay in the box, but it has
    // just been disabled and is refilled at the next choice.
    if (lfinno->text().isEmpty())
        return;
    // The first entry carries 0, which butfatura_Click passes on for a new invoice; the others
    // show the invoice date and carry the invoice number.
    comfaturalar->clear();
    comfaturalar->addItem(u"----"_s + dilmetni(u"yeni"_s) + u"----"_s, qint64(0));
    comfaturalar->setCurrentIndex(0);
    for (const auto& [date, number] : accounts::personalBook().invoicesOf(selectedPayer()))
        comfaturalar->addItem(QLocale::c().toString(date, basic::regionalSettings().shortDatePattern), number);
}

void frmhesap::butodeme_Click()
{
    // The balance is worked out at each click, so it takes in what was booked since the payer was
    // chosen. Its sign goes to the payment window as a separate flag, true below 0.
    const accounts::Kurus balance = accounts::personalBook().balance(selectedPayer());
    frmaccount& payment = ui::Windows::get<frmaccount>();
    payment.preparePayment(comfinansor->currentText(), accounts::amountText(balance), balance < 0);
    ui::showModal(&payment, this);
}

void frmhesap::butekle_Click()
{
    finansoradi.clear();
    frmfinansor& record = ui::Windows::get<frmfinansor>();
    record.setWindowTitle(butekle->text().remove(u'&'));
    ui::showModal(&record, this);
    if (finansoradi.isEmpty())
        return;
    // The record window hands back only a name, so the number for the new entry is looked up in
    // the book; without one, nothing is added.
    if (const std::optional<qint64> added = accounts::personalBook().payerNamed(finansoradi)) {
        const QSignalBlocker quiet(comfinansor);
        // The first entry added to an empty combo box becomes current and replaces the edit text,
        // so the typed text is kept and put back. The selection stays as it was.
        const QString typed = comfinansor->currentText();
        comfinansor->addItem(finansoradi, *added);
        comfinansor->setEditText(typed);
    }
}

void frmhesap::butduzen_Click()
{
    finansoradi.clear();
    frmfinansor& record = ui::Windows::get<frmfinansor>();
    record.setWindowTitle(butduzen->text().remove(u'&'));
    // The number and the name must be in the record window before it is shown, as they tell it
    // which payer is being changed.
    record.lfinno->setText(lfinno->text());
    record.lfir->setText(comfinansor->currentText());
    ui::showModal(&record, this);
    if (!finansoradi.isEmpty())
        renameEntry(finansoradi);
}

void frmhesap::renameEntry(const QString& name)
{
    const int at = entryOf(selectedPayer());
    if (at < 0)
        return;
    // With signals on, the new text would run selectExactly, which could settle on another payer
    // of the same name. The number in lfinno has not changed, so the selection needs no update.
    const QSignalBlocker quiet(comfinansor);
    comfinansor->setItemText(at, name);
    comfinansor->setEditText(name);
}

void frmhesap::butsil_Click()
{
    const qint64 payer = selectedPayer();
    const QString name = comfinansor->currentText();
    accounts::AccountBook book = accounts::personalBook();
    const accounts::PayerUse use = book.payerUse(payer);
    // A payer named by account rows or invoices is deleted only when the user, told how many
    // rows would lose their payer, still wants it.
    const QString question =
        use.accountRows + use.invoices > 0
            ? dilmetni(u"msgfinansorkullaniliyor"_s)
                  .arg(use.accountRows)
                  .arg(use.invoices) + name
            : dilmetni(u"msgsilinecekkayit"_s) + name;
    // When rows would lose their payer, No is the default button, so that pressing Enter does not
    // delete. With 3 account rows and 1 invoice the sum is 4 and this applies.
    if (ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion + (use.accountRows + use.invoices > 0 ? ui::vbDefaultButton2 : 0),
                   mainWindowCaption()) != ui::vbYes)
        return;
    // If the deletion is not saved, the entry and the selection stay, and the window still agrees
    // with the book.
    if (!accounts::bookingSaved([&] { book.deletePayer(payer); }))
        return;
    const int at = entryOf(payer);
    if (at >= 0) {
        const QSignalBlocker quiet(comfinansor);
        comfinansor->removeItem(at);
        comfinansor->setEditText(QString());
    }
    // Clearing the number disables the payer's controls. It comes after entryOf and the removal,
    // and is needed because the blocked signals did not do it.
    lfinno->setText(QString());
}

bool frmhesap::yuzdeleriyaz()
{
    // A rate that is no number is said as every box of an amount says it; a number that is no
    // rate (below 0, 100 or more, or an empty box) by the rate's own message.
    if (refusedAsNoNumber({txtkdv}))
        return false;
    const std::optional<int> rate = accounts::readVatRate(txtkdv->text());
    if (!rate) {
        ui::MsgBox(dilmetni(u"msgkdvorani"_s), ui::vbExclamation, mainWindowCaption());
        txtkdv->setFocus();
        txtkdv->selectAll();
        return false;
    }
    // The record is read again before writing so that only i0 changes and its other fields go back
    // as they were. The outcome is not checked: true says that the box held a rate, not that it
    // was stored.
    ignoringFailure([&] {
        readSettingRecord(vatRecord);
        ayartamponu.i0 = qint16(*rate);
        writeSettingRecord(vatRecord);
    });
    return true;
}

void frmhesap::butfatura_Click()
{
    // A refused rate stops here, before an invoice is opened.
    if (!yuzdeleriyaz())
        return;
    const qint64 payer = selectedPayer();
    // The box is editable, so its text may no longer be that of the current entry. Only an
    // untouched entry gives its invoice number; an altered text gives 0, a new invoice.
    const qint64 invoice = comfaturalar->currentIndex() >= 0 && comfaturalar->currentText() ==
                                                                   comfaturalar->itemText(comfaturalar->currentIndex())
                               ? comfaturalar->currentData().toLongLong()
                               : 0;
    finansoradi.clear();
    accounts::openInvoice(*this, payer, invoice);
    // Writing the same number again would be no change, so the label is emptied first. The second
    // write then lists the invoices afresh, including one just added.
    lfinno->setText(QString());
    lfinno->setText(QString::number(payer));
    // Comes after the number is back in lfinno, because renameEntry finds the entry through it.
    if (!finansoradi.isEmpty())
        renameEntry(finansoradi);
}
