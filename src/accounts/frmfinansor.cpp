/*
 * Edits one payer, new or existing, and stores it through the account book. The hidden label
 * lfinno decides which: setting its text loads that payer into the boxes and makes Kaydet() change
 * it, while an empty one makes Kaydet() add a payer. For an open patient card with a default
 * payer, two tabs switch the name box between a general name and the patient's. After a successful
 * save finansorno holds the payer's number, and finansoradi the name if it is new or was altered.
 */
#include "accounts/frmfinansor.h"

#include "accounts/AccountBook.h"
#include "accounts/AccountsOpening.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "recordkit/MainWindowParts.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "platform/controls/ForeColor.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

frmfinansor::frmfinansor()
{
    setObjectName(u"frmfinansor"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4995, 4125)));

    // clang-format off
    controls::placeControls(this, {
        {TabStrip1, "TabStrip1", 120, 240, 4575, 375},
        {frfatura, "frfatura", 240, 600, 4215, 2775},
        {lisim, "lisim", 120, 360, 1455, 255, "frfatura"},
        {txtfinansor, "txtfinansor", 1680, 360, 2295, 315, "frfatura"},
        {ladres, "ladres", 120, 720, 1455, 255, "frfatura"},
        {txtadres, "txtadres", 1680, 720, 2295, 735, "frfatura"},
        {ltelefon, "ltelefon", 120, 1560, 1455, 255, "frfatura"},
        {txttelefon, "txttelefon", 1680, 1560, 1455, 285, "frfatura"},
        {lVD, "lVD", 120, 1920, 1455, 255, "frfatura"},
        {txtVD, "txtVD", 1680, 1920, 1455, 285, "frfatura"},
        {lVN, "lVN", 120, 2280, 1455, 255, "frfatura"},
        {txtVN, "txtVN", 1680, 2280, 1455, 285, "frfatura"},
        {buttamam, "buttamam", 1920, 3600, 1095, 375},
        {butiptal, "butiptal", 3480, 3600, 1095, 375},
        {lfinno, "lfinno", 0, 0, 0, 0},
        {lfir, "lfir", 0, 0, 0, 0},
    });
    // clang-format on
    lfinno->hide();
    lfir->hide();
    // The frame's caption and labels in bold dark blue.
    QFont bold = frfatura->font();
    bold.setBold(true);
    frfatura->setFont(bold);
    const QColor navy(0, 0, 128);
    controls::setForeColor(*frfatura, navy);
    for (QLabel* label : frfatura->findChildren<QLabel*>())
        controls::setForeColor(*label, navy);
    TabStrip1->hide();
    for (const char* key : {"tsgenel", "tskisisel"}) {
        const QString tab = QString::fromUtf8(key);
        // The key is kept as tab data too, and TabStrip1_Click() compares that, so the visible
        // text may change freely. Adding the first tab already emits currentChanged, which is why
        // the signal is connected only further down.
        TabStrip1->setTabData(TabStrip1->addTab(tab), tab);
    }
    // The boxes hold what their fields hold.
    txtfinansor->setMaxLength(40);
    txttelefon->setMaxLength(15);
    txtVD->setMaxLength(40);
    txtVN->setMaxLength(40);
    buttamam->setEnabled(false);
    // Push buttons in a QDialog are auto-default from the start. Without this, Enter in a text box
    // could press butiptal and close the window unsaved.
    butiptal->setAutoDefault(false);
    // The payer's name first, where the window opens with the focus, so what is typed first is
    // the name.
    controls::orderTabByReading(this, {txtfinansor, txtadres, txttelefon, txtVD, txtVN, buttamam, butiptal});
    txtfinansor->installEventFilter(this);

    connect(lfinno, &controls::Label::changed, this, [this] { loadPayer(); });
    connect(lfir, &controls::Label::changed, this, [this] {
        if (!lfir->text().isEmpty())
            TabStrip1->hide();
    });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // textChanged also fires for setText(), so a name filled in by loadPayer() or onLoad() enables
    // the button as typing does.
    connect(txtfinansor, &QLineEdit::textChanged, this,
            [this] { buttamam->setEnabled(!txtfinansor->text().isEmpty()); });
    // Cutting the text fires this signal again; the second run finds 100 characters and stops.
    connect(txtadres, &QPlainTextEdit::textChanged, this, [this] {
        // The address holds 100 characters.
        if (txtadres->toPlainText().size() > 100)
            txtadres->setPlainText(txtadres->toPlainText().left(100));
    });
    connect(buttamam, &QPushButton::clicked, this, [this] {
        Kaydet();
        ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

void frmfinansor::onLoad()
{
    formdili(*this);
    frfatura->setTitle(dilmetni(u"faturabilgisi"_s));
    formuortala(*this);
    const QString person = mainwindowparts::cardName();
    if (person.isEmpty())
        return;
    accounts::AccountBook book = accounts::personalBook();
    const std::optional<QString> payer = book.defaultPayerOf(person);
    if (!payer)
        return;
    {
        // Without the blocker a change of tab would run TabStrip1_Click() and overwrite the name
        // box. It ends with this block, so later clicks on the tabs work.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->setCurrentIndex(0);
    }
    TabStrip1->show();
    bool number = false;
    const qint64 payerNumber = payer->toLongLong(&number);
    // The default payer is held as text. If it is not a number, the tabs are shown but the name
    // box is left as it is.
    if (!number)
        return;
    // Only the name is filled in. lfinno is not set here, so by itself this does not turn the save
    // into a change of that payer.
    if (const std::optional<accounts::Payer> found = book.payer(payerNumber))
        txtfinansor->setText(found->name);
}

void frmfinansor::loadPayer()
{
    if (lfinno->text().isEmpty())
        return;
    const std::optional<accounts::Payer> payer = accounts::personalBook().payer(lfinno->text().toLongLong());
    // An unknown number leaves the boxes as they were.
    if (!payer)
        return;
    txtfinansor->setText(payer->name);
    txtadres->setPlainText(payer->address);
    txttelefon->setText(payer->telephone);
    txtVD->setText(payer->taxOffice);
    txtVN->setText(payer->taxNumber);
}

void frmfinansor::TabStrip1_Click()
{
    if (TabStrip1->tabData(TabStrip1->currentIndex()).toString() == u"tskisisel"_s) {
        // The general name is put aside before the patient's replaces it, and the other tab brings
        // it back. The remaining boxes are shared by both tabs; a patient's name edited here is
        // not kept when switching away.
        generalName_ = txtfinansor->text();
        txtfinansor->setText(mainwindowparts::cardName());
    } else {
        txtfinansor->setText(generalName_);
    }
}

bool frmfinansor::eventFilter(QObject* watched, QEvent* event)
{
    // Remembers the name as it was before editing, for the comparison in Kaydet(). The event still
    // goes on to the box.
    if (watched == txtfinansor && event->type() == QEvent::FocusIn)
        nameAtFocus_ = txtfinansor->text();
    return QDialog::eventFilter(watched, event);
}

void frmfinansor::Kaydet()
{
    accounts::AccountBook book = accounts::personalBook();
    accounts::Payer payer{lfinno->text().toLongLong(), txtfinansor->text(), txtadres->toPlainText(),
                          txttelefon->text(),           txtVD->text(),       txtVN->text()};
    if (!lfinno->text().isEmpty()) {
        bool changed = false;
        // Both a failed write and a change that reached no payer end here, leaving finansoradi and
        // finansorno untouched.
        if (!accounts::bookingSaved([&] { changed = book.changePayer(payer); }) || !changed)
            return;
        // The name is passed on only if it differs from the one seen when the box got the focus;
        // the number is set either way.
        if (txtfinansor->text() != nameAtFocus_)
            finansoradi = txtfinansor->text();
        finansorno = lfinno->text();
        return;
    }
    // A name already in the book, compared without outer spaces, adds nothing and leaves
    // finansoradi and finansorno as they were.
    if (book.payerNamed(txtfinansor->text().trimmed()))
        return;
    qint64 added = 0;
    if (!accounts::bookingSaved([&] { added = book.addPayer(payer); }))
        return;
    finansoradi = txtfinansor->text();
    // The new payer's number is known only after addPayer() has run, so it is taken from there and
    // not from the empty lfinno.
    finansorno = QString::number(added);
}
