/*
 * Turns a payer's payments into an invoice, or shows a saved one, with VAT and total worked out
 * from the listed lines. The hidden labels lfinno and lfatno drive the window: a change in the
 * first loads the payer, a change in the second loads the lines for that payer. The grid rows and
 * payments_ run in parallel, and each row also carries the record number that saving passes to the
 * account book. OK writes the payer back first, then saves the invoice or its document number, and
 * closes only if that second step succeeds. Preview and printing take their texts from the
 * controls as they stand.
 */
#include "accounts/frminvoice.h"

#include "accounts/AccountBook.h"
#include "accounts/AccountsOpening.h"
#include "accounts/InvoicePrintout.h"
#include "accounts/InvoiceTotals.h"
#include "accounts/frminpat.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using E = controls::MenuEntry;
// The third field names the menu an entry hangs under. The names are also lookup keys: the
// constructor's connections and the captioning in onLoad find their actions by them, so a renamed
// entry must be changed there too.
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnufile", nullptr},
    {E::Item, "mnupagesetup", "mnufile"},
    {E::Item, "mnuprintpreview", "mnufile"},
    {E::Item, "mnuprint", "mnufile"},
    {E::Separator, "mnucizgi", "mnufile"},
    {E::Item, "mnuexit", "mnufile"},
    {E::Menu, "mnuhelp", nullptr},
    {E::Item, "mnuhelp1", "mnuhelp"},
    {E::Item, "mnuabout", "mnuhelp"},
};

// Number of the setting record whose i0 field holds the VAT rate.
constexpr int vatRecord = 26;

} // namespace

