/*
 * Enters a fee on a person's account, with its payment when codendi is ticked, or a payment alone
 * after preparePayment. The person's name is the text of lblisim, and setting it picks the default
 * payer. Key releases in the three text boxes reach showLookup through eventFilter; the boxes
 * share one list, and lookupBox_ remembers which of them a click fills. OK and Invoice both save
 * through Kaydet and close the window only if that succeeds. The payer list is filled in onLoad,
 * which also empties the payer box, so a name or a payment has to be set after it.
 */
#include "accounts/frmaccount.h"

#include "accounts/AccountBook.h"
#include "accounts/AccountsOpening.h"
#include "accounts/Amounts.h"
#include "accounts/PayerList.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBoxWidth.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"
#include "windowkit/MainPictures.h"
#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"
#include "windowkit/NumberBoxes.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

// lblfinansor and comfinansor lie on the same spot. The wider combo box covers the label until
// preparePayment hides it.
frmaccount::frmaccount()
{
    setObjectName(u"frmaccount"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4410, 3495)));

    // clang-format off
    controls::placeControls(this, {
        {lblisim, "lblisim", 120, 120, 2700, 300},
        {dtdate, "dtdate", 2880, 120, 1335, 375},
        {lbakiye, "lbakiye", 120, 360, 1455, 195},
        {lblbakiye, "lblbakiye", 1680, 360, 735, 255},
        {butcalc, "butcalc", 3240, 600, 375, 495},
        {lucret, "lucret", 120, 620, 1455, 255},
        {txtucret, "txtucret", 1680, 620, 735, 285},
        {laciklama, "laciklama", 120, 960, 1455, 255},
        {txtaciklama, "txtaciklama", 1680, 960, 1215, 285},
        {codendi, "codendi", 120, 1320, 1815, 255},
        {lodemeyiyapan, "lodemeyiyapan", 120, 1680, 1455, 255},
        {lblfinansor, "lblfinansor", 1680, 1680, 1815, 315},
        {comfinansor, "comfinansor", 1680, 1680, 2055, 315},
        {lodemeyialan, "lodemeyialan", 120, 2040, 1455, 255},
        {txtodemeyialan, "txtodemeyialan", 1680, 2040, 1215, 285},
        {butfatura, "butfatura", 120, 3000, 1095, 375},
        {buttamam, "buttamam", 1800, 3000, 1095, 375},
        {butiptal, "butiptal", 3120, 3000, 1095, 375},
        {List1, "List1", 1680, 905, 735, 225},
    });
    // clang-format on
    QFont bold = lblisim->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblisim->setFont(bold);
    lblisim->setAutoSize(true);
    lbakiye->hide();
    lblbakiye->hide();
    lblbakiye->setFrameShape(QFrame::Box);
    lblfinansor->setFrameShape(QFrame::Box);
    dtdate->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    dtdate->setCalendarPopup(true);
    butcalc->setIcon(QIcon(QPixmap::fromImage(mainPicture(u"calc"_s, 16))));
    // Has to come before the calls to lineEdit() below, which returns null while the combo box is
    // not editable.
    comfinansor->setEditable(true);
    // Nothing longer than its field is taken.
    txtucret->setMaxLength(int(accounts::amountLength));
    txtaciklama->setMaxLength(int(accounts::accountExplanationLength));
    txtodemeyialan->setMaxLength(int(accounts::accountReceiverLength));
    comfinansor->lineEdit()->setMaxLength(int(accounts::payerNameLength));
    // Enter does not add a typed name to the list; a new payer is created in Kaydet, when the
    // entry is saved.
    comfinansor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comfinansor);
    lodemeyialan->setEnabled(false);
    txtodemeyialan->setEnabled(false);
    List1->hide();
    List1->setStyleSheet(u"QListWidget { background: #FFFFC0; color: #808000; }"_s);
    butfatura->setEnabled(false);
    butfatura->setDefault(true);
    buttamam->setEnabled(false);
    // The fee first, where the window opens with the focus; the list, the invoice and the
    // calculator buttons after the date.
    controls::orderTabByReading(
        this, {txtucret, txtaciklama, codendi, comfinansor, txtodemeyialan, buttamam, butiptal, dtdate, List1,
               butfatura, butcalc});

    connect(lblisim, &controls::Label::changed, this, [this] { defaultPayer(); });
    connect(txtucret, &QLineEdit::textChanged, this, [this] { enableCommands(); });
    connect(codendi, &QCheckBox::toggled, this, [this] { codendi_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(buttamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(butfatura, &QPushButton::clicked, this, [this] { butfatura_Click(); });
    connect(butcalc, &QPushButton::clicked, this, [this] { accounts::openCalculator(*this); });
    for (QLineEdit* box : {txtucret, txtaciklama, txtodemeyialan})
        box->installEventFilter(this);
    // OK and Invoice greyed for a fee that is no number say why when the user reaches for them.
    sayWhyGreyedForAmount(*txtucret, {buttamam, butfatura});
}

void frmaccount::onLoad()
{
    dtdate->setDate(basic::Date());
    formdili(*this);
    setWindowTitle(dilmetni(u"hesap"_s));
    butfatura->setText(dilmetni(u"fatura"_s) + u"..."_s);
    // Called directly because no toggle has happened yet: it brings the payer's caption, the
    // receiver box and the Invoice button in line with the tick as it stands.
    codendi_Click();
    finansorlistele();
    formuortala(*this);
}

void frmaccount::finansorlistele()
{
    fillPayerList(*comfinansor);
}

void frmaccount::defaultPayer()
{
    const QString person = lblisim->text();
    if (person.isEmpty())
        return;
    // Three answers are possible: no value leaves the payer box as it is, an empty text puts in
    // the person's own name, and a number selects the payer who carries it.
    const std::optional<QString> payer = accounts::personalBook().defaultPayerOf(person);
    if (!payer)
        return;
    if (payer->isEmpty()) {
        comfinansor->setEditText(person);
        return;
    }
    // The list entries carry the payer's number as item data. A number that is not in the list
    // gives -1, which leaves nothing chosen and the box empty.
    const int at = comfinansor->findData(payer->toLongLong());
    comfinansor->setCurrentIndex(at);
    if (at < 0)
        comfinansor->setEditText(QString());
}

// Turns the window into one for a payment alone. The empty name keeps Kaydet from touching a
// default payer and from altering the explanation, and the hidden payer box tells it to book no
// charge. That box still holds the payer's name, because Kaydet reads it from there and not from
// the label.
void frmaccount::preparePayment(const QString& payer, const QString& balance, bool owing)
{
    lblisim->setText(QString());
    lblisim->hide();
    comfinansor->setEditText(payer);
    comfinansor->hide();
    lblfinansor->setText(payer);
    txtaciklama->setText(dilmetni(u"odeme"_s));
    codendi->setChecked(true);
    codendi->hide();
    lbakiye->show();
    lblbakiye->show();
    lblbakiye->setText(balance);
    controls::setForeColor(*lblbakiye, owing ? QColor(255, 0, 0) : palette().color(QPalette::WindowText));
}

bool frmaccount::feeIsNumber() const
{
    return accounts::readAmount(txtucret->text()).has_value();
}

// Runs at every change of the fee text. OK needs a readable fee; Invoice needs the paid tick as
// well.
void frmaccount::enableCommands()
{
    buttamam->setEnabled(feeIsNumber());
    butfatura->setEnabled(feeIsNumber() && codendi->isChecked());
}

// The receiver box's enabled state also decides what is stored: Kaydet passes no receiver at all
// while the box is disabled.
void frmaccount::codendi_Click()
{
    const bool paid = codendi->isChecked();
    lodemeyialan->setEnabled(paid);
    txtodemeyialan->setEnabled(paid);
    lodemeyiyapan->setText(dilmetni(paid ? u"odemeyiyapan"_s : u"odemeyiyapacak"_s));
    butfatura->setEnabled(feeIsNumber() && paid);
}

void frmaccount::showLookup(QLineEdit* box)
{
    if (box->text().isEmpty()) {
        List1->clear();
        List1->hide();
        return;
    }
    // Any box other than the first two counts as the receiver box, so a further box given the
    // event filter would need a case of its own here.
    const accounts::LookupField field = box == txtucret       ? accounts::LookupField::Charge
                                        : box == txtaciklama ? accounts::LookupField::Explanation
                                                             : accounts::LookupField::Receiver;
    List1->clear();
    List1->addItems(accounts::personalBook().lookup(field, box->text()));
    if (List1->count() == 0) {
        List1->hide();
        return;
    }
    lookupBox_ = box;
    const int rowsShown = 5;
    // Up to four entries get 225 twips each, so three make 675; from five on the height stays at
    // 1250 and the rest is scrolled to.
    controls::showUnderBox(*List1, *box,
                           controls::twipsToPixels(List1->count() >= rowsShown ? 1250 : 225 * List1->count()));
}

// Look-ups start from key releases, so filling the box here does not open the list again. The
// focus then moves on to the control that follows the filled box.
void frmaccount::List1_Click()
{
    if (!lookupBox_ || !List1->currentItem())
        return;
    lookupBox_->setText(List1->currentItem()->text());
    QWidget* next = lookupBox_ == txtucret ? static_cast<QWidget*>(txtaciklama)
                    : lookupBox_ == txtaciklama ? static_cast<QWidget*>(codendi)
                                                : static_cast<QWidget*>(buttamam);
    List1->hide();
    next->setFocus();
}

void frmaccount::txtucret_LostFocus()
{
    // A click on the look-up list takes its entry before the list is hidden.
    if (!List1->underMouse())
        List1->hide();
    writeFeeBox();
}

// Used on leaving the box and again by Kaydet, since Enter can press the default button while the
// focus is still in the fee box.
void frmaccount::writeFeeBox()
{
    // Read as typed with the number reader's rule; a text that is no number stays as it is.
    if (const std::optional<accounts::Kurus> amount = accounts::readAmount(txtucret->text()))
        txtucret->setText(accounts::feeBoxText(*amount));
}

void frmaccount::feeLeft(const QFocusEvent& event)
{
    txtucret_LostFocus();
    // A fee that is no number keeps OK greyed; leaving it for another box of the window says
    // why, in the number reader's words. Cancel and leaving the window say nothing.
    const bool withinWindow = event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
                              event.reason() == Qt::MouseFocusReason || event.reason() == Qt::ShortcutFocusReason;
    if (!withinWindow || !holdsUnreadAmount(*txtucret))
        return;
    // Put off until the focus change is complete, because only then is it known where the focus
    // went. The conditions are tested again, as the window may have closed or the focus returned
    // meanwhile. With this as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        const QWidget* focused = QApplication::focusWidget();
        if (isVisible() && focused != butiptal && focused != txtucret && isAncestorOf(focused) &&
            holdsUnreadAmount(*txtucret))
            sayNotANumber(*txtucret);
    });
}