frminvoice::frminvoice()
{
    setObjectName(u"frminvoice"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    // The controls sit on a widget of their own below the menu bar, so their placements need not
    // allow for the bar's height, which is known only from its size hint.
    auto* body = new QWidget(this);
    body->setObjectName(u"body"_s);

    // clang-format off
    controls::placeControls(body, {
        {frfinansor, "frfinansor", 120, 0, 4215, 2415},
        {lodemeyiyapan, "lodemeyiyapan", 120, 240, 1455, 255, "frfinansor"},
        {lblfinansor, "lblfinansor", 1680, 240, 2295, 315, "frfinansor"},
        {ladres, "ladres", 120, 600, 1455, 255, "frfinansor"},
        {txtadres, "txtadres", 1680, 600, 2295, 615, "frfinansor"},
        {ltelefon, "ltelefon", 120, 1320, 1455, 255, "frfinansor"},
        {txttelefon, "txttelefon", 1680, 1320, 1455, 285, "frfinansor"},
        {lVD, "lVD", 120, 1680, 1455, 255, "frfinansor"},
        {txtVD, "txtVD", 1680, 1680, 1455, 285, "frfinansor"},
        {lVN, "lVN", 120, 2040, 1455, 255, "frfinansor"},
        {txtVN, "txtVN", 1680, 2040, 1455, 285, "frfinansor"},
        {ltarih, "ltarih", 4440, 120, 1215, 255},
        // 60 twips wider than drawn, so the widest date of either language shows its year whole.
        {txttarih, "txttarih", 4440, 360, 1275, 375},
        {lbelgeno, "lbelgeno", 4440, 840, 1455, 255},
        {txtbelgeno, "txtbelgeno", 4560, 1080, 975, 285},
        {LKDV, "LKDV", 4440, 1560, 660, 255},
        {txtkdv, "txtkdv", 5100, 1560, 375, 285},
        {butcalc, "butcalc", 4560, 1920, 495, 495},
        {msgrid1, "msgrid1", 120, 2520, 5775, 1575},
        {ltkdv, "ltkdv", 480, 4320, 900, 255},
        {lblkdv, "lblkdv", 1440, 4320, 615, 255},
        {ltoplam, "ltoplam", 2400, 4320, 1155, 255},
        {lbltoplam, "lbltoplam", 3615, 4320, 1005, 255},
        {buttamam, "buttamam", 3360, 4800, 1095, 375},
        {butiptal, "butiptal", 4800, 4800, 1095, 375},
        {butfinkay, "butfinkay", 0, 0, 0, 0},
        {lfinno, "lfinno", 0, 0, 0, 0},
        {lfatno, "lfatno", 0, 0, 0, 0},
    });
    // clang-format on
    const controls::MenuSet menus = controls::buildMenus(menuBar, menuEntries);
    // Only real commands are kept; menuItem finds nothing for a menu heading or the separator.
    for (const controls::MenuEntry& entry : menuEntries)
        if (entry.kind == E::Item)
            items_ << menus.item(QString::fromUtf8(entry.name));
    const int menuHeight = menuBar->sizeHint().height();
    const QSize client = controls::twipsToPixels(QSize(6090, 5235));
    menuBar->setGeometry(0, 0, client.width(), menuHeight);
    body->setGeometry(0, menuHeight, client.width(), client.height());
    setFixedSize(client.width(), menuHeight + client.height());

    // These three work unseen: butfinkay carries the writing back of the payer and whether it is
    // enabled, while the two labels hold the payer's and the invoice's numbers as text.
    for (QWidget* hidden : std::initializer_list<QWidget*>{butfinkay, lfinno, lfatno})
        hidden->hide();
    lblfinansor->setStyleSheet(u"QLineEdit { background: palette(button); }"_s);
    txtkdv->setReadOnly(true);
    // A read-only box keeps the look of an editable one, so its base takes the button colour
    // instead.
    QPalette face = txtkdv->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtkdv->setPalette(face);
    controls::setForeColor(*txtkdv, QColor(0, 128, 0));
    for (QLabel* total : {lblkdv, lbltoplam}) {
        total->setFrameShape(QFrame::Box);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    controls::setForeColor(*lblkdv, QColor(0, 128, 0));
    controls::setForeColor(*lbltoplam, QColor(0, 0, 128));
    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    butcalc->setIcon(QIcon(QPixmap::fromImage(mainPicture(u"calc"_s, 16))));
    // The boxes hold what their fields hold.
    lblfinansor->setMaxLength(40);
    txttelefon->setMaxLength(15);
    txtVD->setMaxLength(40);
    txtVN->setMaxLength(40);
    txtbelgeno->setMaxLength(15);
    // Focus on the box and a click on the total label are caught through eventFilter, as QLabel
    // has no clicked signal.
    txtbelgeno->installEventFilter(this);
    lbltoplam->installEventFilter(this);

    // loadLines reads lfinno, and a change of payer alone does not reload the lines. The payer's
    // number therefore has to be set before the invoice's; the other way round the grid stays
    // empty.
    connect(lfinno, &controls::Label::changed, this, [this] { loadPayer(); });
    connect(lfatno, &controls::Label::changed, this, [this] { loadLines(); });
    connect(msgrid1, &controls::Grid::DblClick, this, [this] { removeLine(); });
    for (QLineEdit* box : {lblfinansor, txttelefon})
        connect(box, &QLineEdit::textChanged, this, [this] { butfinkay->setEnabled(true); });
    // QPlainTextEdit has no maximum length, so the limit is kept here. Cutting the text raises
    // textChanged again: with 130 characters the outer call sets the first 100, the nested call
    // finds 100, cuts nothing, and the recursion ends.
    connect(txtadres, &QPlainTextEdit::textChanged, this, [this] {
        if (txtadres->toPlainText().size() > 100)
            txtadres->setPlainText(txtadres->toPlainText().left(100));
        butfinkay->setEnabled(true);
    });
    connect(buttamam, &QPushButton::clicked, this, [this] { buttamam_Click(); });
    connect(butfinkay, &QPushButton::clicked, this, [this] { butfinkay_Click(); });
    // Closing this way skips buttamam_Click, so neither the payer nor the invoice is written.
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(butcalc, &QPushButton::clicked, this, [this] { accounts::openCalculator(*this); });
    connect(menus.item(u"mnupagesetup"_s), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frminpat>(), this); });
    connect(menus.item(u"mnuprintpreview"_s), &QAction::triggered, this,
            [this] { accounts::previewInvoice(*this, content()); });
    connect(menus.item(u"mnuprint"_s), &QAction::triggered, this, [this] { accounts::printInvoice(*this, content()); });
    connect(menus.item(u"mnuexit"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menus.item(u"mnuhelp1"_s), &QAction::triggered, this,
            [] { shell::openHelp(u"Corhelp.hlp"_s, dilmetni(u"fatura"_s)); });
    connect(menus.item(u"mnuabout"_s), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
}

QAction* frminvoice::menuItem(const QString& name) const
{
    for (QAction* item : items_)
        if (item->objectName() == name)
            return item;
    // Callers must be ready for null, as onLoad is.
    return nullptr;
}

// Loading empties the grid and reads the VAT rate, so lfatno has to be set after it: lines loaded
// earlier would be wiped, and their totals worked out before the rate was known.
void frminvoice::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(u"fatura"_s));
    LKDV->setText(dilmetni(u"kdv"_s) + u" % "_s);
    // These commands open something further and get an ellipsis; the test of the ending keeps it
    // from being added twice.
    for (const char* item : {"mnupagesetup", "mnuprintpreview", "mnuprint", "mnuhelp1", "mnuabout"})
        if (QAction* action = menuItem(QString::fromUtf8(item)); action && !action->text().endsWith(u"..."_s))
            action->setText(action->text() + u"..."_s);
    txttarih->setDate(basic::Date());
    gridkontrol();
    // If the record cannot be read, the box keeps the text it had and the window still opens.
    ignoringFailure([this] {
        readSettingRecord(vatRecord);
        txtkdv->setText(QString::number(ayartamponu.i0));
    });
    formuortala(*this);
}

// Leaves the header row alone and empties payments_ with it, so the two stay in step. Columns are
// number, date, explanation and net amount; loadLines fills the middle two, faturatopla the outer
// two.
void frminvoice::gridkontrol()
{
    msgrid1->setRows(1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);
    msgrid1->setCols(4);
    const std::pair<const char16_t*, int> columns[] = {{u"sira", 500}, {u"Tarih", 1000}, {u"aciklama", 2000},
                                                       {u"ucret", 1000}};
    for (int column = 0; column < 4; ++column) {
        msgrid1->setTextMatrix(0, column, dilmetni(QString::fromUtf16(columns[column].first)));
        msgrid1->setColWidth(column, columns[column].second);
        msgrid1->setFixedAlignment(column, controls::GridAlignment::CenterCenter);
    }
    msgrid1->setColAlignment(0, controls::GridAlignment::CenterCenter);
    msgrid1->setRow(0);
    payments_.clear();
}

int frminvoice::vatRate() const
{
    // A rate the accounts window refuses is never stored; one stored before is read as 0.
    return accounts::readVatRate(txtkdv->text()).value_or(0);
}

void frminvoice::loadPayer()
{
    // Cleared before the lookup, so that an empty or unknown number does not leave the former
    // payer's address, telephone and tax details on show.
    for (QLineEdit* box : {txttelefon, txtVD, txtVN})
        box->clear();
    txtadres->clear();
    if (lfinno->text().isEmpty())
        return;
    const std::optional<accounts::Payer> payer = accounts::personalBook().payer(lfinno->text().toLongLong());
    if (!payer)
        return;
    lblfinansor->setText(payer->name);
    txtadres->setPlainText(payer->address);
    txttelefon->setText(payer->telephone);
    txtVD->setText(payer->taxOffice);
    txtVN->setText(payer->taxNumber);
    butfinkay->setEnabled(true);
}

void frminvoice::loadLines()
{
    gridkontrol();
    const qint64 invoice = lfatno->text().toLongLong();
    accounts::AccountBook book = accounts::personalBook();
    // Without a payer there are no payments to gather.
    const std::vector<accounts::PaymentLine> lines =
        lfinno->text().isEmpty() ? std::vector<accounts::PaymentLine>{}
                                 : book.paymentLines(lfinno->text().toLongLong(), invoice);
    // One more than the lines, for the header: three payments make four rows, with data in rows 1
    // to 3.
    msgrid1->setRows(int(lines.size()) + 1);
    int row = 1;
    for (const accounts::PaymentLine& line : lines) {
        msgrid1->setTextMatrix(row, 1, basic::shortDateText(line.date));
        msgrid1->setTextMatrix(row, 2, line.explanation);
        // The payment's record number travels with its row; faturakaydet reads it back to say
        // which payments are invoiced.
        msgrid1->setRowData(row, std::int32_t(line.row));
        // Appended in row order, so the payment of grid row n is payments_[n - 1]. The amount is
        // kept as a number here, since the grid gets only the net text.
        payments_ << line.amount;
        ++row;
    }
    // A long explanation widens its column, the lines then scrolling sideways.
    msgrid1->widenColumnToItsTexts(2);
    // Needs both the rows and payments_ complete, as it matches them by position.
    faturatopla();
    // Zero stands for an invoice not yet saved, which has no stored document number to show.
    if (invoice != 0) {
        txtbelgeno->setText(book.invoiceDocument(invoice).value_or(QString()));
        txtbelgeno->setStyleSheet(u"QLineEdit { background: palette(button); }"_s);
    }
}

void frminvoice::faturatopla()
{
    // The header alone means there is nothing to total.
    if (msgrid1->Rows() < 2)
        return;
    // All payments are totalled in one call, so any change to the list calls for the whole grid to
    // be written again, not just one row.
    const accounts::InvoiceTotals totals = accounts::invoiceTotals(payments_, vatRate());
    for (int row = 1; row < msgrid1->Rows(); ++row) {
        msgrid1->setTextMatrix(row, 0, QString::number(row));
        msgrid1->setTextMatrix(row, 3, accounts::amountText(totals.nets.at(row - 1)));
    }
    lblkdv->setText(accounts::amountText(totals.vat));
    lbltoplam->setText(accounts::amountText(totals.total));
}