// Watches the boxes without swallowing anything: each event still goes on to QDialog. The look-up
// waits for the key's release because the box then already holds the typed character.
bool frmaccount::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyRelease) {
        showLookup(box);
    } else if (box && event->type() == QEvent::FocusIn && box != txtodemeyialan) {
        metnisec(*this);
    } else if (box && event->type() == QEvent::FocusOut) {
        if (box == txtucret)
            feeLeft(*static_cast<QFocusEvent*>(event));
        else if (!List1->underMouse())
            List1->hide();
    }
    return QDialog::eventFilter(watched, event);
}

// Books up to two entries. A fee of 100 with the tick set gives a charge of 100 and a payment of
// 100; without the tick only the charge; after preparePayment only the payment. False means the
// booking was not saved, and the callers then keep the window open with its input.
bool frmaccount::Kaydet()
{
    accounts::AccountBook book = accounts::personalBook();
    const QString payerName = comfinansor->currentText();
    // The amount is stored as the fee box shows it, written as leaving the box writes it.
    writeFeeBox();
    const std::optional<accounts::Kurus> fee = accounts::readAmount(txtucret->text());
    const bool paid = codendi->isChecked();
    const std::optional<QString> receiver =
        txtodemeyialan->isEnabled() ? std::optional<QString>(txtodemeyialan->text()) : std::nullopt;
    const QString person = lblisim->text();
    const bool saved = accounts::bookingSaved([&] {
        // A name not found becomes a new payer with nothing but that name; an empty name creates
        // none.
        std::optional<qint64> payer = book.payerNamed(payerName);
        if (!payer && !payerName.isEmpty())
            payer = book.addPayer({0, payerName, {}, {}, {}, {}});
        // Set again only when a payment is booked, so the invoice never opens for the payer of an
        // earlier attempt.
        lastPayer_.reset();
        if (fee) {
            const QString amount = txtucret->text();
            // Taken once, so that the charge and its payment carry the same time.
            const QDateTime now = basic::Now();
            // isHidden() reports the explicit hide() in preparePayment; isVisible() would also
            // depend on whether the window itself is shown.
            if (!comfinansor->isHidden())
                book.addEntry({person, dtdate->date(), now, amount, std::nullopt, txtaciklama->text(), receiver, payer});
            if (paid) {
                // The box takes no more than the field; the marker is never the part cut off.
                const QString explanation = person.isEmpty()
                                                ? txtaciklama->text()
                                                : accounts::paymentExplanation(txtaciklama->text(), dilmetni(u"odeme"_s));
                txtaciklama->setText(explanation);
                book.addEntry({person, dtdate->date(), now, std::nullopt, amount, explanation, receiver, payer});
                lastPayer_ = payer;
            }
        }
        // Done even without a readable fee, and an absent payer is passed on as such.
        if (!person.isEmpty())
            book.setDefaultPayer(person, payer);
    });
    if (!saved)
        return false;
    // Set only after a successful save, so a cancelled or failed entry leaves both as they were.
    // The text is the fee as writeFeeBox rewrote it.
    girilenucret = txtucret->text();
    feeConfirmed = true;
    return true;
}

// Saving comes first because Kaydet sets lastPayer_, which the invoice is opened with. The window
// is unloaded last, as it is itself passed to openInvoice.
void frmaccount::butfatura_Click()
{
    if (!Kaydet())
        return;
    accounts::openInvoice(*this, lastPayer_, 0);
    ui::unload(this);
}