void frminvoice::removeLine()
{
    const int row = msgrid1->Row();
    // The header cannot be removed, nor can the last remaining line: with two rows, one of them
    // the header, the double click does nothing.
    if (row < 1 || msgrid1->Rows() <= 2)
        return;
    msgrid1->RemoveItem(row);
    payments_.removeAt(row - 1);
    faturatopla();
}

bool frminvoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtbelgeno && event->type() == QEvent::FocusIn)
        documentAtFocus_ = txtbelgeno->text();
    else if (watched == lbltoplam && event->type() == QEvent::MouseButtonRelease)
        faturatopla();
    // Neither event is consumed here; the base class decides, so the controls still react as
    // usual.
    return QDialog::eventFilter(watched, event);
}

void frminvoice::butfinkay_Click()
{
    if (lfinno->text().isEmpty())
        return;
    accounts::AccountBook book = accounts::personalBook();
    // The stored payer is read first and only the fields shown here are replaced, so whatever else
    // the record holds goes back unchanged.
    std::optional<accounts::Payer> payer = book.payer(lfinno->text().toLongLong());
    if (!payer)
        return;
    // An emptied name box does not erase the name; the stored one is kept.
    if (!lblfinansor->text().isEmpty())
        payer->name = lblfinansor->text();
    payer->address = txtadres->toPlainText();
    payer->telephone = txttelefon->text();
    payer->taxOffice = txtVD->text();
    payer->taxNumber = txtVN->text();
    if (accounts::bookingSaved([&] { book.changePayer(*payer); }))
        finansoradi = lblfinansor->text();
}

bool frminvoice::faturakaydet()
{
    // Nothing to save counts as success, so OK can still close the window.
    if (msgrid1->Rows() < 2 || lfinno->text().isEmpty())
        return true;
    std::vector<qint64> rows;
    for (int row = 1; row < msgrid1->Rows(); ++row)
        rows.push_back(msgrid1->RowData(row));
    accounts::AccountBook book = accounts::personalBook();
    accounts::InvoiceSaving saving;
    // saving is filled inside the step, so it has meaning only once bookingSaved has returned
    // true.
    if (!accounts::bookingSaved(
            [&] { saving = book.saveInvoice(lfinno->text().toLongLong(), txttarih->date(), txtbelgeno->text(), rows); }))
        return false;
    if (saving.takenBy != 0) {
        // Invoiced meanwhile at another workstation: told, and that invoice is shown.
        ui::MsgBox(dilmetni(u"msgfaturabaskayerde"_s), ui::vbInformation, mainWindowCaption());
        // Changing the label runs loadLines, which replaces the grid with the other invoice's
        // payments. The false that follows keeps the window open on it.
        lfatno->setText(QString::number(saving.takenBy));
        return false;
    }
    return true;
}

void frminvoice::buttamam_Click()
{
    // The click runs butfinkay_Click at once, so the payer's details are written before the
    // invoice is saved. Its result is not looked at: the invoice step follows either way.
    if (butfinkay->isEnabled())
        butfinkay->click();
    const qint64 invoice = lfatno->text().toLongLong();
    // The text itself is compared because an empty label also converts to 0. Only a literal "0"
    // asks for a new invoice; with an empty label neither branch runs and the window just closes.
    if (lfatno->text() == u"0"_s) {
        if (!faturakaydet())
            return;
    } else if (invoice > 0 && txtbelgeno->text() != documentAtFocus_) {
        accounts::AccountBook book = accounts::personalBook();
        if (!accounts::bookingSaved([&] { book.setInvoiceDocument(invoice, txtbelgeno->text()); }))
            return;
    }
    ui::unload(this);
}

accounts::InvoiceContent frminvoice::content() const
{
    accounts::InvoiceContent invoice;
    invoice.payer = lblfinansor->text();
    // The box separates lines with a bare line feed; the printed content carries carriage return
    // and line feed.
    invoice.address = txtadres->toPlainText().replace(u"\n"_s, u"\r\n"_s);
    invoice.taxOffice = txtVD->text();
    invoice.taxNumber = txtVN->text();
    invoice.date = txttarih->date();
    // Row 0 holds the captions and is skipped. The amounts are the net texts written by
    // faturatopla, so the printout shows the same figures as the window.
    for (int row = 1; row < msgrid1->Rows(); ++row) {
        invoice.explanations << msgrid1->TextMatrix(row, 2);
        invoice.amounts << msgrid1->TextMatrix(row, 3);
    }
    invoice.vat = lblkdv->text();
    invoice.total = lbltoplam->text();
    return invoice;
}
